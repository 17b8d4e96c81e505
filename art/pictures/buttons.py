"""Buttons, switches and plates. The game draws the captions: black on gold and cream, white elsewhere."""
from . import items, symbols
from .paint import button, flat, lettering, round_button, shadowed, solid, tile, well
from .palette import BLUE, COBALT, CREAM, FOREST, GOLD, GREEN, INK, NAVY, ORANGE, PINK, PURPLE, RED, SLATE, TEAL, WHITE
from .picture import SCENIC, Picture, flexible_icon, icon, tall, under
from .svg import box, disc, fill, line, place, star

# name: layout width, layout height, tone
PLAIN = {
    "Chase_btn": (84, 42, GOLD),
    "Mission_Btn": (80, 30, GOLD),
    "Btn2": (80, 40, GOLD),
    "Abort_Ok": (60, 30, GOLD),
    "Abort_Cancel": (60, 30, CREAM),
    "AskfriendsBtn": (80, 43, CREAM),
    "GetFreeBtn": (80, 43, GOLD),
    "saveMeWatchvideo": (80, 40, CREAM),
    "saveMeUseKey": (80, 40, GOLD),
    "Shop_PriceTag": (64, 25, GOLD),
    "SkipButton": (70, 35, PURPLE),
    "Bluebtn": (70, 25, BLUE),
    "Btn_Blue": (70, 27, COBALT),
    "Btn_Green": (64, 32, GREEN),
    "Btn_Red": (64, 30, RED),
    "Btn_select": (88, 31, GREEN),
    "Btn_EnableLB": (100, 32, GREEN),
    "Btn_DisableLB": (125, 38, ORANGE),
}

# name: width, tone, sign
ROUND = {
    "RoundHomeBtn": (50, BLUE, symbols.HOME),
    "LuckyWheel_home": (50, BLUE, symbols.HOME),
    "RoundPlaybtn": (46, GREEN, symbols.PLAY),
    "Next_btn": (46, GREEN, symbols.NEXT),
    "Replay_btn": (46, ORANGE, symbols.REPLAY),
    "Shop_Back": (40, ORANGE, symbols.BACK),
    "Pause_btn": (50, BLUE, symbols.PAUSE),
    "MoveRightR": (36, ORANGE, symbols.PLAY),
    "Setting": (44, BLUE, symbols.gear()),
    "Setting_tilt": (50, PURPLE, symbols.gear()),
    "About": (50, TEAL, symbols.INFO),
    "Share": (50, PINK, symbols.SHARE),
    "LeaderBoard": (55, BLUE, symbols.PODIUM),
    "Achievement": (50, PURPLE, items.TROPHY),
    "Mail": (46, TEAL, symbols.ENVELOPE),
    "DC_Btn": (50, GREEN, symbols.CALENDAR),
    "SendLife": (46, PURPLE, place(items.HEART, 44, 44, 96) + place(symbols.BACK, 78, 76, 58, mirror=True)),
    "FacebookLB": (60, BLUE, symbols.FRIENDS),
    "GoogleLB": (60, GREEN, symbols.GAMEPAD),
}

PLUS_BADGE = solid(disc(50, 50, 43), GREEN, 7, 8) + place(symbols.PLUS, 50, 48, 66)
INVITE = place(symbols.person(), 42, 50, 92) + place(symbols.PLUS, 82, 34, 46)

TILES = {
    "Shop": (50, GOLD, symbols.SHOP),
    "Menu": (50, GREEN, symbols.MENU),
    "RectClose": (36, RED, symbols.CROSS),
    "FB": (50, BLUE, symbols.FRIENDS),
    "FBIcon": (40, BLUE, symbols.FRIENDS),
    "F_Invite": (50, BLUE, INVITE),
    "whatsapp": (40, GREEN, symbols.CONVERSATION),
    "Twitter": (40, TEAL, symbols.MEGAPHONE),
    "EMail": (40, RED, symbols.ENVELOPE),
    "Message": (40, ORANGE, symbols.SPEECH),
    "Watchvideo": (53, PURPLE, symbols.VIDEO),
}

# name: layout width, layout height, tone
ROWS = {
    "SettingsBar": (220, 45, NAVY),
    "Shop_ScrollBar": (300, 53, COBALT),
    "ListBar": (281, 38, COBALT),
    "DailyChallengeBar": (300, 53, FOREST),
}


def slab(width, layout_height, tone, face=""):
    return Picture(width, tall(layout_height), button(width, tall(layout_height), tone) + face)


def row(width, layout_height, tone):
    height = tall(layout_height)
    return Picture(width, height, button(width, height, tone, radius=10, gloss=0.06), SCENIC)


def counter(width, layout_height):
    height = tall(layout_height)
    return Picture(
        width,
        height,
        shadowed(solid(box(2, 1.8, width - 4, height - 5, 12), CREAM, 1.5, 1.5), drop=1, blur=0.4)
        + flat(box(4.7, 4.3, width - 9.4, height - 11, 9.5), NAVY.light, 0.7),
    )


def plate():
    """The game stretches its middle half only."""
    pill = box(1, 1, 78, 38, 19)
    return Picture(80, 40, fill(pill, INK, 0.85) + line(pill, BLUE.light, 1.6, 0.7), 2.4)


def switch(on):
    track = box(1.5, 3, 27, 15, 7.5)
    return Picture(
        30,
        tall(18),
        solid(track, GREEN if on else SLATE, 1.3, 1.2) + solid(disc(20.5 if on else 9.5, 10.5, 7.8), WHITE, 1.3, 1.8),
    )


def pictures():
    tick_box = solid(box(10, 10, 80, 80, 18), CREAM, 6, 6)
    radio = solid(disc(50, 50, 43), CREAM, 7, 6)
    # Shown in every language, so it says "a video for it" without words.
    free = place(symbols.VIDEO, 32, 12.5, 19)
    sign_in = place(symbols.GAMEPAD, 19, 16, 22) + lettering("Sign in", 57, 21, 15, edge=1.2)
    return under(
        "Images/UI",
        {
            **{name: slab(*look) for name, look in PLAIN.items()},
            **{name: row(*look) for name, look in ROWS.items()},
            **{name: icon(round_button(tone, sign), width) for name, (width, tone, sign) in ROUND.items()},
            **{name: icon(tile(tone, sign), width) for name, (width, tone, sign) in TILES.items()},
            "Pause_Back": slab(53, 42, BLUE, place(symbols.HOME, 26.5, 22, 30)),
            "Pause_Boost": slab(53, 42, PURPLE, place(symbols.BOLT, 26.5, 22, 31)),
            "Pause_Resume": slab(53, 42, GREEN, place(symbols.PLAY, 25.5, 22, 29)),
            "Eng_GetFreeBtn": slab(64, 25, GREEN, free),
            "gplus_sign_btn": slab(90, 30, ORANGE, sign_in),
            "menu_lkc_btn": counter(66, 25),
            "LuckyWheel_Spin_btn": counter(72, 30),
            "Tag_Maroon": counter(84, 29),
            "SaveMeCorner": Picture(50, tall(20), well(box(1, 2.5, 45, 19, 9.5), 0.65) + place(PLUS_BADGE, 43, 12, 13)),
            "ON": switch(True),
            "OFF": switch(False),
            "CheckBox": flexible_icon(tick_box, 25),
            "Checkmark": flexible_icon(tick_box + place(symbols.TICK, 54, 44, 88), 25),
            "Radio_Off": icon(radio, 18),
            "Radio_On": icon(radio + items.jewel(50, 49, 26, GREEN), 18),
            "Plus_Icon": icon(PLUS_BADGE, 16),
            "MailCount": icon(solid(disc(50, 50, 44), RED, 6, 8), 20),
            "new": Picture(
                45, tall(29), f'<g transform="scale(0.45 0.34)">{solid(star(50, 50, 47, 38, 14, 2), RED, 3.5)}</g>'
            ),
        },
    ) | {"Images/Coinscorebg": plate()}
