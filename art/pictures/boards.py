"""Windows, tab strips and bars that other things are drawn on."""
from .buttons import PLUS_BADGE
from .paint import board, chequer, flat, shadowed, solid, stripes, well
from .palette import BLUE, COBALT, CREAM, FOREST, GOLD, INK, NAVY, ORANGE, PURPLE, TEAL, WINE
from .picture import BROAD, SCENIC, Picture, tall, under
from .svg import box, clip, disc, fade, fill, line, move, place

# name: layout width, layout height, tone. A board shown in several shapes is drawn for one between them.
WINDOWS = {
    "SettingBoard": (256, 350, COBALT),
    "Leaderboard_FB_Alert": (300, 345, COBALT),
    "AlertBoard_Red": (280, 150, WINE),
    "AlertBoard_Blue": (280, 150, PURPLE),
    "AlertBoard_Green": (240, 180, FOREST),
    "AbortBG": (230, 130, PURPLE),
    "NoMoreLivesBG": (300, 90, COBALT),
    "NotEnoughKeyBG": (270, 160, PURPLE),
    "SaveMeScreen": (250, 150, COBALT),
}

SHOP_PAGES = {"Shop_Store": ORANGE, "Shop_Combo": PURPLE, "Shop_Boost": TEAL, "Shop_Free": FOREST}
LIST_HEIGHT = tall(176)


def window(width, layout_height, tone):
    return Picture(width, tall(layout_height), board(width, tall(layout_height), tone), BROAD)


def tab_strip(count, lit=None, width=320, layout_height=35.25, tone=ORANGE):
    height, pitch = tall(layout_height), width / count
    tabs = ""
    for i in range(count):
        top = 2 if i == lit else 5
        tabs += solid(box(i * pitch + 2.5, top, pitch - 5, height + 20, 10), tone if i == lit else NAVY, 1.5, 3)
    return Picture(width, height, tabs + flat(box(0, height - 3, width, 6), CREAM.base, 1), BROAD)


def paired_tabs(tone):
    """The leaderboard's two list tabs, the left one chosen."""
    return Picture(260, tall(50), well(box(1, 6, 258, 40, 13)) + solid(box(3.5, 8.5, 128, 35, 11), tone, 1.5, 3), BROAD)


def shop_page(index, tone):
    """The list's frame with its own tab raised; the other tabs show through above it."""
    top, bottom = tall(37), tall(342) - 3
    page = box(2, top, 316, bottom - top, 7) + box(index * 80 + 2, 3, 76, top + 12, 10)
    recess = box(6, top + 7, 308, bottom - top - 14, 8)
    return Picture(320, tall(342), solid(page, tone, 1.6, 3) + flat(recess, NAVY.shade, 0.8), 1.7)


def list_frame(tone):
    return (
        fade(box(0, 0, 320, LIST_HEIGHT - 4), tone.shade, tone.base, tone.light)
        + clip(box(0, 0, 320, LIST_HEIGHT - 4), stripes(320, LIST_HEIGHT, 0.03))
        + chequer(LIST_HEIGHT - 7.5, 320, 3, COBALT.base)
    )


def bottom_bar(layout_height):
    height = tall(layout_height)
    face = box(0, 8, 320, height)
    return Picture(
        320,
        height,
        fade(face, COBALT.light, COBALT.base, COBALT.shade)
        + clip(face, stripes(320, height))
        + fill(box(0, 11, 320, 3), INK, 0.25)
        + chequer(1.5, 320, 4.5, NAVY.light),
        SCENIC,
    )


def wallet():
    """Coins on the left and keys on the right; the heart covers the middle."""
    height = tall(30)
    return Picture(
        183,
        height,
        shadowed(solid(box(2, 2, 179, height - 6, 14), BLUE, 1.6, 2.5), drop=1.2, blur=0.5)
        + well(box(5.5, 5.5, 68, 21.5, 10.5), 0.7)
        + well(box(109.5, 5.5, 68, 21.5, 10.5), 0.7)
        + place(PLUS_BADGE, 70, 27, 11)
        + place(PLUS_BADGE, 175, 27, 11),
    )


def goal_banner():
    height = tall(90)
    face = box(0, 4, 320, height - 10)
    trim = flat(box(-4, 1.5, 328, 3), GOLD.base, 1.3)
    return Picture(
        320,
        height,
        fade(face, COBALT.light, COBALT.base, COBALT.shade)
        + clip(face, stripes(320, height))
        + trim
        + move(0, height - 9, shadowed(trim, drop=1.5, blur=0.6)),
        BROAD,
    )


def corner(x):
    return Picture(53, 53, solid(disc(x, 0, 50), CREAM, 1.6, 2) + solid(disc(x, 0, 46), COBALT, 1, 3))


def veil(colour, opacity):
    return Picture(4, 4, fill(box(0, 0, 4, 4), colour, opacity), 2)


def pictures():
    # The rating window gets a square white frame from the game.
    rating = fade(box(0, 0, 260, 260), COBALT.light, COBALT.base, COBALT.shade) + stripes(260, 260)
    plaque = box(1, 1, 138, 68, 9)
    return under(
        "Images/UI",
        {
            **{name: window(*look) for name, look in WINDOWS.items()},
            **{name: shop_page(i, tone) for i, (name, tone) in enumerate(SHOP_PAGES.items())},
            "Shop_Tabs": tab_strip(4, layout_height=32),
            "EndlessRunGameOverTabBg": tab_strip(3),
            "EndlessRunGameOverTopChase_Tab": tab_strip(3, lit=1),
            "EndlessRunGameOverBusted_Tab": tab_strip(3, lit=2),
            "Mission_Gameover_Tab": tab_strip(2, lit=0),
            "Chs_Facebook_Tab": paired_tabs(FOREST),
            "Msn_Friends_Tab": paired_tabs(ORANGE),
            "MCTabLBBg": Picture(320, LIST_HEIGHT, list_frame(NAVY), 1.2),
            "MCTabLBBg_grn": Picture(320, LIST_HEIGHT, list_frame(FOREST), 1.2),
            "Base_green": bottom_bar(75),
            "LuckyWheelBottom": bottom_bar(72),
            "Scoredock": wallet(),
            "popupinfoBG": goal_banner(),
            "CornerBoard_green": corner(0),
            "CornerBoard_green_Rt": corner(53),
            "Rateit_BG": Picture(260, 260, rating, 1),
            "AlertBoardIconBG": Picture(140, 70, fill(plaque, INK, 0.8) + line(plaque, BLUE.light, 1.2, 0.8)),
            "GreyOverlay": veil("#0d1030", 0.68),
            "countdownBG": veil("#0d1030", 0.4),
        },
    )
