"""The robber's story, and his victim's. He carries the bag in his left hand, she in her right."""

from ..posing import Clip, Pose
from .falls import SITTING
from .moves import CROUCH, FLIGHT, HOLD_UP, ON_HIP, PUSH_OFF, SCOOP, STRIDE, strides

SNEAKING = Pose(hips=(14, 0, 0), back=(14, 0, 0), head=(-24, 0, 0)).but(arms=(34, 20, 12, 100))
# Caught, he sits facing back up the street.
DAZED = SITTING.but(hips=(-18, 180, 0), arm_l=(30, 42, 0, 50))


def _sneak():
    reach = SNEAKING.but(hips=(8, -8, 0), head=(-18, 18, 0), leg_r=(54, 4, 22, 30), leg_l=(-4, 4, 46, 10))
    tiptoe = SNEAKING.but(hips=(18, 0, 4), arms=(46, 26, 12, 108), leg_r=(26, 2, 24, 16), leg_l=(84, 4, 112, 40))
    return Clip([(0, reach), (0.17, tiptoe), (0.34, reach.mirrored()), (0.51, tiptoe.mirrored())], loop=0.68)


def _grab():
    """The lunge covers the gap between where he stops and her hand."""
    coil = CROUCH.but(back=(10, -30, 0), head=(-20, 42, 0), arm_l=(-50, 40, 0, 80), arm_r=(40, 20, 10, 90))
    lunge = Pose(shift=(0.06, 0.125), hips=(26, 28, 0), back=(14, 30, 0), head=(-30, -30, 0), arm_l=(116, 24, 0, 4),
                 arm_r=(-55, 40, 0, 30), leg_r=(-18, 4, 14, 25), leg_l=(80, 4, 62))
    yank = Pose(lift=0.025, shift=(0.02, 0.05), hips=(-8, -10, 0), back=(-8, -16, 0), head=(-10, 35, 0),
                arm_l=(30, 122, -50, 25), arm_r=(20, 40, 0, 80), leg_r=(10, 6, 50, 25), leg_l=(50, 6, 60, 10))
    return Clip([(0, SNEAKING.but(legs=(30, 4, 30))), (0.18, coil), (0.36, lunge), (0.44, lunge), (0.62, yank),
                 (0.8, PUSH_OFF.but(hips=(22, 4, 0), shift=(0, 0.02))), (0.86, FLIGHT)])


def _stagger():
    def reeling(step, pose):
        lean = (-16, -20, 10, 30, 34, 28, 22, 14, 9)[step]
        windmill = (-40, 40, 120, 60, -30, 40, 90, 30, -20)[step]
        return pose.but(hips=(lean, 0, 10 if step % 4 < 2 else -10), head=(lean * 0.4 - 14, 0, 0),
                        arm_r=(windmill, 72, 0, 20), arm_l=(80 - windmill, 66, 0, 25))

    return Clip([(time, reeling(step, pose)) for step, (time, pose) in enumerate(strides(0, 0.7, 0.62))])


def _turn_back():
    skid = Pose(hips=(-24, 0, 0), back=(-6, 0, 0), head=(14, 0, 0), leg_r=(22, 8, 2, -20),
                leg_l=(20, 8, 55)).but(arms=(40, 70, -30, 40))
    fright = Pose(lift=0.07, hips=(0, 50, 0), head=(-10, -45, 0)).but(arms=(10, 122, -60, 30), legs=(45, 20, 85, 25))
    return Clip([(0, skid), (0.12, skid.but(hips=(-30, 0, 0))), (0.26, fright), (0.42, CROUCH.but(hips=(18, 170, 0))),
                 (0.55, STRIDE[0][1].but(hips=(9, 180, 0)))])


def _tumble():
    """He keeps travelling until this ends, so it is all one roll."""
    tuck = Pose(back=(36, 0, 0), head=(26, 0, 0)).but(legs=(95, 12, 110, 25), arms=(50, 40, 20, 70))
    shoved = FLIGHT.but(hips=(35, 0, 0), back=(-16, 0, 0), head=(-26, 0, 0), arms=(100, 60, 0, 15))
    seated = DAZED.but(hips=(342, 180, 0))
    return Clip([(0, FLIGHT), (0.1, shoved), (0.26, tuck.but(hips=(120, 0, 0))), (0.42, tuck.but(hips=(250, 10, 0))),
                 (0.58, seated.but(lift=-0.04, hips=(335, 90, 0), arms=(20, 100, -40, 25))),
                 (0.74, seated.but(hips=(322, 172, 0), arms=(10, 70, 0, 20))), (0.88, seated)])


def _dazed():
    circle = [(16, 0), (4, 16), (-12, 0), (4, -16)]
    return Clip([(step * 0.35, DAZED.but(head=(pitch, 0, roll), back=(20 + pitch / 3, 0, roll / 2)))
                 for step, (pitch, roll) in enumerate(circle)], loop=1.4)


def _toss_bag():
    """Over his shoulder, on down the street."""
    low = DAZED.but(back=(36, 16, 0), head=(4, -14, 0), arm_l=(52, 16, 0, 14))
    high = DAZED.but(hips=(-34, 180, 0), back=(0, -22, 0), head=(-20, -24, 0), arm_l=(175, 42, 0, 20))
    return Clip([(0, DAZED), (0.22, low), (0.42, high), (0.6, high.but(arm_l=(165, 50, 0, 35))), (0.95, DAZED)])


def _surrender():
    hands_up = Pose(back=(6, 0, 0), head=(8, 12, 0)).but(arms=(10, 88, -88, 62), legs=(22, -2, 36))
    return Clip([(0, hands_up), (0.16, hands_up.but(legs=(30, 2, 52), head=(8, 0, 3))), (0.32, hands_up.mirrored()),
                 (0.48, hands_up.but(legs=(30, 2, 52), head=(8, 0, -3)))], loop=0.64)


def _chat():
    poised = Pose(shift=(0.004, 0), hips=(0, 0, 4), back=(-2, 0, -7), head=(-2, -14, 6), arm_r=(6, 26, -20, 42),
                  arm_l=ON_HIP, leg_r=(0, -3, 2), leg_l=(12, 2, 22, 6))
    waving = poised.but(head=(-5, -24, -5), arm_l=(14, 84, -84, 50))
    return Clip([(0, poised), (1, poised.but(back=(-6, 6, -5), head=(0, 8, 8))), (1.9, poised), (2.25, waving),
                 (2.45, waving.but(arm_l=(14, 84, -84, 14))), (2.65, waving),
                 (2.85, waving.but(arm_l=(14, 84, -84, 14))), (3.3, poised)], loop=4)


# Robbed, she turns to look up the street after the thief.
CALLING = Pose(hips=(4, -105, 0), back=(6, -16, 0), head=(-10, -14, 0), arm_r=(96, 10, 0, 4), arm_l=(62, 24, 24, 112))


def _startle():
    tugged = Pose(hips=(10, 25, -6), back=(10, 20, 0), head=(-14, 20, 0), arm_r=(70, 60, 0, 4), arm_l=(-20, 60, 0, 20),
                  leg_r=(30, 8, 24), leg_l=(-14, 6, 40, 30))
    shriek = Pose(lift=0.04, hips=(-6, -30, 0), head=(-18, 0, 0)).but(arms=(20, 112, -60, 45), legs=(10, 6, 70, 35))
    return Clip([(0, tugged), (0.16, tugged), (0.4, shriek), (0.62, CALLING.but(legs=(26, 3, 44))), (0.8, CALLING)])


def _call_for_help():
    hop = CALLING.but(lift=0.018, arm_r=(118, 24, 0, 12), legs=(4, 3, 26, 30))
    return Clip([(0, CALLING.but(legs=(18, 3, 30))), (0.2, hop)], loop=0.42)


CLIPS = {
    "sneak": _sneak(),
    "grab": _grab(),
    "scoop_bag": Clip([(0, PUSH_OFF), (0.16, SCOOP), (0.3, SCOOP.but(arm_r=(92, 18, 0, 14))),
                       (0.46, HOLD_UP)]).mirrored(),
    "stagger": _stagger(),
    "turn_back": _turn_back(),
    "tumble": _tumble(),
    "dazed": _dazed(),
    "toss_bag": _toss_bag(),
    "surrender": _surrender(),
    "chat": _chat(),
    "startle": _startle(),
    "call_for_help": _call_for_help(),
}
