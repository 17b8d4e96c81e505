"""What makes one character differ from the next.

People are modelled and painted in thousandths of a world unit, so a head is about 160 across.
"""

from dataclasses import dataclass

import numpy as np

from toolkit import palette

MODEL_UNIT = 0.001


@dataclass(frozen=True, eq=False)
class Look:
    skin: np.ndarray
    shirt: np.ndarray
    trousers: np.ndarray
    face: tuple  # painters from faces.py, in order
    outfit: tuple  # painters from outfits.py, in order
    headwear: tuple  # makers from hair.py and hats.py
    gear: tuple = ()  # makers from gear.py
    sleeves: np.ndarray = None  # the shirt's colour unless given
    long_sleeves: bool = False
    cuffs: np.ndarray = None
    gloves: np.ndarray = None
    shoes: tuple = (palette.INK, palette.SLATE)  # uppers, soles
    boots: bool = False
    head_color: np.ndarray = None  # the skin's unless masked
    ears: bool = True
    nose: float = 1  # size; 0 for none
    jaw: float = 0  # extra width of the lower face
    belly: float = 0  # extra girth at the waist
    brawn: float = 0  # extra girth of chest and limbs


def first_of(*colors):
    return next(color for color in colors if color is not None)
