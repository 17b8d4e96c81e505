"""Standing, running and everything done on the run."""

from ..posing import Clip, Pose

STAND = Pose()
ON_HIP = (-12, 46, 78, 92)
CHEER = (20, 128, -60, 22)
CROUCH = Pose(hips=(18, 0, 0), back=(14, 0, 0), head=(-18, 0, 0)).but(legs=(62, 8, 80), arms=(-35, 22, 0, 40))

STRIDE_SECONDS = 0.56
PUSH_OFF = Pose(lift=0.004, hips=(9, 4, 0), back=(9, -12, 0), head=(-13, 8, 0), arm_r=(32, 17, 14, 92),
                arm_l=(-34, 22, 0, 76), leg_r=(-22, 1, 16, 22), leg_l=(50, 1, 108, 20))
FLIGHT = Pose(lift=0.027, hips=(9, 10, 2), back=(6, -26, -3), head=(-16, 15, 0), arm_r=(62, 16, 20, 92),
              arm_l=(-64, 26, 0, 66), leg_r=(-44, 1, 48, 42), leg_l=(76, 1, 66, 0))
HALF_STRIDE = [
    (0, Pose(lift=0.002, hips=(9, -8, 0), back=(8, 22, 2), head=(-14, -12, 0), arm_r=(-52, 25, 0, 68),
             arm_l=(50, 16, 18, 88), leg_r=(52, 1, 18, -8), leg_l=(-30, 1, 84, 36))),
    (0.11, Pose(lift=-0.014, shift=(0.004, 0), hips=(10, -2, 3), back=(13, 4, -5), head=(-13, -2, 2),
                arm_r=(-10, 21, 6, 76), arm_l=(6, 20, 8, 74), leg_r=(28, 0, 52), leg_l=(-2, 1, 118, 30))),
    (0.24, PUSH_OFF),
    (0.37, FLIGHT)]
STRIDE = HALF_STRIDE + [(phase + 0.5, pose.mirrored()) for phase, pose in HALF_STRIDE]


def strides(start, end, seconds=STRIDE_SECONDS):
    """Running keys from one time up to another, beginning as the right foot lands."""
    keys = [(start + (count + phase) * seconds, pose) for count in range(8) for phase, pose in STRIDE]
    return [(time, pose) for time, pose in keys if time < end - 0.02]


def breathing(pose, seconds=2.4):
    """A loop that keeps a held pose alive."""
    pitch, yaw, roll = pose.back
    inhale = pose.but(back=(pitch - 4, yaw, roll), head=(pose.head[0] + 1, pose.head[1] + 5, pose.head[2] + 2))
    return Clip([(0, pose), (seconds / 2, inhale)], loop=seconds)


def _idle():
    easy = Pose(shift=(0.003, 0), hips=(0, 0, 2), back=(0, 0, -3), leg_r=(2, 3, 4), leg_l=(5, 9, 10))
    tall = easy.but(back=(-4, 0, -2), arms=(-3, 18, 0, 18))
    return Clip([(0, easy), (0.9, tall.but(head=(-3, 24, 3))), (1.6, easy.but(head=(0, 26, 0))),
                 (2.4, tall.mirrored()), (3.2, easy.mirrored().but(head=(2, -22, -3))),
                 (4, tall.but(head=(-2, -16, 0)))], loop=4.8)


def _flee():
    """A robber's run, with a look over his shoulder every few strides."""
    def glance(time, pose):
        if not 1.2 < time < 1.7:
            return pose
        return pose.but(back=(8, 30 + pose.back[1] / 3, 0), head=(-6, 78, 8))

    return Clip([(time, glance(time, pose)) for time, pose in strides(0, 2.88, 0.48)], loop=2.88)


def _walk():
    step = Pose(hips=(2, -7, 0), back=(2, 14, 0), head=(-2, -6, 0), arm_r=(-32, 16, 0, 22), arm_l=(32, 15, 8, 48),
                leg_r=(32, 2, 4, -8), leg_l=(-24, 2, 16, 18))
    passing = Pose(hips=(2, 0, 3), back=(3, 0, -4), leg_r=(2, 0, 4), leg_l=(24, 2, 66, 12)).but(arms=(0, 17, 0, 30))
    return Clip([(0, step), (0.14, passing), (0.28, step.mirrored()), (0.42, passing.mirrored())], loop=0.56)


def _set_off():
    coil = CROUCH.but(leg_r=(35, 3, 70), arm_l=(-50, 22, 0, 70), arm_r=(40, 16, 10, 90))
    return Clip([(0, STAND), (0.16, coil), (0.28, PUSH_OFF.but(hips=(24, 4, 0))), (0.4, FLIGHT.but(hips=(16, 10, 0)))])


def _side_step():
    """To the left: the body leans into the new lane and rights itself. The back does most of it, as tilted
    hips would leave the thigh's contact box trailing in the old lane."""
    leans = (10, 22, 22, 14, 5, 0)
    return Clip([(time, pose.but(hips=(9, -lean * 0.3, lean * 0.3), back=(8, -lean * 0.6, lean),
                                 head=(-13, 0, -lean * 0.6), arm_r=(-10, 22 + 2 * lean, 0, 50)))
                 for (time, pose), lean in zip(strides(0, 0.4), leans)])


# The game follows the feet through the first 0.46 of the jump clip and the head through the first
# 0.53 of the slide clip, so each does its work within that share and then runs on: the lengths are
# chosen so that the heights it tracks stay up, or down, about as long as the body does. The right
# thigh carries a contact box, which is why it stays level over a hurdle and under a bar.
# The first lessons hint at a hurdle or a board 1.1 s before he reaches it, so the body stays up, or
# down, for most of a second: a swipe made on seeing the hint clears it, and so does a late one.
JUMP_SECONDS, SLIDE_SECONDS = 2.7, 2.4
JUMP_LANDS, SLIDE_ENDS = 1.25, 1.26


def _jump():
    rise = Pose(lift=0.16, hips=(0, -6, 0), back=(-4, 10, 0), head=(-10, 0, 0), arm_r=(-20, 60, 0, 40),
                arm_l=(110, 40, 0, 40), leg_r=(88, 4, 100, 20), leg_l=(-22, 4, 24, 45))
    hurdle = Pose(lift=0.255, hips=(10, -10, 0), back=(12, 16, 0), head=(-20, -6, 0), arm_r=(-20, 108, -40, 24),
                  arm_l=(30, 112, -40, 28), leg_r=(92, 12, 24, -8), leg_l=(-48, 18, 88, 40))
    drop = Pose(lift=0.12, hips=(2, 0, 0), back=(6, 0, 0), head=(4, 0, 0), leg_r=(80, 6, 70, 0),
                leg_l=(24, 6, 34, 20)).but(arms=(10, 112, -40, 18))
    return Clip([(0, rise.but(lift=0.02, back=(14, 0, 0), leg_r=(75, 4, 100, 20), arm_l=(40, 25, 0, 60))),
                 (0.09, rise), (0.2, hurdle.but(lift=0.225, leg_r=(92, 10, 60, 5), leg_l=(-36, 12, 60, 45))),
                 (0.46, hurdle.but(lift=0.265)), (0.74, hurdle.but(lift=0.25, leg_l=(-30, 16, 94, 36))),
                 (0.98, hurdle.but(lift=0.215, leg_l=(-10, 14, 100, 30))), (1.11, drop),
                 (1.2, CROUCH.but(arms=(15, 45, 0, 50))), *strides(1.31, JUMP_SECONDS - 0.05),
                 (JUMP_SECONDS, FLIGHT)])


def _slide():
    """At a slant, or the camera behind would see nothing but a hat."""
    low = Pose(shift=(0, 0.12), hips=(-72, -34, 0), back=(8, 0, -6), head=(16, -10, 0), arm_r=(-18, 50, 0, 14),
               arm_l=(50, 72, -30, 40), leg_r=(16, 14, 4, 10), leg_l=(44, 12, 64, 25))
    return Clip([(0, low.but(shift=(0, 0.05), hips=(-45, -15, 0), leg_r=(25, 4, 20, 0))), (0.09, low),
                 (0.4, low.but(hips=(-76, -40, 0), arm_l=(40, 88, -30, 25))),
                 (0.75, low.but(hips=(-74, -36, 0), arm_r=(-24, 56, 0, 20))), (1.1, low),
                 (1.22, CROUCH.but(shift=(0, 0.05), hips=(-5, 0, 0), legs=(70, 8, 110), arms=(20, 40, 0, 50))),
                 *strides(1.34, SLIDE_SECONDS - 0.05), (SLIDE_SECONDS, FLIGHT)])


def _kick():
    """The ball is met anywhere in the second half, so this is a long flying volley."""
    wind_up = Pose(lift=0.012, hips=(12, 18, 0), back=(-8, -30, 0), head=(6, 10, 0), arm_r=(30, 40, 0, 50),
                   arm_l=(10, 88, 0, 20), leg_r=(-55, 12, 95, 40), leg_l=(38, 2, 22))
    strike = Pose(lift=0.02, hips=(-18, -14, 6), back=(14, 26, 0), head=(8, -10, 0), arm_r=(-48, 58, 0, 16),
                  arm_l=(50, 62, 20, 40), leg_r=(58, 8, 4, 35), leg_l=(-24, 2, 30, 30))
    follow = strike.but(lift=0.045, hips=(-28, -20, 10), leg_r=(76, 8, 2, 25), leg_l=(-20, 4, 70, 35))
    return Clip([*strides(0, 0.58), (0.72, wind_up), (0.88, strike), (1.08, follow),
                 (1.25, HALF_STRIDE[0][1]), (1.35, HALF_STRIDE[1][1])])


SCOOP = Pose(hips=(34, -12, -8), back=(24, -22, -8), head=(-30, 22, 0), arm_r=(72, 16, 0, 8), arm_l=(-58, 40, 0, 30),
             leg_r=(-4, 6, 72, 30), leg_l=(96, 6, 88))
HOLD_UP = FLIGHT.but(arm_r=(95, 48, -10, 55))


def _throw():
    arms = [((-40, 80, -80, 80), 30), ((-30, 100, -110, 85), 48), ((60, 105, -70, 50), 0), ((105, 25, 0, 8), -36),
            ((45, 8, 30, 20), -38), ((10, 18, 10, 60), -8)]
    return Clip([(time, pose.but(arm_r=arm, arm_l=(twist * 1.4, 30, 0, 50), back=(6 - twist * 0.4, twist, 0),
                                 head=(-12, -twist * 0.8, 0)))
                 for (time, pose), (arm, twist) in zip(strides(0, 0.4), arms)])


def _collar():
    """The catch, played over whatever the legs are doing."""
    wind_up = Pose(back=(-10, 34, 6), head=(-4, -28, 0), arm_r=(-20, 115, -90, 70), arm_l=(70, 22, 0, 25))
    slap = Pose(back=(30, -34, -4), head=(-30, 28, 0), arm_r=(122, 14, 0, 4), arm_l=(-45, 36, 0, 40))
    return Clip([(0, FLIGHT), (0.16, wind_up), (0.27, wind_up.but(back=(-14, 42, 8))), (0.38, slap),
                 (0.48, slap.but(arm_r=(85, 6, 20, 15)))], upper_body=True)


CLIPS = {
    "idle": _idle(),
    "set_off": _set_off(),
    "run": Clip(strides(0, STRIDE_SECONDS), loop=STRIDE_SECONDS),
    "flee": _flee(),
    "walk": _walk(),
    "step_left": _side_step(),
    "step_right": _side_step().mirrored(),
    "jump": _jump(),
    "slide": _slide(),
    "kick_right": _kick(),
    "kick_left": _kick().mirrored(),
    "pick": Clip([*strides(0, 0.3), (0.42, SCOOP), (0.56, SCOOP.but(arm_r=(92, 18, 0, 14))), (0.7, HOLD_UP),
                  (0.8, STRIDE[4][1])]),
    "throw": _throw(),
    "collar": _collar(),
}
