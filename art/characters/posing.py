"""Poses in an animator's terms, and clips as curves through them. Angles are degrees."""

from dataclasses import dataclass, fields, replace
from functools import reduce

import numpy as np

from toolkit.space import placement, quaternion, quaternion_product, rotation_matrix, vec

from .skeleton import ARM_X, BONES, HEAD_CENTER, KNEE_Y, LEG_X, WRIST_Y

NO_TURN = quaternion((0, 0, 0))

# Balls that stand in for the body when it is rested on the road: bone, centre, radius.
GROUND_PROBES = [("hip", (0, 0.18, 0), 0.036), ("chest", (0, 0.26, 0), 0.042), ("head", HEAD_CENTER, 0.076)] + [
    probe for side, sign in (("R", 1), ("L", -1)) for probe in (
        (f"foot.{side}", (sign * LEG_X, 0.012, -0.008), 0.012),
        (f"foot.{side}", (sign * LEG_X, 0.012, 0.036), 0.012),
        (f"shin.{side}", (sign * LEG_X, KNEE_Y, 0), 0.019),
        (f"hand.{side}", (sign * ARM_X, WRIST_Y - 0.015, 0), 0.014))]


@dataclass(frozen=True)
class Pose:
    lift: float = None  # of the hips, from standing height; None rests the body on the road
    shift: tuple = (0, 0)  # of the hips: right, forward
    hips: tuple = (0, 0, 0)  # lean forward, turn right, tilt left
    back: tuple = (0, 0, 0)
    head: tuple = (0, 0, 0)
    arm_r: tuple = (0, 14, 0, 12)  # swing forward, lift outward, twist inward, bend the elbow
    arm_l: tuple = (0, 14, 0, 12)
    leg_r: tuple = (0, 3, 0)  # swing forward, spread, bend the knee, point the toes (or keep the sole level)
    leg_l: tuple = (0, 3, 0)

    def but(self, arms=None, legs=None, **changes):
        both = ({"arm_r": arms, "arm_l": arms} if arms else {}) | ({"leg_r": legs, "leg_l": legs} if legs else {})
        return replace(self, **both | changes)

    def mirrored(self):
        turns = {name: vec(getattr(self, name)) * (1, -1, -1) for name in ("hips", "back", "head")}
        return replace(self, shift=vec(self.shift) * (-1, 1), arm_r=self.arm_l, arm_l=self.arm_r,
                       leg_r=self.leg_l, leg_l=self.leg_r, **turns)

    def turns(self):
        """Each moving bone's rotation on its parent, about the standing body's axes."""
        turns = {"hip": quaternion(self.hips), "spine": quaternion(vec(self.back) / 2),
                 "chest": quaternion(vec(self.back) / 2), "neck": quaternion(vec(self.head) * 0.3),
                 "head": quaternion(vec(self.head) * 0.7)}
        for side, sign, arm, leg in (("R", 1, self.arm_r, self.leg_r), ("L", -1, self.arm_l, self.leg_l)):
            swing, out, twist, elbow = arm
            turns[f"upper_arm.{side}"] = _chain((-swing, 0, sign * out), (0, -sign * twist, 0))
            turns[f"forearm.{side}"] = quaternion((-elbow, 0, 0))
            swing, spread, knee, toes = self._with_toes(leg)
            turns[f"thigh.{side}"] = quaternion((-swing, 0, sign * spread))
            turns[f"shin.{side}"] = quaternion((knee, 0, 0))
            turns[f"foot.{side}"] = quaternion((toes, sign * 6, 0))
        return turns

    def movements(self):
        """For each bone, the matrix that carries what is bound to it from rest into this pose."""
        turns = self.turns()
        moved = {None: placement((self.shift[0], self.lift or 0, self.shift[1]))}
        for bone in BONES.values():
            pivot = np.eye(4)
            pivot[:3, :3] = rotation_matrix(turns.get(bone.name, NO_TURN))
            pivot[:3, 3] = bone.at - pivot[:3, :3] @ bone.at
            moved[bone.name] = moved[bone.parent] @ pivot
        return moved

    def resting_lift(self):
        moved = replace(self, lift=0).movements()
        return -min((moved[bone] @ (*center, 1))[1] - radius for bone, center, radius in GROUND_PROBES)

    def to_numbers(self):
        whole = replace(self, lift=self.resting_lift() if self.lift is None else self.lift,
                        leg_r=self._with_toes(self.leg_r), leg_l=self._with_toes(self.leg_l))
        return np.hstack([getattr(whole, field.name) for field in fields(whole)])

    @staticmethod
    def from_numbers(numbers):
        return Pose(numbers[0], *np.split(numbers[1:], np.cumsum([2, 3, 3, 3, 4, 4, 4])))

    def _with_toes(self, leg):
        return leg if len(leg) == 4 else (*leg, np.clip(leg[0] - leg[2] - self.hips[0], -45, 45))


def _chain(*eulers):
    return reduce(quaternion_product, map(quaternion, eulers))


class Clip:
    """Key poses as (seconds, pose). A looping clip is given its length and closes by itself."""

    def __init__(self, keys, loop=None, upper_body=False):
        self.loops, self.upper_body = loop is not None, upper_body
        self.keys = keys
        closed = [*keys, (loop, keys[0][1])] if self.loops else keys
        self.times = vec([time for time, _ in closed])
        self.values = np.array([pose.to_numbers() for _, pose in closed])
        self.length = self.times[-1]
        self.slopes = self._slopes()

    def mirrored(self):
        return Clip([(time, pose.mirrored()) for time, pose in self.keys], self.length if self.loops else None)

    def pose_at(self, seconds):
        """Never lets the body sink into the road between two keys."""
        key = min(np.searchsorted(self.times, seconds, "right"), len(self.times) - 1) - 1
        span = self.times[key + 1] - self.times[key]
        t = (seconds - self.times[key]) / span
        ease = t * t * (3 - 2 * t)
        pose = Pose.from_numbers(self.values[key] * (1 - ease) + self.values[key + 1] * ease
                                 + span * t * (1 - t) * (self.slopes[key] * (1 - t) - self.slopes[key + 1] * t))
        return replace(pose, lift=max(pose.lift, pose.resting_lift()))

    def _slopes(self):
        """Flat at every extreme, so that a curve never overshoots its keys."""
        steps = np.diff(self.values, axis=0) / np.diff(self.times)[:, None]
        before = np.vstack([steps[-1 if self.loops else 0], steps])
        after = np.vstack([steps, steps[0] if self.loops else 0 * steps[0]])
        agree = before * after > 0
        return np.where(agree, 2 * before * after / np.where(agree, before + after, 1), 0)
