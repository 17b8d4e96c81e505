"""What the hero must jump (low and striped), slide under (a board of down arrows) or dodge (tall)."""
from toolkit import shapes
from toolkit.mesh import join

from . import colors
from .atlas import pictured, solid
from .templates import arc, both_sides, contact_shadow, disc, front_and_back, standing, write_template

PAINTS = {"red": colors.RED, "orange": colors.ORANGE}
WIDTHS = {1: 0.4, 2: 0.82, 3: 1.32}  # by the number of lanes closed
DOWN = (0, -1, 0)

# The heights that a collider spans, fitted to the hero's contact boxes in each clip.
JUMP = (0, 0.16)
SLIDE = (0.27, 0.75)
DODGE = (0, 0.75)
BOX_DEPTH = 0.28  # more than a frame's run at top speed


def _stripes(paint, width, height):
    return pictured(shapes.panel(width, height), f"{paint} stripes", min(1, width / height / 8))


def _lamp(radius):
    return solid(shapes.sphere(radius, 6, 4).graded(colors.ORANGE, colors.tint(colors.YELLOW, 0.4)))


def road_barrier(paint, lanes):
    width = WIDTHS[lanes]
    profile = [(-0.08, 0), (-0.08, 0.035), (-0.04, 0.06), (-0.04, 0.165), (-0.022, 0.185)]
    body = shapes.extrude(profile + [(-x, y) for x, y in reversed(profile)], width, bevel=0.012).turned(y=90)
    body = solid(body.without_faces(DOWN).graded(colors.shade(PAINTS[paint], 0.75), PAINTS[paint]))
    band = _stripes(paint, width - 0.04, 0.095).moved(0, 0.113, -0.043)
    return body + front_and_back(band) + both_sides(_lamp(0.026).moved(width / 2 - 0.05, 0.2))


def hurdle(paint, lanes):
    width = WIDTHS[lanes]
    plank = solid(shapes.box((width, 0.11, 0.04), 0.012), PAINTS[paint])
    plank += front_and_back(_stripes(paint, width - 0.03, 0.085).moved(z=-0.023))
    trestle = shapes.extrude(
        [(-0.09, 0), (-0.022, 0.2), (0.022, 0.2), (0.09, 0), (0.05, 0), (0, 0.075), (-0.05, 0)], 0.035
    )
    trestle = solid(trestle.turned(y=90), colors.SLATE).moved(width / 2 - 0.045)
    return plank.moved(y=0.13) + both_sides(trestle)


def _duck_board(paint, width, arrows):
    board = solid(shapes.box((width, 0.17, 0.045), 0.014), PAINTS[paint])
    face = pictured(shapes.panel(width / arrows - 0.03 / arrows, 0.145), f"{paint} duck", 1 / 3)
    faces = join(face.moved((i - (arrows - 1) / 2) * (width - 0.03) / arrows, 0, -0.026) for i in range(arrows))
    return (board + front_and_back(faces)).moved(y=0.405)


def overhead_board(paint, lanes):
    width = WIDTHS[lanes]
    post = solid(shapes.lathe([(0.045, 0), (0.04, 0.025), (0.02, 0.04)], 6), colors.INK)
    post += solid(shapes.lathe([(0.02, 0.04), (0.02, 0.52)], 6, crease=70), colors.STEEL) + _lamp(0.034).moved(y=0.535)
    return _duck_board(paint, width - 0.02, 2 * lanes - 1) + both_sides(post.moved(width / 2))


def boom_gate(paint, lanes):
    width = WIDTHS[lanes]
    pillar = shapes.box((0.11, 0.53, 0.12), 0.022).without_faces(DOWN)
    pillar = solid(pillar.graded(colors.shade(colors.YELLOW, 0.8), colors.YELLOW)).moved(y=0.26)
    bar = solid(shapes.box((width, 0.06, 0.03)), PAINTS[paint])
    bar += front_and_back(join(_stripes(paint, width / 2, 0.06).moved(x, 0, -0.018) for x in (-width / 4, width / 4)))
    return both_sides(pillar.moved(width / 2)) + bar.moved(y=0.4) + _duck_board(paint, 0.66, 3)


def barrel(color):
    staves = shapes.lathe([(0.135, 0), (0.172, 0.14), (0.18, 0.26), (0.172, 0.38), (0.14, 0.52)], 10)
    lid = shapes.lathe([(0.14, 0.52), (0.12, 0.52), (0.115, 0.5), (0, 0.5)], 10)
    hoop = shapes.lathe([(0.165, 0.095), (0.184, 0.15), (0.174, 0.155)], 10)
    hoops = hoop + hoop.scaled(1, -1, 1).moved(y=0.52)
    return (
        solid(staves.graded(colors.shade(color, 0.75), colors.tint(color, 0.1)))
        + solid(lid, colors.shade(color, 0.7))
        + solid(hoops, colors.WHITE)
    )


def crate_stack(paint):
    def crate(width, height):
        return standing(pictured(shapes.box((width, height, width * 0.85)).without_faces(DOWN), f"{paint} crate"))

    sign = pictured(disc(0.105), "no entry").moved(z=-0.013)
    sign += solid(
        shapes.extrude(arc(0, 0, 0.105, 0.105, 0, 360, 12)[:-1], 0.026).without_faces((0, 0, 1), (0, 0, -1)),
        colors.STEEL,
    )
    upper = crate(0.29, 0.25) + front_and_back(sign.moved(0, 0.125, -0.133))
    return crate(0.36, 0.3) + upper.turned(y=9).moved(y=0.3)


# name, model, lanes closed, collider heights
OBSTACLES = [
    ("3_laneBlock_O", hurdle("orange", 3), 3, JUMP),
    ("3_laneBlock_R", road_barrier("red", 3), 3, JUMP),
    ("1_LaneJump_R", hurdle("red", 1), 1, JUMP),
    ("1_LaneJump_O", road_barrier("orange", 1), 1, JUMP),
    ("3_laneSlide_R", overhead_board("red", 3), 3, SLIDE),
    ("3_laneSlide_O", overhead_board("orange", 3), 3, SLIDE),
    ("3_laneSlide1_R", boom_gate("red", 3), 3, SLIDE),
    ("3_laneSlide1_O", boom_gate("orange", 3), 3, SLIDE),
    ("1_LaneSlide_R", overhead_board("red", 1), 1, SLIDE),
    ("1_LaneSlide_O", overhead_board("orange", 1), 1, SLIDE),
    ("2_LaneSlide", overhead_board("red", 2), 2, SLIDE),
    ("1_LaneBlock_Barrel_B", barrel(colors.BLUE), 1, DODGE),
    ("1_LaneBlock_Barrel_R", barrel(colors.RED), 1, DODGE),
    ("1_LaneBlock_R", crate_stack("red"), 1, DODGE),
    ("1_LaneBlock_O", crate_stack("orange"), 1, DODGE),
]


def bake():
    for name, mesh, lanes, (bottom, top) in OBSTACLES:
        reach = WIDTHS[lanes] / 2 - 0.03
        width, _, depth = mesh.bounds()[1] * 2
        write_template(
            name,
            mesh,
            box=((-reach, bottom, -BOX_DEPTH / 2), (reach, top, BOX_DEPTH / 2)),
            children=[contact_shadow(width, depth if bottom == 0 else 0)],
        )
