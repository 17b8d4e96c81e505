"""The surprise attacker. His blows land about a third of a second in, as the hero arrives."""

from ..posing import Clip, Pose
from .moves import ON_HIP

GUARD = Pose(hips=(6, 20, 0), back=(8, 0, 0), head=(-8, -18, 0), arm_r=(28, 20, 22, 112), arm_l=(56, 16, 22, 92),
             leg_r=(6, 12, 32), leg_l=(36, 10, 38))


def _blow(wind_up, strike):
    return Clip([(0, GUARD), (0.16, wind_up), (0.3, strike), (0.46, strike)], loop=0.75)


def _punch():
    return _blow(GUARD.but(back=(-6, 40, 0), head=(0, -52, 0), arm_r=(-45, 50, 0, 110)),
                 GUARD.but(shift=(0, 0.06), hips=(16, -18, 0), back=(12, -36, 0), head=(-22, 46, 0),
                           arm_r=(112, 44, 0, 2), arm_l=(-20, 26, 0, 110), leg_r=(-18, 6, 10, 20), leg_l=(62, 6, 52)))


def _front_kick():
    chambered = GUARD.but(hips=(-4, 0, 0), leg_r=(85, 4, 115, 20), leg_l=(8, 2, 18))
    return _blow(chambered, chambered.but(shift=(0, 0.04), hips=(-24, -10, 0), back=(16, 0, 0), leg_r=(68, 2, 2, -15),
                                          leg_l=(-20, 2, 8), arms=(-10, 55, 0, 70)))


def _high_kick():
    return _blow(GUARD.but(hips=(20, 30, 0), legs=(60, 12, 78), arms=(-30, 30, 0, 50)),
                 Pose(lift=0.08, shift=(0, 0.04), hips=(-34, -24, 12), back=(18, 20, 0), head=(10, 0, -8),
                      arm_r=(-40, 60, 0, 20), arm_l=(30, 90, 0, 60), leg_r=(95, 14, 0, 25), leg_l=(-10, 6, 95, 35)))


def _leg_sweep():
    low = Pose(hips=(20, 50, 10), back=(18, 0, 0), head=(-28, -40, 0), arm_r=(10, 80, 0, 30), arm_l=(58, 20, 0, 8),
               leg_r=(24, 62, 4, 10), leg_l=(104, 10, 138))
    return Clip([(0, GUARD), (0.14, low), (0.32, low.but(hips=(20, -85, 10), head=(-28, 55, 0))),
                 (0.48, low.but(hips=(20, -120, 10), head=(-28, 65, 0)))], loop=0.8)


def _taunt():
    caper = Pose(lift=0.018, shift=(0.014, 0), hips=(4, 0, -10), back=(6, 0, 18), head=(-8, 0, 12),
                 arm_r=(10, 98, -85, 70), arm_l=(10, 72, -85, 30), leg_r=(4, 8, 10, 25), leg_l=(56, 34, 85, 10))
    squat = Pose(hips=(10, 0, 0), head=(-10, 0, 0)).but(arms=(10, 76, -85, 70), legs=(38, 18, 54))
    return Clip([(0, squat), (0.18, caper), (0.36, squat), (0.54, caper.mirrored())], loop=0.72)


def _peek():
    lookout = Pose(shift=(0.01, 0), hips=(16, 0, -6), back=(10, 10, -14), head=(-22, 14, 0), arm_r=(-34, 26, 0, 40),
                   arm_l=(104, 38, 38, 84)).but(legs=(38, 12, 38))
    other_way = lookout.but(shift=(-0.01, 0), hips=(16, 0, 6), back=(10, -10, 14), head=(-22, -14, 0))
    return Clip([(0, lookout), (0.45, lookout), (0.8, other_way), (1.25, other_way)], loop=1.6)


def _hurl():
    wind_up = GUARD.but(hips=(-10, 34, 0), back=(-10, 24, 0), head=(8, -50, 0), arm_r=(-30, 104, -105, 75),
                        arm_l=(84, 30, 0, 14), leg_r=(-4, 6, 20), leg_l=(62, 6, 80, 10))
    release = Pose(shift=(0, 0.03), hips=(14, -14, 0), back=(14, -26, 0), head=(-22, 34, 0), arm_r=(132, 36, 0, 10),
                   arm_l=(-40, 34, 0, 60), leg_r=(-18, 6, 24, 25), leg_l=(52, 6, 40))
    return Clip([(0, GUARD), (0.18, wind_up), (0.32, release),
                 (0.48, release.but(back=(28, -36, 0), arm_r=(55, 0, 20, 20))), (0.85, GUARD)])


def _gloat():
    laugh = Pose(back=(-12, 0, 0), head=(-16, 0, 0)).but(arms=ON_HIP, legs=(0, 11, 0))
    return Clip([(0, laugh), (0.14, laugh.but(back=(-5, 0, 0), head=(-8, 0, 0), legs=(10, 11, 20)))], loop=0.28)


CLIPS = {"punch": _punch(), "front_kick": _front_kick(), "high_kick": _high_kick(), "leg_sweep": _leg_sweep(),
         "taunt": _taunt(), "peek": _peek(), "hurl": _hurl(), "gloat": _gloat()}
