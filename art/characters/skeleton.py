"""The skeleton that everybody shares, standing at the origin and facing +z."""

from dataclasses import dataclass

import numpy as np

from toolkit.gltf import Node
from toolkit.space import placement, vec

# The game sizes its contact boxes and hand anchors in bone units: at this scale the thigh box
# reaches from the hip to the road.
BONE_SCALE = 25


@dataclass(frozen=True)
class Bone:
    name: str
    parent: str
    at: tuple  # the joint, from between the feet
    hangs: bool = False  # points down, so that local +y runs along the limb

    @property
    def euler(self):
        return (180 if self.hangs else 0, 0, 0)

    @property
    def bind_matrix(self):
        return placement(self.at, self.euler, BONE_SCALE)


ARM_X, LEG_X = 0.060, 0.027
SHOULDER_Y, ELBOW_Y, WRIST_Y = 0.286, 0.232, 0.184
HIP_Y, KNEE_Y, ANKLE_Y = 0.172, 0.098, 0.026
HEAD_CENTER = vec(0, 0.394, 0.004)


def _limbs(side, sign):
    arm, leg = sign * ARM_X, sign * LEG_X
    return [Bone(f"shoulder.{side}", "chest", (sign * 0.02, SHOULDER_Y, 0)),
            Bone(f"upper_arm.{side}", f"shoulder.{side}", (arm, SHOULDER_Y, 0), True),
            Bone(f"forearm.{side}", f"upper_arm.{side}", (arm, ELBOW_Y, 0), True),
            Bone(f"hand.{side}", f"forearm.{side}", (arm, WRIST_Y, 0), True),
            Bone(f"hand.{side}_end", f"hand.{side}", (arm, WRIST_Y - 0.018, 0), True),
            Bone(f"thigh.{side}", "hip", (leg, HIP_Y, 0), True),
            Bone(f"shin.{side}", f"thigh.{side}", (leg, KNEE_Y, 0), True),
            Bone(f"foot.{side}", f"shin.{side}", (leg, ANKLE_Y, 0), True)]


# Parents come before their children.
BONES = {bone.name: bone for bone in [
    Bone("hip", None, (0, 0.18, 0)),
    Bone("spine", "hip", (0, 0.205, 0)),
    Bone("chest", "spine", (0, 0.255, 0)),
    Bone("neck", "chest", (0, 0.305, 0)),
    Bone("head", "neck", (0, 0.325, 0)),
    Bone("head_end", "head", (0, 0.487, 0)),
    *_limbs("R", 1), *_limbs("L", -1)]}
JOINT_INDEX = {name: index for index, name in enumerate(BONES)}


def build_body():
    """A fresh "Body" node with the bones at rest below it, and the bones' nodes by name."""
    body, nodes = Node("Body", scale=(BONE_SCALE,) * 3), {}
    for bone in BONES.values():
        parent = BONES.get(bone.parent)
        parent_matrix = parent.bind_matrix if parent else placement(scale=BONE_SCALE)
        position = (np.linalg.inv(parent_matrix) @ (*bone.at, 1))[:3]
        turns_over = bone.hangs and not parent.hangs
        nodes[bone.name] = Node(bone.name, position=position, euler=(180 if turns_over else 0, 0, 0))
        nodes.get(bone.parent, body).children.append(nodes[bone.name])
    return body, nodes
