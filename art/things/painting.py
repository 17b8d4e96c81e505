"""Flat shapes and lettering for textures, drawn large and scaled down to smooth their edges."""
import numpy as np
from PIL import Image, ImageDraw, ImageFont

from .colors import INK, WHITE

TYPEFACE = "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf"
OVERSAMPLING = 3


def _bytes(color):
    return tuple(round(channel * 255) for channel in color)


def star_outline(outer, inner, points=5):
    """The corners of a star about the origin, the first at +y, going clockwise."""
    angles = np.arange(points * 2) * np.pi / points
    radii = np.resize([outer, inner], points * 2)
    return np.stack([np.sin(angles) * radii, np.cos(angles) * radii], axis=1)


def from_array(pixels):
    return Image.fromarray(np.round(np.clip(pixels, 0, 1) * 255).astype(np.uint8)).convert("RGBA")


def polar_grid(size):
    """Each pixel's distance from the centre (1 at the edge) and its angle in radians."""
    y, x = (np.mgrid[:size, :size] + 0.5) / size * 2 - 1
    return np.hypot(x, y), np.arctan2(y, x)


def blend(first, second, share):
    """Pixels that go from one colour to another as the array `share` goes from 0 to 1."""
    share = np.clip(share, 0, 1)[..., None]
    return np.array(first) * (1 - share) + np.array(second) * share


class Painting:
    """A picture being drawn. Coordinates are pixels of the finished picture, y downwards."""

    def __init__(self, width, height, background=(1, 1, 1, 0)):
        self.size = (width, height)
        self._image = Image.new("RGBA", (width * OVERSAMPLING, height * OVERSAMPLING), _bytes(background))
        self._draw = ImageDraw.Draw(self._image)

    @staticmethod
    def _scaled(values):
        return (np.ravel(values) * OVERSAMPLING).tolist()

    def rectangle(self, left, top, right, bottom, color, radius=0):
        self._draw.rounded_rectangle(self._scaled([left, top, right, bottom]), radius * OVERSAMPLING, _bytes(color))

    def disc(self, x, y, radius, color):
        self._draw.ellipse(self._scaled([x - radius, y - radius, x + radius, y + radius]), _bytes(color))

    def polygon(self, corners, color):
        self._draw.polygon(self._scaled(corners), _bytes(color))

    def line(self, points, width, color):
        self._draw.line(self._scaled(points), _bytes(color), round(width * OVERSAMPLING))
        for x, y in points:
            self.disc(x, y, width / 2, color)

    def star(self, x, y, radius, color):
        self.polygon((x, y) - star_outline(radius, radius * 0.5), color)

    def text(self, x, y, words, size, color=WHITE, outline=0, outline_color=INK):
        """Centres the ink of `words` on (x, y)."""
        font = ImageFont.truetype(TYPEFACE, round(size * OVERSAMPLING))
        left, top, right, bottom = font.getbbox(words)
        corner = (x * OVERSAMPLING - (left + right) / 2, y * OVERSAMPLING - (top + bottom) / 2)
        self._draw.text(
            corner,
            words,
            _bytes(color),
            font,
            stroke_width=round(outline * OVERSAMPLING),
            stroke_fill=_bytes(outline_color),
        )

    def stamp(self, picture, x, y, width, turn=0):
        """Centres a picture on (x, y), turned anticlockwise by `turn` degrees."""
        factor = width * OVERSAMPLING / picture.width
        picture = picture.resize((round(picture.width * factor), round(picture.height * factor)), Image.LANCZOS)
        picture = picture.rotate(turn, Image.BICUBIC, expand=True)
        self._image.alpha_composite(
            picture, (round(x * OVERSAMPLING - picture.width / 2), round(y * OVERSAMPLING - picture.height / 2))
        )

    def finish(self):
        return self._image.resize(self.size, Image.LANCZOS)
