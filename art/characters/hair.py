"""Makers of hair, modelled round the head's centre. Each takes a Sculptor and gives a mesh."""

import numpy as np

from toolkit import shapes
from toolkit.mesh import join
from toolkit.palette import shade
from toolkit.space import vec

from .forms import HEAD_RADII, on_head, pair

# The hairline's height at every 30 degrees from the forehead to the nape.
SHORT = (46, 44, 26, 2, -28, -44, -48)
FRINGED = (48, 34, 8, -10, -42, -52, -54)
BOB = (32, 32, 4, -56, -62, -62, -62)


def scalp(sculptor, line, thickness, top=HEAD_RADII[1], rows=3):
    """A shell over the head from a line such as SHORT upward, its edge tucked in."""
    bearings = sculptor.bearings(12)
    edge = np.interp(abs(bearings), np.linspace(0, 180, len(line)), line)
    low, high = np.arcsin(edge / HEAD_RADII[1]), np.arcsin(np.maximum(top, edge + 1) / HEAD_RADII[1])
    rings = [(edge - 1, -4)] + [(HEAD_RADII[1] * np.sin(low + (high - low) * share), thickness)
                                for share in np.linspace(0, 1, sculptor.count(rows) + 1)]
    return shapes.sheet([[on_head(bearing, y, lift) for bearing, y in zip(bearings, heights)]
                         for heights, lift in rings]).smooth()


def _dyed(mesh, color):
    return mesh.graded(shade(color, 0.78), shade(color, 1.12))


def full(color, line=SHORT):
    return lambda sculptor: _dyed(scalp(sculptor, line, 8, rows=4), color)


def under_hat(color, line=SHORT):
    return lambda sculptor: _dyed(scalp(sculptor, line, 5, top=44, rows=2), color)


def ponytail(color, ribbon):
    def make(sculptor):
        tail = sculptor.tube([(-92, 0, 0, -108), (-62, 15, 11, -99), (-26, 25, 19, -101), (4, 19, 17, -98),
                              (18, 0, 0, -88)], 7)
        return _dyed(tail, color) + sculptor.ball((17, 15, 10), (0, 6, -83), 5).painted(ribbon)

    return make


def bun(color, ribbon):
    def make(sculptor):
        loops = pair(sculptor.ball((24, 16, 9), (23, 0, 0), euler=(0, 0, 12))) + sculptor.ball(10, sides=4)
        return (_dyed(sculptor.ball((34, 30, 32), (0, 88, -30), 8), color)
                + loops.placed((34, 74, 36), (-35, 20, -24)).painted(ribbon))

    return make


def side_locks(color):
    return lambda sculptor: _dyed(pair(sculptor.ball((11, 36, 15), (73, -8, 30), 5, (0, 0, -4))), color)


def swept_fringe(color):
    def make(sculptor):
        locks = (sculptor.ball((42, 17, 16), (-22, 47, 58), euler=(-30, -20, 22))
                 + sculptor.ball((28, 14, 14), (40, 44, 52), euler=(-30, 36, -36)))
        return locks.painted(color)

    return make


def mohawk(color):
    def make(sculptor):
        spike = sculptor.tube([(66, 13, 22, 0), (98, 9, 16, 0), (128, 0, 0, -8)], 5)
        spike = spike.graded(shade(color, 0.7), shade(color, 1.2))
        return join(spike.turned(x=angle) for angle in (38, 10, -18, -46, -74, -102))

    return make


def quiff(color):
    return lambda sculptor: _dyed(sculptor.ball((46, 28, 62), (0, 76, 36), 8, (-16, 0, 0)), shade(color, 1.15))


def tufts(color):
    """What is left round a bald head."""
    def make(sculptor):
        return join(sculptor.ball((22, 17, 12), on_head(bearing, 8), 5, (0, -bearing, 0))
                    for bearing in (105, 142, 180, -142, -105)).painted(color)

    return make


def moustache(color, curl=-16, jaw=0):
    """A positive curl turns the tips up."""
    def make(sculptor):
        half = sculptor.ball((19, 8, 8), vec(16, -30 + curl / 8, 74 + jaw), euler=(0, 16, curl))
        return pair(half).painted(color)

    return make
