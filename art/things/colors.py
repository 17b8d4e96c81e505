"""The props' colours: brighter than the town's, so that they stand out from it."""


def _rgb(code):
    return tuple(int(code[i : i + 2], 16) / 255 for i in (0, 2, 4))


def shade(color, factor):
    return tuple(channel * factor for channel in color[:3])


def tint(color, share):
    """The colour moved `share` of the way to white."""
    return tuple(channel + (1 - channel) * share for channel in color[:3])


WHITE = _rgb("ffffff")
CREAM = _rgb("fff1d0")
RED = _rgb("f0302c")
ORANGE = _rgb("ff8a14")
YELLOW = _rgb("ffd21e")
GOLD = _rgb("ffc21a")
GREEN = _rgb("3fcf3a")
BOTTLE_GREEN = _rgb("1fb85c")
TEAL = _rgb("14c4b8")
ICE = _rgb("86e4ff")
BLUE = _rgb("1f86f5")
NAVY = _rgb("1d3480")
PURPLE = _rgb("9a4df0")
PINK = _rgb("ff6fae")
WOOD = _rgb("dca058")
LEATHER = _rgb("a85a28")
STEEL = _rgb("c3ccd9")
SLATE = _rgb("5d6880")
INK = _rgb("262a3d")
