"""What missions ask for and robbers steal."""
from dataclasses import replace

import numpy as np
from toolkit import shapes
from toolkit.mesh import join
from toolkit.space import unit

from . import colors
from .atlas import solid
from .templates import arc, both_sides, front_and_back, standing, tube, write_template

SCALE = 55  # carried at 25, so at a little under half size
BOX = ((-0.08, 0, -0.14), (0.08, 0.21, 0.14))  # the game doubles its width


def gilded(mesh):
    return solid(mesh.graded(colors.ORANGE, colors.tint(colors.YELLOW, 0.25)).shaded(1.05))


def _sparkling(mesh, color):
    """Faceted, with the facets lighter and darker by turns."""
    mesh = mesh.flat()
    x, y, z = mesh.normals.T
    shine = (0.2 + 0.2 * np.sin(5 * np.arctan2(z, x) + 4 * y))[:, None]
    mesh = replace(mesh, normals=unit(mesh.normals + (0, 0.9, 0)))  # a gem has no dark underside
    return solid(replace(mesh, colors=np.array((*color, 1)) * (1 - shine) + shine))


def brilliant(radius, color, sides=8):
    return _sparkling(shapes.lathe(np.array([(0, -1.05), (1, 0), (0.6, 0.42), (0, 0.42)]) * radius, sides), color)


def _jewel(radius, color, stretch=1):
    """A stone that looks out along both -z and +z."""
    profile = np.array([(0, -0.6), (0.55, -0.6), (1, 0), (0.55, 0.6), (0, 0.6)]) * radius
    return _sparkling(shapes.lathe(profile, 6).turned(x=90).scaled(1, stretch, 1), color)


def diamond():
    return brilliant(0.125, (0.2, 0.75, 1))


def pendant():
    chain = gilded(tube(arc(0, 0.145, 0.07, 0.06, -90, 270, 10), 0.009, 4))
    setting = gilded(shapes.extrude(arc(0, 0, 0.06, 0.068, 0, 360, 8)[:-1], 0.022))
    return chain + (setting + _jewel(0.046, colors.GREEN, 1.15)).moved(y=0.04)


def ring():
    return gilded(shapes.torus(0.062, 0.018, 12, 5).turned(x=90).scaled(1, 1, 1.4)) + brilliant(
        0.058, colors.RED, 6
    ).moved(y=0.105)


def hat():
    brim = shapes.lathe([(0, 0), (0.11, 0), (0.14, 0.022), (0.135, 0.032), (0.075, 0.02)], 12)
    crown = shapes.lathe([(0.076, 0.06), (0.084, 0.14), (0.07, 0.155), (0, 0.155)], 12)
    band = solid(shapes.lathe([(0.078, 0.02), (0.08, 0.062)], 12), colors.YELLOW)
    return (solid((brim + crown).graded(colors.shade(colors.PURPLE, 0.8), colors.PURPLE)) + band).turned(z=-12)


def sunglasses():
    outline = [(-0.052, 0.04), (0.062, 0.048), (0.06, 0), (0.036, -0.044), (-0.026, -0.044), (-0.052, -0.008)]
    lens = solid(shapes.polygon(np.array(outline) * 0.74).graded(colors.BLUE, colors.INK)).moved(z=-0.014)
    eye = solid(shapes.extrude(outline, 0.022), colors.RED) + lens + lens.scaled(1, 1, -1)
    arm = solid(shapes.box((0.014, 0.02, 0.13)), colors.RED).moved(0.122, 0.028, 0.07)
    bridge = solid(shapes.box((0.04, 0.022, 0.02)), colors.RED).moved(y=0.022)
    return (both_sides(eye.moved(0.067) + arm) + bridge).placed(euler=(-12, 0, 8), scale=1.1)


def carcanet():
    stones = zip(arc(0, 0, 0.095, 0.085, 215, 325, 2), (colors.RED, colors.BLUE, colors.RED), (0.032, 0.044, 0.032))
    return gilded(tube(arc(0, 0, 0.09, 0.075, 90, 450, 12), 0.016, 4)) + join(
        _jewel(radius, color).scaled(1, 1, 1.2).moved(x, y) for (x, y), color, radius in stones
    )


def torc():
    line = arc(0, 0, 0.09, 0.088, 118, 422, 11)
    knobs = join(solid(shapes.sphere(0.032, 7, 4), colors.TEAL).moved(x, y) for x, y in (line[0], line[-1]))
    return gilded(tube(line, 0.02, 5)) + knobs


def pearl_necklace():
    pearl = solid(shapes.sphere(0.026, 6, 4).graded(colors.tint(colors.PINK, 0.5), colors.WHITE))
    pearls = join(pearl.moved(x, y) for x, y in arc(0, 0, 0.08, 0.068, -90, 270, 10)[:-1])
    return pearls + _jewel(0.032, colors.PINK, 1.2).moved(y=-0.115)


def handbag():
    """Hangs from its origin, flat side to the carrier's leg."""
    body = shapes.extrude(
        [(-0.06, -0.11), (-0.066, -0.095), (-0.048, -0.035), (0.048, -0.035), (0.066, -0.095), (0.06, -0.11)],
        0.048,
        bevel=0.008,
    )
    flap = solid(
        shapes.polygon([(-0.042, -0.042), (0.042, -0.042), (0.04, -0.066), (0, -0.08), (-0.04, -0.066)]),
        colors.tint(colors.PINK, 0.15),
    )
    clasp = gilded(shapes.box((0.018, 0.018, 0.06))).moved(y=-0.076)
    handle = gilded(tube(arc(0, -0.038, 0.03, 0.038, 0, 180, 5), 0.005, 4))
    return join([solid(body, colors.RED), front_and_back(flap.moved(z=-0.026)), clasp, handle]).turned(y=90)


def suitcase():
    """Hangs like the handbag."""
    case = solid(shapes.box((0.14, 0.088, 0.042), 0.01), colors.LEATHER)
    strap = solid(shapes.box((0.014, 0.091, 0.045)), colors.shade(colors.LEATHER, 0.55)) + gilded(
        shapes.box((0.02, 0.016, 0.05))
    ).moved(y=0.016)
    handle = solid(tube(arc(0, -0.024, 0.024, 0.024, 0, 180, 4), 0.005, 4), colors.INK)
    return ((case + both_sides(strap.moved(0.04))).moved(y=-0.066) + handle).turned(y=90)


COLLECTABLES = {
    "col_Dimond": diamond,
    "col_Chain": pendant,
    "col_Ring": ring,
    "col_Hat": hat,
    "col_Cooler": sunglasses,
    "col_Carcanet": carcanet,
    "col_Torc": torc,
    "col_Necklaces": pearl_necklace,
    "Dimond": diamond,
}


def bake():
    # Under a slide obstacle an item is placed at road level, so each stands on its origin.
    for name, model in COLLECTABLES.items():
        write_template(name, standing(model()), SCALE, box=BOX)
    write_template("Bag", handbag(), SCALE)
    write_template("suitcase", suitcase(), SCALE)
