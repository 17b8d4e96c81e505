"""What is drawn over the run: headers, gauges, power badges and the tutorial's hand."""
from . import items, people, symbols
from .paint import flat, glint, lettering, shadowed, solid, tile, tube
from .palette import BLUE, COBALT, CREAM, GOLD, GREEN, INK, NAVY, ORANGE, PINK, RED, SKY, WHITE, WINE
from .picture import Picture, flexible_icon, icon, tall, under
from .svg import box, clip, disc, fade, faint, fill, group, halo, line, move, oval, place, polar, polygon

FINGERTIP = (14, 41)  # in a frame of the hand; the game lights its glow here


def header(layout_height, lower_edge, extra=""):
    """A band across the top of the screen; `lower_edge` runs from right to left."""
    band = polygon([(-20, -20), (340, -20)] + lower_edge, 7)
    return Picture(
        320,
        tall(layout_height),
        faint(0.92, line(band, INK, 5.5), line(band, GOLD.base, 2.8), fade(band, NAVY.shade, NAVY.light, COBALT.base))
        + extra,
    )


def energy_bar(tone):
    bar = box(2, 1.5, 108, tall(13) - 3, 6)
    return Picture(112, tall(13), solid(bar, tone, 1.3, 2) + fill(box(6, 3, 100, 3, 1.5), "#fff", 0.25))


def upgrade_steps(tone):
    return Picture(
        134, tall(14), "".join(solid(box(i * 27 + 1.3, 3.5, 23.4, 9.5, 3.5), tone, 1.1, 1.6) for i in range(5))
    )


def radar():
    return (
        faint(0.8, halo(disc(50, 50, 45), COBALT.light, NAVY.base))
        + line(disc(50, 50, 15) + disc(50, 50, 30) + "M50 6V94M6 50H94", SKY.light, 1.2, 0.4)
        + fill("M50 50L24 13A45 45 0 0 1 76 13Z", "#fff", 0.16)
        + tube(disc(50, 50, 45), CREAM, 4.5, 2.2)
    )


def tapping_hand():
    """Four frames in a row: raised, coming down, pressed, lifting."""
    height, (x, y) = tall(100), FINGERTIP
    frames = ""
    for i, (lift, scale) in enumerate(((9, 0.86), (4, 0.83), (0, 0.79), (5, 0.83))):
        ripple = line(disc(x, y, 11.5), "#fff", 2.2, 0.9) if lift == 0 else ""
        pose = f'transform="translate({x + lift * 0.6} {y + lift * 0.8}) rotate(-48) scale({scale})"'
        frames += move(i * 100, 0, ripple, shadowed(group(pose, people.pointing_hand()), drop=2 + lift / 2))
    return Picture(400, height, frames, 2.4)


def hurdle(top, foot):
    bar = box(10, top, 80, 17, 4)
    chevrons = "".join(f"M{x} {top}h11l-9 17h-11Z" for x in range(20, 100, 22))
    return (
        tube(f"M20 {top + 8}V{foot}M80 {top + 8}V{foot}", WHITE, 7)
        + solid(bar, WHITE, 4, 3)
        + clip(bar, fill(chevrons, RED.base))
    )


def smiley(tone, mouth):
    return (
        solid(disc(50, 50, 44), tone, 4.5, 7)
        + glint(28, 22, 9, 4)
        + fill(oval(36, 41, 5.5, 8.5) + oval(64, 41, 5.5, 8.5), INK)
        + line(mouth, INK, 6)
    )


def coin_power(tone, factor):
    """The seconds left are written across the middle, so the factor sits on the rim."""
    return icon(place(items.coin(tone), 50, 52, 96) + lettering(factor, 78, 28, 34, GOLD.light, 4), 48)


def pictures():
    arrow = solid(symbols.ARROW_OUTLINE, GOLD, 5, 5)
    cloud = box(2, 2, 76, 23, 11) + polygon([(13, 22), (27, 22), (12, 34)], 1)
    spinner = "".join(
        faint((i + 2) / 11, flat(disc(*polar(50, 50, 36, i * 36), 5 + i * 0.45), "#fff", 2)) for i in range(10)
    )
    return under(
        "Images/UI",
        {
            "ChaseHeader": header(42, [(340, 31), (214, 31), (202, 46.5), (118, 46.5), (106, 31), (-20, 31)]),
            "BringBackHeader": header(
                72,
                [(340, 80), (260, 80), (248, 45), (192, 45), (182, 31), (88, 31), (74, 66), (-20, 66)],
                place(symbols.CLOCK, 9, 51, 14),
            ),
            "LifeBar": energy_bar(GREEN),
            "LifeBar_Red": energy_bar(WINE),
            "prgrs_on": upgrade_steps(GOLD),
            "prgrs_off": upgrade_steps(NAVY),
            "Mapdock": Picture(100, 100, radar(), 1.8),
            "MapPointer": Picture(
                100, 100, solid(polygon([(50, 14), (68, 58), (50, 49), (32, 58)], 3), RED, 3, 3), 1.8
            ),
            "worddock": flexible_icon(tile(NAVY), 40),
            "Talking Cloud": Picture(80, tall(30), solid(cloud, COBALT, 1.3, 1.5)),
            "Arrow": icon(arrow, 64, tall(64)),
            "hand_Tap": tapping_hand(),
            "swipe_Trail": Picture(
                64,
                32,
                fade("M0 16L52 6A10 10 0 0 1 52 26Z", "#ffffff00", "#c4f1ff99", "#ffffffee", across=True),
                smooth=True,
            ),
            "Glow": Picture(
                100, 100, halo(disc(50, 50, 50), "#ffffffee", "#fff3a0aa", "#ffd84a40", "#ffc52600"), 2, smooth=True
            ),
            "loadcircle": Picture(100, 100, spinner, 1.2),
            "jump": icon(hurdle(60, 90) + place(solid(symbols.ARROW_OUTLINE, GREEN, 7, 7), 50, 28, 54), 50),
            "slide": icon(hurdle(10, 90) + place(solid(symbols.ARROW_OUTLINE, GOLD, 8, 0), 50, 64, 50, 180), 50),
            "magnet": icon(items.MAGNET, 48),
            "invisible": icon(items.GHOST, 48),
            "coin_2x": coin_power(BLUE, "×2"),
            "coin_3x": coin_power(PINK, "×3"),
            "SpdInc": icon(symbols.chevrons(SKY), 48),
            "SpdDec": icon(place(symbols.chevrons(ORANGE), 50, 50, 100, 180), 48),
            "Smily_Green": icon(smiley(GREEN, "M30 62Q50 82 70 62"), 50),
            "Smily_Red": icon(smiley(RED, "M33 73Q50 58 67 73"), 50),
            "SavemeGreen": Picture(98, tall(22), lettering("SAVE ME!", 49, 19.5, 20, GREEN.light, 1.8)),
            "SavemeRed": Picture(98, tall(22), lettering("SAVE ME!", 49, 19.5, 20, RED.base, 1.8)),
        },
    )
