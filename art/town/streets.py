"""Builds a street's model: its ground, and the scenery of its district on both sides."""

import numpy as np

from toolkit.mesh import join

from . import furniture, ground, houses, nature, waterfront
from .ground import KERB, LAND, VERGE, stations
from .layout import PITS
from .model import Model, ground_material
from .parts import facing_road, pick, trimming, wall
from .scenes import street_name
from .surfaces import TURF

SCENERY_PIECE, GROUND_PIECE = 4.5, 8  # lengths of the pieces that are culled
CLEARANCE, HEADROOM = 0.7, 1  # the camera's tunnel, which no bough may enter: half its width, and its height
SIDES = (-1, 1)
BALLOONS = {
    25: (1.3, 5.2, 12),
    12: (-1.5, 5, 20),
    19: (1.5, 5.5, 28),
    3: (-2, 4, 30),
    29: (1, 5.4, 26),
    5: (-1, 5.6, 24),
    13: (1.4, 5, 24),
}  # where they float, in street space


class StreetModel(Model):
    def __init__(self, street):
        super().__init__(street_name(street))
        self.street, self.rng = street, np.random.default_rng(street.number)
        self.lids = []

    def piece_at(self, distance):
        count = max(1, round((self.street.last - self.street.first) / SCENERY_PIECE))
        share = (distance - self.street.first) / (self.street.last - self.street.first)
        return f"scenery{int(np.clip(share * count, 0, count - 1))}"

    def lay(self, mesh):
        """Adds scenery that is in street space and bends with the street."""
        self.add(self.piece_at(mesh.positions[:, 2].mean()), self.street.bend(mesh))

    def stand(self, mesh, point, yaw=0, scale=1):
        self.add(self.piece_at(point[2]), self.street.stand(mesh, point, yaw, scale))

    def spots(self, spacing, margin=0.5, jitter=0):
        """Distances about `spacing` apart between the two junctions."""
        first, last = self.street.first + margin, self.street.last - margin
        distances = np.linspace(first, last, max(1, round((last - first) / spacing)) + 1)
        return np.clip(distances + self.rng.uniform(-jitter, jitter, len(distances)), first, last)

    def stretches(self, length):
        """(start, end) pairs that cover the street."""
        edges = self.spots(length, margin=0)
        return zip(edges, edges[1:])


def _pave(model):
    street, material = model.street, ground_material(model.street.district)
    pits = [pit for pit in PITS if pit.street == street.number]
    edges = stations(street.first, street.last, GROUND_PIECE)
    for index, (start, end) in enumerate(zip(edges, edges[1:])):
        road = ground.road(stations(start, end))
        for pit in pits:
            inside = pit.covers(road.face_centers())
            model.lids.append((pit, street.bend(road.keeping(inside))))
            road = road.keeping(~inside)
        model.add(
            f"ground{index}",
            street.bend(road + ground.pavements(stations(start, end), VERGE[street.district])),
            material,
        )
    for pit in pits:
        model.lay(ground.hole(pit))
    for junction, distance in ((street.start, street.first), (street.end, street.last)):
        if junction.district != street.district:
            model.lay(trimming(ground.threshold().moved(z=distance)))


def _build_terraces(model, setbacks):
    street, back = model.street, 3.9 if model.street.district == "city" else 4.2
    for side in SIDES:
        for house, distance in houses.terrace(
            model.rng, street.district, street.first, street.last, hidden_back=True, solid=True
        ):
            placed = facing_road(house, side, pick(model.rng, setbacks), distance, KERB)
            model.add(model.piece_at(distance), street.wedge(placed))
    for start, end in model.stretches(2.5):
        yard = wall((back - 0.7, KERB, start), (0.7, 0, 0), (0, 0, end - start), TURF, cell=(9, 9))
        shore = yard + ground.quay((back, start), (back, end), cell=9)
        model.lay(shore + shore.mirrored())


def _city(model):
    _build_terraces(model, (1.62, 1.72, 1.82, 1.93))
    small = (furniture.bench(), furniture.hydrant(), furniture.planter(), furniture.letter_box(), furniture.planter())
    for index, distance in enumerate(model.spots(1.6, margin=0.9)):
        for side in SIDES:
            beat = (index + side + 1) % 4
            if beat == 0:
                model.stand(furniture.lamp(), (side * 1.13, KERB, distance))
            elif beat == 2:
                model.stand(
                    furniture.street_tree(model.rng.integers(8)),
                    (side * 1.24, KERB, distance),
                    model.rng.uniform(0, 360),
                )
            elif model.rng.random() < 0.5:
                model.stand(trimming(pick(model.rng, small)), (side * 1.24, KERB, distance), side * 90)


def _market(model):
    _build_terraces(model, (2.05, 2.15, 2.24))
    rng = model.rng
    for index, distance in enumerate(model.spots(1.35, margin=0.8)):
        for side in SIDES:
            if (index + (side > 0)) % 2:
                model.stand(furniture.stall(rng.integers(12)), (side * 1.2, KERB, distance), side * 90)
            else:
                goods = pick(
                    rng,
                    (
                        furniture.crates(rng.integers(6)),
                        furniture.crates(rng.integers(6)),
                        furniture.barrel(),
                        furniture.planter(),
                    ),
                )
                model.stand(trimming(goods), (side * 1.24, KERB, distance), side * 90)
    for index, distance in enumerate(model.spots(3.2, margin=1.5)):
        model.stand(furniture.bunting(4.7, index % 7, 1.62), (0, KERB, distance), 12 if index % 2 else -12)


def _forest(model):
    rng = model.rng

    def plant(mesh, side, lateral, distance, scale):
        yaw, size = rng.uniform(0, 360), rng.uniform(*scale)
        low = mesh.positions[mesh.positions[:, 1] * size < HEADROOM]
        lateral = max(lateral, CLEARANCE + size * np.hypot(low[:, 0], low[:, 2]).max())
        model.stand(mesh, (side * lateral, ground.bank_height(lateral), distance), yaw, size)

    for start, end in model.stretches(2.4):
        edge = ground.cliff([(LAND, ground.bank_height(LAND), z) for z in (start, end)])
        model.lay(join([ground.banks(np.linspace(start, end, 3)), edge, edge.mirrored()]))
    undergrowth = (nature.bush, nature.bush, nature.bush, nature.rock, nature.rock, nature.toadstool, nature.log_pile)
    for side in SIDES:
        for distance in model.spots(2, jitter=0.35):
            plant(nature.woodland_tree(rng), side, rng.uniform(1.65, 2.35), distance, (1.05, 1.85))
        for distance in model.spots(2.1, margin=0.9, jitter=0.3):
            plant(
                pick(rng, (nature.far_tree, nature.far_tree, nature.pine))(rng.integers(14)),
                side,
                rng.uniform(3.2, 3.9),
                distance,
                (1, 1.35),
            )
        for distance in model.spots(1.25, jitter=0.4):
            plant(
                trimming(pick(rng, undergrowth)(rng.integers(8))), side, rng.uniform(1.4, 1.7), distance, (0.75, 1.25)
            )
        for distance in model.spots(1.1, jitter=0.5):
            plant(trimming(nature.tuft(rng.integers(4))), side, rng.uniform(1.03, 1.2), distance, (0.7, 1.2))
    for index, (start, _) in enumerate(model.stretches(4.5)):
        model.lay(nature.fence(4).moved(SIDES[index % 2] * 1.14, KERB, start + 0.3))


def build(street):
    model = StreetModel(street)
    _pave(model)
    {"city": _city, "market": _market, "forest": _forest, "bridge": waterfront.build_bridge}[street.district](model)
    if street.number in BALLOONS:
        model.stand(furniture.balloon(street.number), BALLOONS[street.number])
    return model
