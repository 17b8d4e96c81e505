"""The four parked vehicles. Each is one lane wide and has its nose towards +z."""
import numpy as np
from toolkit import shapes
from toolkit.mesh import join

from . import colors
from .atlas import pictured, solid
from .templates import both_sides, contact_shadow, disc, write_template

WIDTH, LENGTH = 0.46, 0.9
BOX = ((-0.21, 0, -LENGTH / 2), (0.21, 0.75, LENGTH / 2))
DOWN = (0, -1, 0)


def _on_flanks(decal, x, y, z=0):
    """A decal on both sides, reading the right way round on each."""
    return decal.turned(y=-90).moved(x, y, z) + decal.turned(y=90).moved(-x, y, z)


def _hull(size, bevel, color):
    return solid(shapes.box(size, bevel).without_faces(DOWN).graded(colors.shade(color, 0.85), color))


def _running_gear():
    """Wheels, bumpers, lights and grille."""
    tyre = solid(shapes.lathe([(0.085, -0.035), (0.085, 0.035), (0, 0.04)], 10), colors.INK).turned(z=-90)
    wheel = tyre + solid(disc(0.045, 8), colors.STEEL).turned(y=-90).moved(x=0.042)
    wheels = both_sides(join(wheel.moved(WIDTH / 2 - 0.02, 0.082, z) for z in (-0.27, 0.27)))
    bumper = solid(shapes.box((WIDTH - 0.02, 0.05, 0.06)).without_faces(DOWN), colors.STEEL)
    end = LENGTH / 2 + 0.003
    headlight = solid(disc(0.036, 8), colors.tint(colors.YELLOW, 0.7)).turned(y=180).moved(0.145, 0.17, end)
    tail_light = solid(shapes.panel(0.075, 0.045), colors.RED).moved(0.145, 0.175, -end)
    grille = solid(shapes.panel(0.16, 0.05), colors.INK).turned(y=180).moved(0, 0.165, end)
    plate = solid(shapes.panel(0.12, 0.04), colors.CREAM).moved(0, 0.16, -end)
    return join(
        [
            wheels,
            bumper.moved(0, 0.09, end - 0.01),
            bumper.moved(0, 0.09, 0.01 - end),
            both_sides(headlight + tail_light),
            grille,
            plate,
        ]
    )


def _saloon(color, roof_color):
    def cabin_side(half_width, rear, front, roof_rear, roof_front, bottom, top):
        return [
            (half_width, bottom, rear),
            (half_width, top, roof_rear),
            (half_width, top, roof_front),
            (half_width, bottom, front),
        ]

    cabin = solid(
        shapes.extrude([(-0.33, 0.24), (-0.25, 0.43), (0.1, 0.43), (0.22, 0.24)], 0.4, bevel=0.02).turned(y=-90),
        roof_color,
    )
    side_windows = shapes.face(cabin_side(0.203, -0.275, -0.08, -0.225, -0.08, 0.275, 0.395)) + shapes.face(
        cabin_side(0.203, -0.055, 0.155, -0.055, 0.08, 0.275, 0.395)
    )
    windscreen = shapes.face(
        [(0.165, 0.275, 0.203), (0.165, 0.41, 0.118), (-0.165, 0.41, 0.118), (-0.165, 0.275, 0.203)]
    )
    rear_window = shapes.face(
        [(-0.165, 0.275, -0.32), (-0.165, 0.41, -0.263), (0.165, 0.41, -0.263), (0.165, 0.275, -0.32)]
    )
    glass = pictured(both_sides(side_windows) + windscreen + rear_window, "glass")
    return _hull((WIDTH, 0.19, LENGTH), 0.04, color).moved(y=0.16) + cabin + glass + _running_gear()


def police_car():
    beacon = shapes.box((0.13, 0.06, 0.08), 0.018).without_faces(DOWN).moved(0.07, 0.455, -0.07)
    name = pictured(shapes.panel(0.32, 0.08), "police")
    return join(
        [
            _saloon(colors.shade(colors.BLUE, 0.8), colors.WHITE),
            solid(beacon, colors.RED),
            solid(beacon.mirrored(), colors.ICE),
            _on_flanks(name, WIDTH / 2 + 0.003, 0.165),
            name.placed((0, 0.259, 0.315), (90, 180, 0), (1, 1.6, 1)),
        ]
    )


def taxi():
    name = pictured(shapes.panel(0.2, 0.06), "taxi").moved(z=-0.033)
    sign = solid(shapes.box((0.22, 0.08, 0.06), 0.01), colors.WHITE) + name + name.turned(y=180)
    checkers = _on_flanks(pictured(shapes.panel(0.36, 0.05), "checkers"), WIDTH / 2 + 0.003, 0.18)
    return _saloon(colors.YELLOW, colors.YELLOW) + sign.moved(0, 0.465, -0.07) + checkers


def _van(color, trim, banner):
    profile = [(-0.44, 0.24), (-0.44, 0.49), (-0.4, 0.53), (0.2, 0.53), (0.25, 0.49), (0.34, 0.24)]
    cabin = solid(shapes.extrude(profile, 0.44, bevel=0.02).turned(y=-90), colors.CREAM)
    windscreen = shapes.face([(0.18, 0.29, 0.327), (0.18, 0.47, 0.262), (-0.18, 0.47, 0.262), (-0.18, 0.29, 0.327)])
    door_window = shapes.face([(0.223, 0.3, 0.11), (0.223, 0.46, 0.11), (0.223, 0.46, 0.22), (0.223, 0.3, 0.28)])
    glass = pictured(windscreen + both_sides(door_window + shapes.panel(0.16, 0.1).moved(0.095, 0.33, -0.443)), "glass")
    hatch = _on_flanks(solid(shapes.panel(0.42, 0.15), colors.INK), 0.223, 0.365, -0.16)
    edges = np.linspace(-0.39, 0.07, 8)
    awning = join(
        solid(
            shapes.face([(0.28, 0.43, a), (0.22, 0.49, a), (0.22, 0.49, b), (0.28, 0.43, b)]),
            colors.WHITE if i % 2 else trim,
        )
        for i, (a, b) in enumerate(zip(edges, edges[1:]))
    )
    name = pictured(shapes.panel(0.34, 0.085), banner)
    return join(
        [
            _hull((WIDTH, 0.2, LENGTH), 0.035, color).moved(y=0.165),
            cabin,
            glass,
            hatch,
            both_sides(awning.two_sided()),
            _on_flanks(name, WIDTH / 2 + 0.003, 0.18),
            name.moved(0, 0.44, -0.443),
            _running_gear(),
        ]
    )


def food_van():
    layers = [
        (colors.WOOD, [(0.1, 0), (0.125, 0.03)]),
        (colors.shade(colors.LEATHER, 0.7), [(0.135, 0.03), (0.135, 0.06)]),
        (colors.GREEN, [(0.15, 0.055), (0.12, 0.08)]),
        (colors.WOOD, [(0.13, 0.075), (0.115, 0.125), (0.06, 0.155), (0, 0.16)]),
    ]
    burger = join(solid(shapes.lathe(profile, 8), color) for color, profile in layers)
    return _van(colors.GREEN, colors.RED, "snacks") + burger.moved(0, 0.53, -0.08)


def ice_cream_van():
    cone = solid(shapes.lathe([(0.015, -0.06), (0.07, 0.11)], 8), colors.WOOD)
    cone += solid(shapes.sphere(0.085, 8, 4), colors.PINK).moved(y=0.15) + solid(
        shapes.sphere(0.025, 5, 3), colors.RED
    ).moved(y=0.245)
    return _van(colors.TEAL, colors.PINK, "ices") + cone.placed((-0.04, 0.53, -0.05), (0, 0, -25))


def bake():
    for name, model in {
        "Car_Cop": police_car,
        "Car_FoodVan": food_van,
        "Car_Taxi": taxi,
        "Car_IceVan": ice_cream_van,
    }.items():
        write_template(name, model(), box=BOX, children=[contact_shadow(WIDTH + 0.06, LENGTH + 0.1)])
