"""The pictures that repeat: each district's ground, the water and the clouds.

A ground picture is a slice across a street, from x = -2.5 to 2.5, followed by a strip of bare road
for the middle of junctions. It repeats every two units along the street.
"""

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from toolkit.palette import *

from .canvas import Canvas

LEFT, WIDTH, PERIOD = -2.5, 8, 2
BARE_ROAD = 4  # the x at which the bare strip is centred
ASPHALT, DIRT, TURF = rgba("#8e93ab"), rgba("#e6bd7e"), rgba("#7cc944")


def ground_uvs(x, z):
    return np.stack(np.broadcast_arrays((x - LEFT) / WIDTH, -z / PERIOD), axis=-1)


def _blocks(canvas, rng, left, right, size, colors, stagger=True, joint=0.007, radius=0.012):
    left, right = sorted((left, right))
    canvas.rect(left, 0, right, PERIOD, shade(colors[0], 0.8))
    width, length = size
    for row in range(round(PERIOD / length)):
        for x in np.arange(left - width / 2 * (row % 2) * stagger, right - 1e-6, width):
            color = shade(colors[rng.integers(len(colors))], rng.uniform(0.96, 1.03))
            box = max(x, left) + joint, row * length + joint, min(x + width, right) - joint, (row + 1) * length - joint
            if box[2] > box[0]:
                canvas.rect(*box, color, radius)


def _scatter(canvas, rng, left, right, count, radius, colors):
    for _ in range(count):
        size = radius * rng.uniform(0.5, 1.2)
        canvas.oval(
            rng.uniform(min(left, right), max(left, right)),
            rng.uniform(0, PERIOD),
            size,
            colors[rng.integers(len(colors))],
            size * 1.4,
        )


def _pavements(canvas, rng, colors, size=(0.25, 0.25)):
    for side in (-1, 1):
        _blocks(canvas, rng, side * 1.125, side * 2.625, size, colors, stagger=False)
        _blocks(canvas, rng, side * 1.0, side * 1.125, (0.125, 0.5), [rgba("#f4f0e8")], stagger=False, joint=0.005)


def _asphalt(canvas, rng, color):
    canvas.rect(LEFT, 0, LEFT + WIDTH, PERIOD, color)
    _scatter(canvas, rng, LEFT, LEFT + WIDTH, 90, 0.16, [(1, 1, 1, 0.018), (0, 0, 0.1, 0.018)])
    _scatter(canvas, rng, LEFT, LEFT + WIDTH, 5000, 0.007, [shade(color, 0.92), shade(color, 1.09)])
    for side in (-1, 1):
        for top in (0.25, 1.25):
            canvas.rect(side * 0.186, top, side * 0.214, top + 0.5, "#f4f4f4", 0.01)
        canvas.rect(side * 0.66, -1, side * 0.695, PERIOD, "#ffd24a")


def _city(canvas, rng):
    _asphalt(canvas, rng, ASPHALT)
    for side in (-1, 1):
        _blocks(canvas, rng, side * 0.8, side, (0.1, 0.2), [rgba("#a9a9b8"), rgba("#b6b4c0")], stagger=False)
        canvas.rect(side * 0.82, 0.42, side * 0.98, 0.78, SLATE, 0.01)
        for top in np.arange(0.45, 0.75, 0.065):
            canvas.rect(side * 0.84, top, side * 0.96, top + 0.035, CHARCOAL)
    _pavements(canvas, rng, [rgba("#f3dfbd"), rgba("#f3dfbd"), rgba("#ecd0a6")])


def _market(canvas, rng):
    cobbles = [rgba("#c9b5a2"), rgba("#d2bfab"), rgba("#c2ad9e"), rgba("#cdb29a")]
    _blocks(canvas, rng, -1, 1, (0.125, 0.125), cobbles, radius=0.035, joint=0.006)
    _blocks(canvas, rng, 2.75, 5.25, (0.125, 0.125), cobbles, radius=0.035, joint=0.006)
    for side in (-1, 1):
        _blocks(canvas, rng, side * 0.175, side * 0.225, (0.05, 0.25), [rgba("#f0e6d4")], stagger=False, joint=0.004)
        _blocks(canvas, rng, side * 0.8, side, (0.1, 0.2), [rgba("#a99a94")], stagger=False)
    _pavements(canvas, rng, [rgba("#f0a57c"), rgba("#e9976e"), rgba("#f5b78f")])


def _forest(canvas, rng):
    canvas.rect(LEFT, 0, LEFT + WIDTH, PERIOD, DIRT)
    _scatter(canvas, rng, LEFT, LEFT + WIDTH, 150, 0.13, [(1, 1, 0.8, 0.08), (0.6, 0.35, 0.1, 0.05)])
    for x in (-0.2, 0.2, -0.6, 0.6):
        _scatter(canvas, rng, x - 0.015, x + 0.015, 70, 0.03, [(0.62, 0.42, 0.18, 0.1)])
    _scatter(canvas, rng, LEFT, LEFT + WIDTH, 420, 0.013, [shade(DIRT, 0.85), CREAM, shade(DIRT, 0.9)])
    for side in (-1, 1):
        for inset, color in ((0.86, shade(DIRT, 0.86)), (0.89, shade(TURF, 0.88)), (0.96, TURF)):
            canvas.rect(side * inset, 0, side * 2.7, PERIOD, color)
            _scatter(canvas, rng, side * (inset - 0.02), side * (inset + 0.03), 36, 0.06, [color])
        _scatter(canvas, rng, side * 1.05, side * 2.3, 160, 0.04, [shade(TURF, 0.92), mix(TURF, LIME, 0.6)])
        _scatter(canvas, rng, side * 1.0, side * 2.2, 46, 0.02, [WHITE, YELLOW, WHITE, PINK])


def _bridge(canvas, rng):
    _asphalt(canvas, rng, rgba("#8f9bb0"))
    for side in (-1, 1):
        _blocks(canvas, rng, side * 0.8, side, (0.2, 0.5), [rgba("#d97a62")], stagger=False, joint=0.003)
    _pavements(canvas, rng, [rgba("#e2b072"), rgba("#d9a262"), rgba("#e9bd84")], size=(1.5, 0.125))


def ground(district):
    canvas = Canvas((1536, 384), (LEFT, 0, WIDTH, PERIOD), WHITE, repeats=True)
    {"city": _city, "market": _market, "forest": _forest, "bridge": _bridge}[district](canvas, np.random.default_rng(1))
    return canvas.finished()


def water():
    """Cells of light between randomly strewn points, on a torus so that it repeats both ways."""
    y, x = np.mgrid[0:1:256j, 0:1:256j] * 255 / 256
    x, y = x + 0.02 * np.sin(y * 6 * np.pi), y + 0.02 * np.sin(x * 8 * np.pi)
    offsets = np.abs(np.stack([x, y], axis=-1)[:, :, None] % 1 - np.random.default_rng(5).uniform(0, 1, (22, 2)))
    nearest = np.sort(np.linalg.norm(np.minimum(offsets, 1 - offsets), axis=-1), axis=-1)
    ripple = np.clip(1 - (nearest[..., 1] - nearest[..., 0]) / 0.03, 0, 1) ** 2 * 0.42 + nearest[..., 0] * 0.7
    return Image.fromarray((mix("#1aa9e0", "#c5f6ff", ripple[..., None])[..., :3] * 255).astype(np.uint8))


def clouds():
    """Flat-bottomed puffs, drawn three times over so that the picture wraps."""
    width, height, rng = 2048, 256, np.random.default_rng(8)
    cover, light = Image.new("L", (width * 2, height * 2)), Image.new("L", (width * 2, height * 2), 255)
    for index in range(20):
        base = (0.86, 0.62, 0.76, 0.42)[index % 4] * height * 2 + rng.uniform(-18, 18)
        center, size = (index + rng.uniform(0, 0.6)) * width / 10, rng.uniform(20, 30) * (1.7 - base / height / 2)
        radii = np.array([0.55, 0.9, 1.2, 0.9, 0.55]) * (1, *rng.uniform(0.75, 1.3, 3), 1)
        for x in (center - width * 2, center, center + width * 2):
            for across, radius in zip((-2.1, -1.2, 0, 1.25, 2.2), radii):
                middle, reach = x + across * size, radius * size
                ImageDraw.Draw(cover).ellipse((middle - reach, base - reach * 1.8, middle + reach, base), 245)
            ImageDraw.Draw(cover).rectangle((x - 2.1 * size, base - size * 0.6, x + 2.2 * size, base), 245)
            ImageDraw.Draw(light).ellipse((x - 3 * size, base - size * 0.5, x + 3 * size, base + size * 0.5), 0)
    lit = np.asarray(light.filter(ImageFilter.GaussianBlur(7)))[..., None] / 255
    pixels = mix("#cfe2fa", WHITE, lit) * 255
    pixels[..., 3] = np.asarray(cover.filter(ImageFilter.GaussianBlur(0.8)))
    return Image.merge("RGBA", [band.reduce(2) for band in Image.fromarray(pixels.astype(np.uint8)).split()])
