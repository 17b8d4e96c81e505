"""Collects a street's or a junction's meshes into pieces that the renderer can cull one by one."""

from collections import defaultdict
from dataclasses import replace

import numpy as np

from toolkit.gltf import Node
from toolkit.mesh import join

from . import occluders

SCENERY, WATER = "Town/scenery", "Town/water"
TRIMMINGS = "_trimmings"
NEARBY_ONLY = {"drawDistance": 6, "detail": 1}


def ground_material(district):
    return "Town/ground_" + district


class Model:
    """Its meshes are in world space."""

    def __init__(self, name):
        self.name = name
        self._parts = defaultdict(list)
        self._solids = []

    def add(self, piece, mesh, material=SCENERY):
        markers = occluders.is_marker(mesh)
        if markers.any():
            self._solids += occluders.solids_in(mesh.keeping(markers))
            mesh = mesh.keeping(~markers)
        is_trimming = mesh.colors[mesh.triangles[:, 0], 3] == 0
        mesh = replace(mesh, colors=np.maximum(mesh.colors, (0, 0, 0, 1)))
        for name, chosen in ((piece, ~is_trimming), (piece + TRIMMINGS, is_trimming)):
            if chosen.any():
                self._parts[name, material].append(mesh.keeping(chosen))

    def pieces(self):
        """(name, mesh, material) for each piece."""
        return [(name, join(meshes).welded(), material) for (name, material), meshes in self._parts.items()]

    def node(self, daylight):
        def finished(mesh, material):
            mesh = mesh if material == WATER else daylight.baked(mesh, is_ground=material != SCENERY)
            return replace(mesh, normals=np.zeros_like(mesh.normals))

        walls = occluders.walls(self._solids)
        return Node(
            self.name,
            extras={"occluders": walls} if walls else {},
            children=[
                Node(name, [(finished(mesh, material), material)], extras=_extras(name, mesh))
                for name, mesh, material in self.pieces()
            ],
        )


def _extras(name, mesh):
    extras = dict(NEARBY_ONLY) if name.endswith(TRIMMINGS) else {}
    parts = occluders.part_bounds(mesh)
    if parts:
        extras["parts"] = parts
    return extras
