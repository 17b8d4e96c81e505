"""Bakes everything under assets/Objects/."""
from . import (
    atlas,
    coins,
    effects,
    gate,
    icons,
    letters,
    level_buttons,
    missiles,
    obstacles,
    powers,
    valuables,
    vehicles,
    wheel,
)


def main():
    for family in (atlas, effects, obstacles, vehicles, missiles, coins, powers, valuables, letters, gate):
        family.bake()
    renders = icons.bake()
    level_buttons.bake(renders)
    wheel.bake(renders)


if __name__ == "__main__":
    main()
