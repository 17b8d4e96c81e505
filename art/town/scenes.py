"""The loading scene and the game scene."""

from toolkit import files

from .layout import JUNCTIONS, LANE, PITS, PLAN, ROAD_HEIGHT, ROAD_WIDTH, STREETS, WORKS, intro_waypoints

ENVIRONMENT = {
    "toSun": [0.48, 0.76, -0.44],
    "sunLight": [0.45, 0.42, 0.35],
    "skyLight": [0.75, 0.78, 0.85],
    "groundLight": [0.6, 0.55, 0.5],
    "zenith": [0.16, 0.52, 0.96],
    "horizon": [0.76, 0.9, 1],
    "clouds": "Town/clouds",
    "hazeFrom": 0.55,
    "groundHeight": ROAD_HEIGHT,
}
WORKS_BOX = {"center": [0, 0.3, 0], "size": [0.32, 0.6, 0.44]}


def street_name(street):
    return f"street_{street.number:02}"


def junction_name(junction):
    return "Joint_" + junction.name


def _paths():
    intro = PLAN["intro"]["path"]
    paths = {number: {"name": street.path_name, "points": street.waypoints()} for number, street in STREETS.items()}
    paths[intro] = {"name": f"Intro_{intro}_{ROAD_WIDTH}_0_0", "points": intro_waypoints()}
    return [paths[number] for number in sorted(paths)]


def _terrain():
    names = [*map(street_name, STREETS.values()), *map(junction_name, JUNCTIONS.values())]
    return {"name": "Terrian", "children": [{"name": name, "model": "Town/Terrain/" + name} for name in names]}


def _static_objects():
    lids = [{"name": pit.name + "Cap", "model": "Town/Lids/" + pit.name} for pit in PITS]
    works = [
        {
            "name": site.name,
            "model": "Town/Works/" + site.model,
            "tag": "Obj",
            "layer": "CollsionCheck",
            "position": STREETS[site.street].to_world((site.lane * LANE, 0, site.distance)),
            "euler": [0, STREETS[site.street].heading(site.distance), 0],
            "box": WORKS_BOX,
        }
        for site in WORKS
    ]
    return {"name": "StaticObjects", "children": lids + works}


def _main_camera():
    return {
        "name": "Main Camera",
        "tag": "MainCamera",
        "behaviours": ["ZUQ_CamControl"],
        "listener": True,
        "position": intro_waypoints()[0] + (0, 0.6 - ROAD_HEIGHT, -1),
        "euler": [0, 180, 0],
        "camera": {
            "fieldOfView": 78,
            "near": 0.05,
            "far": 23,
            "depth": -1,
            "clear": "sky",
            "hideLayers": ["3DUI", "selection"],
        },
    }


def write():
    files.write_json("Scenes/index.json", {"2": "Scenes/loading", "3": "Scenes/game"})
    files.write_json(
        "Scenes/loading.scene.json",
        {
            "objects": [
                {
                    "name": "Loading Camera",
                    "behaviours": ["LoadingScreen"],
                    "camera": {
                        "clear": "color",
                        "background": [*ENVIRONMENT["zenith"], 1],
                        "depth": -2,
                        "layers": ["UI"],
                    },
                }
            ]
        },
    )
    files.write_json(
        "Scenes/game.scene.json",
        {
            "environment": ENVIRONMENT,
            "paths": _paths(),
            "objects": [
                _terrain(),
                _static_objects(),
                _main_camera(),
                {"name": "Luckywheel", "template": "Objects/Luckywheel"},
                {"name": "Publisher", "behaviours": ["GameScene"]},
                {"name": "Player", "tag": "Player", "behaviours": ["ZUQ_Hero"], "position": STREETS[25].at(0)},
            ],
        },
    )
