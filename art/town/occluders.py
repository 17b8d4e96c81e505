"""The solid insides of houses, from which the renderer may cull what lies wholly behind them.

A house that wants to be counted carries a marker: a box over its four walls, which `Model` takes out
of the mesh before anything is drawn. Its corners go through every move the house makes, so they
land where its walls do. Two neighbouring houses give one occluding wall, down the middle of both,
which hides from an eye that is in front of both, below their eaves and, where a house has no back
wall, in front of its back too: every line of sight from there into the wall crosses a drawn wall
first. Each house gives one such wall of its own as well, as high as its eaves.

Pieces also list the boxes that their clusters of triangles fill (`part_bounds`), so that a piece
whose box reaches out past the walls, into the mouth of a street, can still be found hidden.
"""

import numpy as np

from toolkit.mesh import Mesh

SOLID_ALPHA = 0.5  # no scenery is half see-through, so this alpha marks the boxes
SAFETY = 0.001  # how far inside its planes an eye has to be
NEIGHBOURS = 0.45  # how far apart the sides of two neighbours' walls may be, for either setback
# The box's triangles, over corners numbered by bits: 1 to the right, 2 up and 4 back from the front.
_BOX_TRIANGLES = [
    (0, 2, 3), (0, 3, 1), (4, 5, 7), (4, 7, 6), (0, 4, 6), (0, 6, 2),
    (1, 3, 7), (1, 7, 5), (2, 6, 7), (2, 7, 3), (0, 1, 5), (0, 5, 4),
]


def marker(corners, has_back):
    """A box from its eight corners, numbered as above, in the house's own space."""
    mesh = Mesh.of(corners, _BOX_TRIANGLES, uvs=[(index, has_back) for index in range(8)])
    return mesh.painted((1, 1, 1, SOLID_ALPHA))


def wall_box(width, height, depth, has_back):
    """Walls `width` across a front at z = 0, standing on y = 0 and reaching back to z = depth."""
    return marker([(((i & 1) - 0.5) * width, (i >> 1 & 1) * height, (i >> 2) * depth) for i in range(8)], has_back)


def is_marker(mesh):
    return mesh.colors[mesh.triangles[:, 0], 3] == SOLID_ALPHA


class Solid:
    def __init__(self, corners, has_back):
        self.corners, self.has_back = corners, has_back
        self.bottom, self.top = corners[[0, 1, 4, 5], 1].max(), corners[[2, 3, 6, 7], 1].min()
        self.foot = corners[[0, 1, 5, 4]][:, ::2]
        # Half way back along each side, at the foot.
        self.ends = [(corners[side] + corners[side + 4])[::2] / 2 for side in (0, 1)]

    def eye_sides(self):
        front = _outward(self.corners[[0, 1, 2]], self.corners[4])
        sides = [front]
        if not self.has_back:
            back = _outward(self.corners[[4, 5, 6]], self.corners[0])
            sides.append(-back)
        return sides

    def span_inside(self, start, end):
        """The shares of the segment from start to end, on the ground, that lie over the foot."""
        low, high = 0.0, 1.0
        turn = np.sign(_cross(self.foot[1] - self.foot[0], self.foot[2] - self.foot[0]))
        for corner, following in zip(self.foot, np.roll(self.foot, -1, axis=0)):
            edge = following - corner
            at_start, change = turn * _cross(edge, start - corner), turn * _cross(edge, end - start)
            if abs(change) < 1e-12:
                if at_start < 0:
                    return None
            elif change > 0:
                low = max(low, -at_start / change)
            else:
                high = min(high, -at_start / change)
        return (low, high) if low <= high else None


def solids_in(mesh):
    """The solids that the markers of a mesh stand for."""
    positions, uvs = mesh.positions, mesh.uvs
    if len(positions) % 8 or not np.array_equal(uvs[:, 0], np.tile(np.arange(8), len(positions) // 8)):
        raise ValueError("a house's marker was cut apart")
    return [Solid(positions[start : start + 8], bool(uvs[start, 1])) for start in range(0, len(positions), 8)]


def walls(solids):
    """Occluder records, in the form the game reads: one down each house, as high as its walls, and
    one down each pair of neighbours, as high as the lower, which covers the seam between them."""
    records = [record for record in (_wall([solid], *solid.ends) for solid in solids) if record]
    for first in range(len(solids)):
        for second in range(first + 1, len(solids)):
            a, b = solids[first], solids[second]
            for near_a in (0, 1):
                for near_b in (0, 1):
                    if np.linalg.norm(a.ends[near_a] - b.ends[near_b]) < NEIGHBOURS:
                        record = _wall([a, b], a.ends[1 - near_a], b.ends[1 - near_b])
                        if record:
                            records.append(record)
    return records


def _wall(solids, start, end):
    spans = sorted(span for span in (solid.span_inside(start, end) for solid in solids) if span)
    reached = 0.0
    for low, high in spans:
        if low > reached + 1e-6:
            return None
        reached = max(reached, high)
    if reached < 1 - 1e-6:
        return None
    bottom, top = max(solid.bottom for solid in solids), min(solid.top for solid in solids)
    sides = [side for solid in solids for side in solid.eye_sides()]
    sides += [np.array((0, -1, 0, top)), np.array((0, 1, 0, -bottom))]
    # Rounding must not let the wall stray out of the houses, nor the eye outside a plane, so each is
    # drawn in a little.
    inwards = (end - start) / np.linalg.norm(end - start) * SAFETY
    start, end, bottom, top = start + inwards, end - inwards, bottom + SAFETY, top - SAFETY
    corners = [(start[0], bottom, start[1]), (start[0], top, start[1]), (end[0], top, end[1]), (end[0], bottom, end[1])]
    return {"corners": _rounded(corners), "eyeSides": _rounded(np.array(sides) - (0, 0, 0, SAFETY))}


def _outward(face, inner_point):
    """The plane of a face, as (normal, offset), positive on the side away from the inner point."""
    normal = np.cross(face[1] - face[0], face[2] - face[0])
    normal /= np.linalg.norm(normal)
    if normal @ (inner_point - face[0]) > 0:
        normal = -normal
    return np.append(normal, -normal @ face[0])


def _cross(a, b):
    return a[0] * b[1] - a[1] * b[0]


def _rounded(rows):
    return (np.round(np.asarray(rows, dtype=float), 5) + 0.0).tolist()


PARTS = 6  # the most boxes a piece is split into for culling
TIGHTER = 0.7  # parts are worth having when they fill less than this share of the piece's box
MARGIN = 0.001  # added round each part, for the rounding of positions on the way to the file


def part_bounds(mesh):
    """Boxes that between them hold every triangle of a piece, hugging its clusters: a piece spans the
    street, and its houses, lamps and stalls leave most of its box empty. None if they hardly help."""
    corners = mesh.positions[mesh.triangles]
    middles = corners.mean(axis=1)
    if len(middles) < PARTS * 4:
        return None
    centres = [middles[0]]
    for _ in range(PARTS - 1):
        nearest = np.min([np.linalg.norm(middles - centre, axis=1) for centre in centres], axis=0)
        centres.append(middles[nearest.argmax()])
    centres = np.array(centres)
    for _ in range(12):
        cluster = np.argmin(np.linalg.norm(middles[:, None] - centres[None], axis=2), axis=1)
        centres = np.array([middles[cluster == index].mean(axis=0) if (cluster == index).any() else centres[index]
                            for index in range(PARTS)])
    boxes = []
    for index in range(PARTS):
        points = corners[cluster == index].reshape(-1, 3)
        if len(points):
            boxes.append((points.min(axis=0), points.max(axis=0)))
    low, high = mesh.positions.min(axis=0), mesh.positions.max(axis=0)
    if sum(np.prod(top - bottom) for bottom, top in boxes) > TIGHTER * np.prod(high - low):
        return None
    return [{"center": _rounded((bottom + top) / 2), "size": _rounded(top - bottom + 2 * MARGIN)} for bottom, top in boxes]
