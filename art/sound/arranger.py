"""Turns a score into a mixed stereo loop.

A section has one chord for each bar of 4/4. Each player is given either a line, with its bars
parted by `|`, or a `Riff`: one bar that follows the chords. A riff is written like a line, but in
degrees of the chord (1 3 5 7 8 10 12; `c` is the whole chord). Drums are a grid of sixteenths:
`x` a hit, `o` a soft one.
"""

from collections import defaultdict
from functools import partial
from typing import NamedTuple

import numpy as np

from .mastering import loudness
from .players import Note, key_of, perform, read_line
from .synth import between, wrap

BAR = 8  # eighths
DRUM_KEYS = {"kick": 36, "rim": 37, "snare": 38, "clap": 39, "hat": 42, "low tom": 43, "open hat": 46,
             "tom": 47, "crash": 49, "ride": 51, "tambourine": 54, "bongo": 60, "conga": 63, "shaker": 70}
# Semitones above the root of the third, fifth and seventh.
CHORD_KINDS = {"": (4, 7, 9), "m": (3, 7, 10), "7": (4, 7, 10)}


class Player(NamedTuple):
    instrument: str
    level: float  # decibels against the tune
    pan: float = 0  # -1 left to 1 right
    lowest: str = "G3"  # a riff's root and chord lie in the octave above this note
    reverb: int = 50


class Riff(str):
    pass


class Section(NamedTuple):
    chords: str
    parts: dict
    beat: dict
    fill: dict  # takes the beat's place in the last bar


class Score(NamedTuple):
    tempo: int
    players: dict
    sections: list
    swing: float = 0  # how late the off-beats come, in eighths


def _chord_keys(chord, lowest, degree):
    root_name = chord.rstrip("m7")
    kind = chord[len(root_name):]
    third, fifth, seventh = CHORD_KINDS[kind]
    root = key_of(root_name + "0")
    if degree == "c":
        return [lowest + (root + step - lowest) % 12 for step in (seventh if kind == "7" else 0, third, fifth)]
    steps = {"1": 0, "3": third, "5": fifth, "7": seventh, "8": 12, "10": 12 + third, "12": 12 + fifth}
    return [lowest + (root - lowest) % 12 + steps[degree]]


def _part_notes(part, player, chords, start):
    is_riff = isinstance(part, Riff)
    bars = [part] * len(chords) if is_riff else part.split("|")
    for bar, chord in zip(bars, chords, strict=True):
        if is_riff:
            notes, end = read_line(bar, start, partial(_chord_keys, chord, key_of(player.lowest)))
        else:
            notes, end = read_line(bar, start)
        if end != start + BAR:
            raise ValueError(f"'{bar}' does not fill a bar")
        yield from notes
        start = end


def _drum_notes(section, bars, start):
    yield Note(start, 2, DRUM_KEYS["crash"], 72)
    for bar, grid in enumerate([section.beat] * (bars - 1) + [section.fill]):
        for drum, hits in grid.items():
            for step, hit in enumerate(hits.replace(" ", "")):
                if hit != ".":
                    yield Note(start + bar * BAR + step / 2, 0.4, DRUM_KEYS[drum], 108 if hit == "x" else 70)


def _with_feel(note, swing):
    def swung(time):
        return time + swing * (1 - abs(time % 2 - 1))

    start = swung(note.start)
    return Note(start, swung(note.start + note.length) - start, note.key, note.velocity + round(between(-5, 5)))


def record(score):
    parts = defaultdict(list)
    start = 0
    for section in score.sections:
        chords = section.chords.split()
        for name, part in section.parts.items():
            parts[name] += _part_notes(part, score.players[name], chords, start)
        parts["drums"] += _drum_notes(section, len(chords), start)
        start += len(chords) * BAR

    loop = 0
    for name, notes in parts.items():
        player = score.players[name]
        notes = [_with_feel(note, score.swing) for note in notes]
        take = wrap(perform(player.instrument, notes, score.tempo, player.reverb), start * 30 / score.tempo)
        # Sampled instruments lean to one side; centre each before placing it.
        take *= np.sqrt([1 - player.pan, 1 + player.pan]) / take.std(axis=0)
        loop = loop + take * 10 ** ((player.level - loudness(take)) / 20)
    return loop
