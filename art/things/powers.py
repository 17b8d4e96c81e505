"""Powers and hazards. They are centred on their origin, except the trap, which lies on it."""
import numpy as np
from toolkit import shapes
from toolkit.mesh import join

from . import colors
from .atlas import pictured, solid
from .painting import star_outline
from .templates import arc, both_sides, disc, front_and_back, tube, write_template

SCALE = 100  # the game's collider sizes, and 50 for the magnet in the hero's hand, assume it


def _cross(reach, arm):
    quarter = np.array([(-arm, reach), (arm, reach), (arm, arm)])
    return np.vstack([quarter @ np.linalg.matrix_power([[0, -1], [1, 0]], turn) for turn in range(4)])


def magnet():
    outline = [
        (-0.115, 0.06),
        *arc(0, 0, 0.115, 0.12, 180, 360, 8),
        (0.115, 0.06),
        (0.045, 0.06),
        *arc(0, 0, 0.045, 0.05, 360, 180, 5),
        (-0.045, 0.06),
    ]
    horseshoe = solid(shapes.extrude(outline, 0.07, bevel=0.012, crease=50).graded(colors.ORANGE, colors.YELLOW))
    return horseshoe + both_sides(solid(shapes.box((0.076, 0.065, 0.076), 0.012), colors.WHITE).moved(0.08, 0.085))


def health_cross():
    inlay = solid(shapes.polygon(_cross(0.085, 0.016)), colors.WHITE).moved(z=-0.039)
    body = shapes.extrude(_cross(0.12, 0.048), 0.07, bevel=0.014)
    return solid(body.graded(colors.shade(colors.GREEN, 0.85), colors.tint(colors.GREEN, 0.2))) + front_and_back(inlay)


def first_aid_kit():
    badge = solid(disc(0.068), colors.GREEN).moved(z=-0.053) + solid(
        shapes.polygon(_cross(0.048, 0.016)), colors.WHITE
    ).moved(z=-0.056)
    handle = solid(tube(arc(0, 0.085, 0.055, 0.05, 0, 180, 4), 0.013, 5), colors.GREEN)
    band = solid(shapes.box((0.045, 0.19, 0.11), 0.018), colors.GREEN).moved(0.113)
    return (
        solid(shapes.box((0.24, 0.18, 0.1), 0.02), colors.WHITE) + front_and_back(badge) + handle + both_sides(band)
    ).moved(y=-0.015)


def bomb():
    shell = solid(shapes.sphere(0.11, 12, 7).graded(colors.INK, colors.shade(colors.SLATE, 0.8)))
    skull = pictured(disc(0.066), "skull").moved(z=-0.11) + solid(
        shapes.lathe([(0.085, 0.07), (0.066, 0.11)], 12), colors.INK
    ).turned(y=15).turned(x=-90)
    fuse = solid(shapes.cylinder(0.032, 0.04, 6), colors.STEEL).moved(y=0.115)
    fuse += solid(tube(arc(0.04, 0.13, 0.04, 0.045, 180, 80, 2), 0.009, 4), colors.CREAM)
    spark = solid(shapes.polygon(star_outline(0.045, 0.02, 6)).two_sided(), colors.YELLOW).moved(0.06, 0.18)
    return shell + front_and_back(skull) + (fuse + spark).turned(z=-15)


def trap():
    tooth = shapes.lathe([(0.024, 0), (0, 0.075)], 3)
    jaw = solid(tube(arc(0, 0, 0.16, 0.15, 0, 180, 6), 0.016, 4), colors.SLATE).turned(x=90)
    jaw += join(solid(tooth, colors.WHITE).moved(x, 0.005, z) for x, z in arc(0, 0, 0.16, 0.15, 15, 165, 5))
    plate = solid(shapes.lathe([(0.085, 0), (0.075, 0.035), (0, 0.04)], 10), colors.RED)
    return (
        front_and_back(jaw.turned(x=-22).moved(y=0.018))
        + plate
        + solid(shapes.box((0.36, 0.024, 0.04)), colors.INK).moved(y=0.012)
    )


def ghost():
    hem = [(0.105 - 0.035 * i, -0.085 if i % 2 else -0.125) for i in range(7)]
    sheet = shapes.extrude(arc(0, 0.02, 0.105, 0.105, 180, 0, 8) + hem, 0.09, bevel=0.016, crease=60)
    eye = solid(disc(0.02, 8).scaled(1, 1.4, 1), colors.NAVY).moved(0.038, 0.035, -0.049)
    mouth = solid(disc(0.017, 8), colors.NAVY).moved(0, -0.025, -0.049)
    return solid(sheet.graded(colors.tint(colors.PURPLE, 0.25), colors.WHITE)) + front_and_back(both_sides(eye) + mouth)


def _chevrons(low, high):
    """Two arrowheads pointing up."""
    outline = [(0, 0.07), (0.12, -0.02), (0.12, -0.085), (0, -0.005), (-0.12, -0.085), (-0.12, -0.02)]
    chevron = shapes.extrude(outline, 0.05, bevel=0.01)
    return solid((chevron.moved(y=0.055) + chevron.moved(y=-0.04)).graded(low, high))


def speed_up():
    return _chevrons(colors.BLUE, colors.ICE)


def speed_down():
    return _chevrons(colors.ORANGE, colors.RED).turned(z=180)


def bake():
    lean = 35  # the speed arrows lean along the street, the way the hero runs
    models = {
        "spl_MagnetYellow": magnet(),
        "spl_MedPlus": health_cross(),
        "spl_MedKit": first_aid_kit(),
        "spl_Auto": ghost(),
        "spl_SpdInc": speed_up().turned(x=lean),
        "spl_SpdDec": speed_down().turned(x=lean),
    }
    for name, mesh in models.items():
        write_template(name, mesh, SCALE, box=((-0.13, -0.14, -0.14), (0.13, 0.13, 0.14)))
    write_template("spl_Bomb", bomb(), box=((-0.1, -0.1, -0.14), (0.1, 0.1, 0.14)))
    write_template("spl_Trap", trap(), box=((-0.15, 0, -0.14), (0.15, 0.1, 0.14)))
