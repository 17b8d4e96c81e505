"""Victories, defeats and the carousel. The menu cameras see little depth, so nobody leans far back."""

from ..posing import Clip, Pose
from .attacks import GUARD
from .falls import SLUMP
from .moves import CHEER, CROUCH, ON_HIP, STAND, breathing

PROUD = Pose(shift=(0, 0.012), back=(-4, 0, 0), head=(-3, 0, 0)).but(arms=ON_HIP, legs=(0, 9, 0))
LEAP = Pose(lift=0.1, back=(-8, 0, 0), head=(-14, 0, 0)).but(arms=CHEER, legs=(10, 18, 70, 35))
FIST_UP = PROUD.but(back=(-4, 0, 8), head=(-8, 8, 6), arm_r=CHEER)
FIST_DOWN = FIST_UP.but(back=(4, 0, -3), head=(2, 0, 0), arm_r=(30, 55, -50, 112), legs=(20, 11, 38))
DIP = CROUCH.but(hips=(8, 0, 0), back=(8, 0, 0), head=(-10, 0, 0), legs=(44, 10, 68))


def _celebrate():
    """Leaps round to face the camera behind him."""
    def turned(pose, yaw):
        return pose.but(hips=(pose.hips[0], yaw, 0))

    return Clip([(0, STAND), (0.16, CROUCH), (0.42, turned(LEAP.but(lift=0.14), 100)), (0.68, turned(DIP, 180)),
                 (0.88, turned(FIST_UP, 180)), (1.06, turned(FIST_DOWN, 180)), (1.26, turned(FIST_UP, 180)),
                 (1.6, turned(FIST_UP, 180))])


def _victory():
    return Clip([(0, PROUD), (0.2, DIP), (0.46, LEAP.but(lift=0.05)), (0.72, DIP.but(arms=(20, 70, -50, 60))),
                 (0.95, FIST_UP), (1.15, FIST_DOWN), (1.35, FIST_UP), (1.55, FIST_DOWN), (1.75, FIST_UP),
                 (2.2, FIST_UP), (2.6, PROUD)], loop=3.2)


def _defeat():
    glum = SLUMP.but(hips=(3, 0, 0), back=(12, 0, 0), head=(6, 0, 0), arms=(14, 10, 0, 6))
    shrug = glum.but(back=(0, 0, 0), head=(-4, 0, 12), arms=(4, 26, -62, 92))
    return Clip([(0, glum), (0.5, glum.but(head=(8, 20, 0))), (0.95, glum.but(head=(8, -20, 0))),
                 (1.4, glum.but(head=(8, 14, 0))), (1.8, glum), (2.2, shrug), (2.8, shrug),
                 (3.3, glum.but(back=(17, 0, 0)))], loop=4)


def _salute():
    attention = PROUD.but(arms=(0, 11, 0, 4), legs=(0, 0, 0))
    salute = attention.but(back=(-5, 0, -3), head=(-3, 0, -2), arm_r=(28, 128, -72, 58))
    return Clip([(0, PROUD), (0.3, attention.but(leg_r=(55, 2, 80, 10))), (0.45, attention), (0.7, salute),
                 (1.6, salute), (1.85, attention), (2.3, PROUD)], loop=3.2)


def _pirouette():
    def spin(yaw, lift):
        return PROUD.but(lift=lift, hips=(0, yaw, 0), arms=(0, 105, -60, 25), leg_r=(0, 0, 0, 40),
                         leg_l=(45, 28, 100, 35))

    finish = FIST_UP.but(hips=(0, 360, -5), leg_r=(6, 20, 6, 20), leg_l=(0, -3, 0))
    return Clip([(0, PROUD), (0.25, DIP.but(back=(6, -30, 0))), (0.5, spin(130, 0.05)), (0.75, spin(310, 0.04)),
                 (0.95, DIP.but(hips=(8, 360, 0))), (1.2, finish), (2.1, finish),
                 (2.5, PROUD.but(hips=(0, 360, 0))), (3.2, PROUD.but(hips=(0, 360, 0)))])


def _flex():
    flexed = PROUD.but(arms=(6, 86, -88, 78), legs=(14, 15, 26), head=(0, 26, 0), back=(-3, 10, 0))
    crab = PROUD.but(back=(16, 0, 0), head=(-16, 0, 0), arms=(26, 46, 80, 84), legs=(24, 15, 42))
    return Clip([(0, PROUD), (0.35, flexed.but(arms=(6, 92, -88, 15), legs=(0, 12, 0))), (0.6, flexed), (1.05, flexed),
                 (1.35, flexed.mirrored()), (1.8, flexed.mirrored()), (2.1, crab), (2.6, crab), (3, PROUD)], loop=3.5)


def _quick_draw():
    ready = PROUD.but(head=(6, 0, 0), arms=(-10, 38, 10, 45), legs=(14, 15, 26))
    aim = ready.but(back=(0, -18, 0), head=(0, 14, -6), arm_r=(80, 46, 0, 10), arm_l=ON_HIP)
    recoil = aim.but(arm_r=(84, 46, 0, 50), back=(-5, -14, 0))
    tip_hat = PROUD.but(head=(10, 0, -6), arm_r=(62, 132, -50, 40))
    return Clip([(0, PROUD), (0.3, ready), (0.7, ready), (0.84, aim), (0.96, recoil), (1.15, aim.mirrored()),
                 (1.27, recoil.mirrored()), (1.5, aim.mirrored()), (1.9, tip_hat), (2.4, tip_hat), (2.8, PROUD)],
                loop=3.5)


def _kata():
    guard = GUARD.but(shift=(0, 0.015))
    jab = guard.but(back=(4, 16, 0), arm_l=(70, 62, 0, 2))
    side_kick = guard.but(hips=(0, 0, 30), back=(0, 0, -12), head=(0, 30, -12), arms=(20, 45, 10, 105),
                          leg_r=(8, 62, 2, 10), leg_l=(4, 26, 10))
    crane = PROUD.but(arms=(0, 112, 70, 35), leg_r=(88, 8, 105, 40), leg_l=(6, -2, 12))
    return Clip([(0, guard), (0.2, jab), (0.36, guard), (0.52, jab.mirrored()), (0.75, guard), (1.05, side_kick),
                 (1.35, side_kick), (1.65, guard), (2, crane), (2.7, crane), (3.05, guard)], loop=3.5)


CLIPS = {"celebrate": _celebrate(), "victory": _victory(), "defeat": _defeat(),
         "at_ease": breathing(STAND.but(shift=(0, 0.02), legs=(0, 6, 0))), "salute": _salute(),
         "pirouette": _pirouette(), "flex": _flex(), "quick_draw": _quick_draw(), "kata": _kata()}
