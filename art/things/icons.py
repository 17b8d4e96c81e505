"""Pictures of the props on a clear background, for the level buttons, the wheel and the menus."""
from pathlib import Path

import numpy as np
from PIL import Image, ImageFilter
from toolkit import preview, shapes

from . import atlas, coins, colors, letters, missiles, powers, valuables
from .templates import TEXTURES, arc, tube

RENDERS = Path(__file__).resolve().parents[1] / "pictures" / "renders"


def heart():
    right = arc(0.05, 0.04, 0.056, 0.056, 150, -35, 7)
    outline = [(0, 0.062), *right[1:], (0, -0.105), *[(-x, y) for x, y in reversed(right[1:])]]
    return atlas.solid(
        shapes.extrude(outline, 0.06, bevel=0.016, crease=60).graded(
            colors.shade(colors.RED, 0.9), colors.tint(colors.RED, 0.2)
        )
    )


def key():
    bars = tube(arc(0, 0.075, 0.048, 0.048, 0, 360, 20), 0.021, 10) + tube([(0, 0.025), (0, -0.13)], 0.019, 10)
    for y in (-0.075, -0.12):
        bars += tube([(0, y), (0.045, y)], 0.016, 10)
    return valuables.gilded(bars.turned(z=40))


def picture(mesh, texture=None, yaw=-18, pitch=14):
    """256 pixels square. A mesh with a texture of its own is drawn unlit, as coins are."""
    material = {"texture": TEXTURES + texture, "lit": False} if texture else preview.load_material(atlas.MATERIAL)
    surfaces = [preview.Surface("", mesh.positions, mesh.normals, mesh.uvs, mesh.colors, mesh.triangles, material)]
    return preview.render(
        surfaces, preview.frame(surfaces, yaw, pitch, margin=1.12), (256, 256), background=None, supersample=3
    )


def outlined(icon, color=colors.INK):
    """The icon with a border, like a sticker."""
    spread = np.asarray(icon.getchannel("A").filter(ImageFilter.GaussianBlur(4)), float)
    border = Image.new("RGBA", icon.size, tuple(round(channel * 255) for channel in color))
    border.putalpha(Image.fromarray(np.clip((spread - 8) * 12, 0, 255).astype(np.uint8)))
    return Image.alpha_composite(border, icon)


def render_all():
    meshes = {
        "diamond": valuables.diamond(),
        "pendant": valuables.pendant(),
        "ring": valuables.ring(),
        "hat": valuables.hat(),
        "cooler": valuables.sunglasses(),
        "carcanet": valuables.carcanet(),
        "torc": valuables.torc(),
        "necklace": valuables.pearl_necklace(),
        "bag": valuables.handbag().turned(y=90),
        "suitcase": valuables.suitcase().turned(y=90),
        "magnet": powers.magnet().turned(z=-25),
        "med_plus": powers.health_cross(),
        "med_kit": powers.first_aid_kit(),
        "bomb": powers.bomb(),
        "trap": powers.trap().turned(x=-20),
        "invisible": powers.ghost(),
        "speed_up": powers.speed_up(),
        "speed_down": powers.speed_down(),
        "ball": missiles.ball("football"),
        "bottle": missiles.bottle().turned(z=-25),
        "key": key(),
        "heart": heart(),
        "word": letters.letter("A").placed((-0.085, 0.03, 0), (0, 0, 10))
        + letters.letter("B").placed((0.095, 0, 0), (0, 0, -10)),
    }
    faces = {"coin": "Coin", "coin_2x": "Coin2X_Multiplier", "coin_3x": "Coin3X_Multiplier"}
    return {name: picture(mesh) for name, mesh in meshes.items()} | {
        name: picture(coins.coin(), texture) for name, texture in faces.items()
    }


def bake():
    """Saves the renders where the pictures stage finds them, and gives them by name."""
    RENDERS.mkdir(parents=True, exist_ok=True)
    icons = render_all()
    for name, icon in icons.items():
        icon.save(RENDERS / f"{name}.png", optimize=True)
    return icons
