"""Road works: fixed obstacles that fill one lane and are too tall to jump. They read the same from
both directions, and are lit by the game like the other obstacles."""

from toolkit import shapes
from toolkit.mesh import join
from toolkit.palette import *

from .parts import DOWN, UP, block, plain, pole, roundel, turned_part


def _warning(height):
    face = roundel("roadworks", 0.1, 12).moved(z=-0.014)
    return (face + face.turned(y=180)).moved(y=height) + pole((0, 0, 0), (0, height, 0), 0.012, STEEL)


def _base():
    return join(block((0.18, 0.07, 0.48), (x, 0, 0), WHITE, "hazard") for x in (-0.09, 0.09))


def _board(y, depth):
    """Red and white on both ends, so that masonry stands out from the houses behind it."""
    return join(
        block((0.072, 0.11, depth), (0.072 * (index - 2), y, 0), WHITE if index % 2 else RED) for index in range(5)
    )


def _bricks():
    layers = [
        block((0.32, 0.15, 0.42 - 0.05 * layer), (0, 0, 0), "#ff9450", "stones").placed(
            (0, 0.07 + 0.15 * layer, 0), (0, yaw, 0)
        )
        for layer, yaw in enumerate((0, 5, -6))
    ]
    return join([_base(), *layers, _board(0.24, 0.46), _warning(0.64)])


def _wall():
    columns = [
        block((0.115, height, 0.26), (x, 0.07, 0), "#ff8a55", "bricks")
        for x, height in ((-0.115, 0.56), (0, 0.46), (0.115, 0.36))
    ]
    rubble = [
        block((0.1, 0.045, 0.055), (0, 0, 0), CORAL).placed((x, 0.07, z), (0, yaw, 0))
        for x, z, yaw in ((0.08, 0.19, 25), (-0.06, -0.19, -20), (0.09, -0.18, 50))
    ]
    return join([_base(), *columns, *rubble, _board(0.24, 0.3), _warning(0.66).moved(0.08)])


def _mixer():
    drum = turned_part([(0, -0.15), (0.12, -0.14), (0.165, -0.03), (0.165, 0.04), (0.09, 0.19)], ORANGE, 10, 40)
    mouth = turned_part([(0.09, 0.19), (0.075, 0.19), (0, 0.1)], CHARCOAL, 10, 40)
    band = turned_part([(0.172, -0.025), (0.172, 0.035)], WHITE, 10)
    legs = [pole((x, 0.07, z), (x, 0.4, 0), 0.016, SLATE) for x in (-0.165, 0.165) for z in (-0.19, 0.19)]
    motor = plain(shapes.box((0.22, 0.17, 0.26), 0.02), RED).moved(y=0.16)
    return join([_base(), motor, *legs, join([drum, mouth, band]).placed((0, 0.42, 0), (0, 0, 22))])


def _sand():
    hopper = [
        block((0.34, 0.12, 0.44), (0, 0.07 + 0.12 * band, 0), (RED, WHITE, RED)[band], hide=(DOWN, UP))
        for band in range(3)
    ]
    heap = turned_part([(0.24, 0.43), (0.1, 0.53), (0, 0.56)], "#f5c96b", 4, 180).scaled(1, 1, 1.3)
    return join([_base(), *hopper, heap, _warning(0.68)])


MODELS = {"bricks": _bricks, "wall": _wall, "mixer": _mixer, "sand": _sand}
