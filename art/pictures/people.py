"""Cartoon heads, runners and the pointing hand, each in a 100-unit square."""
from . import items
from .paint import flat, glint, solid, tube
from .palette import BLUE, COBALT, GOLD, HAIR, INK, NAVY, RED, SACK, SKIN, SLATE, WHITE
from .svg import box, clip, disc, fill, group, line, oval, place

FACE = "M22 46C22 14 78 14 78 46V60C78 98 22 98 22 60Z"
GRIN = "M38 72Q50 76 62 72Q60 84 50 84Q40 84 38 72Z"

# Each hair style is what lies behind the face and what lies over it.
SHORT_HAIR = ("", "M20 54C8 10 44 4 58 12C86 8 86 36 80 54Q74 44 72 34Q50 44 30 34Q26 44 20 54Z")
LONG_HAIR = ("M12 50C10 -4 90 -4 88 50Q96 92 76 92H24Q4 92 12 50Z", "M20 52C14 2 86 2 80 52Q64 44 56 28Q42 46 20 52Z")
CURLS = (
    "".join(disc(x, y, 15) for x, y in ((20, 42), (26, 23), (42, 14), (60, 14), (75, 24), (81, 42))),
    "".join(disc(x, y, 10) for x, y in ((30, 30), (43, 26), (57, 26), (70, 30))),
)
BUNCHES = (disc(16, 26, 14) + disc(84, 26, 14), "M20 54C10 2 90 2 80 54Q74 36 50 30Q26 36 20 54Z")


def _bare_head(skin):
    return (
        solid(disc(20, 60, 7) + disc(80, 60, 7), skin, 2.5, 2)
        + solid(FACE, skin, 2.8, 4)
        + fill(oval(30, 69, 5.5, 3.5) + oval(70, 69, 5.5, 3.5), RED.light, 0.45)
    )


def _eyes(glance=0):
    return "".join(
        flat(oval(x, 56, 6, 7), "#fff", 0.9)
        + fill(oval(x + glance, 56.5, 3.6, 4.6), INK)
        + fill(disc(x + glance + 1.2, 54.5, 1.4), "#fff")
        for x in (38, 62)
    )


def _nose_and_grin(skin):
    return (
        flat(GRIN, RED.shade, 1.3)
        + clip(GRIN, fill(box(36, 70, 28, 7.5), "#fff"), fill(oval(50, 85, 7, 4), RED.light))
        + fill(oval(50, 66, 5, 3.8), skin.shade)
    )


def townsperson(skin, hair, style):
    behind, over = style
    return (
        (solid(behind, hair, 2.8, 4) if behind else "")
        + _bare_head(skin)
        + _eyes()
        + _nose_and_grin(skin)
        + solid(over, hair, 2, 3)
    )


def officer_head(glance=0):
    band = "M22 27H78V38H22Z"
    squares = "".join(box(22 + i * 5.6, 27 + i % 2 * 5.5, 5.6, 5.5) for i in range(10))
    return (
        _bare_head(SKIN)
        + flat("M22 38H28L26 56H22ZM72 38H78V56H74Z", HAIR.base, 1)
        + _eyes(glance)
        + _nose_and_grin(SKIN)
        + solid("M22 30C-4 16 30 2 50 2C70 2 104 16 78 30Z", BLUE, 2.8, 4)
        + flat(band, "#fff", 2)
        + fill(squares, NAVY.light)
        + solid("M20 38H80Q82 47 50 48Q18 47 20 38Z", NAVY, 2.2, 2)
        + glint(36, 41.5, 8, 1.2, 4, 0.5)
        + place(items.BADGE, 50, 20, 25)
    )


def robber_head(glance=0):
    return (
        _bare_head(SKIN)
        + flat("M21 47Q50 42 79 47V62Q64 70 50 61Q36 70 21 62Z", SLATE.shade, 1.2)
        + _eyes(glance)
        + fill("M29 45L47 53V45ZM71 45L53 53V45Z", SLATE.shade)
        + fill(oval(50, 67, 5.5, 4), SKIN.shade)
        + flat("M38 77Q52 78 65 72Q62 85 48 83Q41 82 38 77Z", "#fff", 1.4)
        + solid(disc(50, 8, 6), RED, 2.5, 2)
        + solid("M22 36C22 2 78 2 78 36Z", RED, 2.8, 3)
        + solid(box(18, 30, 64, 13, 6), RED, 2.5, 3)
    )


def _limb(path, tone, width):
    return tube(path, tone, width, 1.3)


def _shoe(x, y, turn):
    return group(
        f'transform="translate({x} {y}) rotate({turn})"',
        solid("M-5 -3H3Q11 -2 11 4H-5Z", SLATE, 1.3, 1.2),
        flat(box(-5, 3, 16, 2, 1), "#fff", 0.8),
    )


def _runner(head, shirt, trousers, chest):
    torso = "M44 40Q55 35 64 43L57 68Q47 72 38 65Z"
    return (
        _limb("M47 45L34 47L29 57", shirt, 7)
        + solid(disc(28, 59, 4.4), SKIN, 1.3, 1)
        + _limb("M45 66L37 79L23 77", trousers, 9)
        + _shoe(20, 78, 95)
        + _limb("M51 66L65 72L66 86", trousers, 9)
        + _shoe(67, 90, -12)
        + solid(torso, shirt, 1.3, 2)
        + clip(torso, chest)
        + _limb("M60 47L70 55L79 48", shirt, 7)
        + solid(disc(81, 46, 4.6), SKIN, 1.3, 1)
        + place(head, 57, 22, 50, 8)
    )


def running_officer():
    uniform = (
        line("M36 62Q47 69 60 65", INK, 4)
        + flat(box(48, 63.5, 5, 4.5, 1), GOLD.base, 0.5)
        + line("M56 44L54 55", NAVY.base, 3)
        + place(items.BADGE, 47, 51, 8, 12)
    )
    return _runner(officer_head(1.8), BLUE, COBALT, uniform)


def running_robber():
    loot = solid("M48 34C34 10 8 18 10 38C12 56 38 56 48 38Z", SACK, 1.3, 3) + place(items.COIN, 26, 36, 16, -15)
    hoops = line("".join(f"M34 {y}l34 8" for y in range(37, 66, 8)), SLATE.shade, 4)
    return loot + _runner(robber_head(-2), WHITE, SLATE, hoops)


def bust(head, shirt, extra=""):
    return solid("M12 112C12 70 88 70 88 112Z", shirt, 2.5, 3) + extra + place(head, 50, 46, 86)


def officer_bust():
    collar = flat("M36 80L50 90L42 97L31 85ZM64 80L69 85L58 97L50 90Z", "#fff", 1.3) + flat(
        "M47 90H53L55 108H45Z", NAVY.base, 1.2
    )
    return bust(officer_head(), BLUE, collar)


def pointing_hand():
    """A gloved hand pointing up; its fingertip is at (0, 0)."""
    glove = (
        box(-8, 0, 16, 52, 8)
        + box(6, 24, 13, 28, 6.5)
        + box(17, 27, 13, 28, 6.5)
        + box(27, 32, 12, 26, 6)
        + "M-8 44H39V54Q39 68 30 74H2Q-8 68 -22 48Q-26 38 -17 38Q-12 39 -8 46Z"
    )
    return (
        solid(glove, WHITE, 2.6, 4)
        + line("M7.5 29V40M18.5 31V41M29 35V43M-8 44V51", INK, 1.8)
        + solid(box(-2, 70, 36, 13, 5), BLUE, 2.6, 3)
        + fill(disc(25, 76, 2.6), GOLD.base)
    )


OFFICER_HEAD = officer_head()
ROBBER_HEAD = robber_head()
