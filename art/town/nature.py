"""Trees, bushes, rocks and the other things that grow or lie in the woods."""

from functools import lru_cache

import numpy as np

from toolkit import shapes
from toolkit.mesh import join
from toolkit.palette import *

from .parts import block, plain, pole, turned_part

# The colour of a crown's underside and of its top.
GREENS = (("#3aab4c", "#b0ea52"), ("#33a35a", "#8fe25c"), ("#58b43c", "#d2f055"))
AUTUMN, BLOSSOM = ("#e8702a", "#ffd23f"), ("#f078a8", "#ffd3e2")


def _lump(rng, radius, sides=7, rings=4, roughness=0.1):
    waves = rng.normal(0, 3, (3, 3))
    ball = shapes.sphere(1, sides, rings)
    return ball.warped(lambda points: (points + roughness * np.sin(points @ waves)) * radius).smooth()


def _trunk(radius, height):
    return turned_part([(radius * 1.5, -0.15), (radius, height * 0.25), (radius * 0.75, height)], BROWN, 5, 180)


@lru_cache(maxsize=None)
def round_tree(variant, colors=None, lumps=3):
    """About 1.9 tall and 0.65 in radius."""
    rng = np.random.default_rng(variant)
    crown = [
        _lump(rng, 0.5).moved(0, 1.42, 0),
        _lump(rng, 0.36, 6).moved(0.33, 1.1, 0.08),
        _lump(rng, 0.34, 6).moved(-0.3, 1.14, -0.14),
    ][:lumps]
    crown = [lump.outside(crown[:index] + crown[index + 1 :]) for index, lump in enumerate(crown)]
    return _trunk(0.07, 1.1) + plain(join(crown).graded(*(colors or GREENS[variant % len(GREENS)])))


@lru_cache(maxsize=None)
def far_tree(variant):
    """One big crown, for the rows behind."""
    crown = _lump(np.random.default_rng(variant), 0.85).scaled(1, 1.1, 1).moved(y=0.95)
    return plain(crown.graded(*(*GREENS, *GREENS, AUTUMN)[variant % 7]))


@lru_cache(maxsize=None)
def pine(variant):
    low, high = (("#23915a", "#6fd267"), ("#21926c", "#74dc92"))[variant % 2]
    tiers = [
        plain(shapes.lathe([(0, y + 0.08), (radius, y), (0, y + height)], 7, 60).graded(low, high)).turned(y=y * 70)
        for radius, y, height in ((0.62, 0.42, 1.0), (0.48, 0.95, 0.85), (0.32, 1.45, 0.75))
    ]
    return join([turned_part([(0.1, -0.15), (0.07, 0.55)], BROWN, 4, 180), *tiers])


def _above_ground(mesh):
    return mesh.keeping(mesh.positions[mesh.triangles][:, :, 1].max(axis=1) > 0)


@lru_cache(maxsize=None)
def bush(variant):
    lump = _above_ground(_lump(np.random.default_rng(variant), 0.24, 6).scaled(1.15, 0.9, 1).moved(y=0.1))
    return plain(lump.graded(*(*GREENS, BLOSSOM)[variant % 4]))


@lru_cache(maxsize=None)
def rock(variant):
    lump = _lump(np.random.default_rng(variant), 0.25, 5, 3, 0.22).scaled(1.2, 0.85, 1).moved(y=0.06)
    return plain(_above_ground(lump).graded("#8f93a8", "#dcdce4").flat())


@lru_cache(maxsize=None)
def toadstool(variant):
    cap = turned_part([(0.1, 0.1), (0.075, 0.165), (0, 0.19)], (RED, ORANGE)[variant % 2], 6, 180)
    return turned_part([(0.04, -0.02), (0.028, 0.12)], CREAM, 4, 180) + cap


@lru_cache(maxsize=None)
def tuft(variant):
    blades = [
        shapes.face([(-0.025, 0, 0), (lean, height, 0), (0.025, 0, 0)]).two_sided().turned(y=yaw + variant * 40)
        for lean, height, yaw in ((-0.08, 0.13, 0), (0.01, 0.19, 60), (0.09, 0.14, 20))
    ]
    return plain(join(blades).graded(GRASS, "#d5f26a"))


@lru_cache(maxsize=None)
def log_pile(_variant):
    log = plain(shapes.cylinder(0.075, 0.6, 6), BROWN).painted_faces(
        SAND, lambda _, normals: np.abs(normals[:, 1]) > 0.9
    )
    return join(log.placed((x, y, 0), (90, 0, 0)) for x, y in ((-0.075, 0.06), (0.075, 0.06), (0, 0.19)))


@lru_cache(maxsize=None)
def fence(bays):
    """Along z, 0.8 to a bay."""
    posts = [block((0.06, 0.36, 0.06), (0, 0, bay * 0.8), WOOD) for bay in range(bays + 1)]
    rails = [
        pole((0, y, bay * 0.8), (0, y, bay * 0.8 + 0.8), 0.026, mix(WOOD, SAND, 0.5), 3)
        for bay in range(bays)
        for y in (0.14, 0.28)
    ]
    return join(posts + rails)


def woodland_tree(rng):
    kind, variant = rng.random(), rng.integers(6)
    if kind < 0.45:
        return pine(variant)
    return round_tree(variant, AUTUMN if kind > 0.9 else None, 2 + variant % 2)


def thicket(rng):
    """Fills a plot of shore, 2 wide and 2.5 deep."""
    return far_tree(rng.integers(14)).placed((0, -0.1, 1.6), scale=rng.uniform(1.15, 1.4)) + pine(
        rng.integers(2)
    ).placed((rng.uniform(-0.5, 0.5), 0, 0.6), scale=rng.uniform(0.8, 1.3))
