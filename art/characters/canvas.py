"""A character's texture: the head unrolled above, the trunk unrolled below, and a white strip
between them for the parts that take their colour from their vertices."""

import copy

import numpy as np
from PIL import Image, ImageDraw

from toolkit.palette import rgba
from toolkit.space import vec

from .look import first_of

SIZE = 512
FACE_ZOOM = 1.1  # faces are painted a little small and stretched over the head
PIXELS_A_UNIT = 4
WHITE_UV = (0.5, 280 / SIZE)


class Wrap:
    """Where a part that is painted all the way round lies in the texture."""

    def __init__(self, radius, heights, rows, front_share):
        self.half_way, self.heights, self.rows = np.pi * radius, heights, rows
        self.bearings = (-180, -60, 60, 180)
        self.us = (0, 0.5 - front_share / 2, 0.5 + front_share / 2, 1)

    def uvs(self, bearings, heights):
        """For a grid of points with one bearing to a column."""
        vs = np.interp(heights, self.heights, self.rows[::-1]) / SIZE
        return np.stack([np.broadcast_to(np.interp(bearings, self.bearings, self.us), vs.shape), vs], axis=-1)


HEAD = Wrap(radius=68, heights=(-80, 80), rows=(0, 264), front_share=0.6)
TRUNK = Wrap(radius=45, heights=(140, 335), rows=(296, 512), front_share=1 / 3)


class Canvas:
    """Paints in model units: x runs round from the middle of the front, y is height."""

    def __init__(self, wrap, color):
        self.wrap = wrap
        size = round(2 * wrap.half_way * PIXELS_A_UNIT), round(np.ptp(wrap.heights) * PIXELS_A_UNIT)
        self.image = Image.new("RGB", size, _ink(color)[:3])
        self.draw = ImageDraw.Draw(self.image, "RGBA")
        self.copies = [(1, 0)]  # each stroke is drawn at x * flip + shift

    @property
    def both(self):
        """Paints every stroke and its mirror image."""
        return self._with([(flip * side, shift) for flip, shift in self.copies for side in (1, -1)])

    @property
    def back(self):
        """Paints with x measured from the middle of the back."""
        return self._with([(1, -self.wrap.half_way), (1, self.wrap.half_way)])

    def shape(self, color, points):
        for flip, shift in self.copies:
            self.draw.polygon([((x * flip + shift + self.wrap.half_way) * PIXELS_A_UNIT,
                                (self.wrap.heights[1] - y) * PIXELS_A_UNIT) for x, y in points], _ink(color))

    def oval(self, color, x, y, width, height=None, start=0, end=360):
        """By its radii; less than a full turn leaves a segment."""
        self.shape(color, arc(x, y, width, height or width, start, end))

    def box(self, color, left, bottom, right, top):
        self.shape(color, [(left, bottom), (left, top), (right, top), (right, bottom)])

    def band(self, color, bottom, top):
        self.box(color, -self.wrap.half_way, bottom, self.wrap.half_way, top)

    def stroke(self, color, points, width):
        points = vec(points)
        for start, end in zip(points, points[1:]):
            across = (end - start)[::-1] * (1, -1) * width / 2 / np.linalg.norm(end - start)
            self.shape(color, [start + across, end + across, end - across, start - across])
        for x, y in points:
            self.oval(color, x, y, width / 2)

    def star(self, color, x, y, radius):
        self.shape(color, star_outline(radius) + (x, y))

    def unrolled(self):
        columns = np.interp((np.arange(SIZE * 4) + 0.5) / (SIZE * 4), self.wrap.us, self.wrap.bearings)
        pixels = np.asarray(self.image)[:, ((columns + 180) / 360 * self.image.width).astype(int)]
        return Image.fromarray(pixels).resize((SIZE, int(np.ptp(self.wrap.rows))), Image.BOX)

    def _with(self, copies):
        view = copy.copy(self)
        view.copies = copies
        return view


def arc(x, y, width, height, start, end):
    angles = np.radians(np.linspace(start, end, 40))
    return np.column_stack([x + width * np.cos(angles), y + height * np.sin(angles)])


def star_outline(radius):
    angles = np.arange(10) * np.pi / 5
    return np.column_stack([np.sin(angles), np.cos(angles)]) * np.tile([radius, radius * 0.48], 5)[:, None]


def faint(color, opacity):
    return (*rgba(color)[:3], opacity)


def paint_texture(look, *more_on_face):
    texture = Image.new("RGB", (SIZE, SIZE), "white")
    head_color = first_of(look.head_color, look.skin)
    for wrap, color, painters in ((HEAD, head_color, look.face + more_on_face), (TRUNK, look.shirt, look.outfit)):
        canvas = Canvas(wrap, color)
        if wrap is TRUNK:
            canvas.band(look.trousers, 140, 196)
            canvas.band(head_color, 311, 335)
        for paint in painters:
            paint(canvas)
        texture.paste(canvas.unrolled(), (0, wrap.rows[0]))
    return texture


def _ink(color):
    return tuple(int(round(channel * 255)) for channel in rgba(color))
