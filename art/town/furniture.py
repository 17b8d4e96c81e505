"""What stands on pavements and hangs over streets."""

from functools import lru_cache

import numpy as np

from toolkit import shapes
from toolkit.mesh import join
from toolkit.palette import *

from . import nature
from .houses import awning
from .parts import BACK, DOWN, UP, block, picture, plain, pole, roundel, textured, trimming, turned_part

IRON = rgba("#2f5d6b")
FESTIVE = (RED, YELLOW, BLUE, WHITE, GREEN, ORANGE, PINK)


@lru_cache(maxsize=None)
def lamp():
    post = turned_part([(0.05, 0), (0.04, 0.16), (0.018, 0.22), (0.016, 1.05)], IRON, 4, 180)
    lantern = turned_part([(0, 1.03), (0.05, 1.05), (0.085, 1.2)], "#fff3a8", 4, 20)
    return join([post, lantern, turned_part([(0, 1.2), (0.115, 1.2), (0, 1.31)], IRON, 4, 20)])


@lru_cache(maxsize=None)
def street_tree(variant):
    colors = nature.BLOSSOM if variant % 4 == 3 else None
    return nature.round_tree(variant, colors, 2).scaled(0.72, 0.8, 0.72) + trimming(
        block((0.24, 0.07, 0.24), (0, 0, 0), STONE)
    )


@lru_cache(maxsize=None)
def bench():
    legs = [block((0.035, 0.11, 0.15), (x, 0, 0), IRON, hide=(UP, DOWN)) for x in (-0.2, 0.2)]
    return join(
        [*legs, block((0.52, 0.025, 0.17), (0, 0.11, 0), WOOD), block((0.52, 0.12, 0.025), (0, 0.17, 0.085), WOOD)]
    )


@lru_cache(maxsize=None)
def hydrant():
    body = turned_part([(0.05, 0), (0.038, 0.03), (0.038, 0.14), (0.05, 0.15), (0, 0.21)], RED, 5)
    return body + block((0.13, 0.035, 0.035), (0, 0.085, 0), GOLD)


@lru_cache(maxsize=None)
def letter_box():
    body = turned_part([(0.075, 0), (0.075, 0.3), (0.09, 0.31), (0, 0.37)], BLUE, 6)
    return body + block((0.08, 0.02, 0.16), (0, 0.23, 0), INK, hide=(DOWN, UP))


@lru_cache(maxsize=None)
def planter():
    return block((0.46, 0.1, 0.18), (0, 0, 0), BRICK, hide=(DOWN, UP)) + block(
        (0.48, 0.09, 0.2), (0, 0.1, 0), WHITE, "blossom"
    )


def _gored(mesh, sides, color):
    """Paints every other side of a turned shape."""

    def alternate(centers, _):
        return np.round(np.arctan2(centers[:, 2], centers[:, 0]) / (2 * np.pi) * sides) % 2 == 0

    return mesh.painted_faces(color, alternate)


def balloon(variant):
    light, strong = ((YELLOW, RED), (WHITE, BLUE), (CREAM, ORANGE))[(variant - 1) % 3]
    envelope = turned_part(
        [(0.14, 0.4), (0.55, 0.95), (0.72, 1.35), (0.66, 1.72), (0.4, 1.98), (0, 2.08)], light, 12, 180
    )
    ropes = [pole((x, 0.15, 0), (x * 1.3, 0.42, 0), 0.012, BROWN, 3) for x in (-0.1, 0.1)]
    return join(
        [
            _gored(envelope, 12, strong),
            block((0.24, 0.17, 0.24), (0, 0, 0), WOOD, hide=(UP,)),
            *ropes,
            turned_part([(0, 0.4), (0.14, 0.4)], BROWN, 12),
        ]
    )


@lru_cache(maxsize=None)
def parasol(variant):
    canopy = turned_part([(0.34, 0.6), (0.33, 0.65), (0, 0.8)], WHITE, 8, 20)
    return join(
        [
            _gored(canopy, 8, (RED, TEAL, ORANGE)[variant % 3]),
            pole((0, 0, 0), (0, 0.7, 0), 0.012, WHITE, 3),
            turned_part([(0.15, 0.19), (0.15, 0.21), (0, 0.21)], WHITE),
        ]
    )


def _tray(produce, x, y, z, tilt=-22):
    heap = textured(shapes.panel(0.27, 0.27), f"produce{produce % 5}").turned(x=90).moved(y=0.06)
    return (block((0.3, 0.07, 0.3), (0, 0, 0), WOOD, hide=(DOWN, UP, BACK)) + heap).placed((x, y, z), (tilt, 0, 0))


@lru_cache(maxsize=None)
def stall(variant):
    """1.1 wide and 0.6 deep, behind its front line."""
    color = (RED, BLUE, GREEN, ORANGE, PURPLE, TEAL)[variant % 6]
    posts = [pole((x, 0, z), (x, 0.76, z), 0.018, BROWN, 3) for x in (-0.5, 0.5) for z in (0.04, 0.56)]
    trays = [_tray(variant + index * 2, x, 0.27, 0.17) for index, x in enumerate((-0.32, 0, 0.32))]
    roof = awning(1.12, color, 0, 0.38, 0.2) + awning(1.12, color, 0, 0.38, 0.2, flaps=False).turned(y=180)
    return join(
        [
            block((1.0, 0.24, 0.42), (0, 0, 0.25), mix(color, WHITE, 0.25), "boards", (DOWN, BACK)),
            *posts,
            trimming(join(trays)),
            roof.moved(0, 0.98, 0.3),
        ]
    )


@lru_cache(maxsize=None)
def crates(variant):
    def crate(x, y, z, yaw):
        return block((0.22, 0.2, 0.22), (0, 0, 0), WHITE, "crate").placed((x, y, z), (0, yaw, 0))

    return crate(0, 0, 0.1, 8) + (crate(0.02, 0.2, 0.1, -20) if variant % 2 else _tray(variant, 0, 0.21, 0.1, -12))


@lru_cache(maxsize=None)
def barrel():
    staves = turned_part([(0.09, 0), (0.115, 0.09), (0.115, 0.19), (0.09, 0.28)], shade(WOOD, 0.85), 6, 180)
    return staves + turned_part([(0.09, 0.28), (0, 0.28)], SAND)


@lru_cache(maxsize=None)
def bunting(span, variant, height=1.75):
    """Across the street, along x."""

    def string(x):
        return np.array([x, height - 0.28 * (1 - (2 * x / span) ** 2), 0])

    edges = np.linspace(-span / 2, span / 2, round(span / 0.22))
    flags = [
        plain(
            shapes.face([string(left), string(right), string((left + right) / 2) - (0, 0.19, 0)]),
            FESTIVE[(index + variant) % len(FESTIVE)],
        )
        for index, (left, right) in enumerate(zip(edges, edges[1:]))
    ]
    return join(flags).two_sided()


@lru_cache(maxsize=None)
def fountain():
    basin = turned_part([(0.6, 0), (0.62, 0.18), (0.52, 0.18), (0.52, 0.12)], CREAM, 10, 40)
    column = turned_part([(0.12, 0.1), (0.06, 0.42), (0.28, 0.52)], CREAM, 8)
    water = [
        turned_part([(0.52, 0.13), (0, 0.13)], SKY, 10),
        turned_part([(0.28, 0.52), (0.05, 0.53), (0.03, 0.72), (0.11, 0.8), (0, 0.88)], "#bfeeff", 8, 180),
    ]
    return join([basin, column, *water])


@lru_cache(maxsize=None)
def signpost_gantry(ways, color):
    """Spans a junction's mouth and shows a runner coming from -z which of (left, ahead, right) are open.

    The signs have no backs, so they say nothing to someone who is leaving.
    """
    height, color = 1.62, rgba(color)
    parts = [pole((x, 0, 0), (x, height + 0.06, 0), 0.035, color, 5) for x in (-1.16, 1.16)]
    parts += [
        turned_part([(0, 0), (0.06, 0.06), (0, 0.13)], GOLD, 5, 180).moved(x, height + 0.04, 0) for x in (-1.16, 1.16)
    ]
    parts.append(pole((-1.16, height, 0), (1.16, height, 0), 0.025, color))
    for is_open, x, roll in zip(ways, (-0.56, 0, 0.56), (90, 0, -90)):
        if is_open:
            parts.append(roundel("arrow", 0.24, 12).turned(z=roll).moved(x, height, -0.035))
    return join(parts)


@lru_cache(maxsize=None)
def chevron_board():
    """Stands across a closed side and points both ways."""
    right = join(picture("chevrons", 0.42, 0.28, x, 0.24, -0.026) for x in (0.23, 0.65))
    legs = [block((0.05, 0.22, 0.04), (x, 0, 0), WHITE, hide=(UP, DOWN)) for x in (-0.7, 0.7)]
    return join([right, right.mirrored(), block((1.8, 0.34, 0.04), (0, 0.21, 0), WHITE), *legs])


@lru_cache(maxsize=None)
def pennant_mast(variant):
    flag = shapes.face([(0, 1.5, 0), (0, 1.85, 0), (0.6, 1.66, 0.08)]).two_sided()
    return pole((0, 0, 0), (0, 1.9, 0), 0.02, WHITE) + plain(flag, FESTIVE[variant])
