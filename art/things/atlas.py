"""The one texture and material that nearly all props share."""
import numpy as np
from PIL import Image
from toolkit.files import write_material, write_picture
from toolkit.space import unit

from . import colors
from .painting import Painting, blend, from_array

MATERIAL = "Objects/Materials/props"
TEXTURE = "Objects/Materials/Texture/props"
SIZE = 1024
GUTTER = 4  # pixels left unused round each picture, against bleeding


def _stripes(color):
    board = Painting(512, 64, colors.WHITE)
    for x in range(-64, 512, 85):
        board.polygon([(x, 64), (x + 40, 0), (x + 88, 0), (x + 48, 64)], color)
    return board.finish()


def _duck_board(color):
    board = Painting(512, 128, colors.WHITE)
    board.rectangle(0, 14, 512, 114, color)
    for x in (85, 256, 427):
        board.line([(x - 38, 46), (x, 84), (x + 38, 46)], 24, colors.WHITE)
    return board.finish()


def _banner(words, color, ink):
    board = Painting(256, 64, color)
    board.text(128, 32, words, 50, ink)
    return board.finish()


def _no_entry():
    board = Painting(128, 128, colors.WHITE)
    board.disc(64, 64, 50, colors.RED)
    board.rectangle(28, 53, 100, 75, colors.WHITE, 4)
    return board.finish()


def _crate(color):
    board = Painting(128, 128, colors.shade(color, 0.5))
    for top in range(2, 128, 25):
        board.rectangle(0, top, 128, top + 22, colors.shade(color, 0.8))
    for start, end in (
        ((14, 114), (114, 14)),
        ((14, 14), (114, 14)),
        ((14, 114), (114, 114)),
        ((14, 14), (14, 114)),
        ((114, 14), (114, 114)),
    ):
        board.line([start, end], 24, colors.shade(color, 0.55))
        board.line([start, end], 19, color)
    for x, y in ((15, 15), (113, 15), (15, 113), (113, 113)):
        board.disc(x, y, 3.5, colors.INK)
    return board.finish()


def _shutter():
    board = Painting(256, 256, colors.SLATE)
    for top in range(0, 256, 21):
        board.rectangle(0, top + 2, 256, top + 19, colors.STEEL, 3)
        board.rectangle(0, top + 3, 256, top + 7, colors.tint(colors.STEEL, 0.6))
    return board.finish()


def _glass():
    board = Painting(128, 128, colors.shade(colors.BLUE, 0.62))
    board.polygon([(20, 128), (64, 0), (94, 0), (50, 128)], colors.tint(colors.BLUE, 0.35))
    board.polygon([(60, 128), (104, 0), (114, 0), (70, 128)], colors.tint(colors.BLUE, 0.35))
    return board.finish()


def _checkers():
    board = Painting(256, 64, colors.WHITE)
    for column in range(16):
        board.rectangle(column * 16, column % 2 * 32, column * 16 + 16, column % 2 * 32 + 32, colors.INK)
    return board.finish()


def _skull():
    board = Painting(128, 128, colors.INK)
    board.disc(64, 54, 42, colors.WHITE)
    board.rectangle(42, 70, 86, 114, colors.WHITE, 8)
    for x in (46, 82):
        board.disc(x, 58, 13, colors.INK)
    board.polygon([(64, 72), (57, 85), (71, 85)], colors.INK)
    for x in (57, 71):
        board.line([(x, 99), (x, 116)], 4, colors.INK)
    return board.finish()


def _sphere_directions():
    """The direction from a ball's centre to each pixel of its picture."""
    down, around = np.meshgrid(np.linspace(0, np.pi, 128), np.linspace(0, 2 * np.pi, 256), indexing="ij")
    return np.stack([np.sin(down) * np.cos(around), np.cos(down), np.sin(down) * np.sin(around)], axis=-1)


def _football():
    golden = (1 + 5**0.5) / 2
    corners = unit([np.roll((0, a, b * golden), turn) for a in (-1, 1) for b in (-1, 1) for turn in range(3)])
    faces = unit(
        [
            a + b + c
            for i, a in enumerate(corners)
            for j, b in enumerate(corners[:i])
            for c in corners[:j]
            if min(a @ b, b @ c, c @ a) > 0.4
        ]
    )
    nearness = _sphere_directions() @ np.vstack([corners * 0.974, faces]).T
    second, first = np.moveaxis(np.sort(nearness)[..., -2:], -1, 0)
    leather = blend(colors.STEEL, colors.WHITE, (first - second) * 60)
    return from_array(np.where((nearness.argmax(axis=-1) < len(corners))[..., None], colors.INK, leather))


def _basketball():
    x, y, z = np.moveaxis(np.abs(_sphere_directions()), -1, 0)
    to_seam = np.minimum(np.minimum(x, y), np.abs(x - 0.72) * 1.3)
    return from_array(blend(colors.INK, colors.ORANGE, (to_seam - 0.03) * 50))


def _rugby_ball(color):
    board = Painting(256, 128, color)
    for y in (30, 90):
        board.rectangle(0, y, 256, y + 8, colors.WHITE)
    for x in (64, 192):
        board.line([(x, 48), (x, 80)], 4, colors.WHITE)
        for y in range(52, 80, 8):
            board.line([(x - 9, y), (x + 9, y)], 3, colors.WHITE)
    return board.finish()


def _pack(pictures):
    """Shelves the pictures, tallest first. Gives the sheet and each picture's texture rectangle."""
    sheet, cells = Image.new("RGB", (SIZE, SIZE), "white"), {}
    x = y = shelf = 0
    for name, picture in sorted(pictures.items(), key=lambda entry: -entry[1].height):
        if x + picture.width > SIZE:
            x, y, shelf = 0, y + shelf, 0
        sheet.paste(picture, (x, y))
        inner = (x + GUTTER, y + GUTTER, x + picture.width - GUTTER, y + picture.height - GUTTER)
        if name.endswith("ball"):  # wraps round, so it is shown whole
            sheet.paste(picture.resize((inner[2] - inner[0], inner[3] - inner[1]), Image.LANCZOS), inner[:2])
        cells[name] = np.divide(inner, SIZE)
        x, shelf = x + picture.width, max(shelf, picture.height)
    assert y + shelf <= SIZE, "the atlas is full"
    return sheet, cells


_SHEET, _CELLS = _pack(
    {
        "white": Painting(128, 128, colors.WHITE).finish(),
        "red stripes": _stripes(colors.RED),
        "orange stripes": _stripes(colors.ORANGE),
        "red duck": _duck_board(colors.RED),
        "orange duck": _duck_board(colors.ORANGE),
        "red crate": _crate(colors.tint(colors.RED, 0.1)),
        "orange crate": _crate(colors.tint(colors.ORANGE, 0.15)),
        "police": _banner("POLICE", colors.NAVY, colors.WHITE),
        "taxi": _banner("TAXI", colors.WHITE, colors.INK),
        "snacks": _banner("SNACKS", colors.RED, colors.YELLOW),
        "ices": _banner("ICE CREAM", colors.PINK, colors.WHITE),
        "no entry": _no_entry(),
        "shutter": _shutter(),
        "glass": _glass(),
        "checkers": _checkers(),
        "skull": _skull(),
        "football": _football(),
        "basketball": _basketball(),
        "blue rugby ball": _rugby_ball(colors.BLUE),
        "brown rugby ball": _rugby_ball(colors.LEATHER),
    }
)


def pictured(mesh, name, share=1):
    """The mesh showing a picture of the atlas, or the left `share` of it."""
    left, top, right, bottom = _CELLS[name]
    return mesh.mapped(left, top, left + (right - left) * share, bottom)


def solid(mesh, color=None):
    """The mesh without a picture, in a colour or else in its own."""
    centre = (_CELLS["white"][:2] + _CELLS["white"][2:]) / 2
    return (mesh.painted(color) if color else mesh).mapped(*centre, *centre)


def bake():
    write_picture(TEXTURE, _SHEET)
    write_material(MATERIAL, texture=TEXTURE, color=[1.15, 1.15, 1.15, 1])
