"""The house style: a dark outline, a lit top edge, a shaded foot and a soft shadow."""
from .palette import CREAM, INK, WHITE
from .svg import box, clip, disc, fade, fill, filtered, group, line, move, oval, place, star, wedge

TEXT_FACE = 'font-family="Dosis" font-weight="800"'
LOGO_FACE = 'font-family="Cherry Bomb"'


def solid(outline, tone, edge=3.5, depth=5):
    """A chunky shape: `edge` is its ink outline, `depth` the height of its shaded foot."""
    face = clip(
        outline,
        fill(outline, tone.light),
        fill(outline, "#fff", 0.45),
        move(0, depth * 1.4, fade(outline, tone.light, tone.base, tone.base)),
    )
    ink = line(outline, INK, 2 * edge) if edge else ""
    return ink + fill(outline, tone.shade) + clip(outline, move(0, -depth, face))


def flat(outline, colour, edge=2.5):
    return line(outline, INK, 2 * edge) + fill(outline, colour)


def tube(path, tone, width, edge=3.5):
    """A thick outlined stroke, for limbs, chains and handles."""
    return (
        line(path, INK, width + 2 * edge)
        + line(path, tone.shade, width)
        + move(0, -width * 0.12, line(path, tone.base, width * 0.72))
        + move(0, -width * 0.2, line(path, tone.light, width * 0.25, 0.7))
    )


def glint(x, y, rx, ry, turn=-35, opacity=0.75):
    return group(f'transform="rotate({turn} {x} {y})"', fill(oval(x, y, rx, ry), "#fff", opacity))


def sparkle(x, y, size):
    return fill(star(x, y, size, size * 0.27, tips=4, rounding=size * 0.15), "#fff")


def _underlay(colour, opacity=1):
    """Ends a filter: colours its result "shape" and lays the original over it."""
    return (
        f'<feFlood flood-color="{colour}" flood-opacity="{opacity}"/><feComposite in2="shape" operator="in"/>'
        '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>'
    )


def shadowed(*parts, drop=2, blur=1.2):
    return filtered(
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{blur}"/><feOffset dy="{drop}" result="shape"/>'
        + _underlay(INK, 0.42),
        *parts,
    )


def rimmed(*parts, width=1.5, colour=INK):
    """One outline round a whole group, so a pile of small things reads as one icon."""
    return filtered(
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{width * 0.65}"/>'
        '<feComponentTransfer result="shape"><feFuncA type="linear" slope="14" intercept="-0.4"/>'
        "</feComponentTransfer>" + _underlay(colour),
        *parts,
    )


def lettering(words, x, y, size, colour="#fff", edge=0, face=TEXT_FACE):
    """One line, centred on x, with its baseline at y."""
    words = words.replace("0", "O")  # as in the game: the face's own zero is dotted
    start = f'<text x="{x}" y="{y}" font-size="{size}" text-anchor="middle" {face}'
    ink = f'{start} fill="{INK}" stroke="{INK}" stroke-width="{2 * edge}" stroke-linejoin="round">{words}</text>'
    return (ink + move(0, edge * 0.6, ink) if edge else "") + f'{start} fill="{colour}">{words}</text>'


def rays(x, y, radius, opacity, count=14):
    step = 360 / count
    return fill(
        "".join(wedge(x, y, radius, (i - 0.25) * step, (i + 0.25) * step) for i in range(count)), "#fff", opacity
    )


def stripes(width, height, opacity=0.045, pitch=28):
    return fill(
        "".join(
            f"M{x} 0h{pitch / 2}l{-height} {height}h{-pitch / 2}Z" for x in range(0, int(width + height) + pitch, pitch)
        ),
        "#fff",
        opacity,
    )


def chequer(y, width, cell, dark):
    """The two-row band of a police cap, the game's motif."""
    squares = "".join(box(i * cell, y + i % 2 * cell, cell, cell) for i in range(int(width / cell) + 1))
    return flat(box(-5, y, width + 10, 2 * cell), WHITE.base, 1.3) + fill(squares, dark)


def well(outline, opacity=0.5):
    """A dark recess for figures and lists."""
    return (
        line(outline, "#fff", 1.6, 0.22)
        + fill(outline, INK, opacity)
        + clip(outline, move(0, 1, line(outline, INK, 3, 0.3)))
    )


def button(width, height, tone, radius=None, gloss=0.2):
    """A glossy slab filling width x height, its shadow included."""
    radius = radius or height * 0.3
    edge = min(1.7, height * 0.06)
    inner_width, inner_height = width - 2 * edge - 2, height - 2 * edge - 2.5
    slab = box(edge + 1, edge + 0.3, inner_width, inner_height, radius)
    shine = box(edge + 3.5, edge + 2.5, inner_width - 5, inner_height * 0.38, radius * 0.7)
    return (
        shadowed(solid(slab, tone, edge, min(3.5, height * 0.1)), drop=1.2, blur=0.5)
        + fill(shine, "#fff", gloss)
        + glint(edge + 3 + radius * 0.45, edge + 3 + radius * 0.2, radius * 0.28, radius * 0.14)
    )


def board(width, height, tone, radius=16, frame=4):
    """A window: a cream frame round a face dark enough for white and yellow captions."""
    outer = box(2.8, 2, width - 5.6, height - 6.5, radius)
    face = box(2.8 + frame, 2 + frame, width - 5.6 - 2 * frame, height - 8 - 2 * frame, radius - frame)
    return (
        shadowed(solid(outer, CREAM, 1.8, 2), drop=1.4, blur=0.6)
        + fade(face, tone.light, tone.base, tone.base, tone.shade)
        + clip(face, stripes(width, height), move(0, 1.5, line(face, INK, 5, 0.22)))
        + line(face, INK, 1.2)
    )


def round_button(tone, drawing="", size=56):
    """A round button in a 100-unit square."""
    return (
        solid(disc(50, 50, 46), CREAM, 3.5, 4)
        + solid(disc(50, 49, 38), tone, 2, 5)
        + fill(oval(50, 32, 27, 17), "#fff", 0.16)
        + place(drawing, 50, 48, size)
    )


def tile(tone, drawing="", size=64):
    """A rounded square button in a 100-unit square."""
    return (
        solid(box(5, 5, 90, 90, 24), tone, 4.5, 8)
        + fill(box(12, 11, 76, 32, 17), "#fff", 0.18)
        + place(drawing, 50, 47, size)
    )
