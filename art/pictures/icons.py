"""Icons of the wallet, the missions, the settings and the result boards; and portraits."""
from . import items, people, symbols
from .paint import flat, lettering, rays, rimmed, solid
from .palette import (
    BLUE,
    GOLD,
    GREEN,
    HAIR,
    INK,
    NAVY,
    ORANGE,
    PINK,
    PURPLE,
    RED,
    SKIN,
    SKY,
    SLATE,
    STEEL,
    TAN,
    TEAL,
    UMBER,
    WHITE,
    WOOD,
)
from .picture import Picture, flexible_icon, icon, tall, under
from .svg import box, clip, disc, fade, fill, line, place, polygon, star

# skin, hair colour, hair style, shirt, background
FRIENDS = (
    (SKIN, ORANGE, people.LONG_HAIR, GREEN, SKY),
    (UMBER, SLATE, people.CURLS, GOLD, TEAL),
    (TAN, HAIR, people.SHORT_HAIR, RED, GOLD),
    (SKIN, GOLD, people.BUNCHES, PURPLE, PINK),
    (TAN, SLATE, people.LONG_HAIR, ORANGE, PURPLE),
    (SKIN, STEEL, people.SHORT_HAIR, BLUE, GREEN),
)


def portrait(figure, background):
    return Picture(100, 100, fade(box(0, 0, 100, 100), background.light, background.base) + figure, 1.28)


def medal(tone):
    """The game writes the rank in white, two thirds of the way down."""
    ribbon = solid(polygon([(20, 6), (44, 6), (62, 50), (40, 50)], 2), BLUE) + solid(
        polygon([(56, 6), (80, 6), (60, 50), (38, 50)], 2), RED
    )
    return Picture(
        100,
        tall(100),
        ribbon
        + solid(disc(51, 79, 34), tone, 4)
        + fill(disc(51, 78, 26), tone.shade)
        + fill(disc(51, 78, 26), INK, 0.25),
        1.35,
    )


def total(width, tone, emblem, size=100):
    """A rosette with a clear centre for a total, and what it counts on its shoulder."""
    rosette = (
        solid(star(50, 50, 49, 42, 16, 3), tone, 2.6, 3)
        + flat(disc(50, 49, 35), NAVY.base, 1.4)
        + clip(disc(50, 49, 35), rays(50, 49, 40, 0.07, 10))
    )
    return icon(place(rosette, 50, 50, size) + emblem, width)


def mission_emblem():
    return Picture(80, tall(80), place(rimmed(items.TOWN_MAP, width=2, colour="#fff"), 40, 41, 76))


def pictures():
    def emblem(drawing):
        return place(drawing, 22, 17, 36, -12)

    broken_heart = items.HEART + line("M50 25L42 40L56 52L45 66L51 88", INK, 4.5)
    behind_bars = clip(
        disc(50, 50, 44),
        fill(disc(50, 50, 44), GOLD.base),
        place(people.ROBBER_HEAD, 50, 52, 90),
        flat("".join(box(x, 0, 5, 100) for x in (22, 47.5, 73)), STEEL.light, 2),
    ) + line(disc(50, 50, 44), INK, 6)
    video_offer = emblem(items.COIN) + place(symbols.VIDEO, 50, 83, 33) + lettering("×2", 80, 92, 24, edge=2.5)
    return {
        **{f"Images/CollectionItems/{i}": flexible_icon(item, 50) for i, item in enumerate(items.COLLECTABLES)},
        **{
            f"Images/Friends/friend{i}": portrait(people.bust(people.townsperson(skin, hair, style), shirt), background)
            for i, (skin, hair, style, shirt, background) in enumerate(FRIENDS)
        },
    } | under(
        "Images/UI",
        {
            "Coin": flexible_icon(items.COIN, 40),
            "Key": flexible_icon(items.KEY, 50),
            "Life": flexible_icon(items.HEART, 50),
            "StarImage": icon(items.STAR, 50, tall(50)),
            "StarImage_Null": icon(solid(items.STAR_OUTLINE, SLATE, 4.5, 7), 50, tall(50)),
            "Abort_HearIcon": icon(place(broken_heart, 50, 50, 98, -14), 46, 44),
            "Abort_NegativeLife": icon(items.HEART + lettering("-1", 49, 66, 48, edge=4), 50, tall(47)),
            "Music": flexible_icon(symbols.MUSIC, 26),
            "Sound": flexible_icon(symbols.SPEAKER, 26),
            "Notify": flexible_icon(symbols.BELL, 26),
            "Globe_Icon": icon(symbols.GLOBE, 30),
            "Busted_Icon": icon(behind_bars, 30),
            "Topchase_Icon": icon(items.TROPHY, 30),
            "BustedBadge": icon(solid(disc(50, 50, 45), RED, 5) + place(items.HANDCUFFS, 50, 46, 74), 30, tall(30)),
            "TickMark": flexible_icon(symbols.TICK, 40),
            "lock": icon(items.PADLOCK, 40),
            "Ball": icon(items.BALL, 52),
            "Bottle": icon(items.BOTTLE, 52),
            "MedPlus": icon(items.HEALTH, 48),
            "MedKit": icon(items.MEDICAL_KIT, 48),
            "ScoreMultiplier": icon(items.MULTIPLIER, 48),
            "luckywheel": icon(items.WHEEL, 52),
            "DC_Gift_Blue": flexible_icon(items.gift(BLUE), 28),
            "DC_Gift_Orange": flexible_icon(items.gift(ORANGE, WHITE), 28),
            "DC_Gift_Rose": flexible_icon(items.gift(PINK), 28),
            "Store_icon": flexible_icon(symbols.SHOP, 22),
            "Combo_icon": flexible_icon(items.gift(RED), 22),
            "Boost_icon": flexible_icon(symbols.BOLT, 22),
            "Free_icon": flexible_icon(symbols.VIDEO, 22),
            "Mission_BtnIcon": mission_emblem(),
            "CoinScore": total(82, GOLD, emblem(items.COIN)),
            "CoinScore2": total(82, GREEN, video_offer),
            "KeyScore": total(66, SKY, place(items.KEY, 26, 27, 40, 70), size=80),  # its rectangle overhangs the screen by 6
            "LifeScore": total(52, PINK, emblem(items.HEART)),
            "rankbg0": medal(GOLD),
            "rankbg1": medal(STEEL),
            "rankbg2": medal(WOOD),
            "Dots": Picture(8, tall(16), flat("".join(disc(4, y, 1.8) for y in (3.5, 9.5, 15.5)), "#fff", 0.8)),
            "default_fb": portrait(place(symbols.person(), 50, 60, 100), SKY),
        },
    )
