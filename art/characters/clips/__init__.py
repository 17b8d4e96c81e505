"""Every clip, by name. All play on the spot: the game moves the character."""

from . import attacks, falls, moves, robbery, showing_off

CLIPS = moves.CLIPS | falls.CLIPS | robbery.CLIPS | attacks.CLIPS | showing_off.CLIPS
