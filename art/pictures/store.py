"""The store's goods: piles of coins, keys and hearts in ever larger containers."""
from . import items, symbols
from .buttons import INVITE
from .items import COIN, HEART, KEY
from .paint import flat, lettering, rimmed, solid, sparkle, tile, tube
from .palette import BLUE, GOLD, INK, ORANGE, PINK, PURPLE, RED, SACK, SKY, SLATE, STEEL, TEAL, WOOD
from .picture import icon, under
from .svg import box, disc, line, place, polygon


def pile(thing, x, foot, rows, size):
    """A pyramid of `rows` rows whose lowest is centred on (x, foot)."""
    return "".join(
        place(
            thing,
            x + (i - row / 2) * size * 0.68,
            foot - (rows - 1 - row) * size * 0.5 + (i * 7 + row * 3) % 4,
            size,
            (i * 47 + row * 31) % 50 - 25,
        )
        for row in range(rows)
        for i in range(row + 1)
    )


def fan(thing, x, y, count, size):
    """Keys stood upright, bows up, and spread like a hand of cards."""
    offsets = sorted((i - (count - 1) / 2 for i in range(count)), key=abs, reverse=True)
    return "".join(place(thing, x + i * size * 0.36, y + abs(i) * 5, size, 45 + i * 20) for i in offsets)


def sack(tone, contents, label):
    return (
        contents
        + solid("M32 40C6 60 6 94 34 94H66C94 94 94 60 68 40Z", tone, 3, 7)
        + solid("M22 30Q50 40 78 30L68 45H32Z", tone, 3, 3)
        + tube("M32 45Q50 50 68 45", RED, 4, 2)
        + place(label, 50, 70, 32)
    )


def wheels(*centres):
    return "".join(solid(disc(x, 84, 10), SLATE, 2.5, 2) + flat(disc(x, 84, 4), STEEL.light, 1) for x in centres)


def chest(tone, contents):
    return (
        solid(box(14, 16, 72, 42, 14), tone._replace(light=tone.base, base=tone.shade), 3)
        + contents
        + solid(box(10, 56, 80, 37, 6), tone, 3)
        + solid(box(19, 56, 9, 37) + box(72, 56, 9, 37) + box(7, 54, 86, 9, 3), STEEL, 2, 2)
        + solid(box(41, 58, 18, 20, 5), GOLD, 2, 2)
        + line("M50 65V71", INK, 4)
    )


def trolley():
    return (
        pile(COIN, 54, 40, 3, 30)
        + tube("M5 30H14L22 50", STEEL, 5, 2.5)
        + solid(polygon([(17, 44), (93, 44), (84, 80), (26, 80)], 5), RED, 3)
        + solid(box(14, 42, 82, 9, 4), STEEL, 2.5, 2)
        + line("M40 58V71M55 58V71M70 58V71", RED.shade, 3.5)
        + wheels(36, 74)
    )


def vault():
    return (
        solid(box(12, 8, 74, 76, 11), STEEL, 3, 6)
        + solid(box(21, 17, 56, 55, 7), SLATE, 2, 3)
        + tube("M49 27V61M34 35L64 53M64 35L34 53", STEEL, 4, 1.8)
        + solid(disc(49, 44, 9), GOLD, 2, 2)
        + pile(COIN, 76, 82, 2, 26)
        + pile(COIN, 20, 84, 1, 26)
    )


def truck():
    return (
        pile(COIN, 34, 44, 3, 26)
        + solid(box(4, 47, 60, 33, 4), ORANGE, 3)
        + solid(polygon([(64, 36), (85, 36), (96, 58), (96, 80), (64, 80)], 5), BLUE, 3)
        + flat(polygon([(70, 42), (82, 42), (89, 57), (70, 57)], 2), SKY.light, 1.6)
        + line("M12 58H56M12 67H56", ORANGE.shade, 3)
        + wheels(23, 77)
    )


def hearts(rows, size, count):
    return pile(HEART, 50, 88 - size * 0.6, rows, size) + lettering(count, 50, 92, 36, edge=3.5)


def pair(back, front):
    return place(back, 37, 38, 70, -8) + place(front, 65, 64, 64, 8)


def boosted_coin(tone, words):
    return place(items.coin(tone), 44, 43, 86) + lettering(words, 66, 90, 50, edge=4.5)


def shelved(drawing):
    """Rows are shorter than their pictures and start to the right of them, so goods keep a margin."""
    return icon(place(rimmed(drawing, width=1.3) + sparkle(91, 11, 8), 58, 50, 82), 64)


def pictures():
    coins = pile(COIN, 50, 68, 2, 58)
    goods = {
        "HeapOfCoin": pile(COIN, 50, 76, 4, 31),
        "BagOfCoins": sack(SACK, pile(COIN, 50, 28, 2, 28), COIN),
        "TrolleyOfCoin": trolley(),
        "vaultOfCoins": vault(),
        "TruckOfCoin": truck(),
        "HandFullOfKeys": fan(KEY, 50, 50, 3, 66),
        "PouchOfkeys": sack(PURPLE, fan(KEY, 50, 26, 3, 42), KEY),
        "TrayOfKeys": fan(KEY, 50, 42, 3, 62)
        + solid(polygon([(4, 62), (96, 62), (84, 86), (16, 86)], 5), WOOD, 3)
        + solid(box(3, 59, 94, 9, 4), GOLD, 2.5, 2),
        "BoxOfKeys": chest(WOOD, fan(KEY, 50, 42, 3, 50)),
        "5lives": hearts(1, 72, "5"),
        "25lives": hearts(2, 52, "25"),
        "100lives": hearts(3, 40, "100"),
        "Coin_keys": pair(coins, place(KEY, 50, 50, 110, 90)),
        "Coin_Life": pair(coins, HEART),
        "Keys_Life": pair(HEART, place(KEY, 50, 50, 110, 90)),
        "MegaBundle": chest(RED, pile(COIN, 50, 48, 3, 28) + place(KEY, 22, 36, 40, 20) + place(HEART, 76, 40, 36, 15)),
        "BoosterOffer1": pair(items.gift(TEAL), symbols.BOLT),
        "BoosterOffer2": pair(items.gift(PURPLE), items.STAR),
    }
    return under(
        "Images/PurchaseItems",
        {
            **{name: shelved(drawing) for name, drawing in goods.items()},
            "Spin": icon(items.WHEEL, 56),
            "WatchVideo": icon(symbols.VIDEO, 48),
            "connectFB": icon(tile(BLUE, symbols.FRIENDS), 48),
            "fInvite": icon(tile(TEAL, INVITE), 48),
            "zuqmore": icon(tile(ORANGE, symbols.GAMEPAD), 50),
            "likeZUQ": icon(tile(PINK, symbols.THUMB), 48),
        },
    ) | under(
        "Images/UI",
        {"coin_2x_Store": icon(boosted_coin(BLUE, "×2"), 48), "coin_3x_Store": icon(boosted_coin(PINK, "×3"), 48)},
    )
