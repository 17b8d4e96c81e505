"""Painters of clothes on the trunk. The waist is at 196, the chest at 265, the collar at 308."""

import numpy as np

from toolkit.palette import GOLD, INK, NAVY, STEEL, WHITE, shade

from .canvas import arc, faint

SEAM = faint(INK, 0.3)


def belt(color, buckle=GOLD):
    def paint(trunk):
        trunk.band(color, 189, 201)
        trunk.box(buckle, -9, 187.5, 9, 202.5)
        trunk.box(color, -4.5, 192, 4.5, 198)
        trunk.back.both.stroke(SEAM, [(9, 184), (9, 172), (18, 169), (27, 172), (27, 184)], 1.4)

    return paint


def stripes(color):
    def paint(trunk):
        for y in range(204, 300, 23):
            trunk.band(color, y, y + 11.5)

    return paint


def collar(color):
    def paint(trunk):
        trunk.band(color, 301, 313)
        trunk.both.shape(color, [(0, 302), (19, 286), (36, 303), (20, 313)])
        trunk.both.stroke(SEAM, [(0, 302), (19, 286), (38, 301), (142, 301)], 1.4)

    return paint


def neckline(skin):
    return lambda trunk: (trunk.band(skin, 305, 335), trunk.oval(skin, 0, 306, 34, 20))


def tie(color):
    def paint(trunk):
        trunk.shape(color, [(-4, 293), (4, 293), (9, 234), (0, 223), (-9, 234)])
        trunk.shape(shade(color, 1.2), [(-8, 303), (8, 303), (4, 290), (-4, 290)])

    return paint


def buttons(color):
    def paint(trunk):
        trunk.stroke(SEAM, [(4, 203), (4, 295)], 1.2)
        for y in range(214, 290, 19):
            trunk.oval(color, 0, y, 2.4)

    return paint


def pockets(trunk):
    trunk.both.stroke(SEAM, [(15, 258), (15, 240), (33, 240), (33, 258), (15, 258), (24, 252), (33, 258)], 1.3)


def badge(trunk):
    trunk.star(shade(GOLD, 0.6), 25, 271, 12.5)
    trunk.star(GOLD, 25, 271.5, 10)


def shield_on_back(color=NAVY, star=GOLD):
    def paint(trunk):
        for ink, grow in ((WHITE, 2.5), (color, 0)):
            trunk.back.shape(ink, [*arc(0, 258, 20 + grow, 28 + grow, 180, 360), (20 + grow, 279 + grow),
                                   (0, 285 + grow), (-20 - grow, 279 + grow)])
        trunk.back.star(star, 0, 259, 15)

    return paint


def vest(color, opening=0):
    """Open down the front by this much on either side."""
    def paint(trunk):
        trunk.both.shape(color, [(opening, 198), (opening, 255), (opening + 22, 304), (55, 304), (55, 262), (86, 262),
                                 (86, 304), (142, 304), (142, 198)])

    return paint


def chequers(y):
    def paint(trunk):
        trunk.band(WHITE, y - 7, y + 7)
        for index, x in enumerate(np.linspace(-141.4, 141.4, 32, endpoint=False)):
            trunk.box(NAVY, x, y, x + 8.8, y + (7 if index % 2 else -7))

    return paint


def piping(color, *heights):
    return lambda trunk: [trunk.band(color, y - 3, y + 3) for y in heights]


def lapels(shirt, lapel):
    def paint(trunk):
        trunk.both.shape(lapel, [(0, 212), (30, 268), (24, 276), (36, 284), (40, 311), (0, 311)])
        trunk.shape(shirt, [(0, 226), (24, 311), (-24, 311)])
        trunk.back.stroke(SEAM, [(0, 185), (0, 300)], 1.3)

    return paint


def pinstripes(color):
    return lambda trunk: [trunk.stroke(color, [(x, 145), (x, 304)], 1.2) for x in np.linspace(-141.4, 141.4, 27)]


def braces(color):
    def paint(trunk):
        trunk.both.stroke(color, [(22, 200), (36, 306)], 8)
        trunk.back.both.stroke(color, [(-20, 200), (36, 306)], 8)

    return paint


def necklace(color):
    def paint(trunk):
        trunk.band(color, 303, 307)
        for x, y in arc(0, 304, 27, 27, 180, 360)[::3]:
            trunk.oval(color, x, y, 3.2)

    return paint


def tally_patch(trunk):
    """A convict's count of his escapes, front and back."""
    for side, x, size in ((trunk, 24, 0.5), (trunk.back, 0, 1)):
        side.box(WHITE, x - 27 * size, 258 - 17 * size, x + 27 * size, 258 + 17 * size)
        for stick in (-15, -5, 5, 15):
            side.stroke(INK, [(x + stick * size, 258 - 10 * size), (x + stick * size, 258 + 10 * size)], 3 * size)
        side.stroke(INK, [(x - 21 * size, 258 - 7 * size), (x + 21 * size, 258 + 7 * size)], 3 * size)


def skull_on_back(trunk):
    trunk.back.both.stroke(STEEL, [(-24, 228), (24, 272)], 5)
    trunk.back.oval(WHITE, 0, 260, 18, 17)
    trunk.back.box(WHITE, -9, 235, 9, 250)
    trunk.back.both.oval(INK, 7, 257, 5, 6)
    trunk.back.both.stroke(INK, [(3, 236), (3, 242)], 1.4)


def bolt_on_back(color):
    return lambda trunk: trunk.back.shape(color, [(14, 290), (-18, 250), (-3, 250), (-12, 214), (19, 260), (4, 260)])


def bib(color):
    return lambda trunk: trunk.oval(color, 0, 252, 25, 42)


def polka_dots(color):
    def paint(trunk):
        for row, y in enumerate(range(216, 296, 18)):
            for x in np.linspace(-141.4, 141.4, 13):
                trunk.oval(color, x + row % 2 * 11.8, y, 3.6)

    return paint
