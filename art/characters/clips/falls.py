"""The ways a run ends badly. Each holds its last pose."""

from ..posing import Clip, Pose
from .moves import FLIGHT, STAND

ON_BACK = Pose(shift=(0, 0.03), hips=(-80, 0, 0), head=(14, 25, 0), arm_r=(-10, 80, -60, 25), arm_l=(-10, 62, -60, 40),
               leg_r=(-8, 20, 6, 10), leg_l=(16, 14, 44, 20))
ON_FACE = Pose(shift=(0, 0.58), hips=(80, 0, 0), back=(-4, 0, 0), head=(-18, 50, 0), arm_r=(14, 118, -70, 30),
               arm_l=(14, 70, 70, 30), leg_r=(-6, 16, 8, 50), leg_l=(-6, 12, 24, 50))
SITTING = Pose(hips=(-18, 0, 0), back=(22, 0, 0), head=(8, 0, 0)).but(legs=(70, 24, 8, -8), arms=(-22, 30, 0, 8))
SLUMP = Pose(hips=(8, 0, 0), back=(24, 0, 0), head=(22, 0, 0)).but(arms=(26, 9, 0, 6), legs=(16, 4, 16))


def _trip():
    """Head first over whatever caught his feet."""
    dive = Pose(lift=0.17, shift=(0, 0.24), hips=(65, 0, 6), back=(-12, 0, 0), head=(-30, 0, 0),
                leg_r=(-20, 10, 70, 40), leg_l=(10, 10, 25, 40)).but(arms=(130, 45, 0, 15))
    scorpion = ON_FACE.but(hips=(112, 0, 0), back=(-24, 0, 0), head=(-30, 10, 0), legs=(-26, 14, 75, 40))
    return Clip([(0, FLIGHT), (0.16, dive), (0.36, ON_FACE.but(shift=(0, 0.5), head=(-30, 0, 0))), (0.52, scorpion),
                 (0.74, ON_FACE.but(leg_l=(-6, 12, 95, 40))), (0.92, ON_FACE.but(leg_l=(-6, 12, 80, 40))),
                 (1.1, ON_FACE), (1.3, ON_FACE)])


def _fall_back():
    struck = Pose(lift=0.07, hips=(-42, 0, 0), back=(-14, 0, 0), head=(-22, 0, 0),
                  leg_r=(50, 10, 20, 10), leg_l=(20, 10, 45, 20)).but(arms=(80, 50, 0, 20))
    legs_up = ON_BACK.but(hips=(-100, 0, 0), back=(24, 0, 0), head=(20, 0, 0), legs=(55, 18, 20, 0))
    return Clip([(0, FLIGHT), (0.14, struck), (0.38, legs_up.but(hips=(-84, 0, 0))), (0.54, legs_up),
                 (0.8, ON_BACK.but(head=(14, 0, 0))), (0.9, ON_BACK.but(legs=(8, 18, 16, 10))), (1.05, ON_BACK),
                 (1.3, ON_BACK)])


def _spin_out():
    def whirl(turn, lift):
        return Pose(lift=lift, hips=(-10, turn, 14), head=(-10, -25, 10), leg_r=(20, 28, 45, 30),
                    leg_l=(0, 4, 8, 30)).but(arms=(0, 88, 0, 10))

    flat = ON_BACK.but(hips=(-80, 360, 0))
    return Clip([(0, FLIGHT), (0.15, whirl(110, 0.06)), (0.32, whirl(250, 0.07)), (0.52, whirl(350, None)),
                 (0.66, whirl(368, None).but(hips=(-24, 368, -8), arms=(50, 50, 0, 20))),
                 (0.9, flat.but(legs=(50, 18, 20, 0))), (1.12, flat), (1.4, flat)])


def _bump():
    """Flat against something tall, then down on his seat seeing stars."""
    splat = Pose(lift=0.025, shift=(0, 0.02), back=(-8, 0, 0), head=(-14, 35, 0)).but(arms=(10, 110, -80, 35),
                                                                                      legs=(10, 26, 24, 25))
    seated = SITTING.but(shift=(0, -0.07))
    return Clip([(0, FLIGHT), (0.07, splat), (0.2, splat.but(lift=0.015)),
                 (0.38, seated.but(lift=0, shift=(0, -0.04), arms=(85, 30, 0, 15), legs=(50, 16, 30, 0))),
                 (0.54, seated.but(hips=(-38, 0, 0), head=(20, 0, 0))), (0.72, seated.but(head=(6, 0, 20))),
                 (0.9, seated.but(head=(-14, 0, 0))), (1.08, seated.but(head=(6, 0, -20))),
                 (1.3, seated.but(head=(24, 0, 0), back=(30, 0, 0)))])


def _plunge():
    flail = Pose(lift=0.01, back=(-8, 0, 6), head=(-25, 0, 0), arm_r=(30, 135, -60, 20), arm_l=(-20, 95, -60, 45),
                 leg_r=(60, 12, 85, 20), leg_l=(-20, 12, 25, 35))
    return Clip([(step * 0.13, flail.mirrored() if step % 2 else flail) for step in range(11)])


def _give_up():
    winded = Pose(hips=(32, 0, 0), back=(26, 0, 0), head=(4, 0, 0)).but(legs=(58, 10, 44), arms=(34, 20, 30, 30))
    gasp = winded.but(back=(14, 0, 0), head=(-14, 0, 0))
    return Clip([(0, STAND), (0.6, SLUMP), (0.95, winded), (1.2, gasp), (1.45, winded), (1.7, gasp), (2, winded)])


CLIPS = {"trip": _trip(), "fall_back": _fall_back(), "spin_out": _spin_out(), "bump": _bump(), "plunge": _plunge(),
         "give_up": _give_up()}
