"""Vectors, rotations and placements in the game's space."""

import numpy as np


def vec(*values):
    return np.array(values[0] if len(values) == 1 else values, dtype=float)


def unit(vectors):
    """One vector or an array of them, at length 1. Zero vectors stay zero."""
    vectors = np.asarray(vectors, dtype=float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def quaternion_product(a, b):
    """The rotation b followed by a. Quaternions are (x, y, z, w)."""
    axis = a[3] * b[:3] + b[3] * a[:3] + np.cross(a[:3], b[:3])
    return np.append(axis, a[3] * b[3] - a[:3] @ b[:3])


def quaternion(euler):
    """Euler angles, applied z, x, y. Positive y turns +z towards +x, positive x tips +z down."""
    x, y, z = (np.append(axis * np.sin(half), np.cos(half))
               for axis, half in zip(np.eye(3), np.radians(euler) / 2))
    return quaternion_product(y, quaternion_product(x, z))


def rotation_matrix(rotation):
    x, y, z, w = rotation
    return np.array([[1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)],
                     [2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)],
                     [2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)]])


def placement(position=(0, 0, 0), euler=(0, 0, 0), scale=1):
    """The 4x4 matrix that scales, then turns, then moves a column vector."""
    matrix = np.eye(4)
    matrix[:3, :3] = rotation_matrix(quaternion(euler)) * np.broadcast_to(scale, 3)
    matrix[:3, 3] = position
    return matrix


def euler_towards(direction):
    """The Euler angles that point +z along the direction, without roll."""
    x, y, z = unit(direction)
    return (float(-np.degrees(np.arcsin(y))), float(np.degrees(np.arctan2(x, z))), 0.0)
