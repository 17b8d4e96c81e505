"""Turns a mesh, modelled at its size in the world, into a template."""
import numpy as np
from toolkit import shapes
from toolkit.gltf import Node, write_model

from . import atlas

TEXTURES = "Objects/Materials/Texture/"
MATERIALS = "Objects/Materials/"
SHADOW_MATERIAL = MATERIALS + "contact_shadow"


def write_template(name, mesh, scale=1, material=atlas.MATERIAL, box=None, children=(), **keys):
    """Writes "Objects/" + name.

    The game gives some templates absolute scales and collider sizes, which only come out right
    from a particular root `scale`; the mesh is shrunk to make up for it. `box` is the collider's
    two corners, at their size in the world.
    """
    if box is not None:
        low, high = np.divide(box, scale)
        keys["box"] = {"center": (low + high) / 2, "size": high - low}
    root = Node(
        name.split("/")[-1],
        [(mesh.scaled(1 / scale), material)],
        scale=(scale,) * 3,
        children=list(children),
        extras=keys,
    )
    write_model("Objects/" + name, root)


def contact_shadow(width, depth):
    """A child that darkens the road under something of this footprint."""
    patch = shapes.panel(width + 0.16, depth + 0.16).turned(x=90).moved(y=0.008)
    return Node("Shadow", [(patch, SHADOW_MATERIAL)], extras={"drawDistance": 10})


def front_and_back(mesh):
    """Streets are run both ways, so most props look the same from either end."""
    return mesh + mesh.turned(y=180)


def both_sides(mesh):
    return mesh + mesh.mirrored()


def standing(mesh):
    """The mesh moved to rest on y = 0."""
    return mesh.moved(y=-mesh.bounds()[0][1])


def disc(radius, sides=12):
    """Facing -z, showing the round middle of a picture."""
    return shapes.polygon(arc(0, 0, radius, radius, 0, 360, sides)[:-1])


def arc(x, y, radius_x, radius_y, start, end, steps):
    """Points of an ellipse from one angle to another, in degrees anticlockwise from +x."""
    return [
        (x + radius_x * np.cos(a), y + radius_y * np.sin(a)) for a in np.radians(np.linspace(start, end, steps + 1))
    ]


def tube(points, radius, sides=6):
    """A round bar along a smooth (x, y) line: closed if it ends where it starts, else with blunt tips."""
    points = np.array([(x, y, 0) for x, y in points], dtype=float)
    steps = np.diff(points, axis=0)
    steps /= np.linalg.norm(steps, axis=1, keepdims=True)
    closed = np.allclose(points[0], points[-1])
    before = np.vstack([steps[-1 if closed else 0], steps])
    after = np.vstack([steps, steps[0 if closed else -1]])
    mitres = (before + after) / (1 + (before * after).sum(axis=1, keepdims=True))
    angles = (
        np.linspace(0, 2 * np.pi, sides + 1)[:, None] + np.pi / 2
    )  # a ridge in front: flat fronts would flicker where bars cross
    rings = [
        point + radius * (np.cos(angles) * (mitre[1], -mitre[0], 0) + np.sin(angles) * (0, 0, 1))
        for point, mitre in zip(points, mitres)
    ]
    if not closed:
        rings = (
            _tip(rings[0], points[0], -steps[0] * radius)[::-1]
            + rings
            + _tip(rings[-1], points[-1], steps[-1] * radius)
        )
    return shapes.sheet(rings).smooth()


def _tip(ring, centre, outward):
    return [centre + (ring - centre) * width + outward * reach for width, reach in ((0.68, 0.72), (0, 0.95))]
