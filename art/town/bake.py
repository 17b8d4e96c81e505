"""Bakes the town: its pictures, models, scenes and the mission map's loop."""

from toolkit import files
from toolkit.gltf import Node, write_model

from . import atlas, junctions, map_loop, scenes, streets, surfaces, works
from .layout import DISTRICTS, JUNCTIONS, STREETS
from .lighting import Daylight
from .model import SCENERY, WATER, Model, ground_material


def write_materials():
    files.write_picture("Town/atlas", atlas.picture())
    files.write_material(SCENERY, texture="Town/atlas", lit=False)
    files.write_material("Town/works", texture="Town/atlas")
    for district in DISTRICTS:
        files.write_picture(ground_material(district), surfaces.ground(district))
        files.write_material(ground_material(district), texture=ground_material(district), lit=False)
    files.write_picture(WATER, surfaces.water())
    files.write_material(WATER, texture=WATER, lit=False, scroll=[0.03, 0.05])
    files.write_picture("Town/clouds", surfaces.clouds())


def pit_lids(street_models):
    lids = {}
    for street_model in street_models:
        for pit, mesh in street_model.lids:
            if len(mesh.triangles):
                lids.setdefault(pit.name, Model(pit.name)).add(
                    "lid", mesh, ground_material(street_model.street.district)
                )
    return lids.values()


def write_models():
    street_models = [streets.build(street) for street in STREETS.values()]
    terrain = street_models + [junctions.build(junction) for junction in JUNCTIONS.values()]
    daylight = Daylight([mesh for model in terrain for _, mesh, material in model.pieces() if material != WATER])
    for model in terrain:
        write_model("Town/Terrain/" + model.name, model.node(daylight))
    for lid in pit_lids(street_models):
        write_model("Town/Lids/" + lid.name, lid.node(daylight))
    for name, build in works.MODELS.items():
        write_model("Town/Works/" + name, Node(name, [(build(), "Town/works")]))


if __name__ == "__main__":
    write_materials()
    write_models()
    scenes.write()
    map_loop.write()
