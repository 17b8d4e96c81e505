"""Makers of things worn on the body. Each takes a Sculptor and the Look, and gives a bound mesh."""

import numpy as np

from toolkit import shapes
from toolkit.palette import BROWN, GOLD, INK, SAND, STEEL, shade

from .body import ARM_X
from .forms import bound, bound_to_trunk, pair


def duty_belt(sculptor, look):
    """A radio on one hip and a truncheon on the other."""
    aerial = shapes.rod((5, 10, 0), (5, 28, 0), 2, 3).painted(STEEL)
    radio = shapes.box((18, 26, 12), 3 * sculptor.fine).painted(INK) + aerial
    truncheon = sculptor.spun([(0, -38), (6, -34), (4.5, 20), (0, 22)], 4).painted(INK)
    x, z = 33 + look.belly * 0.6, -33 - look.belly * 0.4
    return bound(radio.placed((x, 192, z), (0, -38, 0)) + truncheon.placed((-x - 6, 188, z), (24, 0, -12)), "hip")


def shoulder_pads(color, size=1):
    def make(sculptor, look):
        pad = sculptor.ball(np.multiply((23, 11, 22), size), (ARM_X + 1, 299, 0), euler=(0, 0, -24)).painted(color)
        return bound(pad, "upper_arm.R") + bound(pad.mirrored(), "upper_arm.L")

    return make


def swag_sack(sculptor, look):
    sack = sculptor.spun([(0, -38), (30, -29), (38, -2), (24, 25), (8, 35), (17, 48), (0, 44)], 8)
    coin = shapes.cylinder(15, 5, sculptor.count(5)).painted(GOLD).placed((0, -4, -36), (90, 0, 0))
    return bound((sack.graded(BROWN, SAND) + coin).placed((4, 240, -68), (-14, 0, -18), 1.2), "chest")


def skirt(color, hem):
    def make(sculptor, look):
        cloth = sculptor.tube([(128, 76, 66, 0), (168, 63, 51, 0), (204, 46, 36, 0)], 10).painted(color)
        frill = sculptor.tube([(136, 0, 0, 0), (118, 79, 69, 0), (128, 76, 66, 0)], 10, crease=60).painted(hem)
        return bound_to_trunk(cloth + frill)

    return make


def cape(color, lining):
    def make(sculptor, look):
        angles = np.radians(np.linspace(105, 255, sculptor.count(6) + 1))
        folds = 1 + 0.07 * np.cos(np.linspace(0, 6 * np.pi, len(angles)))
        rows = [np.column_stack([-width * np.sin(angles), np.full(len(angles), y), z + depth * np.cos(angles) * folds])
                for y, width, depth, z in sculptor.rounded([(138, 78, 56, -42), (220, 66, 46, -20), (294, 52, 36, -4),
                                                            (312, 26, 24, 0)])]
        cloth = shapes.sheet(rows)
        return bound(cloth.graded(shade(color, 0.8), color) + cloth.inside_out().painted(lining), "chest")

    return make


def scarf(color):
    def make(sculptor, look):
        roll = sculptor.spun([(28, 296), (43, 304), (40, 316), (24, 320)], 8).scaled(1, 1, 0.9)
        return bound((roll + sculptor.ball((20, 20, 7), (0, 290, 35), 4, (-16, 0, 0))).painted(color), "chest")

    return make


def hood(color):
    return lambda sculptor, look: bound(sculptor.ball((44, 26, 24), (0, 294, -40), 8).painted(color), "chest")


def tail(color, tip):
    def make(sculptor, look):
        mesh = sculptor.tube([(172, 6, 8, -30), (176, 7, 12, -62), (204, 7, 8, -84), (240, 7, 7, -82)], 5)
        return bound(mesh.painted(color) + sculptor.ball((10, 14, 10), (0, 246, -81), 5).painted(tip), "hip")

    return make


def bow_tie(color):
    def make(sculptor, look):
        wings = pair(sculptor.ball((13, 9, 5), (12, 0, 0), 5))
        knot = sculptor.ball(6, (0, 0, 2), 4)
        return bound((wings + knot).moved(0, 293, 36 + look.brawn).painted(color), "chest")

    return make
