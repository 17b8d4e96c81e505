"""Builds a junction's model: the crossing, a stub of each open arm, its corners and its signs."""

import numpy as np

from toolkit.mesh import join
from toolkit.palette import BROWN

from . import furniture, ground, houses, nature
from .ground import KERB, LAND, VERGE, stations
from .layout import JUNCTIONS
from .model import SCENERY, Model, ground_material
from .parts import facing_road, trimming
from .scenes import junction_name
from .surfaces import BARE_ROAD

FRONT = 1.7  # from a road's centre line to the house fronts
SQUARE = 4.6  # the same round the town square


class JunctionModel(Model):
    """Its methods take meshes modelled for an arm that leaves along +z, or for the corner on that
    arm's right."""

    def __init__(self, junction):
        super().__init__(junction_name(junction))
        self.junction, self.reach = junction, junction.reach
        self.rng = np.random.default_rng(100 + list(JUNCTIONS).index(junction.name))

    def is_open(self, arm):
        return self.junction.arms[arm % 4] >= 0

    def zebra_distance(self, arm):
        """On the square it lies beyond the spot where the robbery is staged."""
        return 2.55 if self.junction.square and arm == 0 else 1.55

    def put(self, arm, mesh, piece=None, material=SCENERY):
        mesh = mesh.placed(self.junction.center, (0, self.junction.heading + 90 * arm, 0))
        self.add(piece or f"corner{arm}", mesh, material)

    def pave(self, arm, mesh):
        self.put(arm, mesh, "ground", ground_material(self.junction.district))


def _swapped(mesh):
    """Mirrors a mesh in the diagonal of the corner."""
    return mesh.mirrored().turned(y=90)


def _pave(model):
    zs, edge = stations(1, model.reach), VERGE[model.junction.district]
    model.pave(0, ground.patch(ground.ROAD_EDGES, 0, ground.ROAD_EDGES, BARE_ROAD))
    for arm in range(4):
        if model.is_open(arm):
            bare = zs <= model.zebra_distance(arm) + 0.5
            model.pave(arm, ground.patch(ground.ROAD_EDGES, 0, zs[bare], BARE_ROAD) + ground.road(zs[bare.sum() - 1 :]))
        else:
            model.pave(
                arm,
                ground.kerb(ground.ROAD_EDGES).turned(y=-90) + ground.paving((-1.025, 0, 1.025), (1.025, 1.5, 2, 2.3)),
            )
        _pave_corner(model, arm, zs, edge)


def _pave_corner(model, arm, zs, edge):
    far = 5 if model.junction.square and model.is_open(arm) and model.is_open(arm + 1) else edge
    near = np.append(1.025, stations(1.5, far))
    model.pave(arm, ground.paving(near, near))
    for is_open, turn in ((model.is_open(arm), lambda mesh: mesh), (model.is_open(arm + 1), _swapped)):
        if is_open:
            model.pave(
                arm, turn(ground.kerb(zs) + ground.patch((1.025, 1.5, edge), KERB, np.append(far, zs[zs > far])))
            )


def _signpost(model, arm):
    ways, wooded = model.junction.ways_out(arm), model.junction.district == "forest"
    gantry = furniture.signpost_gantry(ways, tuple(BROWN if wooded else furniture.IRON))
    parts = [gantry.placed((0, KERB, model.reach - 0.5 if model.junction.square else 2.3), (0, 180, 0))]
    if not wooded:
        parts.append(ground.lane_arrows(ways).placed((0, 0, model.reach - 0.4), (0, 180, 0)))
    if model.junction.district == "city":
        parts.append(ground.zebra().moved(z=model.zebra_distance(arm)))
    model.put(arm, join(parts), "signs")


def _row(model, start, end, front):
    """Houses on the right of an arm."""
    return join(
        facing_road(house, 1, front, distance, KERB)
        for house, distance in houses.terrace(model.rng, model.junction.district, start, end, solid=True)
    )


def _built_corner(model, arm):
    district, reach = model.junction.district, model.reach
    first, second = model.is_open(arm), model.is_open(arm + 1)
    if first and second and model.junction.square:
        _square_corner(model, arm)
    elif first and second:
        corner = houses.corner_house(district, model.rng.integers(houses.VARIANTS)).moved(FRONT, KERB, FRONT)
        rows = [_row(model, FRONT + houses.DEPTH, reach, FRONT + 0.1) for _ in range(2)]
        model.put(arm, join([corner, rows[0], _swapped(rows[1])]))
    else:
        row = _row(model, FRONT, reach, FRONT + 0.1)
        model.put(arm, row if first else _swapped(row))

    if not model.junction.square:
        planter = facing_road(trimming(furniture.planter()), 1, 1.25, 3.4, KERB)
        model.put(
            arm, join([furniture.lamp().moved(1.2, KERB, 1.2), *[planter] * first, *[_swapped(planter)] * second])
        )
    outside = ground.quay((reach, 0), (reach, reach), cell=2.5).moved(y=-0.07)
    model.put(arm, join([outside, _swapped(outside), ground.yard(3, reach)]), "quays")


def _square_corner(model, arm):
    """Cut finely, because the home screen looks up the first arm and sees little of the rest.

    The opening camera sweeps over the middle of the first corner, so that stays bare.
    """

    def put(name, meshes):
        model.put(arm, join(meshes) if arm == 0 else _swapped(join(meshes)), f"{name}{arm}")

    put("side", [_row(model, FRONT, SQUARE + 0.1, SQUARE), _swapped(_row(model, 3.3, SQUARE + 1.8, SQUARE))])
    put("side", [furniture.street_tree(3).moved(4, KERB, 4), furniture.street_tree(0).moved(4, KERB, 1.5)])
    put("side", [facing_road(furniture.bench(), 1, 3.9, 2.7, KERB)])
    put("mouth", [_swapped(_row(model, FRONT, 3.3, SQUARE)), furniture.lamp().moved(1.2, KERB, 4.2)])
    put("mouth", [facing_road(furniture.planter(), 1, 1.2, along, KERB) for along in (2.95, 3.6)])
    if arm == 0:
        put("mouth", [furniture.bunting(3.6, index, 2.15).moved(z=z) for index, z in enumerate((4.65, 5.8))])
    else:
        put("side", [furniture.parasol(index).moved(x, KERB, 3.9) for index, x in enumerate((2.4, 3.2))])
        put("side", [furniture.fountain().moved(2.4, KERB, 2.5)])


def _plant(model, mesh, x, z, height, scale=(0.95, 1.35)):
    return mesh.placed((x, height, z), (0, model.rng.uniform(0, 360), 0), model.rng.uniform(*scale))


def _wooded_corner(model, arm):
    rng, steps = model.rng, (VERGE["forest"], 3, 4.1, LAND)
    first, second = model.is_open(arm), model.is_open(arm + 1)

    def height(x, z):
        return ground.bank_height(np.minimum(x if first else LAND, z if second else LAND))

    x, z = np.meshgrid(steps if first else (0, 1.2, *steps), steps if second else (0, 1.2, *steps))
    hill = np.stack([x, height(x, z), z], axis=-1)
    parts = [ground.turf(hill), ground.cliff(hill[:, -1]), ground.cliff(hill[-1, ::-1])]
    parts += [_plant(model, nature.woodland_tree(rng), x, z, height(x, z)) for x, z in ((2, 2), (2, 3.9), (3.9, 2))]
    parts += [_plant(model, nature.far_tree(rng.integers(14)), x, z, height(x, z)) for x, z in ((3.3, 4.2), (4.2, 3.1))]
    parts += [
        _plant(model, trimming(thing(rng.integers(8))), x, z, KERB)
        for thing, x, z in ((nature.bush, 1.5, 3.1), (nature.rock, 3.1, 1.5), (nature.toadstool, 1.3, 1.4))
    ]
    model.put(arm, join(parts))


def _close(model, arm):
    junction = model.junction
    if junction.district == "forest":
        backdrop = [houses.cabin().moved(0, KERB, 1.75)] + [
            _plant(model, nature.pine(index), x, 4.2, ground.bank_height(4.2)) for index, x in enumerate((-1.3, 0, 1.3))
        ]
    else:
        backdrop = [houses.landmark("police" if junction.square else junction.district).moved(0, KERB, FRONT + 0.2)]
    faces_a_road = model.is_open(arm + 2) and not junction.square
    model.put(arm, join([*backdrop, furniture.chevron_board().moved(0, KERB, 1.15) if faces_a_road else join([])]))


def build(junction):
    model = JunctionModel(junction)
    _pave(model)
    for arm in range(4):
        (_wooded_corner if junction.district == "forest" else _built_corner)(model, arm)
        (_signpost if model.is_open(arm) else _close)(model, arm)
    return model
