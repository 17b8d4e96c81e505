"""Adds skins and clips to the toolkit's glTF writer."""

import numpy as np

from toolkit.files import write_bytes
from toolkit.gltf import MIRROR, MIRROR_ROTATION, Document, Node
from toolkit.space import quaternion, quaternion_product, vec

from .skeleton import BONE_SCALE, BONES, build_body

KEYS_A_SECOND = 40
LOWER_BODY = ("hip", "thigh", "shin", "foot")


def write_character(resource, mesh, material, extras):
    body, bones = build_body()
    skinned = Node("Mesh", slots=[(mesh, material)])
    document = Document(Node(resource.rpartition("/")[2], children=[body, skinned], extras=extras))
    mirror = np.diag([*MIRROR, 1])
    binds = [(mirror @ np.linalg.inv(bone.bind_matrix) @ mirror).T for bone in BONES.values()]
    skin = {"joints": [document.node_index[node] for node in bones.values()],
            "inverseBindMatrices": document.add_accessor(np.round(binds, 7) + 0.0)}
    document.json["nodes"][document.node_index[skinned]]["skin"] = document.append("skins", skin)
    write_bytes(resource + ".glb", document.to_bytes())


def write_clips(resource, clips):
    body, bones = build_body()
    document = Document(Node(resource.rpartition("/")[2], children=[body]))
    for name, clip in clips.items():
        times = np.linspace(0, clip.length, round(clip.length * KEYS_A_SECOND) + 1)
        clock = document.add_accessor(times, bounded=True)
        samplers, channels = [], []
        for bone, path, values in _tracks([clip.pose_at(time) for time in times]):
            if clip.upper_body and bone.startswith(LOWER_BODY):
                continue
            channels.append({"sampler": len(samplers),
                             "target": {"node": document.node_index[bones[bone]], "path": path}})
            samplers.append({"input": clock, "output": document.add_accessor(np.round(values, 6) + 0.0)})
        document.append("animations", {"name": name, "samplers": samplers, "channels": channels})
    write_bytes(resource + ".glb", document.to_bytes())


def _tracks(poses):
    """Yields (bone, property, one value for each pose) in glTF's space."""
    offsets = vec([(pose.shift[0], pose.lift, pose.shift[1]) for pose in poses])
    yield "hip", "translation", (offsets + BONES["hip"].at) / BONE_SCALE * MIRROR
    turns = [pose.turns() for pose in poses]
    for name in turns[0]:
        bone = BONES[name]
        from_parent = quaternion(-vec(BONES.get(bone.parent, bone).euler))
        rotations = [quaternion_product(from_parent, quaternion_product(turn[name], quaternion(bone.euler)))
                     for turn in turns]
        yield name, "rotation", vec(rotations) * MIRROR_ROTATION
