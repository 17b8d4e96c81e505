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


def scalp(sculptor, line, thickness, top=HEAD_RADII[1], rows=3, locks=0, jaw=0):
    """A shell over the head from a line such as SHORT upward, its edge tucked in. Hair ends in
    locks this long, with a darker parting between each two."""
    bearings = sculptor.bearings(18)
    parting = abs(bearings % 40 - 20) / 20
    edge = np.interp(abs(bearings), np.linspace(0, 180, len(line)), line)
    edge += locks * (parting - 0.5) * (abs(bearings) > 70)
    low, high = np.arcsin(edge / HEAD_RADII[1]), np.arcsin(np.maximum(top, edge + 1) / HEAD_RADII[1])
    rings = [(edge - 1, -4)] + [(HEAD_RADII[1] * np.sin(low + (high - low) * share), thickness)
                                for share in np.linspace(0, 1, sculptor.count(rows) + 1)]
    shell = shapes.sheet([[on_head(bearing, y, lift, jaw) for bearing, y in zip(bearings, heights)]
                          for heights, lift in rings])
    fading = np.linspace(1, 0, len(rings))[:, None] ** 0.5
    return shell.shaded(1 - bool(locks) * 0.2 * fading * parting ** 2).smooth()


def _dyed(mesh, color):
    """Lighter towards the top, keeping any shading the mesh has."""
    return mesh.graded(shade(color, 0.88), shade(color, 1.14)).shaded(mesh.colors[:, 0])


def full(color, line=SHORT):
    return lambda sculptor: _dyed(scalp(sculptor, line, 8, rows=4, locks=12), color)


def under_hat(color, line=SHORT, jaw=0):
    """Stops inside the hat, which sits lower at the back."""
    def make(sculptor):
        top = 36 + 14 * np.cos(np.radians(sculptor.bearings(18)))
        return _dyed(scalp(sculptor, line, 5.5, top, rows=3, locks=14, jaw=jaw), color)

    return make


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
    return lambda sculptor: _dyed(sculptor.ball((58, 30, 66), (0, 68, 40), 10, (-14, 0, 6)), shade(color, 1.15))


def tufts(color):
    """What is left round a bald head."""
    def make(sculptor):
        bearings = np.linspace(70, 290, 2 * sculptor.count(5) + 1)
        heights = 1 + 0.25 * (-1) ** np.arange(len(bearings))
        middles = ((bearings - 180) / 110) ** 2 * 26 - 12
        rows = [[on_head(bearing, middle + y * height, lift if 70 < bearing < 290 else -3)
                 for bearing, middle, height in zip(bearings, middles, heights)]
                for y, lift in ((-24, -3), (-15, 10), (12, 14), (20, -3))]
        return _dyed(shapes.sheet(rows), color)

    return make


def moustache(color, curl=-16, jaw=0):
    """A positive curl turns the tips up."""
    def make(sculptor):
        half = sculptor.ball((21, 8, 8), vec(17, -32 + curl / 8, 73 + jaw), euler=(0, 16, curl))
        return pair(half).painted(color)

    return make
