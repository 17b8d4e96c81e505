"""Bakes every interface picture into assets/."""
import subprocess
from concurrent.futures import ThreadPoolExecutor
from dataclasses import replace
from pathlib import Path

from . import boards, buttons, hud, icons, screens, store

ASSETS = Path(__file__).resolve().parents[2] / "assets"

# The game loads an "Eng_" twin of these, but captions the plain one in every language.
UNSHOWN_TWINS = (
    "Abort_Cancel",
    "Abort_Ok",
    "AskfriendsBtn",
    "BustedBadge",
    "MenuBg",
    "new",
    "saveMeWatchvideo",
    "Shop_Tabs",
)


def catalogue():
    """Every picture by its resource path."""
    pictures = {}
    for module in (boards, buttons, hud, icons, screens, store):
        pictures |= module.pictures()
    for name in UNSHOWN_TWINS:
        plain = pictures[f"Images/UI/{name}"]
        pictures[f"Images/UI/Eng_{name}"] = replace(plain, density=min(plain.density, 160 / plain.width))
    return pictures


def pipe(command, data):
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout


def bake(resource, picture):
    png = pipe(["rsvg-convert"], picture.svg().encode())
    if not picture.smooth:
        png = pipe(["pngquant", "--speed", "3", "--strip", "-"], png)
    target = ASSETS / f"{resource}.png"
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(png)


def main():
    pictures = catalogue()
    with ThreadPoolExecutor(3) as pool:
        list(pool.map(bake, pictures, pictures.values()))


if __name__ == "__main__":
    main()
