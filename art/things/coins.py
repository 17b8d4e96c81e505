"""The coin and its five faces. The two coin powers are the same model at twice the size."""
import numpy as np
from toolkit import shapes
from toolkit.files import write_material, write_picture

from . import colors
from .painting import Painting
from .templates import MATERIALS, TEXTURES, arc, disc, front_and_back, write_template

RADIUS, THICKNESS, SIDES = 0.068, 0.028, 14
MATERIAL = MATERIALS + "coin"

# texture: (metal, the words on it or None for a star)
FACES = {
    "Coin": (colors.GOLD, None),
    "Coin_2x": (colors.tint(colors.BLUE, 0.2), None),
    "Coin_3x": (colors.PINK, None),
    "Coin2X_Multiplier": (colors.tint(colors.BLUE, 0.2), "x2"),
    "Coin3X_Multiplier": (colors.PINK, "x3"),
}


def _face(metal, words):
    deep = tuple(channel**1.9 * 0.92 for channel in metal)
    face = Painting(256, 256, deep)
    face.disc(128, 128, 122, colors.tint(metal, 0.45))
    face.disc(128, 128, 100, deep)
    face.disc(128, 133, 94, metal)
    if words:
        face.text(128, 130, words, 140, colors.WHITE, 8, colors.shade(deep, 0.7))
    else:
        face.star(128, 143, 76, deep)
        face.star(128, 133, 76, colors.tint(metal, 0.75))
    return face.finish()


def coin():
    rim = shapes.extrude(arc(0, 0, RADIUS, RADIUS, 0, 360, SIDES)[:-1], THICKNESS).without_faces((0, 0, 1), (0, 0, -1))
    rim = rim.mapped(0.05, 0.05, 0.05, 0.05).shaded(0.92 + 0.08 * np.sign(rim.positions[:, 1]))
    return rim + front_and_back(disc(RADIUS, SIDES).moved(z=-THICKNESS / 2))


def bake():
    for name, (metal, words) in FACES.items():
        write_picture(TEXTURES + name, _face(metal, words))
    write_material(MATERIAL, texture=TEXTURES + "Coin", lit=False)
    write_template("coin", coin(), 100, MATERIAL, drawDistance=13)  # beyond that, a speck in the haze
