"""The toy town's colours, as display values (r, g, b, a) from 0 to 1."""

import numpy as np


def rgba(color):
    """Accepts "#rrggbb", three numbers or four."""
    if isinstance(color, str):
        color = [int(color[i:i + 2], 16) / 255 for i in (1, 3, 5)]
    return np.array([*color, 1.0][:4], dtype=float)


def mix(a, b, share):
    return rgba(a) * (1 - share) + rgba(b) * share


def shade(color, brightness):
    return np.clip(rgba(color) * (brightness, brightness, brightness, 1), 0, 1)


WHITE = rgba("#ffffff")
CREAM = rgba("#fff1d0")
SAND = rgba("#f0d39a")
STONE = rgba("#cfc6b8")
STEEL = rgba("#a5b2c2")
SLATE = rgba("#66738c")
CHARCOAL = rgba("#3a3f52")
INK = rgba("#20222f")

RED = rgba("#ee4035")
CORAL = rgba("#ff8266")
BRICK = rgba("#cf6244")
ORANGE = rgba("#ff9426")
GOLD = rgba("#ffbe1f")
YELLOW = rgba("#ffe04d")
LIME = rgba("#a5d94a")
GRASS = rgba("#72c247")
GREEN = rgba("#35a352")
PINE = rgba("#1f7f58")
MINT = rgba("#96e3c0")
TEAL = rgba("#1fb5ad")
SKY = rgba("#82cdf7")
BLUE = rgba("#2f83e4")
NAVY = rgba("#25407f")
LILAC = rgba("#c0a5ee")
PURPLE = rgba("#8652cc")
PINK = rgba("#ff9dbb")

WOOD = rgba("#cf9554")
BROWN = rgba("#8d5a36")
DARK_BROWN = rgba("#573623")

SKIN_LIGHT = rgba("#ffd2ad")
SKIN_TAN = rgba("#e5a670")
SKIN_DARK = rgba("#9c6340")
