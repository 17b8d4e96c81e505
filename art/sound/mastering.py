"""Measures and levels sounds, and writes them as Ogg Vorbis."""

import subprocess
import zlib

import numpy as np

from .synth import RATE, frequencies, samples

CEILING = 10 ** (-2.5 / 20)  # leaves room for the encoder's overshoot
MOST_LIMITING = 2.0  # beyond this gain reduction, a sound is left quieter rather than squashed


def decibels(amplitude):
    return 20 * np.log10(amplitude)


def _as_channels(sound):
    return sound.reshape(len(sound), -1)


def _moving_mean(values, width):
    sums = np.cumsum(np.concatenate([[0], values, values[:width - 1]]))
    return (sums[width:] - sums[:-width]) / width


def _heard_power(sound):
    """Power of each sample under a close fit of the broadcast K-weighting curve."""
    hertz = frequencies(sound)
    shelf = (1 + 2.512 * (hertz / 1682) ** 4) / (1 + (hertz / 1682) ** 4)
    response = np.sqrt(shelf) * hertz ** 2 / (hertz ** 2 + 38 ** 2)
    heard = np.fft.irfft(np.fft.rfft(_as_channels(sound), axis=0) * response[:, None], len(sound), axis=0)
    return (heard ** 2).sum(axis=1)


def loudness(sound):
    """Loudness in LUFS over the whole sound, leaving out its pauses."""
    blocks = _moving_mean(_heard_power(sound), samples(0.4))
    return 10 * np.log10(blocks[blocks > blocks.mean() / 10].mean()) - 0.691


def peak_loudness(sound):
    """Loudness in LUFS of the loudest fifth of a second, by which a short effect is judged."""
    width = samples(0.2)
    return 10 * np.log10(_moving_mean(_heard_power(np.pad(sound, width)), width).max()) - 0.691


def seam_step(sound):
    """The jump from a loop's end to its start, against the largest step within 10 ms of it."""
    reach = samples(0.01)
    steps = np.abs(np.diff(_as_channels(np.concatenate([sound[-reach:], sound[:reach]])), axis=0)).max(axis=1)
    return steps[reach - 1] / max(np.delete(steps, reach - 1).max(), 1e-3)


def _limit(sound):
    """Ducks smoothly around each peak above the ceiling, across a loop's seam too."""
    width = 256
    gain = CEILING / np.maximum(np.abs(_as_channels(sound)).max(axis=1), CEILING)
    for power in range(width.bit_length() - 1):
        gain = np.minimum(gain, np.roll(gain, 2 ** power))
    return (sound.T * _moving_mean(gain, width)).T


def level(sound, target, measure):
    gain = 10 ** ((target - measure(sound)) / 20)
    return _limit(sound * min(gain, MOST_LIMITING * CEILING / np.abs(sound).max()))


def trim(sound):
    """Cuts the silence around a one-shot and fades both ends."""
    audible = np.flatnonzero(np.abs(sound) > 0.004 * np.abs(sound).max())
    sound = sound[audible[0]:audible[-1]]
    index = np.arange(len(sound))
    return sound * np.minimum(index / 16, 1) * np.minimum(index[::-1] / samples(0.015), 1)


def write_ogg(path, sound, quality):
    """Encodes the sound and returns it as a player will decode it."""
    path.parent.mkdir(parents=True, exist_ok=True)
    channels = _as_channels(sound).shape[1]
    serial = zlib.crc32(path.stem.encode()) >> 1
    subprocess.run(["oggenc", "-Q", "-r", f"-C{channels}", f"-R{RATE}", f"-q{quality}", f"-s{serial}",
                    "-o", path, "-"], input=np.round(sound * 32767).astype("<i2").tobytes(), check=True)
    decoded = subprocess.run(["oggdec", "-Q", "-R", "-o", "-", path], capture_output=True, check=True).stdout
    return np.frombuffer(decoded, "<i2").reshape(sound.shape) / 32768
