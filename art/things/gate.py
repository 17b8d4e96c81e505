"""The gate whose shutter rolls down across the street when a mission ends."""
import numpy as np
from toolkit import shapes
from toolkit.files import write_bytes
from toolkit.gltf import Document, Node
from toolkit.mesh import join

from . import colors
from .atlas import MATERIAL, pictured, solid
from .templates import both_sides, disc, front_and_back

RESOURCE = "Objects/EndWall"
CENTRE = -0.4  # the game puts the origin in the right-hand lane
OPENING_WIDTH, OPENING_HEIGHT = 1.76, 0.95

# (seconds, share of the opening that is shut): it drops, bounces once and settles.
CLOSING = [(0, 0.1), (0.15, 0.16), (0.3, 0.32), (0.45, 0.6), (0.6, 1), (0.68, 0.94), (0.76, 1)]


def _frame():
    def block(size, bevel, color, y):
        return solid(shapes.box(size, bevel), color).moved(y=y)

    pillar = join(
        [
            block((0.2, 1.2, 0.22), 0.025, colors.CREAM, 0.6),
            block((0.25, 0.2, 0.27), 0.025, colors.NAVY, 0.09),
            block((0.25, 0.06, 0.27), 0.02, colors.NAVY, 1.22),
            solid(shapes.sphere(0.07, 8, 5).graded(colors.RED, colors.ORANGE)).moved(y=1.3),
        ]
    )
    stripes = both_sides(
        pictured(shapes.panel(OPENING_WIDTH / 2, 0.13), "red stripes", 0.85).moved(OPENING_WIDTH / 4, 1.05, -0.094)
    )
    return (
        both_sides(pillar.moved(OPENING_WIDTH / 2 + 0.1))
        + block((OPENING_WIDTH + 0.1, 0.2, 0.18), 0.03, colors.RED, 1.05)
        + front_and_back(stripes)
    )


def _shutter():
    """Hangs from its origin."""
    slats = pictured(shapes.panel(OPENING_WIDTH, OPENING_HEIGHT), "shutter").moved(0, -OPENING_HEIGHT / 2, -0.015)
    sign = pictured(disc(0.2, 16), "no entry").moved(0, -0.42, -0.02)
    edge = both_sides(
        pictured(shapes.panel(OPENING_WIDTH / 2, 0.11), "red stripes").moved(
            OPENING_WIDTH / 4, 0.055 - OPENING_HEIGHT, -0.02
        )
    )
    return front_and_back(slats + sign + edge)


def bake():
    seconds, shut = np.transpose(CLOSING)
    shutter = Node("Shutter", [(_shutter(), MATERIAL)], position=(CENTRE, OPENING_HEIGHT, 0), scale=(1, shut[0], 1))
    root = Node(
        "EndWall",
        [(_frame().moved(CENTRE), MATERIAL)],
        children=[shutter],
        extras={
            "box": {"center": [CENTRE, OPENING_HEIGHT / 2, 0.03], "size": [OPENING_WIDTH, OPENING_HEIGHT, 0.3]},
            "clipPlayer": {"clips": RESOURCE, "clip": "close", "playAutomatically": False, "loop": False},
        },
    )
    document = Document(root)
    sampler = {
        "input": document.add_accessor(seconds, bounded=True),
        "output": document.add_accessor([(1, share, 1) for share in shut]),
    }
    channel = {"sampler": 0, "target": {"node": document.node_index[shutter], "path": "scale"}}
    document.append("animations", {"name": "close", "samplers": [sampler], "channels": [channel]})
    write_bytes(RESOURCE + ".glb", document.to_bytes())
