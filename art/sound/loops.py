"""Recipes for the sounds that repeat: places, vehicles, the heartbeat and the score counter."""

import numpy as np

from .players import hertz_of, phrase
from .synth import (CHIME, METAL, RATE, VOWELS, WOOD, band, between, burst, clock, curve, decay, drift,
                    mix, noise, room, scatter, strike, thump, tone, unit, voice, wrap)


def whole_cycles(hertz):
    """Nudges a pitch curve so that its tone ends in the phase it began in."""
    cycles = hertz.sum() / RATE
    return hertz * round(cycles) / cycles


def swell(seconds, hertz, depth):
    return 1 + depth * drift(seconds, hertz)


def water(seconds=8):
    def bubble():
        length, hertz = between(0.04, 0.12), between(350, 1700)
        return tone(curve(length, hertz, hertz * 1.8)) * decay(length, 0.003)

    return (0.5 * noise(seconds, 200, 1200) * swell(seconds, 0.7, 0.6)
            + 0.25 * noise(seconds, 1500, 6000) * swell(seconds, 3, 0.7)
            + 0.7 * wrap(scatter(420, seconds, bubble), seconds))


def wind(seconds=10):
    gust = drift(seconds, 0.4)
    howl = tone(whole_cycles(520 + 160 * gust)) * noise(seconds, 5, 45)
    return (noise(seconds, 120, 700) * (1 + 0.6 * gust) + 0.4 * howl * (1.1 + gust)
            + 0.12 * noise(seconds, 1200, 4500) * (1 + gust) ** 2)


def birdsong(count, gap, *pitches):
    length = gap * 0.7
    return mix(*[(index * gap, between(0.6, 1),
                  tone(curve(length, *pitches) * between(0.96, 1.04), (1, 0.08)) * curve(length, 0, 1, 0.7, 0))
                 for index in range(count)])


def forest(seconds=10):
    woodpecker = mix(*[(index * 0.055, 1 - index / 14, strike(WOOD, 720, 0.04)) for index in range(12)])
    birds = mix((0.3, 0.8, birdsong(3, 0.17, 2600, 4100, 3300)), (1.6, 0.4, birdsong(11, 0.06, 4700, 3700)),
                (2.9, 0.6, birdsong(2, 0.4, 2100, 2900, 2800, 2200)), (4.2, 0.5, woodpecker),
                (5.2, 0.7, birdsong(4, 0.15, 2800, 4300, 3100)), (6.4, 0.4, birdsong(1, 0.35, 740, 760, 730)),
                (6.75, 0.4, birdsong(1, 0.5, 600, 610, 580)), (7.8, 0.45, birdsong(9, 0.07, 3400, 4600)),
                (8.9, 0.6, birdsong(2, 0.25, 3900, 2500, 3000)))
    return wrap(room(birds, 0.9, 0.4), seconds) + 0.16 * noise(seconds, 350, 3500) * swell(seconds, 0.5, 0.6)


def market(seconds=10):
    def word():
        pitch = between(105, 260)
        vowels = [list(VOWELS)[int(between(0, len(VOWELS)))] for _ in range(3)]
        return voice(between(0.15, 0.4), vowels, [pitch * between(0.85, 1.2) for _ in range(3)])

    chatter = mix((0, 1, band(scatter(240, seconds, word), 150, 2400)),
                  (2, 0.35, voice(0.8, "aeoo", (230, 290, 290, 240, 230))),
                  (7, 0.3, voice(0.7, "oiaa", (330, 390, 320, 310))),
                  (0, 0.15, scatter(14, seconds, lambda: strike(METAL, between(1800, 3400), 0.15))),
                  (4.6, 0.2, strike(CHIME, 2350, 0.9)))
    return wrap(room(chatter, 0.8, 0.7), seconds) + 0.08 * noise(seconds, 150, 900)


def engine(seconds, firings_a_second):
    count = round(seconds * firings_a_second)
    firings = [(index * seconds / count, (1, 0.7, 0.85, 0.6)[index % 4],
                mix((0, 1, thump(0.07, 170, 85)), (0, 0.8, burst(0.06, 200, 1300)),
                    (0.012, 0.1, burst(0.012, 2000, 5000)))) for index in range(count)]
    return unit(wrap(mix(*firings), seconds)) + 0.12 * noise(seconds, 150, 1500)


def siren(seconds=4):
    wail = 960 - 290 * np.cos(2 * np.pi * clock(seconds) / (seconds / 3))
    horn = tone(whole_cycles(wail), (1, 0.25, 0.4, 0.1, 0.15))
    return wrap(room(horn, 0.4, 0.25), seconds) + 0.5 * engine(seconds, 36)


def ice_cream_van(seconds=8):
    tune = "G5 E5 G5 C6 B5 A5 G5:2 A5 F5 A5 D6 C6 B5 A5:2 G5 C6 E6 C6 A5 D6 F6 D6 E6 C6 D6 B5 C6:3 r"
    chords = "C4:2 G4:2 C4:2 E4:2 F4:2 A4:2 D4:2 F4:2 E4:2 G4:2 F4:2 A4:2 G4:2 F4:2 E4:2 C4:2"
    chimes = mix((0, 1, phrase("music box", tune, 120)), (0, 0.5, phrase("celesta", chords, 120)))
    return band(wrap(chimes, seconds), 300, 5000) + 0.15 * engine(seconds, 24)


def roadworks(seconds=6):
    def jackhammer(blows):
        return mix(*[(index / 17, between(0.7, 1),
                      mix((0, 0.8, thump(0.05, 260, 110)), (0, 0.8, burst(0.05, 600, 5000)),
                          (0, 0.35, strike(METAL, between(1080, 1130), 0.09)))) for index in range(blows)])

    hammer = [(start, 0.9, strike(METAL, between(760, 790), 0.45)) for start in (1.9, 2.35, 2.8, 5.0, 5.45)]
    work = mix((0.1, 0.8, jackhammer(26)), (3.3, 0.8, jackhammer(22)), (1.6, 0.3, rubble()), *hammer)
    return wrap(room(work, 0.5, 0.3), seconds) + 0.25 * engine(seconds, 18)


def rubble():
    return scatter(30, 0.6, lambda: burst(0.03, 900, 4500), fade=0.8)


def heartbeat(seconds=1.4):
    beat = mix((0, 1, thump(0.24, 150, 58)), (0, 0.35, burst(0.1, 150, 520)),
               (0.22, 0.75, thump(0.2, 185, 72)), (0.22, 0.3, burst(0.08, 180, 620)))
    return band(wrap(mix((0.03, 1, beat), (0.03 + seconds / 2, 0.92, beat)), seconds), 35, 900)


def score_counter(seconds=0.96):
    notes = ("C6", "E6", "G6", "E6") * 4
    ticks = [(0.02 + index * seconds / len(notes), between(0.8, 1),
              mix((0, 1, strike(CHIME, hertz_of(note), 0.12)), (0, 0.3, burst(0.01, 3000, 9000))))
             for index, note in enumerate(notes)]
    return wrap(mix(*ticks), seconds)


# Name: (recipe, loudness in LUFS). The game turns the places far down, so they are baked loud.
LOOPS = {
    "water": (water, -16),
    "wind": (wind, -16),
    "forest": (forest, -16),
    "market": (market, -15),
    "car": (lambda: engine(3, 28), -19),
    "policevehicle": (siren, -18),
    "icecreamtruck": (ice_cream_van, -18),
    "construction": (roadworks, -19),
    "lowenergy": (heartbeat, -18),
    "scoreup": (score_counter, -21),
}
