"""The one picture that all scenery shares. Every tile is drawn on a 100 by 100 canvas.

Fronts are mostly seen at a grazing angle, where a tile's width in pixels decides how much it is
blurred, so windows and doors are kept narrow.
"""

from functools import partial

import numpy as np
from PIL import Image

from toolkit.palette import *

from .canvas import Canvas

SIZE, ROW, GUTTER = 1024, 128, 8
GLASS, GLINT, SHOP_GLASS = rgba("#4aa3ea"), (1, 1, 1, 0.35), rgba("#9fd8f2")
SHUTTER_COLORS = (GREEN, BLUE, RED, TEAL)
DOOR_COLORS = (RED, NAVY, GREEN, BROWN)
PRODUCE_COLORS = (RED, ORANGE, LIME, PURPLE, YELLOW)


def _courses(canvas, rows, columns, joint, radius):
    """Light masonry, to be tinted by vertex colours."""
    rng = np.random.default_rng(rows)
    canvas.rect(0, 0, 100, 100, shade(WHITE, joint))
    for row in range(rows):
        for column in range(-1, columns):
            left, top = (column + row % 2 / 2) * 100 / columns, row * 100 / rows
            canvas.rect(
                left + 0.8,
                top + 0.9,
                left + 100 / columns - 0.8,
                top + 100 / rows - 0.9,
                shade(WHITE, rng.uniform(0.93, 1)),
                radius,
            )


def _pane(canvas, left, top, right, bottom, glass=GLASS):
    canvas.rect(left, top, right, bottom, glass)
    canvas.rect(left, top, right, top + 7, (0, 0, 0.2, 0.3))
    width, height = right - left, bottom - top
    canvas.polygon(
        [
            (left, top + height * 0.55),
            (right, top + height * 0.15),
            (right, top + height * 0.4),
            (left, top + height * 0.8),
        ],
        GLINT,
    )
    canvas.rect(left + width * 0.45, top, left + width * 0.55, bottom, WHITE)


def _window(canvas, curtains=None):
    _pane(canvas, 13, 9, 87, 91)
    if curtains is not None:
        canvas.polygon([(13, 9), (44, 9), (26, 60), (24, 91), (13, 91)], curtains)
        canvas.polygon([(87, 9), (56, 9), (74, 60), (76, 91), (87, 91)], curtains)
    canvas.rect(0, 38, 100, 43, WHITE)


def _shuttered(canvas, color):
    _pane(canvas, 29, 8, 71, 92)
    canvas.rect(25, 44, 75, 49, WHITE)
    for left in (0, 77):
        canvas.rect(left, 0, left + 23, 100, color)
        for top in range(8, 92, 11):
            canvas.rect(left + 4, top, left + 19, top + 4, shade(color, 0.72))


def _door(canvas, color):
    canvas.rect(11, 6, 89, 100, color)
    _pane(canvas, 25, 14, 75, 46)
    canvas.rect(25, 60, 75, 90, shade(color, 0.78))
    canvas.oval(78, 54, 6, GOLD, 3.2)


def _loaf(canvas, x, y, size):
    canvas.oval(x, y, size, WOOD, size * 0.58)
    for offset in (-0.45, 0, 0.45):
        canvas.line(
            [(x + size * (offset - 0.1), y + size * 0.15), (x + size * (offset + 0.1), y - size * 0.35)],
            size * 0.14,
            CREAM,
        )


def _cup(canvas, x, y, size):
    canvas.oval(x + size * 0.55, y - size * 0.05, size * 0.4, RED)
    canvas.oval(x + size * 0.55, y - size * 0.05, size * 0.2, CREAM)
    canvas.rect(x - size * 0.75, y - size * 0.55, x + size * 0.5, y + size * 0.6, RED, size * 0.3)
    canvas.oval(x - size * 0.12, y - size * 0.48, size * 0.55, DARK_BROWN, size * 0.16)
    canvas.oval(x - size * 0.1, y + size * 0.66, size * 0.9, STEEL, size * 0.13)


def _flower(canvas, x, y, size):
    canvas.line([(x, y), (x, y + size)], size * 0.16, GREEN)
    for angle in np.arange(5) * 2 * np.pi / 5:
        canvas.oval(x + size * 0.45 * np.sin(angle), y - size * (0.2 + 0.45 * np.cos(angle)), size * 0.33, "#ff5f9a")
    canvas.oval(x, y - size * 0.2, size * 0.26, YELLOW)


def _ice_cream(canvas, x, y, size):
    canvas.polygon([(x - size * 0.45, y), (x + size * 0.45, y), (x, y + size * 1.1)], WOOD)
    for across, up, color in ((-0.28, 0.15, MINT), (0.28, 0.15, BROWN), (0, 0.6, PINK)):
        canvas.oval(x + size * across, y - size * up, size * 0.4, color)


def _fish(canvas, x, y, size):
    canvas.polygon([(x + size * 0.3, y), (x + size, y - size * 0.5), (x + size, y + size * 0.5)], BLUE)
    canvas.oval(x - size * 0.2, y, size * 0.78, TEAL, size * 0.5)
    canvas.oval(x - size * 0.6, y - size * 0.1, size * 0.12, WHITE)


def _apple(canvas, x, y, size):
    for side in (-1, 1):
        canvas.oval(x + side * size * 0.25, y + size * 0.15, size * 0.55, RED, size * 0.68)
    canvas.oval(x + size * 0.28, y - size * 0.68, size * 0.32, GRASS, size * 0.17)


def _present(canvas, x, y, size):
    canvas.rect(x - size * 0.7, y - size * 0.4, x + size * 0.7, y + size * 0.8, PURPLE, size * 0.1)
    canvas.rect(x - size * 0.13, y - size * 0.4, x + size * 0.13, y + size * 0.8, GOLD)
    for side in (-1, 1):
        canvas.oval(x + side * size * 0.3, y - size * 0.6, size * 0.32, GOLD, size * 0.2)


TRADES = {
    "baker": (_loaf, ORANGE),
    "cafe": (_cup, RED),
    "florist": (_flower, GREEN),
    "ices": (_ice_cream, "#ff6fa5"),
    "fish": (_fish, BLUE),
    "grocer": (_apple, TEAL),
    "toys": (_present, PURPLE),
}


def _display(canvas, ware, color):
    canvas.rect(0, 0, 100, 100, color)
    canvas.rect(4, 5, 96, 80, WHITE)
    canvas.rect(7, 8, 93, 77, SHOP_GLASS)
    for shelf in (42, 74):
        canvas.rect(7, shelf, 93, shelf + 3, WHITE)
        for x in (22, 50, 78):
            ware(canvas, x, shelf - 11, 11.5)
    canvas.polygon([(30, 8), (52, 8), (22, 77), (7, 77), (7, 60)], (0.7, 0.9, 1, 0.25))
    canvas.rect(8, 86, 92, 95, shade(color, 0.78))


def _sign(canvas, ware, color):
    canvas.rect(0, 0, 100, 100, color)
    canvas.oval(50, 50, 41, CREAM)
    ware(canvas, 50, 50, 29)


def _produce(canvas, color):
    canvas.rect(0, 0, 100, 100, shade(color, 0.55))
    for row in range(5):
        for column in range(-1, 3):
            x, y = (column + 0.5 + row % 2 / 2) * 33, row * 22 + 6
            canvas.oval(x, y, 16, color, 13)
            canvas.oval(x - 4, y - 4, 6, mix(color, WHITE, 0.45), 4)


def _blossom(canvas):
    rng = np.random.default_rng(3)
    canvas.rect(0, 0, 100, 100, GREEN)
    for x, y in rng.uniform(0, 100, (30, 2)):
        canvas.oval(x, y, 9, GRASS, 14)
    for index, (x, y) in enumerate(rng.uniform(6, 94, (14, 2))):
        canvas.oval(x, y, 7, (RED, PINK, YELLOW, WHITE)[index % 4], 13)


def _crate(canvas):
    canvas.rect(0, 0, 100, 100, BROWN)
    for top in (2, 35, 68):
        canvas.rect(0, top, 100, top + 29, WOOD)
    for left in (0, 86):
        canvas.rect(left, 0, left + 14, 100, mix(WOOD, SAND, 0.5))


def _clock(canvas):
    canvas.rect(0, 0, 100, 100, GOLD)
    canvas.oval(50, 50, 41, WHITE)
    for angle in np.arange(12) * np.pi / 6:
        canvas.oval(50 + 33 * np.sin(angle), 50 + 33 * np.cos(angle), 2.5, NAVY)
    canvas.line([(34, 38), (50, 50), (72, 31)], 5, NAVY)


def _badge(canvas):
    canvas.rect(0, 0, 100, 100, WHITE)
    canvas.oval(50, 50, 43, NAVY)
    canvas.star(50, 52, 34, GOLD)


def _chevrons(canvas):
    canvas.rect(0, 0, 100, 100, RED)
    for left in (8, 52):
        canvas.polygon(
            [(left, 8), (left + 18, 8), (left + 42, 50), (left + 18, 92), (left, 92), (left + 24, 50)], WHITE
        )


def _hazard(canvas):
    canvas.rect(0, 0, 100, 100, GOLD)
    for left in (-50, 0, 50):
        canvas.polygon([(left, 100), (left + 25, 100), (left + 50, 0), (left + 25, 0)], INK)


def _arrow(canvas):
    canvas.rect(0, 0, 100, 100, WHITE)
    canvas.oval(50, 50, 43, "#1668dc")
    canvas.polygon([(50, 15), (77, 48), (60, 48), (60, 81), (40, 81), (40, 48), (23, 48)], WHITE)


def _roadworks(canvas):
    canvas.rect(0, 0, 100, 100, RED)
    canvas.oval(50, 50, 35, YELLOW)
    canvas.rect(44, 24, 56, 58, INK, 5)
    canvas.oval(50, 70, 7, INK)


# name: (painter, width in pixels). The light tiles come first, so that they blur into each other.
PAINTERS = {
    "white": (lambda canvas: None, 64),
    "bricks": (partial(_courses, rows=8, columns=5, joint=0.86, radius=1), 128),
    "stones": (partial(_courses, rows=4, columns=3, joint=0.76, radius=4), 128),
    "tiles": (partial(_courses, rows=6, columns=8, joint=0.72, radius=4), 128),
    "boards": (partial(_courses, rows=6, columns=1, joint=0.84, radius=0), 64),
    **{f"window{i}": (partial(_window, curtains=color), 64) for i, color in enumerate((None, CREAM, PINK, YELLOW))},
    **{f"shutters{i}": (partial(_shuttered, color=color), 64) for i, color in enumerate(SHUTTER_COLORS)},
    **{f"door{i}": (partial(_door, color=color), 64) for i, color in enumerate(DOOR_COLORS)},
    **{f"{name} display": (partial(_display, ware=ware, color=color), 128) for name, (ware, color) in TRADES.items()},
    **{f"{name} sign": (partial(_sign, ware=ware, color=color), 128) for name, (ware, color) in TRADES.items()},
    **{f"produce{i}": (partial(_produce, color=color), 64) for i, color in enumerate(PRODUCE_COLORS)},
    "blossom": (_blossom, 128),
    "crate": (_crate, 128),
    "clock": (_clock, 128),
    "badge": (_badge, 128),
    "chevrons": (_chevrons, 128),
    "hazard": (_hazard, 128),
    "arrow": (_arrow, 128),
    "roadworks": (_roadworks, 128),
}


def _pack():
    x = y = 0
    for name, (_, width) in PAINTERS.items():
        if x + width > SIZE:
            x, y = 0, y + ROW
        yield name, np.array([x + GUTTER, y + GUTTER, x + width - GUTTER, y + ROW - GUTTER])
        x += width


PLACES = dict(_pack())


def tile(name):
    """Its left, top, right and bottom as texture coordinates."""
    return PLACES[name] / SIZE


def picture():
    atlas = Image.new("RGB", (SIZE, SIZE), "white")
    for name, (left, top, right, bottom) in PLACES.items():
        canvas = Canvas((right - left, bottom - top), (0, 0, 100, 100), WHITE)
        PAINTERS[name][0](canvas)
        padded = np.pad(np.asarray(canvas.finished()), ((GUTTER, GUTTER), (GUTTER, GUTTER), (0, 0)), mode="edge")
        atlas.paste(Image.fromarray(padded), (left - GUTTER, top - GUTTER))
    return atlas
