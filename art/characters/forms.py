"""Rounded forms at two levels of detail, and the binding of meshes to bones."""

from dataclasses import dataclass, replace

import numpy as np

from toolkit import shapes
from toolkit.space import vec

from .look import MODEL_UNIT
from .skeleton import HEAD_CENTER, JOINT_INDEX

HEAD_RADII = vec(80, 77, 76)
HEAD_SQUARENESS = 2.3  # 2 would be an egg


@dataclass(frozen=True)
class Sculptor:
    """Makes forms coarse for the run, or fine for menus and portraits."""

    fine: bool

    def count(self, coarse):
        return coarse * 2 if self.fine else coarse

    def bearings(self, sides):
        """Degrees round the body from the front, rising towards the right of someone facing it."""
        return np.linspace(-180, 180, self.count(sides) + 1)

    def ball(self, radii, at=(0, 0, 0), sides=6, euler=(0, 0, 0)):
        return shapes.sphere(1, self.count(sides), self.count(sides // 2) + 1).placed(at, euler, radii)

    def rounded(self, rows):
        """A fine form has its profile's corners cut."""
        rows = vec(rows)
        if not self.fine:
            return rows
        cuts = np.stack([rows[:-1] * 0.8 + rows[1:] * 0.2, rows[:-1] * 0.2 + rows[1:] * 0.8], axis=1)
        return np.vstack([rows[:1], cuts.reshape(-1, rows.shape[1])[1:-1], rows[-1:]])

    def spun(self, profile, sides, crease=180):
        """(radius, y) points, bottom to top."""
        return self.tube([(y, radius, radius, 0) for radius, y in profile], sides, crease)

    def tube(self, rings, sides, crease=180):
        """Rings of (y, half width, half depth, z), bottom to top."""
        return shapes.sheet(self.tube_points(rings, sides)).smooth(crease)

    def tube_points(self, rings, sides):
        angles = np.radians(self.bearings(sides))
        return vec([[(-width * np.sin(a), y, z + depth * np.cos(a)) for a in angles]
                    for y, width, depth, z in self.rounded(rings)])


def on_head(bearing, y, lift=0, jaw=0):
    """The point of the head at a bearing and a height above its centre, lifted off the skin."""
    share = np.clip(y / HEAD_RADII[1], -1, 1)
    girth = (1 - abs(share) ** HEAD_SQUARENESS) ** (1 / HEAD_SQUARENESS)
    cheeks = (3 + jaw) * np.exp(-((y + 40) / 28) ** 2)
    angle = np.radians(bearing)
    point = vec(-np.sin(angle) * girth * (HEAD_RADII[0] + cheeks), y,
                np.cos(angle) * girth * (HEAD_RADII[2] + cheeks * max(np.cos(angle), 0)))
    return point * (1 + lift / np.linalg.norm(point))


def pair(mesh):
    return mesh + mesh.mirrored()


def bound(mesh, bone, *joints):
    """Binds to a bone and to those above it, each given as (height of the joint, softness, bone)."""
    heights = mesh.positions[:, 1]
    passed = [np.clip((heights - at) / (2 * softness) + 0.5, 0, 1) for at, softness, _ in joints]
    passed = [np.ones(len(heights)), *passed, np.zeros(len(heights))]
    weights, indices = np.zeros((len(heights), 4)), np.zeros((len(heights), 4), int)
    for slot, name in enumerate([bone, *(name for _, _, name in joints)]):
        weights[:, slot] = passed[slot] - passed[slot + 1]
        indices[:, slot] = JOINT_INDEX[name]
    return replace(mesh, joints=np.where(weights > 0, indices, 0), weights=weights)


def bound_to_head(mesh):
    """For meshes modelled round the head's centre."""
    return bound(mesh.moved(*HEAD_CENTER / MODEL_UNIT), "head")


def bound_to_trunk(mesh):
    return bound(mesh, "hip", (205, 18, "spine"), (250, 20, "chest"))
