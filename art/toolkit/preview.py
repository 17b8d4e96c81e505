"""Renders baked models to pictures, lit as the game lights them.

    surfaces = load_model("Objects/coin", placement(position=(0, 0.2, 0), euler=(0, 30, 0)))
    render(surfaces, Camera((0, 0.8, -1), (0, 0.7, 0), 70), (360, 640)).save("street.png")
    render(surfaces, frame(surfaces), (256, 256), background=None).save("icon.png")

Everything is in the game's space. From the art folder, a contact sheet is
`python3 -m toolkit.preview sheet.png Objects/coin Objects/Bag ...`.
"""
import json
import struct
import sys
from dataclasses import dataclass, field
from functools import lru_cache
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw

from .files import ASSETS
from .space import placement, rotation_matrix, unit

DAYLIGHT = {"toSun": [0.4, 0.8, -0.45], "sunLight": [0.45, 0.42, 0.35],
            "skyLight": [0.75, 0.78, 0.85], "groundLight": [0.6, 0.55, 0.5]}
SKY = (0.62, 0.8, 0.97)

_MIRROR_X = np.diag([-1.0, 1, 1, 1])
_COMPONENT_TYPES = {5120: "i1", 5121: "u1", 5122: "i2", 5123: "u2", 5125: "u4", 5126: "f4"}
_COMPONENT_COUNTS = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT4": 16}


@dataclass
class Surface:
    """One material slot of one mesh, in world space. Front faces wind clockwise."""
    name: str
    positions: np.ndarray
    normals: np.ndarray
    uvs: np.ndarray
    colors: np.ndarray
    triangles: np.ndarray
    material: dict = field(default_factory=dict)


@dataclass
class Camera:
    position: tuple
    target: tuple
    field_of_view: float = 60  # vertical, degrees
    near: float = 0.02
    far: float = 1000


class _Glb:
    def __init__(self, path):
        data = (path if str(path).endswith(".glb") else ASSETS / f"{path}.glb")
        data = Path(data).read_bytes()
        json_length, = struct.unpack_from("<I", data, 12)
        self.tree = json.loads(data[20:20 + json_length])
        self.binary = data[28 + json_length:]

    def read(self, index):
        accessor = self.tree["accessors"][index]
        view = self.tree["bufferViews"][accessor["bufferView"]]
        kind = np.dtype(_COMPONENT_TYPES[accessor["componentType"]])
        width = _COMPONENT_COUNTS[accessor["type"]]
        values = np.ndarray((accessor["count"], width), kind, self.binary,
                            view.get("byteOffset", 0) + accessor.get("byteOffset", 0),
                            (view.get("byteStride", width * kind.itemsize), kind.itemsize))
        return values / np.iinfo(kind).max if accessor.get("normalized") else values.astype(float)


def sample_clip(clips, name, seconds):
    """The pose that a clip of the model `clips` gives at a moment, for load_model."""
    glb = _Glb(clips)
    clip = next(clip for clip in glb.tree["animations"] if clip["name"] == name)
    pose = {}
    for channel in clip["channels"]:
        sampler, target = clip["samplers"][channel["sampler"]], channel["target"]
        times, values = glb.read(sampler["input"])[:, 0], glb.read(sampler["output"])
        keyed = pose.setdefault(glb.tree["nodes"][target["node"]]["name"], {})
        keyed[target["path"]] = [np.interp(seconds, times, column) for column in values.T]
    return pose


def _local_matrix(node):
    if "matrix" in node:
        return np.reshape(node["matrix"], (4, 4)).T
    matrix = np.eye(4)
    matrix[:3, :3] = rotation_matrix(unit(node.get("rotation", (0, 0, 0, 1)))) * node.get("scale", (1, 1, 1))
    matrix[:3, 3] = node.get("translation", (0, 0, 0))
    return matrix


def load_material(path):
    file = ASSETS / f"{path}.material.json"
    return json.loads(file.read_text()) if file.exists() else {}


def load_model(path, matrix=np.eye(4), pose=None):
    """The surfaces of a resource path (or a .glb file), placed by `matrix` and skinned."""
    glb = _Glb(path)
    nodes, world = glb.tree["nodes"], {}

    def place(index, parent):
        node = nodes[index]
        if node.get("extras", {}).get("active", True):
            world[index] = parent @ _local_matrix({**node, **(pose or {}).get(node.get("name"), {})})
            for child in node.get("children", []):
                place(child, world[index])

    for root in glb.tree["scenes"][0]["nodes"]:
        place(root, matrix @ _MIRROR_X)
    return [_surface(glb, index, primitive, world) for index in world if "mesh" in nodes[index]
            for primitive in glb.tree["meshes"][nodes[index]["mesh"]]["primitives"]]


def _surface(glb, index, primitive, world):
    node = glb.tree["nodes"][index]
    attributes = {name: glb.read(accessor) for name, accessor in primitive["attributes"].items()}
    count = len(attributes["POSITION"])
    if "skin" in node:
        skin = glb.tree["skins"][node["skin"]]
        binds = glb.read(skin["inverseBindMatrices"]).reshape(-1, 4, 4).transpose(0, 2, 1)
        joints = np.array([world[joint] for joint in skin["joints"]]) @ binds
        matrices = np.einsum("vj,vjab->vab", attributes["WEIGHTS_0"], joints[attributes["JOINTS_0"].astype(int)])
    else:
        matrices = np.broadcast_to(world[index], (count, 4, 4))
    positions = np.einsum("vab,vb->va", matrices[:, :3, :3], attributes["POSITION"]) + matrices[:, :3, 3]
    normals = attributes.get("NORMAL", np.tile((0, 1, 0), (count, 1)))
    normals = unit(np.einsum("vab,vb->va", matrices[:, :3, :3], normals))
    colors = np.ones((count, 4))
    if "COLOR_0" in attributes:
        colors[:, :attributes["COLOR_0"].shape[1]] = attributes["COLOR_0"]
    indices = glb.read(primitive["indices"]) if "indices" in primitive else np.arange(count)
    material = load_material(glb.tree["materials"][primitive["material"]]["name"]) if "material" in primitive else {}
    return Surface(node.get("name", ""), positions, normals, attributes.get("TEXCOORD_0", np.zeros((count, 2))),
                   colors, indices.astype(int).reshape(-1, 3)[:, ::-1], material)


def bounds(surfaces):
    points = np.concatenate([surface.positions for surface in surfaces])
    return points.min(axis=0), points.max(axis=0)


def _view_axes(forward):
    forward = unit(forward)
    right = unit(np.cross((0, 1, 0), forward))
    return np.array([right, np.cross(forward, right), forward])


def frame(surfaces, yaw=-25, pitch=20, field_of_view=25, margin=1.08):
    """A camera that fits the surfaces into a square picture. At yaw 0 it looks along +z."""
    axes = _view_axes(placement(euler=(pitch, yaw, 0))[:3, 2])
    points = np.concatenate([surface.positions for surface in surfaces]) @ axes.T
    centre = (points.min(axis=0) + points.max(axis=0)) / 2
    points -= centre
    distance = np.max(np.abs(points[:, :2]).max(axis=1) * margin / np.tan(np.radians(field_of_view / 2)) - points[:, 2])
    return Camera(centre @ axes - axes[2] * distance, centre @ axes, field_of_view, near=distance / 100)


@lru_cache(maxsize=None)
def _texture(path):
    return np.asarray(Image.open(ASSETS / f"{path}.png").convert("RGBA"), np.float32) / 255


def _shade(surface, environment):
    colors = surface.colors * surface.material.get("color", (1, 1, 1, 1))
    if surface.material.get("lit", True):
        skyward = surface.normals[:, 1:2] / 2 + 0.5
        sunward = np.maximum(0, surface.normals @ unit(environment["toSun"]))[:, None]
        colors[:, :3] *= ((1 - skyward) * environment["groundLight"] + skyward * environment["skyLight"]
                          + sunward * environment["sunLight"])
    return colors


def _clip_near(corners, near):
    """Cuts a triangle (rows of view position and attributes) into those that lie beyond `near`."""
    kept = []
    for a, b in zip(corners, np.roll(corners, -1, axis=0)):
        if a[2] >= near:
            kept.append(a)
        if (a[2] >= near) != (b[2] >= near):
            kept.append(a + (b - a) * (near - a[2]) / (b[2] - a[2]))
    return [np.array([kept[0], kept[i], kept[i + 1]]) for i in range(1, len(kept) - 1)]


class _Canvas:
    """A premultiplied picture with a depth buffer."""

    def __init__(self, size, camera, background, haze):
        self.width, self.height = size
        self.camera, self.haze = camera, haze
        self.focal = self.height / 2 / np.tan(np.radians(camera.field_of_view / 2))
        self.pixels = np.zeros((self.height, self.width, 4), np.float32)
        if background is not None:
            self.pixels[:] = (*background[:3], 1)
        self.depth = np.full((self.height, self.width), camera.far, np.float32)

    def draw(self, surface, environment):
        camera = self.camera
        view = (surface.positions - camera.position) @ _view_axes(np.subtract(camera.target, camera.position)).T
        triangles = np.hstack([view, surface.uvs, _shade(surface, environment)])[surface.triangles]
        x, y, z = (triangles[:, :, axis] for axis in range(3))
        visible = (z.max(axis=1) > camera.near) & (z.min(axis=1) < camera.far)
        for across, half in ((x, self.width / 2), (-x, self.width / 2), (y, self.height / 2), (-y, self.height / 2)):
            visible &= (across * self.focal < z * half).any(axis=1)
        if not surface.material.get("doubleSided"):
            visible &= np.linalg.det(triangles[:, :, :3]) < 0
        for corners in triangles[visible]:
            for piece in [corners] if corners[:, 2].min() >= camera.near else _clip_near(corners, camera.near):
                self._fill(piece, surface.material)

    def _fill(self, corners, material):
        xs = self.width / 2 + corners[:, 0] / corners[:, 2] * self.focal
        ys = self.height / 2 - corners[:, 1] / corners[:, 2] * self.focal
        left, right = max(0, round(xs.min())), min(self.width, round(xs.max()))
        top, bottom = max(0, round(ys.min())), min(self.height, round(ys.max()))
        area = (xs[1] - xs[0]) * (ys[2] - ys[0]) - (xs[2] - xs[0]) * (ys[1] - ys[0])
        if left >= right or top >= bottom or abs(area) < 1e-9:
            return
        px, py = np.arange(left, right) + 0.5, np.arange(top, bottom)[:, None] + 0.5
        weights = [((xs[a] - px) * (ys[b] - py) - (xs[b] - px) * (ys[a] - py)) / area
                   for a, b in ((1, 2), (2, 0), (0, 1))]
        rows, columns = np.nonzero((weights[0] >= -1e-9) & (weights[1] >= -1e-9) & (weights[2] >= -1e-9))
        weights = np.stack([weight[rows, columns] for weight in weights], axis=1) / corners[:, 2]
        values = weights @ corners / weights.sum(axis=1, keepdims=True)
        rows, columns = rows + top, columns + left
        nearer = values[:, 2] < self.depth[rows, columns]
        self._paint(rows[nearer], columns[nearer], values[nearer], material)

    def _paint(self, rows, columns, values, material):
        depth, color, blend = values[:, 2], values[:, 5:], material.get("blend", "opaque")
        if material.get("texture"):
            texture = _texture(material["texture"])
            height, width = texture.shape[:2]
            texels = np.floor(values[:, 3:5] * (width, height)).astype(int)
            color = color * texture[texels[:, 1] % height, texels[:, 0] % width]
        color = np.clip(color, 0, 1)
        alpha = color[:, 3:].copy()
        color[:, 3] = 1
        if self.haze and material.get("haze", True):
            start, horizon = self.haze
            share = np.clip((depth / self.camera.far - start) / (1 - start), 0, 1)[:, None]
            color[:, :3] += (horizon - color[:, :3]) * share
        if blend == "additive":
            self.pixels[rows, columns] = np.minimum(1, self.pixels[rows, columns] + color * alpha)
        elif blend == "alpha":
            self.pixels[rows, columns] = self.pixels[rows, columns] * (1 - alpha) + color * alpha
        else:
            solid = alpha[:, 0] >= (0.5 if blend == "cutout" else 0)
            self.pixels[rows[solid], columns[solid]] = color[solid]
            self.depth[rows[solid], columns[solid]] = depth[solid]


def render(surfaces, camera, size=(512, 512), background=SKY, environment=DAYLIGHT, supersample=2):
    """An RGBA picture; `background=None` leaves it transparent. `environment` is a scene's."""
    haze = (environment["hazeFrom"], np.array(environment["horizon"])) if "hazeFrom" in environment else None
    canvas = _Canvas([side * supersample for side in size], camera, background, haze)
    for surface in sorted(surfaces, key=lambda surface: surface.material.get("blend") in ("alpha", "additive")):
        canvas.draw(surface, environment)
    pixels = canvas.pixels.reshape(size[1], supersample, size[0], supersample, 4).mean(axis=(1, 3))
    pixels[..., :3] /= np.maximum(pixels[..., 3:], 1e-6)
    return Image.fromarray(np.round(np.clip(pixels, 0, 1) * 255).astype(np.uint8))


def contact_sheet(pictures, columns=6):
    """Lays out a dict of equally sized pictures under their captions."""
    width, height = next(iter(pictures.values())).size
    sheet = Image.new("RGBA", (width * columns, height * -(-len(pictures) // columns)), (70, 80, 100, 255))
    for index, (caption, picture) in enumerate(pictures.items()):
        x, y = index % columns * width, index // columns * height
        sheet.alpha_composite(picture, (x, y))
        ImageDraw.Draw(sheet).text((x + 3, y + 2), caption, fill="white", stroke_width=1, stroke_fill="black")
    return sheet


def main(output, *paths):
    pictures = {}
    for path in paths:
        surfaces = load_model(path)
        caption = f"{Path(path).name} {sum(len(surface.triangles) for surface in surfaces)}"
        pictures[caption] = render(surfaces, frame(surfaces), (256, 256), background=None)
    contact_sheet(pictures, min(7, len(pictures))).save(output)


if __name__ == "__main__":
    main(*sys.argv[1:])
