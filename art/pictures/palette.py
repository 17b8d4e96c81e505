"""The interface's colours. A tone is one hue in light, plain and shade."""
from typing import NamedTuple


class Tone(NamedTuple):
    light: str
    base: str
    shade: str


INK = "#1a1f45"

BLUE = Tone("#5cc0ff", "#2488f0", "#1659bd")
COBALT = Tone("#2f7fe6", "#1c55bd", "#143c8f")
NAVY = Tone("#27448f", "#1b306f", "#142353")
SKY = Tone("#c4f1ff", "#6fd0ff", "#3b9fe3")
TEAL = Tone("#35cdbd", "#12988f", "#0b6d70")
GREEN = Tone("#93e845", "#41b72b", "#26832a")
FOREST = Tone("#3cb662", "#1d8549", "#136139")
GOLD = Tone("#fff07a", "#ffc526", "#e58a12")
ORANGE = Tone("#ffb445", "#fb7f1c", "#c95213")
RED = Tone("#ff7d6b", "#ee3b3f", "#b11f3c")
WINE = Tone("#e0474f", "#b02445", "#7d1839")
PINK = Tone("#ffb3d6", "#ff6fae", "#d03f88")
PURPLE = Tone("#a877f7", "#7444d6", "#4f2ba3")
WOOD = Tone("#dc9a55", "#b46c31", "#80451f")
SACK = Tone("#f3d29a", "#dba763", "#ac743b")
CREAM = Tone("#fffdf2", "#ffefc7", "#e6bf85")
WHITE = Tone("#ffffff", "#f3f8ff", "#b9cbe8")
STEEL = Tone("#dde7f5", "#a2b3d0", "#6b7ca3")
SLATE = Tone("#5b6488", "#3b4263", "#282d49")
SKIN = Tone("#ffdfbf", "#ffc79b", "#e89d70")
TAN = Tone("#e6ab78", "#cf8d58", "#a86a3e")
UMBER = Tone("#a9714b", "#8a5635", "#683d25")
HAIR = Tone("#7d4c2b", "#5a331d", "#3e2113")
