"""Recipes for the sounds that play once."""

from functools import partial

from .players import hertz_of, phrase
from .synth import (CHIME, GLASS, METAL, WOOD, between, burst, curve, decay, drift, mix, noise, room,
                    scatter, strike, thump, tone, voice, whoosh)

# A pentatonic run, so that coins taken in quick succession ring as a chord.
COIN_NOTES = ("C6", "D6", "E6", "G6", "A6", "C7")


def coin(note):
    hertz = hertz_of(note)
    return room(mix((0, 0.2, strike(METAL, 4200, 0.05)), (0, 0.6, strike(CHIME, hertz * 0.75, 0.14)),
                    (0.05, 1, strike(CHIME, hertz, 0.45))), 0.25, 0.15)


def shards(count, seconds):
    return scatter(count, seconds, lambda: strike(GLASS, between(2200, 6500), between(0.05, 0.25)), fade=0.85)


def splinters(count, seconds):
    return scatter(count, seconds, lambda: strike(WOOD, between(350, 1100), between(0.04, 0.11)), fade=0.8)


def button_click():
    return mix((0, 0.3, burst(0.015, 2000, 7000)), (0, 0.6, strike(WOOD, 900, 0.05)),
               (0.008, 1, tone(curve(0.11, 480, 900, 1000), (1, 0.2)) * decay(0.11, 0.004)))


def wheel_tick():
    return mix((0, 1, strike(WOOD, 1250, 0.05)), (0, 0.6, burst(0.012, 2500, 9000)),
               (0.018, 0.4, strike(WOOD, 760, 0.06)))


def countdown():
    """Three, two, one, go: the game starts it once, as it shows the 3."""
    pip = mix((0, 0.4, strike(WOOD, 880, 0.08)), (0, 1, strike(CHIME, 880, 0.6)), (0, 0.4, strike(CHIME, 440, 0.4)))
    go = mix((0, 1, strike(CHIME, 1760, 0.9)), (0, 0.5, strike(CHIME, 1320, 0.9)), (0, 0.5, strike(CHIME, 880, 0.7)))
    return room(mix((0, 1, pip), (1, 1, pip), (2, 1, pip), (3, 0.7, go)), 0.3, 0.15)


def fanfare():
    return mix((0, 1, phrase("trumpet", "G4:.5 C5:.5 E5:.5 G5 E5:.5 C6:4")),
               (0, 0.8, phrase("brass", "r:1.5 G3+D4+B4 r:.5 C3+G3+E4+C5:4")),
               (0.6, 0.45, phrase("glockenspiel", "C6:.4 E6:.4 G6:.4 C7:2")),
               (0.6, 0.5, thump(0.4, 160, 65)), (0.6, 0.25, burst(1.4, 4000, 12000)))


def power_pick():
    return mix((0, 1, phrase("harp", "C5:.2 E5:.2 G5:.2 C6:.2 E6:.2 G6:1")),
               (0.2, 0.7, strike(CHIME, hertz_of("C7"), 0.7)), (0, 0.35, whoosh(0.4, 800, 3000, 7000)))


def power_fades():
    shimmer = tone(curve(0.6, 1500, 700, 330), (1, 0.3, 0.2)) * (1 + 0.7 * tone(curve(0.6, 26, 12)))
    return mix((0, 1, phrase("celesta", "G6:.4 D6:.4 Bb5:.4 G5:.4 D5:1")),
               (0, 0.25, shimmer * curve(0.6, 0, 1, 0.5, 0)), (0, 0.3, whoosh(0.6, 6000, 900)))


def footstep():
    return mix((0, 0.8, thump(0.07, 240, 110)), (0, 0.7, burst(0.05, 500, 3000)),
               (0.03, 0.45, burst(0.08, 900, 5000)))


def swipe():
    return mix((0, 1, whoosh(0.2, 700, 2600, 1500)), (0.02, 0.3, whoosh(0.14, 3000, 6000)))


def jump():
    spring = tone(curve(0.3, 200, 480, 620), (1, 0.4, 0.15)) * decay(0.3, 0.02)
    return mix((0, 0.5, footstep()), (0.01, 0.7, voice(0.15, "uau", (150, 200, 215))),
               (0.02, 0.7, spring), (0.04, 0.45, whoosh(0.3, 500, 2400)))


def slide():
    scrape = noise(0.6, 700, 4200) * (1 + 0.7 * drift(0.6, 60)) * curve(0.6, 0, 1, 0.8, 0.55, 0.3, 0.1, 0)
    return mix((0, 0.6, thump(0.12, 200, 90)), (0, 0.8, scrape), (0, 0.7, whoosh(0.55, 1800, 900, 400)),
               (0.05, 0.25, scatter(25, 0.45, lambda: burst(0.012, 2000, 7000), fade=0.7)))


def throw():
    spin = whoosh(0.4, 600, 2000, 900) * (1 + 0.6 * tone(curve(0.4, 22, 14)))
    return mix((0, 0.6, voice(0.14, "ea", (190, 160), rasp=0.5)), (0.04, 0.8, spin))


def kick():
    return mix((0, 1, thump(0.18, 280, 85)), (0, 0.8, burst(0.04, 700, 4500)),
               (0, 0.4, strike(METAL, 310, 0.16)), (0.03, 0.3, whoosh(0.3, 1800, 700)))


def slap():
    return room(mix((0, 1, burst(0.09, 900, 5500)), (0.008, 0.8, burst(0.12, 500, 2500)),
                    (0, 0.5, thump(0.09, 380, 170))), 0.2, 0.25)


def tumble():
    bumps = [(start, gain, mix((0, 1, thump(0.2, 210, 70)), (0, 0.8, burst(0.16, 200, 1800))))
             for start, gain in ((0.08, 1), (0.29, 0.7), (0.45, 0.5), (0.57, 0.3))]
    return mix(*bumps, (0, 0.45, whoosh(0.8, 1500, 900, 500)))


def ball_bounce():
    rubber = tone(curve(0.3, 190, 380, 330, 360), (1, 0.5, 0.2)) * decay(0.3, 0.003)
    return mix((0, 0.7, thump(0.1, 260, 120)), (0, 1, rubber), (0, 0.25, strike(METAL, 620, 0.15)))


def ball_miss():
    return mix((0, 0.7, whoosh(0.3, 2200, 600)), (0.12, 1, phrase("muted trumpet", "Bb3 A3 Ab3:2.5")))


def glass_break():
    return room(mix((0, 1, burst(0.18, 1800, 10000)), (0, 0.5, thump(0.08, 420, 200)),
                    (0, 0.6, strike(GLASS, 1850, 0.25)), (0.01, 0.8, shards(45, 0.55))), 0.3, 0.2)


def bottle_topples():
    clinks = [(start, 1 - start, strike(GLASS, between(1450, 1620), 0.22))
              for start in (0, 0.17, 0.3, 0.4, 0.47, 0.52, 0.56)]
    roll = noise(0.5, 1200, 2400) * (1 + tone(curve(0.5, 18, 9))) * curve(0.5, 0, 1, 0.5, 0)
    return room(mix(*clinks, (0, 0.4, burst(0.03, 1000, 6000)), (0.45, 0.12, roll)), 0.25, 0.15)


def gate_closes():
    rattle = scatter(30, 0.35, lambda: strike(METAL, between(500, 900), 0.07))
    hinge = tone(curve(0.4, 520, 760, 690) * (1 + 0.04 * drift(0.4, 50)), (1, 0.7, 0.8, 0.4, 0.3))
    return room(mix((0, 0.3, rattle), (0, 0.2, hinge * curve(0.4, 0, 1, 0.7, 0)),
                    (0.38, 1, strike(METAL, 196, 1.1)), (0.38, 0.7, thump(0.3, 170, 60)),
                    (0.38, 0.6, burst(0.1, 600, 6000)), (0.52, 0.35, strike(METAL, 840, 0.2))), 0.6, 0.25)


def pit_fall():
    cry = voice(1.15, "uaaao", (330, 440, 390, 310, 220)) * curve(1.15, 1, 0.8, 0.25)
    whistle = tone(curve(1.1, 1900, 1200, 500), (1, 0.1)) * curve(1.1, 0, 1, 1, 1, 0)
    return room(mix((0, 1, cry), (0.05, 0.2, whistle), (1.15, 0.7, thump(0.35, 170, 55)),
                    (1.17, 0.2, splinters(7, 0.25))), 0.7, 0.35)


def shout():
    return room(mix((0, 0.25, burst(0.12, 1000, 3500)), (0.03, 0.9, voice(0.24, "eei", (230, 300, 270), 0.4)),
                    (0.3, 1, voice(0.55, "iaaa", (250, 350, 335, 240), 0.6))), 0.35, 0.2)


def body_check():
    return mix((0, 1, thump(0.22, 250, 70)), (0, 0.9, burst(0.1, 400, 3500)),
               (0.05, 0.8, voice(0.26, "ouu", (220, 170, 115), 0.5)), (0.26, 0.12, burst(0.2, 1500, 6000)))


def crash(impact, vowels, pitches):
    """The policeman's yelp over whatever he ran into."""
    return room(mix((0, 1, impact), (0, 0.8, thump(0.25, 220, 65)),
                    (0.07, 0.65, voice(0.38, vowels, pitches, 0.4))), 0.3, 0.15)


def crate_crash():
    crate = mix((0, 1, strike(WOOD, 230, 0.25)), (0, 0.8, burst(0.1, 700, 6000)), (0.03, 0.6, splinters(16, 0.55)))
    return crash(crate, "aau", (290, 380, 220))


def barrier_crash():
    planks = mix((0, 1, strike(WOOD, 340, 0.3)), (0, 0.9, burst(0.06, 1200, 8000)), (0.05, 0.4, splinters(6, 0.2)),
                 (0.4, 0.6, strike(WOOD, 410, 0.18)), (0.54, 0.35, strike(WOOD, 430, 0.15)))
    return crash(planks, "oau", (260, 350, 200))


def barrel_crash():
    bounces = [(start, gain, strike(METAL, hertz, 0.55))
               for start, gain, hertz in ((0, 1, 150), (0.33, 0.5, 162), (0.54, 0.3, 156), (0.68, 0.15, 160))]
    return crash(mix(*bounces, (0, 0.6, burst(0.07, 500, 4000))), "uoo", (280, 370, 230))


def car_crash():
    panel = scatter(12, 0.12, lambda: strike(METAL, between(180, 700), 0.35))
    horn = sum(tone(curve(0.3, hertz, hertz), (1, 0.9, 0.7, 0.6, 0.4, 0.3)) for hertz in (370, 466))
    car = mix((0, 1, panel), (0, 0.8, burst(0.25, 300, 5000)), (0.06, 0.25, shards(16, 0.45)),
              (0.45, 0.2, horn * curve(0.3, 0, *[1] * 10, 0)))
    return crash(car, "aao", (320, 420, 250))


def smoke_bomb():
    puff = mix((0, 1, burst(0.45, 100, 1600)), (0, 0.6, burst(0.04, 1000, 7000)),
               (0.03, 0.45, noise(1.6, 2500, 8000) * decay(1.6, 0.1)),
               (0.58, 0.35, voice(0.11, "ou", (190, 140), 1)), (0.77, 0.28, voice(0.13, "ou", (175, 125), 1)))
    return crash(puff, "uaa", (270, 400, 300))


# Name: (recipe, loudness of its loudest moment in LUFS). What is heard all the time sits lower;
# what the game itself plays softly sits higher.
EFFECTS = {
    "coin": (partial(coin, "B5"), -19),
    **{f"CoinSounds/Coin_{index}": (partial(coin, note), -19) for index, note in enumerate(COIN_NOTES)},
    "buttonclick": (button_click, -20),
    "spin_single": (wheel_tick, -23),
    "countdown": (countdown, -16),
    "levelup": (fanfare, -11),
    "powerpick": (power_pick, -16),
    "invinsiblestate": (power_fades, -16),
    "footstep": (footstep, -28),
    "swipe": (swipe, -20),
    "jump": (jump, -18),
    "slide": (slide, -18),
    "throwing": (throw, -18),
    "kick": (kick, -16),
    "slap": (slap, -17),
    "humanroll": (tumble, -19),
    "ballbounce": (ball_bounce, -16),
    "ballmiss": (ball_miss, -17),
    "glassbreaking": (glass_break, -16),
    "glassfalling": (bottle_topples, -18),
    "gateclose": (gate_closes, -15),
    "pitfalling": (pit_fall, -11),
    "manscreaming": (shout, -13),
    "aihit": (body_check, -15),
    "shortscream_and_woodhit1": (crate_crash, -15),
    "shortscream_and_woodhit3": (barrier_crash, -15),
    "shortscream_and_barrelhit": (barrel_crash, -15),
    "shortscream_and_carhit": (car_crash, -15),
    "shortscream_and_smokebomb": (smoke_bomb, -15),
}
