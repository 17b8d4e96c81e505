"""Building blocks for effects. A sound is a numpy array of samples at RATE; times are seconds."""

import zlib

import numpy as np

RATE = 44100

_random = np.random.default_rng(0)


def reseed(name):
    """Gives each sound its own random stream, so editing one recipe changes no other sound."""
    global _random
    _random = np.random.default_rng(zlib.crc32(name.encode()))


def between(low, high):
    return _random.uniform(low, high)


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def unit(sound):
    return sound / np.abs(sound).max()


def curve(seconds, *values):
    """A line through `values`, spread evenly over the duration."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def decay(seconds, attack=0.001):
    """A struck envelope that has fallen by 60 dB at its end."""
    time = clock(seconds)
    return np.minimum(time / attack, 1) * np.exp(-6.9 * time / seconds)


def phase(hertz):
    return 2 * np.pi * np.cumsum(hertz) / RATE


def tone(hertz, harmonics=(1,)):
    """An oscillator that follows a pitch curve; `harmonics` are its overtones' strengths."""
    angle = phase(hertz)
    return unit(sum(gain * np.sin(angle * order) for order, gain in enumerate(harmonics, 1)))


def frequencies(sound):
    return np.maximum(np.fft.rfftfreq(len(sound), 1 / RATE), 1e-3)


def band(sound, low, high):
    """Keeps low to high hertz. The filter is circular, so a loop stays seamless."""
    hertz = frequencies(sound)
    response = ((1 + (low / hertz) ** 4) * (1 + (hertz / high) ** 4)) ** -0.5
    return np.fft.irfft(np.fft.rfft(sound) * response, len(sound))


def noise(seconds, low, high):
    return unit(band(_random.standard_normal(samples(seconds)), low, high))


def drift(seconds, hertz):
    """A seamless random wobble between -1 and 1 that changes about `hertz` times a second."""
    return noise(seconds, hertz / 4, hertz)


def mix(*layers):
    """Sums layers of (start, gain, sound)."""
    total = np.zeros(max(samples(start) + len(sound) for start, _, sound in layers))
    for start, gain, sound in layers:
        total[samples(start):samples(start) + len(sound)] += gain * sound
    return total


def wrap(sound, seconds):
    """Folds whatever rings on past `seconds` back over the start, making a loop."""
    loop = np.zeros((samples(seconds),) + sound.shape[1:])
    for start in range(0, len(sound), len(loop)):
        lap = sound[start:start + len(loop)]
        loop[:len(lap)] += lap
    return loop


def scatter(count, seconds, make, fade=0.0):
    """`count` calls of `make` at random times; `fade` is how much quieter the last ones are."""
    starts = [between(0, 1) for _ in range(count)]
    return unit(mix(*[(at * seconds, between(0.4, 1) * (1 - fade * at), make()) for at in starts]))


def room(sound, seconds, wet):
    """Adds a reverberation that dies away in `seconds`."""
    response = noise(seconds, 200, 5000) * decay(seconds, 0.015)
    response *= wet / np.linalg.norm(response)
    response[0] = 1
    size = len(sound) + len(response)
    return np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(response, size), size)


def burst(seconds, low, high):
    return unit(noise(seconds, low, high) * decay(seconds))


def whoosh(seconds, *centres):
    """Air rushing past: noise whose pitch moves through `centres`."""
    centre = np.log2(curve(seconds, *centres))
    rush = sum(noise(seconds, 0.8 * 2 ** octave, 1.25 * 2 ** octave)
               * np.exp(-((centre - octave) / 0.45) ** 2) for octave in np.arange(7, 13.5, 0.5))
    return unit(rush * curve(seconds, 0, 1, 0.6, 0) ** 1.5)


def thump(seconds, start, end):
    """A soft, heavy impact, overdriven so that a phone's speaker can still play it."""
    hertz = end + (start - end) * decay(seconds)
    return unit(np.tanh(2.5 * tone(hertz) * decay(seconds, 0.002)))


# How a material rings: (frequency ratio, strength) of each mode.
WOOD = ((1, 1), (1.58, 0.7), (2.57, 0.6), (3.9, 0.4), (5.4, 0.25))
METAL = ((1, 1), (1.47, 0.8), (2.09, 0.9), (2.56, 0.6), (3.37, 0.6), (4.61, 0.5), (6.3, 0.3))
GLASS = ((1, 1), (1.71, 0.6), (2.32, 0.5), (3.1, 0.3))
CHIME = ((1, 1), (2, 0.35), (3, 0.14), (4.2, 0.08))


def strike(material, hertz, seconds):
    """A struck object; its higher modes die sooner."""
    time = clock(seconds)
    return unit(sum(gain * np.sin(2 * np.pi * hertz * ratio * time) * decay(seconds) ** ratio ** 0.4
                    for ratio, gain in material if hertz * ratio < 16000))


# The first three resonances of a man's vowels, in hertz.
VOWELS = {"a": (780, 1250, 2600), "e": (560, 1850, 2550), "i": (330, 2200, 2900),
          "o": (520, 880, 2500), "u": (350, 780, 2350)}


def voice(seconds, vowels, pitches, rasp=0.25):
    """A cartoon voice that glides through `vowels` and `pitches`."""
    hertz = curve(seconds, *pitches) * (1 + 0.1 * rasp * drift(seconds, 45))
    formants = [curve(seconds, *track) for track in zip(*(VOWELS[vowel] for vowel in vowels))]
    angle = phase(hertz)
    sound = 0
    for order in range(1, int(4500 / max(pitches))):
        resonance = sum(gain / (1 + ((hertz * order - centre) / width) ** 2)
                        for centre, gain, width in zip(formants, (1, 0.8, 0.45), (110, 140, 200)))
        sound = sound + (resonance + 0.03) / order ** 0.5 * np.sin(angle * order)
    sound = unit(sound) * (1 + rasp * drift(seconds, 90)) + 0.3 * rasp * noise(seconds, 700, 3200)
    time = clock(seconds)
    return unit(sound * np.minimum(time / 0.025, 1) * np.minimum((1 - time / seconds) / 0.4, 1))
