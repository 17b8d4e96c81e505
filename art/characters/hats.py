"""Makers of hats, modelled round the head's centre. Each takes a Sculptor and gives a mesh."""

import numpy as np

from toolkit import shapes
from toolkit.mesh import join
from toolkit.palette import GOLD, INK, shade

from .canvas import star_outline
from .forms import on_head, pair
from .hair import scalp

SIDES = 16


def _worn(*parts, tilt=-11):
    """Sets a hat, modelled with its rim at y = 0, a little back on the head."""
    return join(parts).scaled(1, 1, 0.97).moved(y=33).turned(x=tilt)


def _peak(sculptor, length, droop):
    angles = np.radians(np.linspace(-72, 72, sculptor.count(4) + 1))

    def edge(reach, y):
        reaches = reach * np.cos(angles * 1.2) ** 0.6
        return np.column_stack([-79 * np.sin(angles), y - droop * reaches / length, 77 * np.cos(angles) + reaches])

    return shapes.sheet([edge(0, -1), edge(length, 0), edge(length, 4), edge(0, 7)]).smooth(70)


def _star(y, z, radius=14, color=GOLD):
    outline = star_outline(radius)
    facets = [shapes.face([(0, 0, 6), (*a, 0), (*b, 0)]) for a, b in zip(np.roll(outline, -1, axis=0), outline)]
    return join(facets).painted(color).moved(0, y, z)


def _dome(sculptor, radius, height, start=0):
    angles = np.radians((0, 32, 62, 90))
    return sculptor.spun(np.column_stack([radius * np.cos(angles), start + height * np.sin(angles)]), SIDES)


def _band(sculptor, radius, bottom, top, color):
    return sculptor.spun([(radius, bottom), (radius, top)], SIDES).painted(color)


def _chequered_band(sculptor, colors):
    sides = 36 if sculptor.fine else 24
    band = shapes.lathe([(83, y) for y in np.linspace(0, 16, sculptor.count(1) + 1)], sides)

    def odd(centers, _):
        column = np.floor(np.arctan2(centers[:, 2], centers[:, 0]) / (2 * np.pi) * sides + 0.5)
        return (column + (sculptor.fine & (centers[:, 1] > 8))) % 2 == 1

    return band.painted(colors[0]).painted_faces(colors[1], odd)


def _brim(sculptor, radius, curl=0):
    """The sides rise by `curl`."""
    def curled(points):
        points[:, 1] += curl * np.maximum(abs(points[:, 0]) - 60, 0) ** 2 / (radius - 60) ** 2
        return points

    return sculptor.spun([(68, -1), (radius, -2), (radius, 3), (68, 6)], SIDES).warped(curled).smooth(75)


def peaked_cap(color, band):
    def make(sculptor):
        crown = sculptor.tube([(15, 82, 82, 0), (36, 93, 95, 5), (47, 80, 83, 5), (56, 0, 0, 0)], SIDES)
        return _worn(_chequered_band(sculptor, band), crown.graded(shade(color, 0.85), shade(color, 1.25)),
                     _peak(sculptor, 36, 18).painted(INK), _star(0, 0, 15).placed((0, 23, 93), (22, 0, 0)))

    return make


def bowler(color, band):
    return lambda sculptor: _worn(_brim(sculptor, 99, 13).painted(color), _chequered_band(sculptor, band).moved(y=4),
                                  _dome(sculptor, 81, 44, 19).graded(color, shade(color, 1.3)),
                                  _star(0, 0).placed((0, 26, 84), (-8, 0, 0)), tilt=-15)


def baseball_cap(color, peak, backwards=False):
    def make(sculptor):
        cap = join([_dome(sculptor, 83, 56).graded(color, shade(color, 1.25)),
                    _peak(sculptor, 50, 0 if backwards else 14).painted(peak),
                    sculptor.ball((8, 5, 8), (0, 56, 0), 4).painted(peak)])
        return _worn(cap.turned(y=150)) if backwards else _worn(cap, _star(0, 0).placed((0, 25, 76), (-30, 0, 0)))

    return make


def brimmed(color, band, brim=112, curl=0, height=62, taper=0.8, badge=False):
    """Anything from a sheriff's hat to a top hat."""
    def make(sculptor):
        top = 78 * taper
        crown = sculptor.spun([(79, 16), (top, height - 7), (top - 12, height), (0, height - 3)], SIDES)
        parts = [_brim(sculptor, brim, curl).painted(color), _band(sculptor, 80, 2, 18, band),
                 crown.graded(shade(color, 0.9), shade(color, 1.15))]
        return _worn(*parts, *[_star(27, 79, 16)] * badge, tilt=-14)

    return make


def beanie(color, bobble):
    def make(sculptor):
        roll = sculptor.spun([(72, -3), (86, 1), (86, 17), (76, 22)], SIDES).painted(shade(color, 0.8))
        return _worn(roll, _dome(sculptor, 79, 46, 18).painted(color), sculptor.ball(17, (0, 73, -6)).painted(bobble),
                     tilt=-16)

    return make


def bandana(color):
    def make(sculptor):
        end = sculptor.ball((11, 28, 5), (15, -38, -88), 4, (12, 0, 28))
        cloth = scalp(sculptor, (32, 30, 22, 10, -4, -14, -18), 9, rows=4).graded(shade(color, 0.85), color)
        return cloth + (pair(end) + sculptor.ball(12, (0, -12, -88), 5)).painted(shade(color, 0.85))

    return make


def helmet(color, trim, visor):
    def make(sculptor):
        shell = scalp(sculptor, (34, 33, 16, -42, -48, -48, -48), 13, rows=4).graded(shade(color, 0.85), color)
        crest = shapes.sheet([[(x, (92 - sunk) * np.sin(a), (92 - sunk) * np.cos(a))
                               for x, sunk in ((15, 4), (9, -5), (-9, -5), (-15, 4))]
                              for a in np.radians(np.linspace(52, 205, sculptor.count(6) + 1))])
        lifted = shapes.sheet([[on_head(bearing, y, lift) for bearing in np.linspace(-75, 75, sculptor.count(5) + 1)]
                               for y, lift in ((27, 10), (29, 22), (50, 23), (56, 12))])
        pads = pair(sculptor.ball((10, 24, 24), (91, -6, -2)))
        return join([shell, (crest + pads).painted(trim), lifted.graded(shade(visor, 0.7), shade(visor, 1.3))])

    return make


def cat_ears(color, lining):
    def make(sculptor):
        ear = sculptor.tube([(0, 25, 13, 0), (24, 16, 9, 0), (44, 0, 0, 0)], 5).painted(color)
        inside = shapes.face([(13, 12, 11), (0, 36, 7), (-13, 12, 11)]).painted(lining).moved(z=2)
        return pair((ear + inside).placed((44, 60, 4), (0, 0, -27)))

    return make


def plume(color):
    return lambda sculptor: sculptor.ball((7, 46, 19), (76, 92, -30), 5, (-32, 0, -22)).graded(shade(color, 0.8), color)
