"""Basic solids, white and centred on the origin unless they say otherwise."""

import itertools

import numpy as np

from .mesh import Mesh, join
from .space import euler_towards, unit, vec

QUAD_UVS = ((0, 1), (0, 0), (1, 0), (1, 1))


def face(points, uvs=None):
    """A convex polygon, listed clockwise as seen from its front. A quad listed from its bottom
    left corner shows a whole picture upright."""
    if uvs is None and len(points) == 4:
        uvs = QUAD_UVS
    return Mesh.of(points, [(0, i, i + 1) for i in range(1, len(points) - 1)], uvs)


def panel(width, height):
    """An upright rectangle facing -z, so that a camera looking along +z reads its picture."""
    x, y = width / 2, height / 2
    return face([(-x, -y, 0), (-x, y, 0), (x, y, 0), (x, -y, 0)])


def sheet(points, uvs=None):
    """A smooth surface through a (rows, columns, 3) grid. Seen from its front, rows go up and
    columns go right."""
    points = np.asarray(points, dtype=float)
    rows, columns = points.shape[:2]
    if uvs is None:
        uvs = np.stack(np.meshgrid(np.linspace(0, 1, columns), np.linspace(1, 0, rows)), axis=-1)
    index = np.arange(rows * columns).reshape(rows, columns)
    a, b, c, d = index[:-1, :-1], index[1:, :-1], index[1:, 1:], index[:-1, 1:]
    return Mesh.of(points, np.stack([a, b, c, a, c, d], axis=-1), uvs)


def box(size, bevel=0):
    """12 triangles with a whole picture on each side, or 44 when bevelled. Bevels are lit as if round."""
    half = vec(size) / 2
    if bevel:
        return _bevelled_box(half, min(bevel, half.min() * 0.999))
    side = panel(2, 2).moved(z=-1)
    sides = [side.turned(y=yaw) for yaw in (0, 90, 180, 270)] + [side.turned(x=90), side.turned(x=-90)]
    return join(sides).scaled(*half)


def _bevelled_box(half, bevel):
    corners = list(itertools.product((-1, 1), repeat=3))
    vertices = [(corner, axis) for corner in corners for axis in range(3)]
    normals = np.array([np.eye(3)[axis] * corner[axis] for corner, axis in vertices])
    positions = np.array([corner for corner, _ in vertices]) * (half - bevel) + normals * bevel
    triangles = []
    for direction in itertools.product((-1, 0, 1), repeat=3):
        axes = np.flatnonzero(direction)
        ring = [i for i, (corner, axis) in enumerate(vertices)
                if axis in axes and all(corner[k] == direction[k] for k in axes)]
        if ring:
            spokes = positions[ring] - positions[ring].mean(axis=0)
            across = np.cross(unit(direction), spokes[0])
            ring = np.array(ring)[np.argsort(np.round(np.arctan2(spokes @ across, spokes @ spokes[0]), 9))]
            triangles += [(ring[0], ring[i], ring[i + 1]) for i in range(1, len(ring) - 1)]
    return Mesh(positions, normals, np.ones((24, 4)), np.zeros((24, 2)), np.array(triangles))


def lathe(profile, sides=12, crease=50):
    """Spins (radius, y) points, listed bottom to top, round the y axis. Radius 0 closes an end."""
    angles = (np.arange(sides + 1) + 0.5) * 2 * np.pi / sides
    rings = [[(radius * np.cos(a), y, radius * np.sin(a)) for a in angles] for radius, y in profile]
    return sheet(rings).smooth(crease)


def cylinder(radius, height, sides=12, top_radius=None, bevel=0):
    """Closed, along y. A top radius of 0 makes a cone."""
    top, y = radius if top_radius is None else top_radius, height / 2
    wall = [(radius - bevel, -y), (radius, bevel - y), (top, y - bevel), (max(top - bevel, 0), y)]
    return lathe([(0, -y), *wall, (0, y)], sides, crease=65)


def sphere(radius, sides=12, rings=8):
    angles = np.linspace(0, np.pi, rings + 1)
    return lathe(zip(radius * np.sin(angles), -radius * np.cos(angles)), sides, crease=180)


def capsule(radius, height, sides=10, rings=3):
    """Along y; the height includes both round ends."""
    angles = np.linspace(0, np.pi / 2, rings + 1)
    bottom = [(radius * np.sin(a), radius - height / 2 - radius * np.cos(a)) for a in angles]
    return lathe(bottom + [(r, -y) for r, y in reversed(bottom)], sides, crease=180)


def torus(radius, thickness, sides=16, rings=6):
    """Lying flat; the thickness is the tube's radius."""
    angles = np.linspace(0, 2 * np.pi, rings + 1)
    return lathe(zip(radius + thickness * np.cos(angles), thickness * np.sin(angles)), sides, crease=180)


def between(upright, start, end):
    """Lays a shape modelled along y on the line between two points, at their middle."""
    start, end = vec(start), vec(end)
    return upright.turned(x=90).placed((start + end) / 2, euler_towards(end - start))


def rod(start, end, radius, sides=6, end_radius=None):
    return between(cylinder(radius, np.linalg.norm(vec(end) - vec(start)), sides, end_radius), start, end)


def polygon(outline):
    """Any simple (x, y) outline, filled and facing -z. Its picture spans its bounds."""
    points = _clockwise(outline)
    uvs = (points - points.min(axis=0)) / np.ptp(points, axis=0) * (1, -1) + (0, 1)
    return Mesh.of(np.column_stack([points, np.zeros(len(points))]), _clip_ears(points), uvs)


def extrude(outline, depth, bevel=0, crease=30):
    """Any simple (x, y) outline, given depth along z."""
    points = _clockwise(outline)
    edges = unit(np.roll(points, -1, axis=0) - points)
    inward = np.column_stack([edges[:, 1], -edges[:, 0]])
    before = np.roll(inward, 1, axis=0)
    inset = points + bevel * (inward + before) / np.maximum(1 + (inward * before).sum(axis=1, keepdims=True), 0.3)
    z = depth / 2
    rings = [(inset, -z), (points, bevel - z), (points, z - bevel), (inset, z)]
    wall = sheet([[(*point, at) for point in (*ring, ring[0])] for ring, at in rings])
    lid = polygon(inset)
    return join([wall.smooth(crease), lid.moved(z=-z), lid.inside_out().moved(z=z)])


def _turn(a, b, c):
    """Negative where a, b, c bend clockwise."""
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])


def _clockwise(outline):
    points = np.array(list(outline), dtype=float)
    area = sum(_turn((0, 0), a, b) for a, b in zip(points, np.roll(points, -1, axis=0)))
    return points[::-1] if area > 0 else points


def _clip_ears(points):
    left, triangles = list(range(len(points))), []

    def is_ear(corners):
        a, b, c = points[corners]
        return _turn(a, b, c) < -1e-14 and not any(
            max(_turn(a, b, p), _turn(b, c, p), _turn(c, a, p)) <= 1e-14
            for p in points[left] if not any(np.array_equal(p, corner) for corner in (a, b, c)))

    while len(left) > 2:
        corners = ([left[i - 2], left[i - 1], left[i]] for i in range(len(left)))
        ear = next(filter(is_ear, corners), None)
        if ear is None:
            break
        triangles.append(ear)
        left.remove(ear[1])
    return triangles
