"""The lucky wheel with its stand, backdrop and camera.

The camera looks along -z, from where a rising z angle turns the wheel clockwise. So the prize for
angle a is painted a degrees anticlockwise of the pointer, which is at the top.
"""
import numpy as np
from toolkit import shapes
from toolkit.files import write_material, write_picture
from toolkit.gltf import Node, write_model
from toolkit.mesh import join

from . import colors
from .icons import outlined
from .painting import Painting, blend, from_array, polar_grid, star_outline
from .templates import MATERIALS, TEXTURES, arc, disc

POSITION = (0, -500, 0)  # out of every other camera's sight
CAMERA_DISTANCE = 3.75  # the frame just fits the narrowest screens
FACE_RADIUS = 0.92

# upper angle, icon, amount, colour: the same prizes as the game's own table
SEGMENTS = [
    (60, "heart", 1, colors.TEAL),
    (90, "coin", 1000, colors.PURPLE),
    (105, "key", 1, colors.RED),
    (150, "coin", 500, colors.BLUE),
    (180, "heart", 3, colors.YELLOW),
    (255, "coin", 250, colors.GREEN),
    (270, "heart", 5, colors.CREAM),
    (300, "coin", 2000, colors.PINK),
    (345, "heart", 2, colors.ORANGE),
    (360, "coin", 5000, colors.NAVY),
]


def _face(icons):
    def at(angle, radius):
        return 512 - radius * np.sin(np.radians(angle)), 512 - radius * np.cos(np.radians(angle))

    face = Painting(1024, 1024, colors.WHITE)
    lowers = [0] + [upper for upper, *_ in SEGMENTS[:-1]]
    for lower, (upper, _, _, color) in zip(lowers, SEGMENTS):
        for radius, paint in ((540, colors.shade(color, 0.82)), (478, color)):
            face.polygon([(512, 512)] + [at(angle, radius) for angle in np.linspace(lower, upper, 24)], paint)
    for lower in lowers:
        face.line([(512, 512), at(lower, 540)], 7, colors.WHITE)
    for lower, (upper, icon, amount, _) in zip(lowers, SEGMENTS):
        middle, narrow = (lower + upper) / 2, upper - lower < 30
        face.stamp(outlined(icons[icon]), *at(middle, 432 if narrow else 400), 108 if narrow else 165, middle)
        label = Painting(300, 140)
        label.text(150, 70, str(amount), 110, colors.WHITE, 9)
        along_spoke = amount >= 500
        face.stamp(
            label.finish(),
            *at(middle, 305 if narrow else 235 if along_spoke else 255),
            (175 if narrow else 205) if along_spoke else 230 if narrow else 300,
            middle + 90 * along_spoke
        )
    return face.finish()


def _backdrop():
    radius, angle = polar_grid(512)
    rays = np.clip(0.5 + np.cos(angle * 14) * radius * 14, 0, 1)[..., None]
    return from_array(
        blend(colors.tint(colors.BLUE, 0.45), colors.shade(colors.PURPLE, 0.55), radius * 1.35) * (0.9 + 0.1 * rays)
    )


def _studio_lit(mesh):
    return mesh.shaded(0.68 + 0.45 * np.clip(mesh.normals @ (-0.35, 0.55, -0.76), -0.2, 1))


def _stand():
    """Everything that stays still, facing -z."""

    def ring(radius, thickness, color, z=0):
        return shapes.torus(radius, thickness, 48, 8).turned(x=90).painted(color).moved(z=z)

    bulbs = join(
        shapes.sphere(0.034, 10, 6).painted(colors.tint(colors.YELLOW, 0.9 if i % 2 else 0.2)).moved(x, y, -0.075)
        for i, (x, y) in enumerate(arc(0, 0, 0.98, 0.98, 0, 360, 24)[:-1])
    )
    pointer = shapes.extrude(
        [(0, -0.2), *arc(0, 0.04, 0.105, 0.105, -25, 205, 12)], 0.08, bevel=0.025, crease=60
    ).painted(colors.YELLOW)
    pointer += shapes.sphere(0.05).painted(colors.RED).moved(0, 0.04, -0.03)
    hub = shapes.sphere(0.14, 24, 10).scaled(1, 1, 0.4).painted(colors.RED) + ring(0.14, 0.025, colors.GOLD)
    hub += shapes.extrude(star_outline(0.1, 0.05), 0.04, bevel=0.01).painted(colors.YELLOW).moved(z=-0.06)
    post = shapes.extrude([(-0.2, -0.8), (0.2, -0.8), (0.42, -1.33), (-0.42, -1.33)], 0.14, bevel=0.03).painted(
        colors.RED
    )
    foot = shapes.box((1.25, 0.14, 0.36), 0.05).painted(colors.GOLD).moved(y=-1.36)
    return _studio_lit(
        join(
            [
                ring(0.98, 0.075, colors.RED),
                ring(0.915, 0.02, colors.GOLD, -0.04),
                ring(1.05, 0.02, colors.GOLD, -0.02),
                bulbs,
                pointer.moved(0, 0.98, -0.14),
                hub.moved(z=-0.02),
                (post + foot).moved(z=0.22),
            ]
        )
    )


def _material(name, picture=None):
    keys = {"texture": TEXTURES + name} if picture else {}
    if picture:
        write_picture(TEXTURES + name, picture.convert("RGB"))
    write_material(MATERIALS + name, lit=False, haze=False, **keys)
    return MATERIALS + name


def bake(icons):
    def part(name, mesh, material, **keys):
        return Node(name, [(mesh.turned(y=180), material)], extras=keys)

    camera = Node(
        "Luckywheel_Cam",
        position=(0, 0, CAMERA_DISTANCE),
        euler=(0, 180, 0),
        extras={
            "camera": {
                "fieldOfView": 60,
                "near": 1,
                "far": 8,
                "depth": -1,
                "clear": "color",
                "background": [*colors.shade(colors.PURPLE, 0.52), 1],
            }
        },
    )
    write_model(
        "Objects/Luckywheel",
        Node(
            "Luckywheel",
            position=POSITION,
            children=[
                part(
                    "Wheel", disc(FACE_RADIUS, 48), _material("wheel_face", _face(icons)), behaviours=["ZUQ_LuckyWheel"]
                ),
                part("WheelStand", _stand(), _material("wheel_stand")),
                part("WheelBackdrop", shapes.panel(7, 7).moved(z=1), _material("wheel_backdrop", _backdrop())),
                camera,
            ],
        ),
    )
