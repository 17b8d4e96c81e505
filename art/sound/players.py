"""Plays written notes on General MIDI instruments.

A line is written as `C5 E5:2 r G4+B4:.5`: a pitch (C4 is middle C), a rest or a chord, then its
length in eighth notes if that is not 1.
"""

import struct
import subprocess
import tempfile
from pathlib import Path
from typing import NamedTuple

import numpy as np

from .synth import RATE, curve, unit

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TICKS_PER_EIGHTH = 240
RING_OUT_SECONDS = 3

PROGRAMS = {
    "electric piano": 4, "clavinet": 7, "celesta": 8, "glockenspiel": 9, "music box": 10,
    "vibraphone": 11, "marimba": 12, "xylophone": 13, "organ": 16, "nylon guitar": 24,
    "clean guitar": 27, "upright bass": 32, "finger bass": 33, "picked bass": 34, "slap bass": 36,
    "synth bass": 38, "pizzicato": 45, "harp": 46, "strings": 48, "trumpet": 56,
    "muted trumpet": 59, "brass": 61, "alto sax": 65, "clarinet": 71, "flute": 73,
    "square lead": 80, "saw lead": 81, "drums": 0,
}
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


class Note(NamedTuple):
    start: float  # eighths
    length: float
    key: int
    velocity: int


def key_of(name):
    accidentals = name[1:-1]
    return 12 * (int(name[-1]) + 1) + SEMITONES[name[0]] + accidentals.count("#") - accidentals.count("b")


def hertz_of(name):
    return 440 * 2 ** ((key_of(name) - 69) / 12)


def read_line(line, start=0, keys_of=lambda name: [key_of(name)]):
    """Returns the line's notes and the time at which it ends. Notes on a beat are accented."""
    notes = []
    for word in line.split():
        names, _, length = word.partition(":")
        length = float(length or 1)
        if names != "r":
            notes += [Note(start, length * 0.9, key, 102 if start % 2 == 0 else 92)
                      for name in names.split("+") for key in keys_of(name)]
        start += length
    return notes, start


def _variable_length(number):
    digits = [number & 0x7F]
    while number := number >> 7:
        digits.insert(0, number & 0x7F | 0x80)
    return bytes(digits)


def _midi_file(instrument, notes, tempo, reverb):
    channel = 9 if instrument == "drums" else 0
    events = []
    for note in notes:
        events.append((note.start, bytes([0x90 | channel, note.key, note.velocity])))
        events.append((note.start + note.length, bytes([0x80 | channel, note.key, 0])))
    events.sort()
    events.append((events[-1][0] + RING_OUT_SECONDS * tempo / 30, b"\xff\x2f\x00"))

    track = b"\x00\xff\x51\x03" + round(60e6 / tempo).to_bytes(3, "big")
    track += bytes([0, 0xC0 | channel, PROGRAMS[instrument], 0, 0xB0 | channel, 91, reverb])
    now = 0
    for eighths, message in events:
        tick = round(eighths * TICKS_PER_EIGHTH)
        track += _variable_length(tick - now) + message
        now = tick
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, 2 * TICKS_PER_EIGHTH, b"MTrk", len(track)) + track


def perform(instrument, notes, tempo, reverb):
    """A stereo recording of the notes, with their ring-out. `reverb` runs from 0 to 127."""
    with tempfile.TemporaryDirectory() as folder:
        midi, recording = Path(folder, "part.mid"), Path(folder, "part.raw")
        midi.write_bytes(_midi_file(instrument, notes, tempo, reverb))
        subprocess.run(["fluidsynth", "-niq", "-C0", "-g0.5", f"-r{RATE}", "-Traw", "-Ofloat", "-Elittle",
                        "-o", "synth.dynamic-sample-loading=1", "-o", "synth.reverb.room-size=0.5",
                        "-F", recording, SOUND_FONT, midi], check=True, capture_output=True)
        return np.fromfile(recording, "<f4").reshape(-1, 2).astype(float)


def phrase(instrument, line, tempo=150):
    """A short mono phrase for use in an effect, damped within a second of its last note."""
    notes, end = read_line(line)
    played = end * 30 / tempo
    damper = np.concatenate([curve(played, 1, 1), curve(1, 1, 0) ** 2])
    return unit(perform(instrument, notes, tempo, 35).mean(axis=1)[:len(damper)] * damper)
