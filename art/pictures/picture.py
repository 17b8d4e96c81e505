"""A picture to bake, and the sizes pictures are drawn at.

The interface is laid out on 320 x 480 and stretched to a 9:16 screen, so a layout unit is taller
than it is wide. Pictures are drawn in square units, 320 to the screen's width.
"""
from dataclasses import dataclass

from .paint import shadowed
from .svg import place

# Pixels to a unit. The pictures are all in memory at once, so large smooth ones get fewer.
SHARP = 3.1
SCENIC = 2.25
BROAD = 1.9


def tall(layout_height):
    """A layout height in square units."""
    return layout_height * (1280 / 480) / (720 / 320)


SCREEN_HEIGHT = tall(480)


@dataclass(frozen=True)
class Picture:
    width: float
    height: float
    body: str
    density: float = SHARP
    smooth: bool = False  # keep every colour: a palette would band it

    def svg(self):
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{round(self.width * self.density)}" '
            f'height="{round(self.height * self.density)}" viewBox="0 0 {self.width} {self.height}" '
            f'preserveAspectRatio="none">{self.body}</svg>'
        )


def icon(drawing, width, height=None):
    """A 100-unit drawing with its shadow, undistorted in a rectangle of this size."""
    height = height or width
    side = min(width, height)
    return Picture(width, height, place(shadowed(drawing), width / 2, height / 2 - side * 0.012, side * 0.93))


def flexible_icon(drawing, width):
    """An icon shown both square and in a layout square: halfway between, it suits either."""
    return icon(drawing, width, (width + tall(width)) / 2)


def under(folder, pictures):
    return {f"{folder}/{name}": picture for name, picture in pictures.items()}
