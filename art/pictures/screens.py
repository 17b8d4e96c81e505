"""The logo, the app icon and the pictures that fill the screen."""
from . import items, people, scenery, symbols
from .boards import list_frame
from .paint import LOGO_FACE, chequer, flat, lettering, rays, rimmed, shadowed, solid, sparkle, stripes, well
from .palette import BLUE, COBALT, CREAM, GOLD, GREEN, INK, NAVY, ORANGE, SKY, SLATE, WHITE, WINE
from .picture import BROAD, SCENIC, SCREEN_HEIGHT, Picture, flexible_icon, tall
from .svg import box, clip, define, disc, fade, fill, group, halo, line, move, oval, place

SCREEN = box(0, 0, 320, SCREEN_HEIGHT)

# The loading screen covers this rectangle and uncovers it from the left: x, y, width, height.
LOADING_BAR = (75, tall(230), 170, 48)

# The credits are one picture for all languages, so they hold only names, under signs.
CREDITS = (
    (lettering("Aa", 50, 76, 76, GOLD.light, 6), ("Dosis, Cherry Bomb (SIL OFL)", "WenQuanYi Micro Hei (Apache 2.0)")),
    (symbols.MUSIC, ("FluidSynth, FluidR3 GM (MIT)",)),
    (
        symbols.gear(),
        (
            "SDL, Ogg Vorbis, FreeType, GLM,",
            "TinyGLTF, stb, libpng, libcurl,",
            "SQLite, pugixml, nlohmann/json, fmt,",
            "GNU libmicrohttpd",
        ),
    ),
)


def gilded(words, x, y, size):
    markup, gold = define(
        "linearGradient",
        'x2="0" y2="1"',
        f'<stop offset="0.25" stop-color="#fffbd0"/><stop offset="0.55" stop-color="{GOLD.base}"/>'
        f'<stop offset="1" stop-color="{ORANGE.base}"/>',
    )
    return (
        markup
        + move(0, size * 0.06, lettering(words, x, y, size, ORANGE.shade, size * 0.065, LOGO_FACE))
        + lettering(words, x, y, size, gold, face=LOGO_FACE)
    )


def logo():
    """300 x 150."""
    wings = "".join(
        solid(box(150 - reach, y, 2 * reach, 12, 6), tone, 2, 2.5)
        for reach, y, tone in ((100, 38, WHITE), (86, 52, SKY), (72, 66, BLUE))
    )
    crest = place(
        solid(items.SHIELD_OUTLINE, GOLD, 3, 4) + place(solid(items.SHIELD_OUTLINE, ORANGE, 2), 50, 50, 82),
        150,
        54,
        100,
    )
    name = group('transform="rotate(-3 150 115)"', gilded("Brankvel", 150, 130, 62))
    return shadowed(
        rimmed(wings, crest, place(people.OFFICER_HEAD, 150, 50, 68), name, width=2.6, colour="#fff"),
        drop=2.5,
        blur=1.5,
    )


def app_icon():
    face = box(3, 3, 94, 94, 22)
    return clip(
        face,
        halo(disc(50, 50, 70), GOLD.light, GOLD.base, ORANGE.base),
        rays(50, 55, 80, 0.22, 12),
        place(people.officer_bust(), 50, 54, 94),
    ) + line(face, INK, 3)


def loading_bar():
    x, y, width, height = LOADING_BAR
    bar = box(x, y, width, height, 2)
    return (
        shadowed(solid(box(x - 7, y - 7, width + 14, height + 16, 10), CREAM, 2, 3))
        + solid(bar, GREEN, 1.6, 5)
        + clip(bar, move(x, y, stripes(width, height, 0.2, 24)))
    )


def loading_screen():
    kerb = 470
    road = (
        fade(box(0, kerb, 320, 100), SLATE.light, SLATE.base)
        + flat(box(-4, kerb - 2, 328, 5), WHITE.shade, 0.9)
        + fill("".join(box(x, 528, 34, 4, 2) for x in range(-10, 320, 58)), "#fff", 0.7)
    )
    chase = (
        fill(oval(80, 543, 48, 6) + oval(236, 539, 44, 6), INK, 0.3)
        + rimmed(
            place(people.running_officer(), 82, 462, 170),
            place(people.running_robber(), 240, 464, 156),
            width=2,
            colour="#fff",
        )
        + "".join(place(items.COIN, x, y, size, x) for x, y, size in ((168, 470, 17), (158, 498, 14), (172, 412, 13)))
    )
    return (
        fade(SCREEN, COBALT.light, BLUE.light, SKY.light, SKY.light)
        + rays(160, 140, 520, 0.1, 16)
        + scenery.cloud(40, 48, 40)
        + scenery.cloud(284, 78, 32)
        + scenery.cloud(18, 262, 30)
        + scenery.cloud(304, 300, 36)
        + scenery.street(kerb - 14)
        + scenery.pavement(kerb - 14, kerb)
        + road
        + fill(box(0, 0, 320, kerb), SKY.light, 0.15)
        + chase
        + move(10, 70, logo())
        + loading_bar()
    )


def menu_backdrop():
    """The heroes stand on the pavement, their feet at layout height 177."""
    feet, edge = tall(177), tall(205)
    panel = box(0, edge, 320, SCREEN_HEIGHT - edge)
    stand = solid(oval(160, feet + 4, 56, 13), ORANGE, 1.2, 3) + solid(oval(160, feet, 56, 11), GOLD, 1.2, 0)
    return (
        fade(box(0, 0, 320, edge), BLUE.base, SKY.base, SKY.light)
        + scenery.cloud(70, 72, 26)
        + scenery.cloud(290, 66, 22)
        + scenery.street(feet - 28)
        + scenery.pavement(feet - 28, edge)
        + fill(box(0, 0, 320, feet - 28), SKY.light, 0.3)
        + halo(oval(160, 130, 90, 110), "#ffffffcc", "#ffffff77", "#ffffff00")
        + stand
        + fade(panel, COBALT.light, COBALT.base, COBALT.shade)
        + clip(panel, stripes(320, SCREEN_HEIGHT))
        + chequer(edge, 320, 6, NAVY.light)
        + well(box(36, tall(258), 248, tall(174), 22), 0.35)
    )


def result_backdrop():
    """The list hangs at the top; below it the hero stands in the middle, feet at layout height 473."""
    ground = tall(452)
    return (
        fill(SCREEN, WINE.shade)
        + halo(disc(160, 450, 290), GOLD.base, ORANGE.base, WINE.light, WINE.base, WINE.shade)
        + rays(160, 450, 420, 0.07, 18)
        + scenery.skyline(ground, WINE.base, ORANGE.base)
        + fade(box(0, ground, 320, 40), WINE.shade, "#54122f")
        + solid(oval(160, tall(471), 66, 16), GOLD, 1.3, 3)
        + "".join(sparkle(x, y, size) for x, y, size in ((92, 380, 5), (226, 420, 4), (76, 268, 3), (210, 262, 4)))
        + fill(box(0, 0, 320, tall(34)), NAVY.shade)
        + move(0, tall(33.25), list_frame(NAVY))
    )


def about_text():
    """The window shows this picture from its left edge, so its middle is at 148."""
    body = (
        group('transform="translate(28 0) scale(0.8)"', logo())
        + rimmed(
            place(people.running_officer(), 88, 200, 130),
            place(people.running_robber(), 212, 202, 120),
            width=1.6,
            colour="#fff",
        )
        + lettering("© Brankvel", 148, 300, 18, GOLD.light, 1.5)
    )
    y = 345
    for sign, lines in CREDITS:
        body += place(sign, 148, y, 32)
        body += "".join(lettering(words, 148, y + 34 + i * 18, 13.5) for i, words in enumerate(lines))
        y += 52 + len(lines) * 18
    return Picture(300, tall(540), body, BROAD)


def title(words):
    return Picture(200, 44, gilded(words, 100, 31, 30), BROAD)


def pictures():
    return {
        "Images/BrankvelTitle": Picture(300, 150, logo(), 2.6),
        "Images/AppIcon": Picture(100, 100, app_icon(), 2.56),
        "Images/Character_Color": flexible_icon(app_icon(), 80),
        "Images/LoadingScreen_BG2": Picture(320, SCREEN_HEIGHT, loading_screen(), SCENIC, smooth=True),
        "Images/UI/MenuBg": Picture(320, SCREEN_HEIGHT, menu_backdrop(), SCENIC, smooth=True),
        "Images/UI/PlaneBG_red": Picture(320, SCREEN_HEIGHT, result_backdrop(), 1.7),
        "Images/AboutDescription": about_text(),
        "Images/MoregameTitle": title("More Games"),
        "Images/LikeUs": title("Like Us"),
    }
