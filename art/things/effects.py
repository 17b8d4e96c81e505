"""Glows, smoke, shards, the kicked ball's trail and the shadow under obstacles."""
import numpy as np
from toolkit import shapes
from toolkit.files import write_material, write_object, write_picture
from toolkit.gltf import Node

from . import colors
from .painting import Painting, blend, from_array, polar_grid, star_outline
from .templates import MATERIALS, SHADOW_MATERIAL, TEXTURES, write_template

UPWARDS = (-90, 0, 0)  # particles leave along their object's +z


def _see_through(name, picture=None, **keys):
    """Writes an unlit, blended material and gives its resource path."""
    if picture:
        write_picture(TEXTURES + name, picture)
        keys["texture"] = TEXTURES + name
    write_material(MATERIALS + name, blend="alpha", lit=False, doubleSided=True, **keys)
    return MATERIALS + name


def _with_opacity(pixels, opacity):
    return from_array(np.dstack([np.broadcast_to(pixels, (*opacity.shape, 3)), opacity]))


def _contact_shadow():
    inward = np.clip((1 - np.abs(np.linspace(-1, 1, 64))) / 0.5, 0, 1)
    fade = inward * inward * (3 - 2 * inward)
    _see_through(SHADOW_MATERIAL.removeprefix(MATERIALS), _with_opacity(colors.INK, np.outer(fade, fade) * 0.42))


def _warning_glow():
    radius, angle = polar_grid(128)
    rays = np.clip(0.5 + 2 * np.cos(angle * 8), 0, 1)
    opacity = np.clip((1 - radius) * 2.2, 0, 1) * np.maximum(rays, np.clip(2.2 - radius * 3.5, 0, 1)) * 0.9
    picture = _with_opacity(blend(colors.YELLOW, colors.RED, radius * 2.2 - 0.7), opacity)
    write_template("Glow_Spin", shapes.panel(0.48, 0.48), material=_see_through("warning_glow", picture))


def _smoke():
    radius, angle = polar_grid(128)
    edge = 0.82 + 0.14 * np.abs(np.sin(angle * 3.5))
    puff = _with_opacity(blend(colors.WHITE, colors.STEEL, radius * (0.5 + 0.5 * np.sin(angle))), (edge - radius) * 6)
    write_object(
        "Objects/WhiteSmoke",
        name="WhiteSmoke",
        particles={
            "material": _see_through("smoke", puff),
            "rate": 14,
            "burst": 14,
            "lifetime": 1.1,
            "speed": 0.45,
            "spread": 65,
            "radius": 0.1,
            "gravity": 0,
            "size": [0.14, 0.42],
            "colorFrom": [1, 1, 1, 0.95],
            "colorTo": [1, 1, 1, 0],
            "loop": False,
            "duration": 0.7,
            "playOnStart": False,
        },
    )


def _shards():
    shard = Painting(64, 64, (*colors.BOTTLE_GREEN, 0))
    shard.polygon([(8, 50), (26, 4), (58, 30), (40, 60)], colors.BOTTLE_GREEN)
    shard.polygon([(8, 50), (26, 4), (32, 36)], colors.tint(colors.BOTTLE_GREEN, 0.6))
    write_object(
        "Objects/Throw_BottleCrackAnim",
        name="Throw_BottleCrackAnim",
        particles={
            "material": _see_through("shard", shard.finish()),
            "rate": 0,
            "burst": 22,
            "lifetime": 0.6,
            "speed": 0.9,
            "spread": 180,
            "radius": 0.03,
            "gravity": 3,
            "size": [0.05, 0.03],
            "colorFrom": [1, 1, 1, 1],
            "colorTo": [1, 1, 1, 0.4],
            "loop": False,
            "duration": 0.1,
            "playOnStart": True,
        },
    )


def _destination():
    """A column of light, tall enough to be seen from the far end of a street."""
    light = colors.tint(colors.YELLOW, 0.25)
    column = shapes.lathe([(0.24, 0.01), (0.27, 1.5)], 16).graded((*light, 0.4), (*light, 0))
    rings = [
        shapes.lathe([(outer, 0.012), (inner, 0.012)], 20).painted((*light, 0.9))
        for outer, inner in ((0.34, 0.27), (0.17, 0.12))
    ]
    sparkle = Painting(64, 64)
    sparkle.polygon(32 + star_outline(31, 8, 4), colors.WHITE)
    sparkles = Node(
        "Sparkles",
        euler=UPWARDS,
        extras={
            "particles": {
                "material": _see_through("sparkle", sparkle.finish()),
                "rate": 10,
                "burst": 0,
                "lifetime": 1.5,
                "speed": 0.5,
                "spread": 5,
                "radius": 0.22,
                "gravity": 0,
                "size": [0.09, 0.03],
                "colorFrom": [1, 1, 0.8, 1],
                "colorTo": [1, 0.9, 0.3, 0],
                "loop": True,
                "duration": 1,
                "playOnStart": True,
            }
        },
    )
    write_template("BB_Destination", rings[0] + rings[1] + column, material=_see_through("beacon"), children=[sparkles])


def bake():
    _contact_shadow()
    _warning_glow()
    _smoke()
    _shards()
    _destination()
    _see_through("kick_FireTrail", color=[*colors.ORANGE, 0.85])
