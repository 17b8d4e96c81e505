"""Plain signs for buttons, each in a 100-unit square."""
from .paint import flat, solid, tube
from .palette import BLUE, GOLD, GREEN, INK, RED, SKY, WHITE
from .svg import box, clip, disc, fill, hole, line, move, oval, place, polar, polygon, star


def sign(outline, tone=WHITE):
    return solid(outline, tone, 6, 6)


def stroke_sign(path, width=17, tone=WHITE):
    return tube(path, tone, width, 6)


def gear(tone=WHITE):
    teeth = [
        polar(50, 50, radius, tooth * 45 + offset)
        for tooth in range(8)
        for radius, offset in ((33, -15), (45, -9), (45, 9), (33, 15))
    ]
    return sign(polygon(teeth, 3) + hole(50, 50, 15), tone)


def person(tone=WHITE):
    return sign("M16 84C16 48 84 48 84 84Q84 90 78 90H22Q16 90 16 84Z", tone) + sign(disc(50, 32, 21), tone)


PLAY = sign(polygon([(24, 6), (96, 50), (24, 94)], 14))
PAUSE = sign(box(20, 14, 21, 72, 7) + box(59, 14, 21, 72, 7))
NEXT = sign(polygon([(10, 12), (58, 50), (10, 88)], 9)) + sign(polygon([(50, 12), (100, 50), (50, 88)], 9))
CROSS = stroke_sign("M23 23L77 77M77 23L23 77", 20)
PLUS = stroke_sign("M50 18V82M18 50H82", 22)
TICK = stroke_sign("M16 54L40 77L85 24", 20, GREEN)
HOME = sign(
    polygon(
        [(50, 5), (99, 52), (82, 52), (82, 90), (60, 90), (60, 62), (40, 62), (40, 90), (18, 90), (18, 52), (1, 52)], 5
    )
)
ARROW_OUTLINE = polygon([(50, 2), (94, 54), (67, 54), (67, 94), (33, 94), (33, 54), (6, 54)], 7)
BACK = place(sign(ARROW_OUTLINE), 48, 50, 96, -90)
REPLAY = sign(
    "M76 16L88 5Q92 3 92 8L94 44Q94 48 90 48L55 45Q50 44 54 40L63 30A25 25 0 1 0 72 64L89 73A44 44 0 1 1 76 16Z"
)
MENU = sign("".join(box(x, y, 32, 32, 9) for x in (11, 57) for y in (11, 57)))
INFO = sign(disc(50, 17, 12) + box(39, 41, 22, 52, 8))
BOLT = sign(polygon([(42, 3), (78, 3), (61, 37), (87, 37), (32, 100), (42, 57), (15, 57)], 4), GOLD)
MUSIC = sign(
    polygon([(32, 18), (88, 5), (88, 70), (77, 70), (77, 30), (43, 38), (43, 80), (32, 80)], 3)
    + oval(26, 80, 17, 14)
    + oval(71, 70, 17, 14)
)
SPEAKER = sign(polygon([(6, 34), (26, 34), (54, 9), (54, 91), (26, 66), (6, 66)], 6)) + tube(
    "M70 38Q77 50 70 62M82 23Q100 50 82 77", WHITE, 7, 4.5
)
BELL = sign(disc(50, 82, 12), GOLD) + sign(
    disc(50, 13, 7) + "M50 14C72 14 76 32 77 48Q78 62 88 70Q92 78 82 78H18Q8 78 12 70Q22 62 23 48C24 32 28 14 50 14Z"
)
SHARE = sign(
    disc(24, 50, 17)
    + disc(75, 21, 16)
    + disc(75, 79, 16)
    + polygon([(21, 45), (72, 16), (78, 26), (27, 55)])
    + polygon([(27, 45), (78, 74), (72, 84), (21, 55)])
)
FRIENDS = place(person(SKY), 70, 42, 70) + place(person(), 38, 54, 84)
ENVELOPE = sign(box(6, 20, 88, 62, 10)) + line("M12 27L50 57L88 27M13 76L37 49M87 76L63 49", INK, 4.5)
SPEECH = sign(box(6, 12, 88, 62, 22) + polygon([(26, 66), (54, 66), (20, 96)], 3)) + fill(
    "".join(disc(x, 42, 7) for x in (29, 50, 71)), INK
)
CONVERSATION = sign(oval(64, 60, 31, 25) + polygon([(68, 78), (88, 68), (93, 94)], 2), GOLD) + sign(
    oval(39, 36, 34, 27) + polygon([(13, 46), (36, 57), (8, 74)], 2)
)
MEGAPHONE = place(
    sign(box(24, 56, 17, 34, 6), GOLD)
    + sign(box(5, 34, 30, 30, 9), RED)
    + sign(polygon([(30, 34), (86, 8), (86, 90), (30, 64)], 6))
    + sign(box(80, 6, 13, 86, 6), RED),
    50,
    50,
    90,
    -15,
)
THUMB = sign("M32 46Q46 34 47 12Q50 4 58 8Q68 16 62 38H84Q96 40 92 52L86 80Q83 90 72 90H32Z") + sign(
    box(7, 44, 22, 48, 6), GOLD
)
GAMEPAD = (
    sign("M28 24H72Q88 24 93 48Q101 84 84 82Q76 80 66 66H34Q24 80 16 82Q-1 84 7 48Q12 24 28 24Z")
    + line("M29 36V54M20 45H38", INK, 7)
    + fill(disc(66, 50, 6), RED.base)
    + fill(disc(77, 39, 6), BLUE.base)
)
GLOBE = solid(disc(50, 50, 44), SKY, 5, 7) + clip(
    disc(50, 50, 44),
    flat(
        "M8 22Q30 6 46 18Q52 28 38 34Q30 42 42 48Q56 54 46 68Q40 88 32 80Q30 62 20 54Q4 44 8 22Z"
        "M66 14Q100 16 98 56Q86 52 84 66Q76 82 68 68Q70 56 60 48Q56 38 68 34Q58 24 66 14Z",
        GREEN.base,
        2,
    ),
)
CLOCK = solid(box(39, 2, 22, 14, 5), GOLD, 5) + sign(disc(50, 55, 39)) + line("M50 32V55L66 64", INK, 8)
PODIUM = (
    solid(box(6, 58, 30, 34, 4) + box(64, 68, 30, 24, 4), WHITE, 5)
    + solid(box(35, 46, 30, 46, 4), WHITE, 5)
    + solid(star(50, 21, 24, 12, rounding=3), GOLD, 4.5, 4)
)
CALENDAR = (
    sign(box(9, 15, 82, 78, 13))
    + solid("M9 40V28Q9 15 22 15H78Q91 15 91 28V40Z", RED, 3, 3)
    + tube("M30 8V22M70 8V22", WHITE, 8)
    + solid(star(50, 66, 23, 12, rounding=3), GOLD, 3, 3)
)
SHOP = (
    sign(box(14, 40, 72, 51, 5))
    + flat(box(23, 60, 22, 30, 3), BLUE.base)
    + flat(box(54, 60, 23, 17, 3), SKY.base)
    + sign("M16 10H84L96 40Q96 52 84 52H16Q4 52 4 40Z")
    + "".join(
        flat(
            f"M{16 + i * 13.6} 10h13.6L{22.4 + i * 18.4} 42a9.2 10 0 0 1 -18.4 0Z",
            WHITE.base if i % 2 else RED.base,
            1.5,
        )
        for i in range(5)
    )
)
VIDEO = (
    tube("M33 7L50 25L67 7", WHITE, 5, 4)
    + solid(box(6, 24, 88, 68, 16), RED, 5, 7)
    + flat(box(16, 33, 68, 46, 9), WHITE.base)
    + move(0, 1, flat(polygon([(41, 40), (67, 55), (41, 70)], 4), GREEN.base))
)


def chevrons(tone):
    """A double chevron pointing up."""
    return "".join(
        sign(polygon([(50, y), (90, y + 30), (90, y + 52), (50, y + 24), (10, y + 52), (10, y + 30)], 4), tone)
        for y in (42, 4)
    )
