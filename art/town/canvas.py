"""Drawing in a picture's own units, with smooth edges."""

import numpy as np
from PIL import Image, ImageDraw

from toolkit.palette import rgba

OVERSAMPLE = 4


def _ink(color):
    return tuple(int(round(value * 255)) for value in rgba(color))


class Canvas:
    """`extent` is (left, top, width, height) in drawing units. With `repeats`, whatever crosses
    the top or the bottom edge comes back at the other."""

    def __init__(self, pixels, extent, background, repeats=False):
        self.pixels = pixels
        self.origin, self.scale = np.array(extent[:2]), np.array(pixels) * OVERSAMPLE / extent[2:]
        self.shifts = (-extent[3], 0, extent[3]) if repeats else (0,)
        self.image = Image.new("RGB", tuple(side * OVERSAMPLE for side in pixels), _ink(background)[:3])
        self.draw = ImageDraw.Draw(self.image, "RGBA")

    def _copies(self, points):
        return [
            ((np.reshape(points, (-1, 2)) + (0, shift) - self.origin) * self.scale).round().ravel().tolist()
            for shift in self.shifts
        ]

    def rect(self, left, top, right, bottom, color, radius=0):
        for box in self._copies((min(left, right), top, max(left, right), bottom)):
            self.draw.rounded_rectangle(box, int(radius * self.scale.min()), _ink(color))

    def oval(self, x, y, radius, color, height=None):
        height = height or radius
        for box in self._copies((x - radius, y - height, x + radius, y + height)):
            self.draw.ellipse(box, _ink(color))

    def polygon(self, points, color):
        for outline in self._copies(points):
            self.draw.polygon(outline, _ink(color))

    def line(self, points, width, color):
        for path in self._copies(points):
            self.draw.line(path, _ink(color), round(width * self.scale.mean()), joint="curve")

    def star(self, x, y, radius, color):
        angles = np.arange(10) * np.pi / 5
        reach = radius * np.tile((1, 0.48), 5)
        self.polygon(np.column_stack([x + reach * np.sin(angles), y - reach * np.cos(angles)]), color)

    def finished(self):
        return self.image.resize(self.pixels, Image.BOX)
