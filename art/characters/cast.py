"""Who is who. The robbers are in the order of their lines in Info/objDetails."""

from toolkit.palette import (BLUE, BROWN, CHARCOAL, CORAL, CREAM, DARK_BROWN, GOLD, GREEN, INK, LILAC, LIME, NAVY,
                             ORANGE, PINE, PINK, PURPLE, RED, SAND, SKIN_DARK, SKIN_LIGHT, SKIN_TAN, SKY, SLATE, STEEL,
                             TEAL, WHITE, WOOD, YELLOW, rgba, shade)

from . import faces, gear, hair, hats, outfits
from .canvas import faint
from .look import Look

UNIFORM = rgba("#2c4fa3")
AUBURN, BLONDE, RAVEN = rgba("#d2572a"), rgba("#ffcb52"), rgba("#2d2a3e")
STUBBLE = faces.beard(faint(CHARCOAL, 0.22))
SNEAKERS = (RED, WHITE)

CONSTABLE = Look(
    skin=SKIN_LIGHT, shirt=rgba("#5cb0f7"), trousers=UNIFORM, cuffs=UNIFORM,
    face=(faces.cheeks, faces.eyes(BLUE), faces.brows(DARK_BROWN, 1), faces.smile()),
    outfit=(outfits.pockets, outfits.collar(SKY), outfits.tie(NAVY), outfits.badge, outfits.shield_on_back(),
            outfits.belt(INK)),
    headwear=(hair.under_hat(BROWN), hats.peaked_cap(UNIFORM, (WHITE, NAVY))), gear=(gear.duty_belt,))

SPRINTER = Look(
    skin=SKIN_LIGHT, shirt=WHITE, trousers=UNIFORM, cuffs=TEAL, boots=True, belly=-5, brawn=-3, nose=0.7,
    face=(faces.cheeks, faces.freckles, faces.eyes(GREEN, lashes=True), faces.brows(shade(AUBURN, 0.7), 1, 3.4),
          faces.smile(16, "#e8485c")),
    outfit=(outfits.vest(TEAL), outfits.chequers(226), outfits.collar(WHITE), outfits.badge, outfits.belt(INK)),
    headwear=(hair.under_hat(AUBURN, hair.FRINGED), hair.ponytail(AUBURN, YELLOW), hats.bowler(UNIFORM, (WHITE, RED))))

SERGEANT = Look(
    skin=SKIN_DARK, shirt=UNIFORM, trousers=NAVY, belly=9, brawn=6, jaw=6, nose=1.3,
    face=(faces.eyes(DARK_BROWN), faces.brows(INK, 1, 7), faces.smile(20)),
    outfit=(outfits.vest(rgba("#dcf53a")), outfits.piping(WHITE, 214), outfits.chequers(238), outfits.collar(UNIFORM),
            outfits.badge, outfits.belt(INK)),
    headwear=(hair.under_hat(RAVEN, jaw=6), hair.moustache(RAVEN, jaw=6), hats.baseball_cap(UNIFORM, NAVY)),
    gear=(gear.duty_belt,))

SHERIFF = Look(
    skin=SKIN_TAN, shirt=SAND, trousers=rgba("#4a6f9e"), long_sleeves=True, boots=True, shoes=(BROWN, DARK_BROWN),
    brawn=2, jaw=4,
    face=(STUBBLE, faces.sunglasses(GOLD, rgba("#2f3f66")), faces.brows(DARK_BROWN), faces.grin()),
    outfit=(outfits.buttons(BROWN), outfits.vest(BROWN, 11), outfits.badge, outfits.shield_on_back(DARK_BROWN),
            outfits.belt(DARK_BROWN)),
    headwear=(hair.under_hat(BLONDE, jaw=4), hats.brimmed(WOOD, DARK_BROWN, 116, curl=22, badge=True)),
    gear=(gear.scarf(RED),))

SPECIAL_AGENT = Look(
    skin=SKIN_TAN, shirt=CHARCOAL, trousers=CHARCOAL, long_sleeves=True, cuffs=GOLD, gloves=WHITE, boots=True,
    shoes=(WHITE, GOLD), ears=False, brawn=3,
    face=(faces.eyes(TEAL), faces.brows(INK, 3), faces.smirk()),
    outfit=(outfits.vest(WHITE), outfits.piping(GOLD, 214), outfits.badge, outfits.shield_on_back(BLUE),
            outfits.belt(NAVY)),
    headwear=(hats.helmet(WHITE, GOLD, BLUE),), gear=(gear.shoulder_pads(GOLD, 1.2),))

HEROES = [CONSTABLE, SPRINTER, SERGEANT, SHERIFF, SPECIAL_AGENT]

HEROINE = Look(
    skin=SKIN_LIGHT, shirt=rgba("#ff6f9c"), trousers=SKIN_LIGHT, cuffs=WHITE, shoes=(RED, CREAM), belly=-6, brawn=-4,
    nose=0.65, ears=False,
    face=(faces.cheeks, faces.eyes(BLUE, lashes=True), faces.brows(WOOD, -1, 3), faces.smile(15, "#e8485c")),
    outfit=(outfits.polka_dots(WHITE), outfits.neckline(SKIN_LIGHT), outfits.necklace(WHITE),
            outfits.piping(WHITE, 207)),
    headwear=(hair.full(BLONDE, (48, 42, 8, -50, -60, -60, -60)), hair.swept_fringe(BLONDE), hair.bun(BLONDE, RED)),
    gear=(gear.skirt(rgba("#ff6f9c"), WHITE),))

PIP = Look(
    skin=SKIN_LIGHT, shirt=WHITE, trousers=CHARCOAL, sleeves=CHARCOAL, long_sleeves=True, cuffs=WHITE, shoes=SNEAKERS,
    nose=1.15,
    face=(STUBBLE, faces.bandit_mask(INK), faces.eyes(BROWN, INK, glance=3), faces.grin()),
    outfit=(outfits.stripes(INK),), headwear=(hair.under_hat(AUBURN), hats.beanie(RED, WHITE)), gear=(gear.swag_sack,))

FINGERS = Look(
    skin=SKIN_TAN, shirt=ORANGE, trousers=ORANGE, gloves=WHITE, shoes=(WHITE, STEEL), belly=-3, nose=1.5,
    face=(STUBBLE, faces.eyes(GREEN, SKIN_TAN, glance=-4), faces.brows(DARK_BROWN, 7, 6), faces.grin(INK)),
    outfit=(outfits.buttons(WHITE), outfits.collar(shade(ORANGE, 0.88)), outfits.tally_patch,
            outfits.piping(shade(ORANGE, 0.8), 196)),
    headwear=(hair.tufts(DARK_BROWN),))

SLY_SID = Look(
    skin=SKIN_LIGHT, shirt=PURPLE, trousers=SLATE, long_sleeves=True, shoes=(YELLOW, WHITE),
    face=(faces.cheeks, faces.eyes(TEAL, SKIN_LIGHT, glance=4), faces.brows(BROWN, 6), faces.grin(GOLD)),
    outfit=(outfits.piping(shade(PURPLE, 0.75), 198), outfits.necklace(GOLD), outfits.bolt_on_back(YELLOW)),
    headwear=(hair.under_hat(BROWN, hair.FRINGED), hats.baseball_cap(YELLOW, PURPLE, backwards=True)),
    gear=(gear.hood(shade(PURPLE, 0.85)),))

WEASEL = Look(
    skin=SKIN_LIGHT, shirt=PINK, sleeves=CHARCOAL, trousers=rgba("#b8323c"), boots=True, belly=-5, brawn=-2, nose=1.2,
    face=(faces.freckles, faces.eyes(PURPLE, SKIN_LIGHT), faces.brows(PINE, 8), faces.snarl),
    outfit=(outfits.vest(CHARCOAL, 13), outfits.skull_on_back, outfits.belt(INK, STEEL)),
    headwear=(hair.mohawk(LIME),), gear=(gear.shoulder_pads(STEEL),))

KNUCKLES = Look(
    skin=SKIN_TAN, shirt=WHITE, trousers=BROWN, gloves=RED, boots=True, brawn=8, belly=4, jaw=8, nose=1.35,
    face=(faces.beard(AUBURN), faces.eyes(BLUE, SKIN_TAN), faces.brows(AUBURN, 7, 7), faces.eye_patch, faces.snarl),
    outfit=(outfits.stripes(RED), outfits.neckline(SKIN_TAN), outfits.belt(INK)),
    headwear=(hair.under_hat(AUBURN, jaw=8), hats.bandana(TEAL)))

SLICK_RICK = Look(
    skin=SKIN_DARK, shirt=CORAL, trousers=CREAM, long_sleeves=True, cuffs=WHITE, shoes=(BLUE, WHITE),
    face=(faces.sunglasses(INK, PURPLE), faces.brows(RAVEN), faces.smile(17), faces.pencil_moustache(RAVEN)),
    outfit=(outfits.lapels(INK, WHITE), outfits.necklace(GOLD), outfits.belt(INK)),
    headwear=(hair.full(rgba("#33365c")), hair.quiff(rgba("#33365c"))))

MAGPIE = Look(
    skin=SKIN_LIGHT, shirt=CHARCOAL, trousers=CHARCOAL, long_sleeves=True, cuffs=PINK, gloves=WHITE, boots=True,
    shoes=(WHITE, PINK), belly=-6, brawn=-4, nose=0.65, ears=False,
    face=(faces.cheeks, faces.bandit_mask(PURPLE), faces.eyes(GOLD, PURPLE, lashes=True), faces.smirk("#d6274b")),
    outfit=(outfits.bib(WHITE), outfits.necklace(SKY), outfits.belt(PINK, WHITE)),
    headwear=(hair.full(LILAC, hair.BOB), hair.side_locks(LILAC), hats.cat_ears(CHARCOAL, PINK)),
    gear=(gear.tail(LILAC, WHITE),))

BRUISER = Look(
    skin=SKIN_LIGHT, head_color=GREEN, shirt=YELLOW, trousers=rgba("#47628f"), gloves=CHARCOAL, boots=True,
    shoes=(BROWN, INK), belly=12, brawn=9, jaw=10, ears=False, nose=1.3,
    face=(faces.balaclava_holes(SKIN_LIGHT), faces.eyes(BROWN, SKIN_LIGHT), faces.brows(INK, 7, 7), faces.snarl),
    outfit=(outfits.braces(RED), outfits.belt(DARK_BROWN, STEEL)), headwear=(hats.beanie(GREEN, PINE),))

PHANTOM = Look(
    skin=rgba("#e9d9e6"), shirt=INK, trousers=INK, long_sleeves=True, cuffs=WHITE, gloves=WHITE, boots=True, belly=-3,
    face=(faces.stage_mask, faces.eyes(RED, PURPLE), faces.grin()),
    outfit=(outfits.lapels(WHITE, RED), outfits.belt(RED)),
    headwear=(hair.under_hat(STEEL), hats.brimmed(shade(PURPLE, 0.7), RED, 120, curl=-8, height=56), hats.plume(WHITE)),
    gear=(gear.cape(PURPLE, RED),))

BIG_BOSS = Look(
    skin=SKIN_LIGHT, shirt=CREAM, trousers=CREAM, long_sleeves=True, cuffs=GOLD, shoes=(INK, WHITE), belly=16, brawn=6,
    jaw=12, nose=1.45,
    face=(faces.cheeks, faces.scar, faces.eyes(SLATE, SKIN_LIGHT), faces.brows(SLATE, 8, 8), faces.monocle,
          faces.grin(GOLD)),
    outfit=(outfits.pinstripes(WOOD), outfits.lapels(INK, GOLD)),
    headwear=(hair.under_hat(STEEL, jaw=12), hair.moustache(SLATE, 18, 11),
              hats.brimmed(CHARCOAL, GOLD, 104, curl=12, height=84, taper=1.06)),
    gear=(gear.bow_tie(RED),))

ROBBERS = [PIP, FINGERS, SLY_SID, WEASEL, KNUCKLES, SLICK_RICK, MAGPIE, BRUISER, PHANTOM, BIG_BOSS]
