"""Builds a character's one skinned mesh from a Look."""

from dataclasses import replace

import numpy as np

from toolkit import shapes
from toolkit.mesh import join
from toolkit.palette import mix, shade
from toolkit.space import unit, vec

from . import canvas, skeleton
from .forms import HEAD_RADII, Sculptor, bound, bound_to_head, bound_to_trunk, on_head, pair
from .look import MODEL_UNIT, first_of

ARM_X, LEG_X, ELBOW_Y, WRIST_Y, KNEE_Y = vec(skeleton.ARM_X, skeleton.LEG_X, skeleton.ELBOW_Y, skeleton.WRIST_Y,
                                             skeleton.KNEE_Y) / MODEL_UNIT


def build_mesh(look, fine):
    sculptor = Sculptor(fine)
    on_top = join([_ears_and_nose(sculptor, look), *(make(sculptor) for make in look.headwear)])
    limbs = [make(sculptor, look, side, sign) for make in (_arm, _leg) for side, sign in (("R", 1), ("L", -1))]
    below = join([_trunk(sculptor, look), *map(_untextured, limbs + [make(sculptor, look) for make in look.gear])])
    whole = join([bound_to_head(_head(sculptor, look) + _untextured(on_top)), _in_shade_of_head(below)])
    return whole.scaled(MODEL_UNIT)


def _untextured(mesh):
    return replace(mesh, uvs=np.tile(canvas.WHITE_UV, (len(mesh.positions), 1)))


def _in_shade_of_head(mesh):
    towards = skeleton.HEAD_CENTER / MODEL_UNIT - mesh.positions
    covered = np.minimum(1, HEAD_RADII[0] ** 2 / (towards ** 2).sum(axis=1))
    return mesh.shaded(1 - 0.32 * covered * np.clip((unit(towards) * mesh.normals).sum(axis=1) + 0.3, 0, 1))


def _head(sculptor, look):
    bearings = sculptor.bearings(18)
    heights = -HEAD_RADII[1] * np.cos(np.linspace(0, np.pi, 15 if sculptor.fine else 9))
    points = vec([[on_head(bearing, y, jaw=look.jaw) for bearing in bearings] for y in heights])
    head = shapes.sheet(points, canvas.HEAD.uvs(bearings, points[..., 1] / canvas.FACE_ZOOM)).smooth()
    # Lit as if tipped to the sky, or the mouth and chin would sit in the dark.
    return replace(head, normals=unit(head.normals + (0, 0.3, 0)))


def _ears_and_nose(sculptor, look):
    parts = []
    if look.ears:
        ear = sculptor.ball((7, 15, 12), (81, -12, 0), sides=5, euler=(0, -30, -8))
        parts.append(pair(ear.painted(look.skin)))
    if look.nose:
        nose = sculptor.ball(vec(10.5, 8.5, 9) * look.nose, on_head(0, -21, 0, look.jaw))
        parts.append(nose.painted(mix(look.skin, "#f0705a", 0.22)))
    return join(parts)


def trunk_rings(look):
    """(y, half width, half depth, z) from the seat to the neck."""
    belly, brawn = look.belly, look.brawn
    return [(148, 0, 0, 0), (154, 36, 21, 0), (176, 50 + belly * 0.4, 34 + belly * 0.5, belly * 0.2),
            (200, 48 + belly * 0.8, 37 + belly, belly * 0.4), (230, 48 + belly * 0.7, 38 + belly, belly * 0.4),
            (264, 52 + brawn, 39 + brawn + belly * 0.4, belly * 0.2), (295, 58 + brawn / 2, 33 + brawn, 0),
            (311, 23 + brawn, 21 + brawn, 0), (330, 19, 18, 0)]


def _trunk(sculptor, look):
    points = sculptor.tube_points(trunk_rings(look), 10)
    trunk = shapes.sheet(points, canvas.TRUNK.uvs(sculptor.bearings(10), points[..., 1])).smooth()
    # The seat is lit like the legs, so that the two read as one pair of trousers.
    return bound_to_trunk(replace(trunk, normals=unit(np.maximum(trunk.normals, (-1, -0.08, -1)))))


def _arm(sculptor, look, side, sign):
    def part(profile, color):
        return sculptor.spun([(radius and radius + 1 + look.brawn * 0.5, y) for radius, y in profile], 7).painted(color)

    sleeve = first_of(look.sleeves, look.shirt)
    shoulder = [(20, 284), (14, 297), (0, 301)]
    if look.long_sleeves:
        parts = [part([(15, 196), (17, 222), (18, 242), *shoulder], sleeve),
                 part([(10, 184), (17, 186), (17, 198)], first_of(look.cuffs, shade(sleeve, 0.8)))]
    else:
        parts = [part([(12, 180), (15.5, 220), (15, 242), (15, 256)], look.skin),
                 part([(20, 248), (20.5, 256)], first_of(look.cuffs, sleeve)), part([(20.5, 256), *shoulder], sleeve)]
    arm = join([*parts, _hand(sculptor, look)]).moved(x=ARM_X).scaled(sign, 1, 1)
    return bound(arm, f"hand.{side}", (WRIST_Y, 4, f"forearm.{side}"), (ELBOW_Y, 16, f"upper_arm.{side}"))


def _hand(sculptor, look):
    """A loose right fist, palm inward."""
    parts = [sculptor.ball((16, 19, 18.5), (0, 0, 0)), sculptor.ball((7, 11, 7), (-7, 0, 16), 4, (-35, 0, 0))]
    if sculptor.fine:
        parts += [Sculptor(False).ball((12, 8, 6.5), (-5, -13, z), 8) for z in (-10, 0, 10)]
    return join(parts).scaled(1.12 + look.brawn / 40).moved(y=167).painted(first_of(look.gloves, look.skin))


def _leg(sculptor, look, side, sign):
    girth = (look.brawn + look.belly * 0.3) * (0.3 if look.brawn > 0 else 0.7)
    hem = 62 if look.boots else 32
    leg = sculptor.spun([(21 + girth, hem), (21.5 + girth, 86), (23 + girth, 110), (25 + girth, 164), (12, 188)], 7)
    upper, sole = look.shoes
    parts = [leg.graded(shade(look.trousers, 0.88), look.trousers),
             sculptor.tube([(0, 0, 0, 13), (0, 23, 38, 13), (9, 24.5, 40, 13)], 8, crease=50).painted(sole),
             sculptor.tube([(9, 24, 39, 13), (25, 22.5, 35, 13), (38, 14, 16, 0)], 8).painted(upper)]
    if look.boots:
        parts.append(sculptor.spun([(19, 24), (25 + girth, 68), (16, 69)], 7, crease=60).painted(upper))
    leg = join(parts).moved(x=LEG_X).scaled(sign, 1, 1)
    return bound(leg, f"foot.{side}", (36, 12, f"shin.{side}"), (KNEE_Y, 18, f"thigh.{side}"), (184, 10, "hip"))
