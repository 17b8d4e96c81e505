"""Roads, pavements, banks and pits. They are cut fine enough to carry baked shadows."""

from dataclasses import replace

import numpy as np

from toolkit import shapes
from toolkit.mesh import join
from toolkit.palette import *

from . import surfaces
from .layout import LANE
from .parts import plain, wall

KERB = 0.05
SEA_LEVEL = -0.56
STEP = 0.5
ROAD_EDGES = (-1, -0.6, -0.2, 0.2, 0.6, 1)
VERGE = {"city": 2.0, "market": 2.3, "forest": 2.3, "bridge": 1.34}  # how far out the textured ground goes
LAND = 5  # half the width of the land under a junction or a wood
PIT_DEPTH = 0.54  # no deeper than the sea, which reaches under the land near bridges


def stations(start, end, step=STEP):
    return np.append(np.arange(start, end - step / 4, step), end)


def patch(xs, heights, zs, uv_shift=0):
    """Ground with the given cross-section, showing the district's ground picture."""
    x, z = np.meshgrid(xs, zs)
    return shapes.sheet(
        np.stack([x, np.broadcast_to(heights, x.shape), z], axis=-1), surfaces.ground_uvs(x + uv_shift, z)
    )


def road(zs):
    return patch(ROAD_EDGES, 0, zs)


def kerb(zs):
    """On the right-hand side."""
    return patch((1, 1.025), (0, KERB), zs)


def pavements(zs, edge):
    right = kerb(zs) + patch((1.025, 1.35, edge) if edge > 1.7 else (1.025, edge), KERB, zs)
    return right + right.mirrored()


def paving(xs, zs):
    """Open ground at kerb height. Each cell shows its own copy of a piece of pavement."""

    def cell(left, right, near, far):
        piece = patch((left, right), KERB, (near, far))
        return replace(piece, uvs=surfaces.ground_uvs(piece.positions[:, 0] - left + 1.125, piece.positions[:, 2]))

    return join(cell(left, right, near, far) for left, right in zip(xs, xs[1:]) for near, far in zip(zs, zs[1:]))


def bank_height(lateral):
    """The woods rise high enough on both sides to hide the horizon from every camera."""
    return np.interp(np.abs(lateral), (VERGE["forest"], 3, 4.1, LAND), (KERB, 0.55, 1.25, 1.1))


def turf(points):
    """A grassy hillside through a grid of points."""
    hill = shapes.sheet(points)
    height = np.clip(hill.positions[:, 1:2] / 1.2, 0, 1)
    return plain(replace(hill, colors=mix(surfaces.TURF, "#4aa846", height)))


def banks(zs):
    x, z = np.meshgrid((VERGE["forest"], 3, 4.1, LAND), zs)
    right = turf(np.stack([x, bank_height(x), z], axis=-1))
    return right + right.mirrored()


def quay(start, end, top=KERB, cell=1.3):
    """The sea wall between two (x, z) points, left to right as seen from the water."""
    (x0, z0), (x1, z1) = start, end
    return wall(
        (x0, SEA_LEVEL - 0.05, z0),
        (x1 - x0, 0, z1 - z0),
        (0, top - SEA_LEVEL + 0.05, 0),
        "#dccbb0",
        "stones",
        (cell, 9),
    )


def cliff(points):
    """Earth from an edge of (x, y, z) points down to the sea, left to right as seen from the water."""
    foot = np.array(points) * (1, 0, 1) + (0, SEA_LEVEL - 0.05, 0)
    return plain(shapes.sheet([foot, points]).graded(SAND, "#4aa846"))


def hole(pit):
    """What shows when a pit's lid is off: a striped lip round a dark shaft."""
    half, lip, top = pit.lanes * LANE / 2, 0.05, -0.005
    parts = [plain(shapes.panel(half * 2, 1).turned(x=90).moved(y=-PIT_DEPTH), INK)]
    for yaw, width, reach in ((0, half * 2, 0.5), (180, half * 2, 0.5), (90, 1, half), (270, 1, half)):
        shaft = plain(shapes.panel(width, PIT_DEPTH - 0.07).graded(INK, "#4a3028")).moved(
            0, -(PIT_DEPTH + 0.07) / 2, reach - lip
        )
        side = [
            shaft,
            wall((-width / 2, -0.07, reach - lip), (width, 0, 0), (0, 0.07 + top, 0), WHITE, "hazard", (0.2, 9)),
            wall((-width / 2, top, reach - lip), (width, 0, 0), (0, 0, lip * 3), WHITE, "hazard", (0.2, 9)),
        ]
        parts.append(join(side).turned(y=yaw))
    return join(parts).moved(pit.lane * LANE, 0, pit.distance)


def marking(outline):
    """Paint on the road, from an (x, z) outline."""
    return plain(shapes.polygon(outline).turned(x=90).moved(y=0.004), "#f6f6f6")


def threshold():
    """A band of stones across the road, where one surface gives way to another."""
    return wall((-1, 0.004, -0.12), (2, 0, 0), (0, 0, 0.24), "#e8dfd0", "stones", (0.5, 9))


def zebra():
    return join(
        marking([(x - 0.07, -0.3), (x + 0.07, -0.3), (x + 0.07, 0.3), (x - 0.07, 0.3)])
        for x in np.linspace(-0.84, 0.84, 7)
    )


def lane_arrows(ways):
    """One arrow for each open way of (left, ahead, right), for a runner heading along +z."""
    ahead = marking([(-0.03, 0), (-0.03, 0.6), (-0.11, 0.6), (0, 1.1), (0.11, 0.6), (0.03, 0.6), (0.03, 0)])
    right = marking(
        [
            (-0.12, 0),
            (-0.12, 0.82),
            (0.02, 0.82),
            (0.02, 1.05),
            (0.16, 0.72),
            (0.02, 0.4),
            (0.02, 0.62),
            (-0.06, 0.62),
            (-0.06, 0),
        ]
    ).moved(LANE)
    return join(arrow for arrow, is_open in zip((right.mirrored(), ahead, right), ways) if is_open)


def yard(near, far):
    """A lawn behind a corner's houses, seen only from across the water."""
    return wall((near, -0.02, near), (far - near, 0, 0), (0, 0, far - near), surfaces.TURF, cell=(9, 9))
