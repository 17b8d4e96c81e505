"""Bakes sun, soft shadows and ambient occlusion into vertex colours, by marching rays through a
voxel copy of the town."""

from dataclasses import replace

import numpy as np

from toolkit.space import unit, vec

from .scenes import ENVIRONMENT

VOXEL = 0.08
TO_SUN = unit(ENVIRONMENT["toSun"])
FULL_SUN = vec(1.1, 1.06, 1.0)
SKY_COLOR = vec(0.68, 0.72, 0.87)  # what lights the ground in the shade
BOUNCE_COLOR = vec(0.88, 0.85, 0.89)  # and walls, which the sunlit street warms
OCCLUSION = 0.38  # the share of light lost in the deepest corner
SUN_STEPS, SKY_STEPS = np.arange(0.1, 4.4, VOXEL * 0.8), np.arange(0.06, 0.75, VOXEL * 0.8)


def _spiral(count):
    """Points spread evenly over the unit disc."""
    index = np.arange(count) + 0.5
    return np.sqrt(index / count)[:, None] * np.column_stack([np.cos(index * 2.39996), np.sin(index * 2.39996)])


def _surface_points(mesh):
    """Points close enough together to leave no voxel of the surface empty."""
    corners = mesh.positions[mesh.triangles]
    longest = np.linalg.norm(corners - np.roll(corners, 1, axis=1), axis=2).max(axis=1)
    divisions = np.ceil(longest / (VOXEL * 0.7)).astype(int)
    for count in np.unique(divisions):
        a, b = np.triu_indices(count + 1)
        weights = np.column_stack([a, b - a, count - b]) / count
        yield (weights @ corners[divisions == count]).reshape(-1, 3)


class Daylight:
    def __init__(self, meshes):
        corners = np.array([mesh.bounds() for mesh in meshes])
        self.origin = corners[:, 0].min(axis=0) - VOXEL
        self.shape = np.ceil((corners[:, 1].max(axis=0) - self.origin) / VOXEL).astype(int) + 2
        self.solid = np.zeros(self.shape[[0, 2, 1]], dtype=bool).transpose(0, 2, 1)
        for mesh in meshes:
            for points in _surface_points(mesh):
                self.solid[self._cells(points)] = True

    def _cells(self, points):
        cells = np.clip(((points - self.origin) / VOXEL).astype(np.int32), 0, self.shape - 1)
        return cells[..., 0], cells[..., 1], cells[..., 2]

    def _blocked(self, starts, directions, steps):
        return self.solid[self._cells(starts[:, None] + np.reshape(directions, (-1, 1, 3)) * steps[:, None])].any(
            axis=1
        )

    def baked(self, mesh, is_ground=False):
        places, vertex_place = np.unique(
            np.round(np.hstack([mesh.positions, mesh.normals]), 3), axis=0, return_inverse=True
        )
        colors = mesh.colors.copy()
        colors[:, :3] *= self._light(places[:, :3], unit(places[:, 3:]), 0.22 if is_ground else 0.1)[
            vertex_place.ravel()
        ]
        return replace(mesh, colors=colors)

    def _light(self, points, normals, softness):
        tangents = unit(np.cross(normals, (0.13, 0.31, 0.94)))
        bitangents = np.cross(normals, tangents)
        starts = points + normals * VOXEL * 1.6
        sun = 1 - np.mean(
            [
                self._blocked(starts + (x * tangents + y * bitangents) * softness, TO_SUN, SUN_STEPS)
                for x, y in _spiral(8)
            ],
            axis=0,
        )
        hidden = np.mean(
            [
                self._blocked(starts, x * tangents + y * bitangents + np.sqrt(1 - x * x - y * y) * normals, SKY_STEPS)
                for x, y in _spiral(16) * 0.93
            ],
            axis=0,
        )
        upward = np.clip(normals[:, 1:2], 0, 1)
        ambient = SKY_COLOR * upward + BOUNCE_COLOR * (1 - upward)
        ambient *= 1 + 0.12 * np.minimum(normals[:, 1:2], 0) + 0.05 * (normals @ (TO_SUN * (1, 0, 1)))[:, None]
        # Walls take more sun than their angle would give them, which keeps the colours bright.
        facing = np.clip(normals @ TO_SUN / TO_SUN[1], 0, 1) ** 0.6
        return (ambient + (FULL_SUN - ambient) * (facing * sun)[:, None]) * (1 - OCCLUSION * hidden[:, None])
