"""The mission map's buttons: a medallion on a plinth that carries the level's number, with stars above.

They are modelled upright with their front towards -z, then turned to what the map expects: the
front towards +z and, for the button itself, z up.
"""
import numpy as np
from toolkit import shapes
from toolkit.files import write_material, write_picture
from toolkit.gltf import Node, write_model
from toolkit.mesh import Mesh

from . import colors
from .icons import outlined
from .painting import Painting, star_outline
from .templates import arc, disc, front_and_back, write_template

FOLDER = "Objects/Map/"
BUTTON_SCALE, DIGIT_SCALE = 100, 76.6  # the map's offsets for stars and digits assume these
MEDALLION_RADIUS, MEDALLION_HEIGHT = 0.2, 0.33
DIGIT_SIZE = (0.115, 0.145)  # with a clear margin: the map sets digits about 0.095 apart

BASES = {
    "base_mbtn": colors.BLUE,
    "base_current_mbtn": colors.GREEN,
    "base_mbtn_Glow": colors.YELLOW,
    "locked_base_mbtn": colors.SLATE,
}


def _emblem(draw):
    emblem = Painting(256, 256)
    draw(emblem)
    return emblem.finish()


def _robber(board):
    board.disc(128, 140, 96, (1, 0.8, 0.62))
    board.polygon([(x, 256 - y) for x, y in arc(128, 150, 98, 88, 0, 180, 20)], colors.SLATE)
    board.rectangle(24, 82, 232, 110, colors.tint(colors.SLATE, 0.25), 12)
    board.rectangle(30, 118, 226, 170, colors.INK, 24)
    for x in (90, 166):
        board.disc(x, 144, 18, colors.WHITE)
        board.disc(x + 7, 144, 9, colors.INK)
    board.line([(102, 200), (134, 203), (160, 192)], 9, colors.INK)


def _up_and_down(board):
    arrow = np.array([(0, -95), (58, -20), (24, -20), (24, 80), (-24, 80), (-24, -20), (-58, -20)])
    board.polygon((76, 122) + arrow, colors.WHITE)
    board.polygon((180, 134) - arrow, colors.YELLOW)


def _padlock(board):
    board.line([(x, 256 - y) for x, y in [(176, 130), *arc(128, 168, 48, 48, 0, 180, 12), (80, 130)]], 26, colors.STEEL)
    board.rectangle(48, 110, 208, 228, colors.GOLD, 20)
    board.disc(128, 156, 17, colors.INK)
    board.line([(128, 160), (128, 196)], 14, colors.INK)


def _face(color, emblem):
    face = Painting(256, 256, colors.WHITE)
    face.disc(128, 128, 116, colors.shade(color, 0.75))
    face.disc(128, 132, 111, color)
    face.stamp(outlined(emblem), 128, 130, 184)
    return face.finish()


def _write_materials(icons):
    faces = {
        "collection_mbtn": (colors.PURPLE, icons["diamond"]),
        "bringback_mbtn": (colors.YELLOW, icons["bag"]),
        "word_mbtn": (colors.TEAL, icons["word"]),
        "chase_mbtn": (colors.RED, _emblem(_robber)),
        "ball_mbtn": (colors.GREEN, icons["ball"]),
        "challenge_bottle_mbtn": (colors.ORANGE, icons["bottle"]),
        "challenge_jumpingslide_mbtn": (colors.PINK, _emblem(_up_and_down)),
        "locked_mbtn": (colors.SLATE, _emblem(_padlock)),
        "default_mbtn": (colors.ICE, _emblem(lambda board: board.star(128, 136, 112, colors.YELLOW))),
    }
    for name, (color, emblem) in faces.items():
        write_picture(FOLDER + name, _face(color, emblem))
        write_material(FOLDER + name, texture=FOLDER + name, lit=False)
    for name, color in BASES.items():
        write_material(FOLDER + name, color=[*color, 1], lit=False)


def _lit_from_above(mesh):
    """Buttons face every way along the loop; shading baked in keeps them all equally bright."""
    return mesh.shaded(0.8 + 0.2 * mesh.normals[:, 1])


def _write_button():
    def laid_down(mesh):
        return mesh.turned(x=90).scaled(1 / BUTTON_SCALE)

    radius = MEDALLION_RADIUS
    face = front_and_back(disc(radius - 0.028, 20).moved(0, MEDALLION_HEIGHT, -0.03))
    rim = shapes.lathe(
        [(radius - 0.03, -0.029), (radius - 0.012, -0.042), (radius, 0), (radius - 0.03, 0.029)], 20, crease=180
    )
    rim = _lit_from_above(rim.turned(y=9).turned(x=90)).shaded(1.15).moved(y=MEDALLION_HEIGHT)
    plinth = _lit_from_above(shapes.box((0.42, 0.18, 0.16), 0.025).without_faces((0, -1, 0))).moved(y=0.065)
    slots = [(laid_down(face), FOLDER + "default_mbtn"), (laid_down(rim + plinth), FOLDER + "base_mbtn")]
    box = {"center": np.array([0, 0, 0.28]) / BUTTON_SCALE, "size": np.array([0.5, 0.18, 0.62]) / BUTTON_SCALE}
    write_model(FOLDER + "map_level_btn", Node("map_level_btn", slots, scale=(BUTTON_SCALE,) * 3, extras={"box": box}))


def _write_star():
    outline = [(x, y, 0) for x, y in star_outline(0.062, 0.032)]
    front = Mesh.of([*outline, (0, 0, -0.022)], [(i, (i + 1) % 10, 10) for i in range(10)]).flat()
    front = front.painted(colors.YELLOW).shaded(np.repeat(np.resize([1.08, 0.9], 10), 3))
    border = shapes.polygon(star_outline(0.076, 0.041)).painted(colors.LEATHER).moved(z=0.003).two_sided()
    write_material("Objects/Num/Materials/Star", lit=False)
    write_template(
        "Num/Star", (front + border).turned(y=180).moved(0, 0.105, 0.05), BUTTON_SCALE, "Objects/Num/Materials/Star"
    )


def _write_digits():
    cell, material = (96, 128), "Objects/Num/Materials/Digits"
    strip = Painting(cell[0] * 10, cell[1], (*colors.NAVY, 0))
    for digit in range(10):
        strip.text((digit + 0.5) * cell[0], cell[1] / 2, str(digit), 136, colors.WHITE, 8, colors.NAVY)
        quad = shapes.panel(*DIGIT_SIZE).mapped(digit / 10, 0, (digit + 1) / 10, 1)
        write_template(f"Num/{digit}", quad.turned(y=180).moved(0, 0.036, 0.002), DIGIT_SCALE, material)
    write_picture("Objects/Num/digits", strip.finish())
    write_material(material, texture="Objects/Num/digits", blend="alpha", lit=False)


def bake(icons):
    _write_materials(icons)
    _write_button()
    _write_star()
    _write_digits()
