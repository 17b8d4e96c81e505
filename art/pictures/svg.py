"""Outlines (path data) and plain SVG elements.

Outlines run clockwise, so adding two gives their union; `hole` runs the other way.
"""
import math
import zlib


def polar(x, y, radius, degrees):
    """The point at a bearing from (x, y): 0 is up, 90 is right."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - radius * math.cos(angle)


def oval(x, y, rx, ry, sweep=1):
    return f"M{x - rx} {y}a{rx} {ry} 0 1 {sweep} {2 * rx} 0a{rx} {ry} 0 1 {sweep} {-2 * rx} 0Z"


def disc(x, y, radius):
    return oval(x, y, radius, radius)


def hole(x, y, radius):
    return oval(x, y, radius, radius, sweep=0)


def box(x, y, width, height, radius=0):
    r = min(radius, width / 2, height / 2)
    arc = f"a{r} {r} 0 0 1"
    across, down = width - 2 * r, height - 2 * r
    return (
        f"M{x + r} {y}h{across}{arc} {r} {r}v{down}{arc} {-r} {r}" f"h{-across}{arc} {-r} {-r}v{-down}{arc} {r} {-r}Z"
    )


def polygon(points, rounding=0):
    """Clockwise points, each corner rounded over `rounding` units of its edges."""

    def towards(corner, other):
        share = min(0.5, rounding / math.dist(corner, other))
        return " ".join(f"{a + (b - a) * share:.2f}" for a, b in zip(corner, other))

    corners = zip(points[-1:] + points[:-1], points, points[1:] + points[:1])
    return (
        "M"
        + "L".join(f"{towards(p, before)}Q{p[0]:.2f} {p[1]:.2f} {towards(p, after)}" for before, p, after in corners)
        + "Z"
    )


def star(x, y, outer, inner, tips=5, rounding=0):
    return polygon([polar(x, y, inner if i % 2 else outer, i * 180 / tips) for i in range(2 * tips)], rounding)


def wedge(x, y, radius, start, end):
    (ax, ay), (bx, by) = polar(x, y, radius, start), polar(x, y, radius, end)
    return f"M{x} {y}L{ax:.2f} {ay:.2f}A{radius} {radius} 0 0 1 {bx:.2f} {by:.2f}Z"


def fill(outline, colour, opacity=1):
    return f'<path d="{outline}" fill="{colour}" opacity="{opacity}"/>'


def line(outline, colour, width, opacity=1):
    return (
        f'<path d="{outline}" fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}" '
        'stroke-linecap="round" stroke-linejoin="round"/>'
    )


def define(tag, attributes, content):
    """A definition named after its content: returns its markup and the reference to it."""
    name = f"{tag}{zlib.crc32((attributes + content).encode()):x}"
    return f'<defs><{tag} id="{name}" {attributes}>{content}</{tag}></defs>', f"url(#{name})"


def _stops(colours):
    return "".join(f'<stop offset="{i / (len(colours) - 1)}" stop-color="{c}"/>' for i, c in enumerate(colours))


def fade(outline, *colours, across=False):
    """Evenly spaced colours from top to bottom, or from left to right."""
    markup, paint = define("linearGradient", f'x2="{int(across)}" y2="{int(not across)}"', _stops(colours))
    return markup + fill(outline, paint)


def halo(outline, *colours):
    """Evenly spaced colours from the centre outwards."""
    markup, paint = define("radialGradient", "", _stops(colours))
    return markup + fill(outline, paint)


def group(attributes, *parts):
    return f"<g {attributes}>{''.join(parts)}</g>"


def clip(outline, *parts):
    markup, reference = define("clipPath", "", f'<path d="{outline}"/>')
    return markup + group(f'clip-path="{reference}"', *parts)


def move(x, y, *parts):
    return group(f'transform="translate({x} {y})"', *parts)


def faint(opacity, *parts):
    return group(f'opacity="{opacity}"', *parts)


def place(drawing, x, y, size, turn=0, mirror=False):
    """Centres a drawing made in a 100-unit square on (x, y), `size` units wide."""
    scale = size / 100
    return group(
        f'transform="translate({x} {y}) rotate({turn}) scale({-scale if mirror else scale} {scale}) '
        'translate(-50 -50)"',
        drawing,
    )


def filtered(primitives, *parts):
    region = 'x="-30%" y="-30%" width="160%" height="160%" color-interpolation-filters="sRGB"'
    markup, reference = define("filter", region, primitives)
    return markup + group(f'filter="{reference}"', *parts)
