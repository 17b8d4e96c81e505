"""The things a player collects and spends, each in a 100-unit square."""
from . import symbols
from .paint import flat, glint, solid, sparkle, tube
from .palette import (
    BLUE,
    CREAM,
    GOLD,
    GREEN,
    INK,
    ORANGE,
    PINK,
    PURPLE,
    RED,
    SKY,
    SLATE,
    STEEL,
    TEAL,
    WHITE,
    WOOD,
    Tone,
)
from .svg import box, clip, disc, fade, fill, hole, line, move, oval, place, polar, polygon, star, wedge

HEART_OUTLINE = "M50 25C60 2 95 8 95 38C95 62 68 80 54 91Q50 94 46 91C32 80 5 62 5 38C5 8 40 2 50 25Z"
STAR_OUTLINE = star(50, 54, 53, 27, rounding=8)
SHIELD_OUTLINE = "M50 5Q68 18 88 17C92 56 80 82 50 96C20 82 8 56 12 17Q32 18 50 5Z"


def coin(tone=GOLD):
    emboss = star(50, 51, 25, 13, rounding=3)
    stamp = move(0, 3, fill(emboss, tone.shade)) + fill(emboss, "#fffbe8")
    return (
        solid(disc(50, 50, 45), tone, 4.5, 6)
        + fill(disc(50, 48, 33), tone.shade)
        + fill(disc(50, 50, 31), tone.base)
        + stamp
        + glint(25, 22, 9, 3.5, -42)
    )


def heart(tone=RED):
    return solid(HEART_OUTLINE, tone, 4.5, 8) + glint(24, 28, 10, 5.5, -45)


def gem(tone):
    body = polygon([(26, 16), (74, 16), (96, 42), (50, 92), (4, 42)], 3)
    return (
        flat(body, tone.base, 4.5)
        + fill("M26 17L34 42H5ZM74 17L66 42L50 17ZM34 42H66L50 90Z", tone.light)
        + fill("M66 42H95L50 91Z", tone.shade)
        + fill("M50 17L66 42H34Z", "#fff", 0.7)
        + sparkle(27, 30, 12)
    )


def jewel(x, y, radius, tone):
    return solid(disc(x, y, radius), tone, 2.5, radius * 0.3) + glint(
        x - radius * 0.3, y - radius * 0.4, radius * 0.32, radius * 0.2
    )


def gift(tone, ribbon=GOLD):
    bow = "M50 30C20 -8 4 32 50 30ZM50 30C96 32 80 -8 50 30Z"
    return (
        solid(box(15, 44, 70, 49, 7), tone, 4.5, 7)
        + solid(bow, ribbon, 4, 3)
        + solid(box(8, 30, 84, 21, 6), tone, 4.5)
        + solid(box(41, 30, 18, 63), ribbon, 2, 4)
    )


def wheel():
    tones = (RED, GOLD, GREEN, SKY, PURPLE, ORANGE, BLUE, PINK)
    return (
        solid(disc(50, 53, 43), GOLD, 4, 4)
        + flat(disc(50, 52, 34), INK, 2)
        + "".join(fill(wedge(50, 52, 34, i * 45 - 22.5, i * 45 + 22.5), tone.base) for i, tone in enumerate(tones))
        + fill("".join(disc(*polar(50, 52, 39, i * 30), 2) for i in range(12)), "#fff")
        + jewel(50, 52, 9, WHITE)
        + solid(polygon([(37, 3), (63, 3), (50, 30)], 4), WHITE, 3, 3)
    )


def football():
    patches = [
        polygon([polar(*polar(50, 50, 43, a), 15, a + 180 + i * 72) for i in range(5)]) for a in range(0, 360, 72)
    ]
    seams = "".join("M50 50L{} {}".format(*polar(50, 50, 40, a)) for a in range(0, 360, 72))
    centre = polygon([polar(50, 50, 17, a) for a in range(0, 360, 72)])
    return solid(disc(50, 50, 44), WHITE, 4.5, 9) + clip(
        disc(50, 50, 44), line(seams, SLATE.base, 2.5), fill(centre + "".join(patches), SLATE.shade)
    )


def necklace():
    pearls = "".join(jewel(*polar(50, 43, 34, angle), 7, WHITE) for angle in range(0, 360, 24))
    return pearls + jewel(50, 82, 13, PINK)


def carcanet():
    return (
        solid(disc(50, 43, 37) + hole(50, 43, 25), GOLD, 4, 4)
        + jewel(21, 63, 11, RED)
        + jewel(79, 63, 11, RED)
        + jewel(50, 78, 16, BLUE)
    )


def ghost():
    sheet = "M14 44A36 38 0 0 1 86 44V93L74 81L62 93L50 81L38 93L26 81L14 93Z"
    return solid(sheet, Tone("#ffffff", "#e6d4ff", PURPLE.light), 4.5, 7) + fill(
        oval(37, 38, 6, 9) + oval(63, 38, 6, 9) + oval(50, 60, 5.5, 6.5), INK
    )


COIN = coin()
HEART = heart()
STAR = solid(STAR_OUTLINE, GOLD, 4.5, 7) + glint(42, 32, 9, 3.5, -62)
KEY = place(
    solid(
        disc(50, 20, 25)
        + hole(50, 17, 9)
        + box(42, 40, 16, 66, 6)
        + box(50, 72, 24, 11, 3)
        + box(50, 90, 27, 12, 3)
        + box(35, 46, 30, 9, 4),
        GOLD,
        4.5,
        4,
    )
    + glint(35, 12, 7, 3, -60),
    47,
    49,
    92,
    -45,
)
BADGE = solid(SHIELD_OUTLINE, GOLD, 5, 7) + flat(star(50, 49, 27, 13, rounding=2), BLUE.base, 3)
WHEEL = wheel()
BALL = football()
BOTTLE = place(
    solid("M42 6H58V26Q72 36 72 50V92Q72 102 62 102H38Q28 102 28 92V50Q28 36 42 26Z", GREEN, 4.5)
    + solid(box(39, -3, 22, 13, 4), RED, 3.5, 3)
    + flat(box(28, 56, 44, 27), CREAM.base, 1.5)
    + fill(star(50, 70, 11, 5), RED.base)
    + line("M37 48Q38 41 45 36", "#fff", 4, 0.8),
    50,
    50,
    92,
    28,
)
MAGNET = place(
    solid("M10 12H37V52A13 13 0 0 0 63 52V12H90V52A40 40 0 0 1 10 52Z", GOLD, 4.5, 7)
    + solid(box(10, 10, 27, 21, 2) + box(63, 10, 27, 21, 2), WHITE, 3.5, 4),
    48,
    53,
    88,
    30,
)
GHOST = ghost()
MEDICAL_CROSS = box(38, 12, 24, 76, 6) + box(12, 38, 76, 24, 6)
HEALTH = solid(box(32, 7, 36, 86, 8) + box(7, 32, 86, 36, 8), GREEN, 4.5, 6) + line("M50 21V74M23 47.5H77", "#fff", 10)
MEDICAL_KIT = (
    tube("M34 28Q34 12 50 12T66 28", GREEN, 8)
    + solid(box(6, 26, 88, 64, 13), WHITE, 4.5, 8)
    + fill(box(14, 26, 7, 64) + box(79, 26, 7, 64) + disc(50, 55, 22), GREEN.base)
    + place(fill(MEDICAL_CROSS, "#fff"), 50, 55, 40)
)
TROPHY = (
    tube("M28 20H10Q8 48 36 52M72 20H90Q92 48 64 52", GOLD, 7)
    + solid(box(43, 56, 14, 26), GOLD)
    + solid("M24 8H76C78 48 66 64 50 64C34 64 22 48 24 8Z", GOLD, 4)
    + solid(box(26, 78, 48, 16, 5), WOOD, 4)
    + fill(star(50, 33, 15, 7, rounding=2), GOLD.shade)
    + line("M32 16Q32 34 36 42", "#fff", 4, 0.8)
)
PADLOCK = (
    tube("M30 48V30A20 20 0 0 1 70 30V48", STEEL, 11, 4.5)
    + solid(box(14, 43, 72, 51, 12), GOLD, 4.5, 7)
    + fill(disc(50, 62, 8) + box(46, 62, 8, 19, 3), INK)
)
HANDCUFFS = tube("M28 38Q34 6 56 14Q70 20 72 34", STEEL, 5) + "".join(
    solid(disc(x, y, 23) + hole(x, y, 13), STEEL, 4, 3) + solid(box(x - 10, y - 31, 20, 15, 4), STEEL, 3.5, 3)
    for x, y in ((73, 62), (28, 69))
)
MAP_PIN = solid("M50 96C30 70 16 56 16 38A34 34 0 0 1 84 38C84 56 70 70 50 96Z", RED, 5, 7) + flat(
    star(50, 39, 21, 11, rounding=2), GOLD.light, 2.5
)
TOWN_MAP = (
    flat(polygon([(6, 42), (34, 33), (65, 42), (94, 33), (94, 85), (65, 94), (34, 85), (6, 94)], 2), CREAM.base, 3)
    + fade("M11 46L34 39L65 48L89 40V81L65 88L34 79L11 87Z", GREEN.light, GREEN.base)
    + fill("M11 46L34 39L40 41Q30 58 11 60Z", SKY.base)
    + fill("M34 33L65 42V94L34 85Z", INK, 0.12)
    + tube("M17 77Q30 58 42 70T62 68Q72 58 83 72", CREAM, 5, 1.3)
    + fill(oval(56, 66, 10, 4), INK, 0.3)
    + place(MAP_PIN, 56, 35, 66)
)

DIAMOND = gem(SKY)
PENDANT = (
    tube("M50 48C10 30 20 6 50 7C80 6 90 30 50 48", GOLD, 4.5, 3)
    + solid("M50 40C60 52 73 60 73 73A23 22 0 0 1 27 73C27 60 40 52 50 40Z", GOLD, 4, 4)
    + jewel(50, 72, 14, GREEN)
)
RING = solid(disc(50, 63, 31) + hole(50, 63, 19), GOLD, 4, 4) + place(gem(RED), 50, 25, 56)
HAT = place(
    solid(oval(50, 73, 45, 17), PURPLE, 4)
    + solid("M22 20C22 6 78 6 78 20L74 68Q50 82 26 68Z", PURPLE, 3.5, 3)
    + fill(oval(50, 19, 25, 7), PURPLE.light)
    + flat("M25 53Q50 65 75 53L74 68Q50 82 26 68Z", GOLD.base, 1.5),
    50,
    50,
    98,
    8,
)
SUNGLASSES = place(
    tube("M7 42L20 22H28M93 42L80 22H72", RED, 5)
    + solid(box(38, 41, 24, 9), RED, 3.5, 2)
    + "".join(
        move(
            x,
            0,
            solid("M0 44Q0 38 8 38H34Q41 38 41 46C41 82 0 82 0 44Z", RED, 3.5, 3),
            fade("M6 44H35C36 74 6 74 6 44Z", SLATE.shade, BLUE.base),
            line("M20 48L13 58M27 49L23 55", "#fff", 3, 0.7),
        )
        for x in (4, 55)
    ),
    50,
    52,
    98,
    -8,
)
TORC = (
    tube("M33 21A35 35 0 1 0 67 21", GOLD, 14, 4)
    + line(
        "".join(
            "M{} {}L{} {}".format(*polar(50, 51.5, 29.5, a), *polar(50, 51.5, 40.5, a + 12)) for a in range(45, 310, 18)
        ),
        GOLD.shade,
        2.5,
    )
    + jewel(34, 19, 11, TEAL)
    + jewel(66, 19, 11, TEAL)
)

# In the order of the game's CollectionItemTypes.
COLLECTABLES = (COIN, DIAMOND, PENDANT, RING, HAT, SUNGLASSES, carcanet(), TORC, necklace())

MULTIPLIER = place(STAR, 46, 46, 92) + place(solid(symbols.ARROW_OUTLINE, GREEN, 8, 8), 76, 74, 46)
