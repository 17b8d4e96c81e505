"""Frugal building blocks for scenery, already mapped into the atlas.

Whatever lines a street is modelled on y = 0 with its front towards -z and x along the kerb.
"""

from dataclasses import replace

import numpy as np

from toolkit import shapes
from toolkit.mesh import join
from toolkit.palette import WHITE
from toolkit.space import vec

from . import atlas

DOWN, UP, FRONT, BACK = (0, -1, 0), (0, 1, 0), (0, 0, -1), (0, 0, 1)
_CUBE = shapes.box((1, 1, 1))


def pick(rng, options):
    return options[rng.integers(len(options))]


def plain(mesh, color=None):
    """Untextured: shows the atlas's white tile. Without a colour the mesh keeps its own."""
    white = atlas.tile("white").reshape(2, 2).mean(axis=0)
    mesh = replace(mesh, uvs=np.tile(white, (len(mesh.positions), 1)))
    return mesh if color is None else mesh.painted(color)


def textured(mesh, tile, color=WHITE):
    return plain(mesh, color) if tile is None else mesh.mapped(*atlas.tile(tile)).painted(color)


def trimming(mesh):
    """Marks a mesh as too small to be missed from afar, by an alpha of zero that `Model` takes off."""
    return replace(mesh, colors=mesh.colors * (1, 1, 1, 0))


def block(size, at, color, tile=None, hide=(DOWN,)):
    """A box standing on the point `at`, less the faces that nobody sees."""
    cube = _CUBE.without_faces(*hide) if hide else _CUBE
    return textured(replace(cube, positions=(cube.positions + (0, 0.5, 0)) * size + at), tile, color)


def ledge(size, x, y, color, tile=None, hide=()):
    """A box that sticks out of a front at z = 0."""
    return block(size, (x, y, -size[2] / 2), color, tile, (BACK, *hide))


def wall(corner, across, up, color, tile=None, cell=(0.9, 0.65)):
    """A parallelogram from its bottom left corner, cut into cells that each show the tile and take
    their own light."""
    corner, across, up = vec(corner), vec(across), vec(up)
    columns, rows = (max(1, round(np.linalg.norm(side) / size)) for side, size in zip((across, up), cell))
    across, up = across / columns, up / rows
    first = textured(shapes.face([corner, corner + up, corner + up + across, corner + across]), tile, color)
    return join(first.moved(*(across * column + up * row)) for row in range(rows) for column in range(columns))


def picture(tile, width, height, x=0, y=0, z=-0.008):
    return textured(shapes.panel(width, height), tile).moved(x, y + height / 2, z)


def roundel(tile, radius, sides=10):
    """A round sign facing -z."""
    angles = (np.arange(sides) + 0.5) * 2 * np.pi / sides
    return textured(shapes.polygon(np.column_stack([np.sin(angles), np.cos(angles)]) * radius), tile)


def turned_part(profile, color, sides=6, crease=70):
    return plain(shapes.lathe(profile, sides, crease), color)


def pole(start, end, radius, color, sides=4):
    """Open at both ends."""
    half = np.linalg.norm(vec(end) - vec(start)) / 2
    return shapes.between(turned_part([(radius, -half), (radius, half)], color, sides, 180), start, end)


def prism(outline, front, back, color):
    """An (x, y) outline between two depths, without its underside."""
    solid = shapes.extrude(outline, back - front).moved(z=(front + back) / 2)
    return plain(solid.without_faces(DOWN), color)


def facing_road(mesh, side, lateral, along, height=0):
    """Stands a front on the left (-1) or the right (1) of a street that runs along z."""
    return mesh.placed((side * lateral, height, along), (0, 90 * side, 0))
