"""Painters of faces. Heights are from the head's centre; the nose is modelled, not painted."""

from toolkit.palette import CREAM, GOLD, INK, PURPLE, RED, WHITE, shade

from .canvas import arc, faint

EYE_X, EYE_Y = 27, -1
MOUTH, TONGUE, BLUSH = "#6b1f28", "#f2707a", "#ff5a55"


def eyes(iris, lid=None, lashes=False, glance=0):
    """A lid's colour makes them scowl."""
    def paint(face):
        face.both.oval(INK, EYE_X, EYE_Y + 1.3, 14.4, 17)
        face.both.oval(WHITE, EYE_X, EYE_Y - 0.4, 13.8, 16)
        for x in (glance - EYE_X + 2, glance + EYE_X - 2):
            face.oval(iris, x, EYE_Y - 1.5, 9, 11)
            face.oval(INK, x, EYE_Y - 1.5, 5.6, 7.2)
            face.oval(WHITE, x - 3, EYE_Y + 2.5, 3)
            face.oval(faint(WHITE, 0.7), x + 3.4, EYE_Y - 6.5, 1.4)
        if lid is not None:
            face.both.shape(lid, [(11, 3), (11, 19), (43, 19), (43, 12)])
            face.both.stroke(INK, [(14, 4), (38, 10.5)], 2.4)
        if lashes:
            face.both.stroke(INK, [(37, 10), (44, 15)], 3)
            face.both.stroke(INK, [(40, 5), (47, 8)], 2.6)

    return paint


def brows(color, slant=0, weight=5):
    """A positive slant frowns, and brings them down on the eyes."""
    points = [(x, y + (x - 40) * slant / 26 - slant / 2) for x, y in arc(28, 19, 16, 7, 30, 150)]
    return lambda face: face.both.stroke(color, points, weight)


def cheeks(face):
    for radius in range(5, 15):
        face.both.oval(faint(BLUSH, 0.035), 46, -27, radius, radius * 0.75)


def freckles(face):
    for x, y in ((37, -23), (44, -21), (42, -28), (50, -25)):
        face.both.oval("#c4703f", x, y, 1.3)


def smile(width=21, lips=None):
    def paint(face):
        if lips is not None:
            face.oval(lips, 0, -36, width + 2.5, 19, 173, 367)
        face.oval(MOUTH, 0, -36, width, 16, 180, 360)
        face.oval(TONGUE, 0, -48, width * 0.45, 3.8)
        face.shape(WHITE, [(2 - width, -36), (width - 2, -36), (width - 6, -41.5), (6 - width, -41.5)])

    return paint


def smirk(color=MOUTH):
    def paint(face):
        face.stroke(color, arc(0, -30, 22, 14, 225, 345), 3.2)
        face.stroke(color, [(18, -31), (25, -35)], 2.4)

    return paint


def grin(odd_tooth=WHITE):
    def paint(face):
        for color, grow in ((MOUTH, 2.2), (WHITE, 0)):
            face.shape(color, [*arc(0, -31, 27 + grow, 21 + grow, 180, 360), *arc(0, -31 + grow, 27, 6, 360, 180)])
        face.shape(odd_tooth, [(5, -37), (14, -36), (14, -48.5), (5, -51.5)])
        for x, top, bottom in ((-14, -36, -49), (-4.5, -37, -52), (5, -37, -52), (14, -36, -49)):
            face.stroke(MOUTH, [(x, top), (x, bottom)], 1.1)

    return paint


def snarl(face):
    face.stroke(MOUTH, [(-17, -45), (17, -42)], 16)
    face.stroke(WHITE, [(-17, -45), (17, -42)], 12)
    face.stroke(MOUTH, [(-23, -45.5), (23, -41.5)], 1.1)
    for x in (-11, 0, 11):
        face.stroke(MOUTH, [(x, -51), (x, -36)], 1.1)


def beard(color):
    """A faint colour gives stubble."""
    return lambda face: face.shape(color, [(-100, -80), (-100, -8), (-78, -8), (-62, -28), (-38, -31), (-18, -25),
                                           (18, -25), (38, -31), (62, -28), (78, -8), (100, -8), (100, -80)])


def pencil_moustache(color):
    return lambda face: face.both.stroke(color, [(4, -31), (16, -32), (26, -29), (29, -24)], 3)


def bandit_mask(color):
    def paint(face):
        face.band(color, -6, 10)
        face.both.oval(color, 29, 1, 31, 22)

    return paint


def balaclava_holes(skin):
    def paint(face):
        for x in range(-248, 250, 12):
            face.stroke(faint(INK, 0.12), [(x, -80), (x, 80)], 3)
        face.stroke(skin, [(-28, 1), (28, 1)], 43)
        face.stroke(skin, [(-17, -45), (17, -43)], 25)

    return paint


def stage_mask(face):
    face.shape(WHITE, [*arc(0, 10, 66, 46, 0, 180), (-62, -22), (-40, -34), (-20, -25), (0, -22), (20, -25), (40, -34),
                       (62, -22)])
    face.both.shape(PURPLE, [(9, 0), (16, 18), (54, 24), (44, -10), (31, -21), (27, -30), (22, -19)])


def eye_patch(face):
    face.stroke(INK, [(-60, 40), (27, 6), (130, -6), (213, 0)], 4.5)
    face.oval(INK, EYE_X, EYE_Y, 19, 19.5)


def sunglasses(frame, lens):
    def paint(face):
        face.both.stroke(frame, [(0, 9), (52, 11), (104, 8)], 4)
        for color, grow in ((frame, 3), (lens, 0)):
            face.both.shape(color, [*arc(29, 3, 20 + grow, 19 + grow, 180, 360),
                                    *arc(29, 5, 20 + grow, 9 + grow, 0, 180)])
        for x in (-29, 29):
            face.stroke(faint(WHITE, 0.75), [(x - 12, -3), (x - 3, 9)], 3.4)
            face.stroke(faint(WHITE, 0.75), [(x - 5, -4), (x + 4, 8)], 1.4)

    return paint


def monocle(face):
    face.stroke(shade(GOLD, 0.9), arc(EYE_X, EYE_Y, 19, 20, 0, 360), 3.6)
    face.stroke(shade(GOLD, 0.9), [(45, -8), (54, -30), (56, -70)], 1.6)


def scar(face):
    face.stroke("#b5524a", [(-58, -8), (-48, -30)], 2.4)
    for x, y in ((-55.5, -14), (-51, -24)):
        face.stroke("#b5524a", [(x - 4, y - 2), (x + 4, y + 2)], 1.6)


def bruises(face):
    """A black eye and a sticking plaster."""
    face.stroke("#6a3d96", arc(-EYE_X, EYE_Y, 16, 18, 0, 360), 8)
    face.oval("#8a58b4", -EYE_X, EYE_Y, 15, 17, -10, 190)
    face.oval(faint(RED, 0.35), 46, -28, 17, 13)
    for rise in (8, -8):
        face.stroke(CREAM, [(37, -28 - rise), (57, -28 + rise)], 7.5)
