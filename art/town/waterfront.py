"""Bridges, the water under them and the shores at their ends."""

from dataclasses import replace
from functools import lru_cache

import numpy as np

from toolkit import shapes
from toolkit.mesh import join
from toolkit.palette import *

from . import furniture, houses, nature
from .ground import KERB, SEA_LEVEL, VERGE
from .layout import ROAD_HEIGHT, STREETS
from .model import WATER
from .parts import BACK, DOWN, FRONT, UP, block, pick, plain, pole, trimming, turned_part, wall
from .surfaces import TURF

SIDES = (-1, 1)
DECK = VERGE["bridge"]  # half its width
RAIL, WALKWAY = DECK - 0.06, DECK - 0.2  # how far out the railings and the lamps stand
SHORE_DEPTH, SHORE_END = 2.5, 11
WATER_CELL, WATER_PERIOD, SIGHT = 5, 2.5, 22


def _railing(model, color):
    for start, end in model.stretches(1.5):
        posts = [
            block((0.03, 0.28, 0.03), (RAIL, KERB, z), WHITE, hide=(UP, DOWN, (1, 0, 0)))
            for z in np.linspace(start, end, 4)[1:-1]
        ]
        rail = block(
            (0.07, 0.045, end - start), (RAIL, KERB + 0.28, (start + end) / 2), color, hide=(DOWN, FRONT, BACK)
        )
        girder = wall((DECK, -0.22, start), (0, 0, end - start), (0, 0.22 + KERB, 0), color, cell=(9, 9))
        right = join([trimming(join(posts)), rail, girder, block((0.1, 0.38, 0.1), (RAIL, KERB, start), WHITE)])
        model.lay(right + right.mirrored())


def _pier(model, distance):
    model.stand(
        block((2 * DECK + 0.5, -SEA_LEVEL - 0.02, 0.7), (0, SEA_LEVEL - 0.05, 0), STONE, "stones"), (0, 0, distance)
    )


def _span_edges(model, length):
    first, last = model.street.first + SHORE_DEPTH, model.street.last - SHORE_DEPTH
    return np.linspace(first, last, max(1, round((last - first) / length)) + 1)


def _suspension(model, color):
    top, edges = 3.3, _span_edges(model, 6)
    if len(edges) % 2 == 0:
        edges = np.linspace(edges[0], edges[-1], len(edges) + 1)
    legs = [block((0.2, top + 0.2, 0.26), (side * (DECK + 0.08), -0.1, 0), color) for side in SIDES]
    beams = [block((2 * DECK, 0.2, 0.16), (0, y, 0), color, hide=((1, 0, 0), (-1, 0, 0))) for y in (2.15, 2.95)]
    braces = [pole((side * DECK, 2.3, 0), (0, 3, 0), 0.05, color) for side in SIDES]
    caps = [turned_part([(0.2, 0), (0, 0.3)], GOLD, 4, 20).moved(side * (DECK + 0.08), top + 0.1, 0) for side in SIDES]
    for index in range(1, len(edges), 2):
        model.stand(join(legs + beams + braces + caps), (0, 0, edges[index]))
        _pier(model, edges[index])
        for low in (edges[index - 1], edges[index + 1]):
            share = np.linspace(0, 1, 7)
            cable = np.column_stack(
                [np.full(7, DECK + 0.02), 0.4 + (top - 0.4) * share**2, low + (edges[index] - low) * share]
            )
            for a, b in zip(cable, cable[1:]):
                right = pole(a, b, 0.035, color, 3) + pole(a, a * (1, 0, 1), 0.014, WHITE, 3)
                model.lay(right + right.mirrored())


def _arches(model, color):
    edges = _span_edges(model, 9)
    for start, end in zip(edges, edges[1:]):
        share = np.linspace(0, 1, 9)
        bow = np.column_stack(
            [np.full(9, DECK + 0.04), 2.3 * (1 - (2 * share - 1) ** 2), start + (end - start) * share]
        )
        for index, (a, b) in enumerate(zip(bow, bow[1:])):
            right = pole(a, b, 0.085, color) + (pole(a, a * (1, 0, 1), 0.018, WHITE, 3) if index else join([]))
            model.lay(right + right.mirrored())
        for joint in bow[3:6]:
            model.lay(pole(joint, joint * (-1, 1, 1), 0.05, color))
    for distance in edges:
        _pier(model, distance)
        for side in SIDES:
            model.stand(furniture.lamp(), (side * WALKWAY, KERB, distance))


def _promenade(model, color):
    for index, distance in enumerate(_span_edges(model, 3.4)):
        for side in SIDES:
            model.stand(
                furniture.pennant_mast(index % 7) if index % 2 else furniture.lamp(),
                (side * WALKWAY, KERB, distance),
                90 + side * 90,
            )
        if index % 2 == 0:
            _pier(model, distance)
            for side in SIDES:
                model.stand(trimming(furniture.planter()), (side * WALKWAY, KERB, distance + 1.2), 90)


DESIGNS = {16: (_suspension, rgba("#f04e37")), 20: (_arches, GOLD), 24: (_arches, TEAL), 3: (_promenade, BLUE)}


@lru_cache(maxsize=None)
def _sailing_boat(variant):
    color = (RED, NAVY, ORANGE, GREEN)[variant % 4]
    hull = turned_part([(0.16, 0), (0.27, 0.2), (0.25, 0.24), (0, 0.2)], color, 6, 40).turned(y=30).scaled(1, 1, 2.6)
    main = shapes.face([(0, 0.36, -0.03), (0, 1.75, -0.03), (0.14, 0.4, -0.68)]).two_sided()
    jib = shapes.face([(0, 0.3, 0.66), (0, 1.5, 0.03), (0.1, 0.36, 0.05)]).two_sided()
    return join(
        [
            hull.painted_faces(CREAM, lambda _, normals: normals[:, 1] > 0.3),
            pole((0, 0.2, 0), (0, 1.85, 0), 0.02, BROWN, 3),
            plain(main, WHITE),
            plain(jib, (YELLOW, CORAL)[variant % 2]),
        ]
    )


@lru_cache(maxsize=None)
def _islet(variant):
    land = turned_part([(1.3, -0.02), (1.05, 0.16), (0.9, 0.4), (0, 0.55)], SAND, 8, 180)
    land = land.painted_faces(GRASS, lambda centers, _: centers[:, 1] > 0.35)
    if variant % 2:
        return join(
            [
                land,
                nature.round_tree(variant).moved(0.2, 0.45, 0),
                nature.pine(variant).placed((-0.45, 0.4, 0.3), scale=0.7),
            ]
        )
    bands = [
        turned_part([(0.4 - i * 0.04, 0.4 + i * 0.5), (0.36 - i * 0.04, 0.9 + i * 0.5)], WHITE if i % 2 else RED, 8)
        for i in range(4)
    ]
    return join(
        [
            land,
            *bands,
            turned_part([(0.24, 2.35), (0.36, 2.42), (0.36, 2.5), (0, 2.5)], NAVY, 8, 40),
            turned_part([(0.18, 2.5), (0.18, 2.8)], YELLOW, 6),
            turned_part([(0, 2.8), (0.3, 2.8), (0, 3.1)], RED, 8),
        ]
    )


def _is_clear(model, point, room):
    return all(street.distance_to(point) > room for street in STREETS.values() if street is not model.street)


def _float_things(model):
    for index, distance in enumerate(model.spots(4, margin=6.5, jitter=0.8)):
        is_islet = index % 3 == 1
        point = (SIDES[index % 2] * (4 if is_islet else model.rng.uniform(2.5, 3.6)), SEA_LEVEL, distance)
        if _is_clear(model, model.street.to_world(point), 6):
            thing = _islet(index // 3) if is_islet else _sailing_boat(index)
            model.stand(thing, point, pick(model.rng, (60, 120, 240, 300)))


def _shore(model, junction):
    """The land beside a bridge's end, which hides that the streets beyond are not shown."""

    def to_world(mesh):
        return mesh.placed(junction.center, (0, junction.arm_heading(model.street.number) + 180, 0)).moved(
            *junction.arm_direction(model.street.number) * (junction.reach + SHORE_DEPTH)
        )

    def has_room(mesh):
        center = mesh.positions.mean(axis=0)
        return _is_clear(model, center, 4.6) and model.street.distance_to(center) > 2

    for side in SIDES:
        start, end = sorted((side * (DECK + 0.1), side * SHORE_END))
        if junction.district == "forest":
            row = [(nature.thicket(model.rng), x) for x in np.linspace(start + 0.9, end - 0.9, 6)]
        else:
            row = [
                (house.moved(0, KERB, 0.6), x)
                for house, x in houses.terrace(model.rng, junction.district, start, end, True)
            ]
        for thing, x in row:
            plot = block(
                (1.95, KERB - SEA_LEVEL + 0.05, SHORE_DEPTH),
                (0, SEA_LEVEL - 0.05, SHORE_DEPTH / 2),
                "#dccbb0",
                "stones",
            )
            plot = plot.painted_faces(TURF, lambda _, normals: normals[:, 1] > 0.5)
            if has_room(to_world(plot.moved(x))):
                model.add(f"shore_{junction.name}_{side + 1}", to_world((plot.scaled(0.95, 1, 1) + thing).moved(x)))


def _water(model):
    """Cells of one world-wide grid, so that the waters of two bridges match where they overlap."""
    street = model.street
    low, high = street.points.min(axis=0) - SIGHT, street.points.max(axis=0) + SIGHT
    middle = street.at(np.linspace(street.first + 4, street.last - 4, 30))
    for x in np.arange(low[0] // WATER_CELL, high[0] / WATER_CELL) * WATER_CELL:
        for z in np.arange(low[2] // WATER_CELL, high[2] / WATER_CELL) * WATER_CELL:
            center = np.array([x + WATER_CELL / 2, ROAD_HEIGHT + SEA_LEVEL, z + WATER_CELL / 2])
            if np.linalg.norm(middle - center, axis=1).min() < SIGHT - 4:
                cell = shapes.panel(WATER_CELL, WATER_CELL).turned(x=90).moved(*center)
                model.add("water", replace(cell, uvs=cell.positions[:, ::2] / WATER_PERIOD), WATER)


def build_bridge(model):
    design, color = DESIGNS[model.street.number]
    _railing(model, color)
    design(model, color)
    _float_things(model)
    _shore(model, model.street.start)
    _shore(model, model.street.end)
    _water(model)
