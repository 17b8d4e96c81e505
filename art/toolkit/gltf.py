"""Writes a tree of nodes as a binary glTF file. The same tree always gives the same bytes."""

import json
import struct
from dataclasses import dataclass, field

import numpy as np

from .files import plain, write_bytes
from .space import placement, quaternion

# glTF is right-handed: x changes sign on the way out.
MIRROR = np.array([-1.0, 1.0, 1.0])
MIRROR_ROTATION = np.array([1.0, -1.0, -1.0, 1.0])

COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "uint32": 5125, "float32": 5126}
ELEMENT_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
VERTEX_BUFFER, INDEX_BUFFER = 34962, 34963


@dataclass(eq=False)
class Node:
    """One scene object. Nodes given the very same Mesh objects share them in the file."""

    name: str
    slots: list = field(default_factory=list)  # (Mesh, material resource path) for each material slot
    position: tuple = (0, 0, 0)
    euler: tuple = (0, 0, 0)
    scale: tuple = (1, 1, 1)
    children: list = field(default_factory=list)
    extras: dict = field(default_factory=dict)  # object keys, as in docs/content.md

    def walk(self, parent=np.eye(4)):
        """Yields (node, matrix to the root's space) for this node and all below it."""
        matrix = parent @ placement(self.position, self.euler, self.scale)
        yield self, matrix
        for child in self.children:
            yield from child.walk(matrix)


class Document:
    def __init__(self, root):
        self.json = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}]}
        self.binary = bytearray()
        self.node_index = {}
        self._mesh_index = {}
        self._material_index = {}
        self._add_node(root)

    def append(self, section, entry):
        self.json.setdefault(section, []).append(entry)
        return len(self.json[section]) - 1

    def add_accessor(self, values, dtype="float32", target=None, bounded=False, normalized=False):
        values = np.ascontiguousarray(values, dtype=dtype).reshape(len(values), -1)
        view = {"buffer": 0, "byteOffset": len(self.binary), "byteLength": values.nbytes}
        if target:
            view["target"] = target
        self.binary += values.tobytes() + bytes(-values.nbytes % 4)
        accessor = {"bufferView": self.append("bufferViews", view), "componentType": COMPONENT_TYPES[dtype],
                    "count": len(values), "type": ELEMENT_TYPES[values.shape[1]]}
        if bounded:
            accessor.update(min=values.min(axis=0).tolist(), max=values.max(axis=0).tolist())
        if normalized:
            accessor["normalized"] = True
        return self.append("accessors", accessor)

    def to_bytes(self):
        buffers = {"buffers": [{"byteLength": len(self.binary)}]} if self.binary else {}
        text = json.dumps(self.json | buffers, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text
        if self.binary:
            chunks += struct.pack("<I4s", len(self.binary), b"BIN\0") + self.binary
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks

    def _add_node(self, node):
        entry = {"name": node.name}
        index = self.node_index[node] = self.append("nodes", entry)
        if np.any(node.position):
            entry["translation"] = plain(MIRROR * node.position)
        if np.any(node.euler):
            entry["rotation"] = (np.round(MIRROR_ROTATION * quaternion(node.euler), 7) + 0.0).tolist()
        if np.any(np.not_equal(node.scale, 1)):
            entry["scale"] = plain(np.ones(3) * node.scale)
        if node.slots:
            entry["mesh"] = self._add_mesh(node.slots)
        if node.extras:
            entry["extras"] = plain(node.extras)
        if node.children:
            entry["children"] = [self._add_node(child) for child in node.children]
        return index

    def _add_mesh(self, slots):
        key = tuple(map(tuple, slots))
        if key not in self._mesh_index:
            self._mesh_index[key] = self.append("meshes", {"primitives": [self._primitive(*slot) for slot in slots]})
        return self._mesh_index[key]

    def _primitive(self, mesh, material):
        mesh = mesh.welded()

        def attribute(values, dtype="float32", **options):
            return self.add_accessor(np.round(values, 5) + 0.0, dtype, VERTEX_BUFFER, **options)

        attributes = {"POSITION": attribute(mesh.positions * MIRROR, bounded=True),
                      "COLOR_0": attribute(np.round(np.clip(mesh.colors, 0, 1) * 255), "uint8", normalized=True)}
        if mesh.normals.any():
            attributes["NORMAL"] = attribute(mesh.normals * MIRROR)
        if mesh.uvs.any():
            attributes["TEXCOORD_0"] = attribute(mesh.uvs)
        if mesh.joints is not None:
            attributes["JOINTS_0"] = attribute(mesh.joints, "uint8")
            attributes["WEIGHTS_0"] = attribute(mesh.weights)
        if material not in self._material_index:
            self._material_index[material] = self.append("materials", {"name": material})
        index_type = "uint16" if len(mesh.positions) < 0xFFFF else "uint32"
        return {"attributes": attributes, "material": self._material_index[material],
                "indices": self.add_accessor(mesh.triangles[:, ::-1].ravel(), index_type, INDEX_BUFFER)}


def write_model(resource, root):
    write_bytes(resource + ".glb", Document(root).to_bytes())
