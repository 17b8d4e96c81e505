"""Terraced houses and shops, and the landmarks that close off junctions."""

from functools import lru_cache

import numpy as np

from toolkit import shapes
from toolkit.mesh import join
from toolkit.palette import *

from .atlas import TRADES
from .occluders import marker, wall_box
from .parts import (
    BACK,
    DOWN,
    UP,
    block,
    ledge,
    pick,
    picture,
    plain,
    prism,
    roundel,
    textured,
    trimming,
    turned_part,
    wall,
)

WIDTH, DEPTH = 1.7, 1.8
GROUND_FLOOR, STOREY = 0.9, 0.66
VARIANTS = 70  # a multiple of the number of wall colours in each district
TRIM = rgba("#fffaf0")
WALL_COLORS = {
    "city": (
        "#ff8f70",
        "#ffd95e",
        "#7fd0f5",
        "#8fe0b4",
        "#ffb0c6",
        "#fff0d2",
        "#cdb4f7",
        "#f9805c",
        "#58c7c4",
        "#ffb35c",
    ),
    "market": ("#fff0d2", "#ffd970", "#ffb890", "#fff7e6", "#ffb85c", "#c9ecc0", "#ff9d80"),
}
ROOF_COLORS = ("#e2553d", "#d9693a", "#5470a8", "#c94a4a", "#3f9a94")


def shell(width, depth, height, color, tile=None, back=True):
    """Four walls behind the front line, or three if nobody sees the back."""
    x, up = width / 2, (0, height, 0)
    return join(
        [
            wall((-x, 0, 0), (width, 0, 0), up, color, tile),
            wall((x, 0, 0), (0, 0, depth), up, color, tile, (0.9, 1.1)),
            wall((-x, 0, depth), (0, 0, -depth), up, color, tile, (0.9, 1.1)),
            *([wall((x, 0, depth), (-width, 0, 0), up, color, cell=(9, 9))] if back else []),
        ]
    )


def awning(width, color, y=0.8, reach=0.34, drop=0.17, stripes=5, flaps=True):
    """Without flaps for the back of a stall, which hangs where nobody looks."""
    parts, edges = [], np.linspace(-width / 2, width / 2, stripes + 1)
    low, hem = y - drop, y - drop - 0.055
    for index, (left, right) in enumerate(zip(edges, edges[1:])):
        slope = shapes.face([(left, low, -reach), (left, y, 0), (right, y, 0), (right, low, -reach)])
        flap = shapes.face(
            [
                (left, hem, -reach),
                (left, low, -reach),
                (right, low, -reach),
                (right, hem, -reach),
                ((left + right) / 2, hem - 0.03, -reach),
            ]
        )
        parts.append(plain(slope + flap if flaps else slope, WHITE if index % 2 else color))
    x = -width / 2
    end = plain(shapes.face([(x, hem, 0), (x, y, 0), (x, low, -reach), (x, hem, -reach)]), color)
    return join([*parts, end, end.mirrored()])


def _hanging_sign(tile, x, y):
    face = roundel(tile, 0.15, 8)
    board = (face + face.turned(y=180)).placed((x, y, -0.23), (0, 90, 0))
    return trimming(board + ledge((0.02, 0.025, 0.4), x, y + 0.14, CHARCOAL, hide=(UP,)))


def _shop_front(rng):
    trade = pick(rng, list(TRADES))
    color, side = TRADES[trade][1], pick(rng, (-1, 1))
    return join(
        [
            ledge((0.92, 0.66, 0.06), side * 0.26, 0, WHITE, f"{trade} display", (DOWN, UP)),
            picture(f"door{rng.integers(4)}", 0.36, 0.64, -side * 0.5),
            awning(1.5, color, 0.88),
            _hanging_sign(f"{trade} sign", side * 0.8, 1.17),
        ]
    )


def _home_front(rng, window, roof):
    side = pick(rng, (-1, 1))
    porch = prism([(-0.3, 0.68), (0, 0.86), (0.3, 0.68)], -0.2, 0, roof).without_faces(BACK)
    return join(
        [
            picture(f"door{rng.integers(4)}", 0.36, 0.62, side * 0.42, 0.04),
            porch.moved(side * 0.42),
            trimming(ledge((0.5, 0.05, 0.16), side * 0.42, 0, STONE, hide=(DOWN,))),
            _window(window, -side * 0.36, 0.3, flowers=True),
        ]
    )


def _window(tile, x, y, flowers=False):
    width = 0.54 if tile.startswith("shutters") else 0.36
    sill = (
        ledge((0.42, 0.09, 0.11), x, y - 0.06, WHITE, "blossom")
        if flowers
        else ledge((width + 0.06, 0.04, 0.07), x, y - 0.04, TRIM, hide=(UP,))
    )
    return picture(tile, width, 0.42, x, y, -0.02) + trimming(sill)


def _balcony(y, color):
    return ledge((1.2, 0.04, 0.24), 0, y - 0.04, TRIM, hide=(UP,)) + ledge(
        (1.16, 0.15, 0.22), 0, y, color, "boards", (DOWN,)
    )


def _bay(tile, y, color, roof):
    faces = [picture(tile, 0.3, 0.4, x, y + 0.1, -0.208) for x in (-0.17, 0.17)]
    cheek = picture(tile, 0.15, 0.4, 0, y + 0.1, 0).placed((-0.388, 0, -0.1), (0, 90, 0))
    return join(
        [
            ledge((0.76, 0.56, 0.2), 0, y, color, hide=(UP,)),
            ledge((0.84, 0.05, 0.25), 0, y + 0.56, roof),
            *faces,
            cheek,
            cheek.mirrored(),
        ]
    )


def _timbers(y):
    beams = [picture(None, 0.07, STOREY, x, y) for x in (-0.81, 0, 0.81)]
    return join([*beams, picture(None, WIDTH, 0.07, 0, y - 0.035, -0.014)]).painted(BROWN)


def pitched_roof(width, depth, rise, color, gable_color, overhang=0.12, trim=TRIM):
    """The ridge runs back from the front."""
    x, front = width / 2 + 0.06, -overhang
    slope = wall((x, 0, front), (0, 0, depth + overhang), (-x, rise, 0), color, "tiles", (1, 0.9))
    board = shapes.face([(x, -0.1, front), (0, rise - 0.1, front), (0, rise, front), (x, 0, front)])
    soffit = shapes.face([(x, -0.1, front), (x, -0.1, 0.02), (0, rise - 0.1, 0.02), (0, rise - 0.1, front)])
    eave = shapes.face([(x, -0.1, front), (x, 0, front), (x, 0, depth), (x, -0.1, depth)])
    half = (slope + plain(board + soffit + eave, trim)).moved(y=0.06)
    gable = plain(shapes.face([(-width / 2, 0, 0), (0, rise, 0), (width / 2, 0, 0)]), gable_color)
    return join([half, half.mirrored(), gable, gable.inside_out().moved(z=depth)])


def _pointed_top(color, roof):
    return pitched_roof(WIDTH, DEPTH, 0.8, roof, color) + picture("window0", 0.24, 0.28, y=0.12)


def _shaped_top(half_outline, color, roof):
    outline = half_outline + [(-x, y) for x, y in reversed(half_outline)]
    gable = prism(outline, 0, 0.14, color).painted_faces(TRIM, lambda _, normals: np.abs(normals[:, 2]) < 0.5)
    return join(
        [
            gable,
            pitched_roof(WIDTH - 0.14, DEPTH - 0.14, 0.6, roof, color, 0).moved(z=0.14),
            picture("window0", 0.26, 0.32, y=0.14),
        ]
    )


def _stepped_top(color, roof):
    return _shaped_top([(0.85, 0), (0.85, 0.28), (0.55, 0.28), (0.55, 0.56), (0.22, 0.56), (0.22, 0.84)], color, roof)


def _bell_top(color, roof):
    return _shaped_top([(0.85, 0), (0.85, 0.16), (0.55, 0.28), (0.4, 0.66), (0.17, 0.86)], color, roof)


def _mansard_top(color, roof):
    cornice = block((WIDTH + 0.08, 0.09, DEPTH + 0.2), (0, 0, DEPTH / 2), TRIM, hide=())
    dormer = block((0.4, 0.36, 0.4), (0, 0.09, 0.22), TRIM, hide=(DOWN, BACK)) + picture(
        "window0", 0.3, 0.3, 0, 0.12, 0.012
    )
    return join(
        [
            cornice,
            hipped_roof(WIDTH, DEPTH, 0.55, 0.3, roof).moved(0, 0.09, DEPTH / 2),
            dormer,
            prism([(-0.26, 0.45), (0, 0.62), (0.26, 0.45)], -0.02, 0.5, roof),
        ]
    )


def _eaved_top(color, roof):
    sideways = pitched_roof(DEPTH + 0.16, WIDTH, 0.75, roof, color, 0).placed((-WIDTH / 2, 0, DEPTH / 2), (0, 90, 0))
    return sideways + ledge((WIDTH, 0.05, 0.13), 0, -0.06, TRIM, hide=(UP,)) + _chimney(0.5, 0.3, 0.45)


def _chimney(x, y, z):
    return block((0.2, 0.55, 0.2), (x, y, z), BRICK, hide=(DOWN, UP)) + block(
        (0.26, 0.06, 0.26), (x, y + 0.55, z), TRIM, hide=()
    )


def hipped_roof(width, depth, rise, inset, color):
    """Centred on the origin, sloping in by `inset` on all four sides."""

    def slope(across, back):
        x, z = across / 2, -back / 2
        points = [(-x, 0, z), (inset - x, rise, z + inset), (x - inset, rise, z + inset), (x, 0, z)]
        return textured(shapes.face(points), "tiles", color)

    sides = [
        slope(*size).turned(y=yaw)
        for size, yaws in (((width, depth), (0, 180)), ((depth, width), (90, 270)))
        for yaw in yaws
    ]
    return join(sides)


def _flat_windows(tile, width, storeys, first=1):
    columns = round(width / 0.85)
    return join(
        picture(tile, 0.36, 0.42, (column - (columns - 1) / 2) * 0.8, GROUND_FLOOR + (storey - 1) * STOREY + 0.1)
        for storey in range(first, storeys + 1)
        for column in range(columns)
    )


@lru_cache(maxsize=None)
def house(district, variant, detached=False, distant=False, hidden_back=False, solid=False):
    """WIDTH wide. A detached one has windows in its side walls; a distant one has a flat front; one
    with a hidden back, which only the street in front of it sees, has no back wall. A solid one
    carries the marker of its walls, for a place that moves it only by turns, scales and `wedge`."""
    rng = np.random.default_rng([variant, len(district)])
    color, roof = WALL_COLORS[district][variant % len(WALL_COLORS[district])], pick(rng, ROOF_COLORS)
    timbered = district == "market" and rng.random() < 0.6
    storeys = pick(rng, (1, 1, 2) if district == "market" else (1, 2, 2))
    height = GROUND_FLOOR + storeys * STOREY
    window = pick(rng, ("window", "shutters")) + str(rng.integers(4))
    tops = (
        (_pointed_top, _pointed_top, _eaved_top)
        if district == "market"
        else (_pointed_top, _stepped_top, _bell_top, _mansard_top, _eaved_top)
    )
    tile = None if timbered else pick(rng, (None, "bricks", "bricks", "boards"))
    parts = [shell(WIDTH, DEPTH, height, color, tile, not hidden_back), pick(rng, tops)(color, roof).moved(y=height)]
    if solid:
        parts.append(wall_box(WIDTH, height, DEPTH, not hidden_back))
    if not hidden_back:
        parts.append(_flat_windows("window0", WIDTH, storeys).turned(y=180).moved(z=DEPTH))
    if detached:
        side = _flat_windows(window, DEPTH, storeys, 0).placed((-WIDTH / 2, 0, DEPTH / 2), (0, 90, 0))
        parts += [side, side.mirrored()]
    if distant:
        return join([*parts, _flat_windows(window, WIDTH, storeys, 0)])

    is_shop = district == "city" and rng.random() < 0.6
    parts.append(_shop_front(rng) if is_shop else _home_front(rng, window, roof))
    feature = pick(rng, ("flowers", "flowers", "sills") if timbered else ("flowers", "sills", "balcony", "bay"))
    for storey in range(storeys):
        y = GROUND_FLOOR + storey * STOREY
        if timbered:
            parts.append(_timbers(y))
        if feature == "bay" and storey == 0:
            parts.append(_bay("window1", y + 0.02, color, roof))
            continue
        parts += [_window(window, x, y + 0.14, feature == "flowers" and storey == 0) for x in (-0.4, 0.4)]
        if feature == "balcony" and storey == storeys - 1:
            parts.append(_balcony(y + 0.06, TRIM))
    return join(parts)


def terrace(rng, district, start, end, distant=False, hidden_back=False, solid=False):
    """Yields (house, position of its middle) to fill a stretch, no two neighbours of one colour."""
    count = max(1, round((end - start) / WIDTH))
    widths = rng.uniform(0.9, 1.12, count)
    widths *= (end - start) / widths.sum()
    variant = rng.integers(VARIANTS)
    for index, (width, right) in enumerate(zip(widths, start + np.cumsum(widths))):
        variant = (variant + rng.integers(1, 7)) % VARIANTS
        model = house(district, int(variant), index in (0, count - 1), distant, hidden_back, solid)
        yield model.scaled(width / WIDTH, rng.uniform(1, 1.14), 1), right - width / 2


def _tower(width, height, color, roof, emblem):
    face = roundel(emblem, width * 0.33, 12).moved(0, height - width * 0.5, -0.012)
    spire = turned_part([(width * 0.85, 0), (width * 0.3, 0.35), (0, 1.1)], roof, 4, 20)
    return join(
        [
            shell(width, width, height, color, "stones"),
            face,
            block((width + 0.14, 0.08, width + 0.14), (0, height, width / 2), TRIM, hide=()),
            spire.moved(0, height + 0.08, width / 2),
        ]
    )


@lru_cache(maxsize=None)
def landmark(kind):
    """A hall 3.4 wide with a tower in the middle, to be seen down the length of a street."""
    color, roof, emblem = {
        "police": ("#a9d6ff", "#3565c4", "badge"),
        "city": ("#ffe2a8", "#3f9a94", "clock"),
        "market": ("#ec8a62", "#5470a8", "clock"),
    }[kind]
    width, height = 3.4, GROUND_FLOOR + STOREY + 0.1
    windows = [_window("window0", side * x, y) for side in (-1, 1) for x in (0.85, 1.35) for y in (0.34, 1.04)]
    entrance = [picture("door1", 0.32, 0.68, x) for x in (-0.15, 0.15)] + [
        _window("window1", 0, 1.2),
        prism([(-0.56, 0.78), (0, 1.06), (0.56, 0.78)], -0.16, 0, TRIM),
        *(block((0.09, 0.78, 0.09), (x, 0, -0.09), TRIM, hide=(UP, DOWN)) for x in (-0.45, 0.45)),
    ]
    return join(
        [
            shell(width, DEPTH, height, color, "bricks"),
            *windows,
            block((width + 0.1, 0.09, DEPTH + 0.2), (0, height, DEPTH / 2), TRIM, hide=()),
            hipped_roof(width, DEPTH, 0.7, 0.88, roof).moved(0, height + 0.09, DEPTH / 2),
            join([_tower(1.05, 2.65, mix(color, WHITE, 0.35), roof, emblem), *entrance]).moved(z=-0.16),
        ]
    )


@lru_cache(maxsize=None)
def corner_house(district, variant):
    """Fills the square from the origin to (DEPTH, DEPTH), with a shop front on both streets."""
    rng = np.random.default_rng(variant)
    color, roof = WALL_COLORS[district][variant % len(WALL_COLORS[district])], pick(rng, ROOF_COLORS)
    height, window = GROUND_FLOOR + 2 * STOREY, f"shutters{rng.integers(4)}"
    front = join(
        [
            _shop_front(rng),
            *(
                _window(window, x, GROUND_FLOOR + 0.14 + storey * STOREY, storey == 0)
                for x in (-0.42, 0.42)
                for storey in (0, 1)
            ),
        ]
    )
    middle = DEPTH / 2
    # Seen from either street, the wall on it is the front.
    sizes = np.array((DEPTH, height, DEPTH))
    markers = [marker([(i & 1, i >> 1 & 1, i >> 2) * sizes for i in range(8)], True)]
    markers.append(marker([(i >> 2, i >> 1 & 1, i & 1) * sizes for i in range(8)], True))
    return join(
        [
            *markers,
            (shell(DEPTH, DEPTH, height, color, "bricks") + front).moved(middle),
            front.placed((0, 0, middle), (0, 90, 0)),
            block((DEPTH + 0.2, 0.1, DEPTH + 0.2), (middle, height, middle), TRIM, hide=()),
            hipped_roof(DEPTH + 0.1, DEPTH + 0.1, 1, middle + 0.05, roof).moved(middle, height + 0.1, middle),
        ]
    )


@lru_cache(maxsize=None)
def cabin():
    logs = rgba("#e3a860")
    return join(
        [
            shell(2, 1.5, 0.95, logs, "boards"),
            pitched_roof(2.2, 1.5, 0.9, RED, logs, 0.2).moved(y=0.95),
            picture("door0", 0.38, 0.68),
            picture("window3", 0.3, 0.34, y=1.08),
            _chimney(0.6, 1.3, 0.6),
            *(_window("shutters0", x, 0.38, flowers=True) for x in (-0.62, 0.62)),
        ]
    )
