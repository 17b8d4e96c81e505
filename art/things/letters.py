"""The 26 letters of the word missions, bent from round bars."""
from toolkit.mesh import join

from . import colors
from .atlas import solid
from .templates import arc, standing, tube, write_template

UNIT = 0.027  # strokes are drawn on a grid 6 high, from x = -2 to 2
BAR_RADIUS = 0.9

_STEM = [(-2, 0), (-2, 6)]
_BOWL = [(-2, 6), *arc(0.3, 4.25, 1.8, 1.75, 90, -90, 4), (-2, 2.5)]
_OVAL = arc(0, 3, 2.5, 3, 0, 360, 12)


def _lines(*corners):
    """A stroke for each leg, as one bar cannot turn a sharp corner."""
    return [list(leg) for leg in zip(corners, corners[1:])]


STROKES = {
    "A": _lines((-2.5, 0), (0, 6), (2.5, 0)) + _lines((-1.6, 1.6), (1.6, 1.6)),
    "B": [
        _STEM,
        [(-2, 6), *arc(0.3, 4.55, 1.5, 1.45, 90, -90, 4)],
        [(-2, 3.1), *arc(0.5, 1.55, 1.7, 1.55, 90, -90, 4), (-2, 0)],
    ],
    "C": [arc(0.3, 3, 2.6, 3, 50, 310, 9)],
    "D": [_STEM, [(-2, 6), *arc(-0.4, 3, 2.7, 3, 90, -90, 6), (-2, 0)]],
    "E": _lines((1.9, 6), (-2, 6), (-2, 0), (1.9, 0)) + _lines((-2, 3), (1.2, 3)),
    "F": _lines((1.9, 6), (-2, 6), (-2, 0)) + _lines((-2, 3), (1.2, 3)),
    "G": [arc(0, 3, 2.5, 3, 55, 350, 10), [(2.45, 2.6), (0.5, 2.6)]],
    "H": [_STEM, [(2, 0), (2, 6)], [(-2, 3), (2, 3)]],
    "I": [[(0, 0), (0, 6)], [(-1.3, 0), (1.3, 0)], [(-1.3, 6), (1.3, 6)]],
    "J": [[(1.7, 6), *arc(-0.1, 1.8, 1.8, 1.8, 0, -170, 5)]],
    "K": [_STEM] + _lines((2, 6), (-1.4, 3), (2.1, 0)),
    "L": _lines((-1.7, 6), (-1.7, 0), (1.9, 0)),
    "M": _lines((-2.8, 0), (-2.6, 6), (0, 2), (2.6, 6), (2.8, 0)),
    "N": _lines((-2.1, 0), (-2.1, 6), (2.1, 0), (2.1, 6)),
    "O": [_OVAL],
    "P": [_STEM, _BOWL],
    "Q": [_OVAL, [(0.6, 1.8), (2.7, -0.1)]],
    "R": [_STEM, _BOWL, [(0, 2.5), (2.1, 0)]],
    "S": [arc(0, 4.5, 1.9, 1.5, 30, 245, 6) + arc(0, 1.5, 2, 1.5, 65, -150, 6)],
    "T": [[(0, 0), (0, 6)], [(-2.3, 6), (2.3, 6)]],
    "U": [[(-2.1, 6), *arc(0, 2.1, 2.1, 2.1, 180, 360, 6), (2.1, 6)]],
    "V": _lines((-2.4, 6), (0, 0), (2.4, 6)),
    "W": _lines((-3.3, 6), (-1.8, 0), (0, 4.2), (1.8, 0), (3.3, 6)),
    "X": [[(-2.1, 0), (2.1, 6)], [(-2.1, 6), (2.1, 0)]],
    "Y": _lines((-2.2, 6), (0, 2.8), (2.2, 6)) + _lines((0, 2.8), (0, 0)),
    "Z": _lines((-2, 6), (2, 6), (-2, 0), (2, 0)),
}


def letter(character):
    bars = join(tube(stroke, BAR_RADIUS) for stroke in STROKES[character]).scaled(UNIT)
    return standing(solid(bars.graded(colors.ORANGE, colors.tint(colors.YELLOW, 0.2))))


def bake():
    for character in STROKES:
        write_template("Letters/" + character, letter(character), box=((-0.12, 0, -0.12), (0.12, 0.21, 0.12)))
