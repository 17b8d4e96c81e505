"""Bakes the effects, loops and music into assets/Audio, and prints how each file measures."""

from pathlib import Path

import numpy as np

from . import synth
from .arranger import record
from .effects import EFFECTS
from .loops import LOOPS
from .mastering import decibels, level, loudness, peak_loudness, seam_step, trim, write_ogg
from .scores import MUSIC

AUDIO = Path(__file__).resolve().parents[2] / "assets" / "Audio"
MUSIC_LUFS = -15
MUSIC_QUALITY = 3
EFFECT_QUALITY = 5
WORST_SEAM_STEP = 1.5


def ship(name, sound, target, quality, loops):
    """Levels and encodes a sound, and refuses one that clips or clicks once decoded."""
    measure = loudness if loops else peak_loudness
    decoded = write_ogg(AUDIO / f"{name}.ogg", level(sound - sound.mean(axis=0), target, measure), quality)
    peak = decibels(np.abs(decoded).max())
    seam = f"  seam {seam_step(decoded):.2f}" if loops else ""
    print(f"  {name:26} {len(decoded) / synth.RATE:5.2f} s {measure(decoded):6.1f} LUFS  peak {peak:5.1f} dB{seam}")
    if peak > -0.1:
        raise SystemExit(f"{name} clips")
    if loops and seam_step(decoded) > WORST_SEAM_STEP:
        raise SystemExit(f"{name} clicks where it loops")


def main():
    for name, (recipe, target) in EFFECTS.items():
        synth.reseed(name)
        ship(name, trim(recipe()), target, EFFECT_QUALITY, loops=False)
    for name, (recipe, target) in LOOPS.items():
        synth.reseed(name)
        ship(name, recipe(), target, EFFECT_QUALITY, loops=True)
    for name, compose in MUSIC.items():
        synth.reseed(name)
        ship(name, record(compose()), MUSIC_LUFS, MUSIC_QUALITY, loops=True)


if __name__ == "__main__":
    main()
