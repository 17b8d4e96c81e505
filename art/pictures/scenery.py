"""The toy town as a painted backdrop, 320 units wide."""
from .paint import solid
from .palette import BLUE, CREAM, GOLD, GREEN, INK, ORANGE, PINK, PURPLE, RED, SKY, TEAL, WOOD
from .svg import box, disc, fade, fill, line, move, polygon

# width, height, walls, roof
HOUSES = (
    (50, 84, GOLD, RED),
    (44, 62, PINK, PURPLE),
    (52, 98, CREAM, ORANGE),
    (46, 70, TEAL, RED),
    (48, 90, ORANGE, BLUE),
    (44, 64, CREAM, TEAL),
    (52, 86, PINK, RED),
)


def cloud(x, y, size):
    puffs = (
        disc(x - size * 0.5, y, size * 0.34)
        + disc(x, y - size * 0.16, size * 0.5)
        + disc(x + size * 0.55, y, size * 0.34)
        + box(x - size * 0.5, y, size * 1.05, size * 0.34)
    )
    return fade(puffs, "#fff", "#fff", "#d9f1ff")


def house(width, height, walls, roof):
    """Stands on y = 0 with its left wall on x = 0."""
    windows = "".join(
        box(width * share - 5, y, 10, 13, 3) for share in (0.28, 0.72) for y in range(10 - height, -36, 22)
    )
    awning = "".join(
        fill(
            f"M{4 + i * (width - 8) / 5} -27h{(width - 8) / 5}v6a3 3 0 0 1 {(8 - width) / 5} 0Z",
            "#fff" if i % 2 else roof.base,
        )
        for i in range(5)
    )
    return (
        solid(box(0, -height, width, height), walls, 0.9, 2)
        + line(windows, "#fff", 2.6)
        + fill(windows, SKY.shade)
        + fill(box(7, -20, 11, 20, 2), WOOD.shade)
        + fill(box(22, -20, width - 29, 13, 2), SKY.shade)
        + awning
        + solid(box(width * 0.68, -height - 22, 7, 16, 1), WOOD, 0.9, 1)
        + solid(polygon([(width / 2, -height - 26), (width + 6, 2 - height), (-6, 2 - height)], 4), roof, 0.9, 3)
    )


def tree(x, y):
    return solid(box(x - 2, y - 18, 4, 18, 1), WOOD, 0.9, 1) + solid(
        disc(x - 7, y - 23, 9) + disc(x + 7, y - 23, 9) + disc(x, y - 33, 11), GREEN, 0.9, 4
    )


def _street_front():
    x = -8
    for width, height, walls, roof in HOUSES:
        yield x, width, height, walls, roof
        x += width


def street(ground):
    hills = fill(disc(50, ground + 10, 130) + disc(270, ground + 30, 160), "#8fdcae")
    return (
        hills
        + "".join(move(x, ground, house(*look)) for x, *look in _street_front())
        + tree(42, ground + 3)
        + tree(278, ground + 3)
    )


def skyline(ground, colour, lit):
    """The same houses as one silhouette with lit windows."""
    walls = windows = ""
    for x, width, height, *_ in _street_front():
        top = ground - height
        walls += polygon(
            [
                (x, ground),
                (x, top),
                (x - 4, top),
                (x + width / 2, top - 24),
                (x + width + 4, top),
                (x + width, top),
                (x + width, ground),
            ],
            2,
        )
        windows += "".join(
            box(x + width * share - 4, top + y, 8, 11, 2.5) for share in (0.28, 0.72) for y in range(8, height - 16, 22)
        )
    return fill(walls, colour) + fill(windows, lit)


def pavement(top, bottom):
    joints = (
        "".join(f"M{160 + i * 34} {top}L{160 + i * 52} {bottom}" for i in range(-5, 6))
        + f"M0 {(top * 3 + bottom * 2) / 5}H320"
    )
    return (
        fade(box(0, top, 320, bottom - top), CREAM.shade, CREAM.base)
        + line(joints, WOOD.base, 0.7, 0.3)
        + line(f"M0 {top}H320", INK, 0.9)
    )
