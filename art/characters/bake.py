"""Bakes the people: models, materials, textures, portraits, clips and controllers."""

from PIL import Image, ImageOps

from toolkit.files import write_json, write_material, write_picture

from . import faces
from .body import build_mesh
from .canvas import paint_texture
from .cast import HEROES, HEROINE, ROBBERS
from .clips import CLIPS
from .controllers import CLIPS_PATH, CONTROLLERS
from .export import write_character, write_clips
from .portraits import portrait

SHADOW = {"radius": 0.1, "follow": "hip"}
# Deep enough that a kicked ball cannot pass through it between two physics steps.
ROBBER_BOX = {"center": (0, 0.25, 0), "size": (0.18, 0.5, 0.24), "trigger": False}


def bake_looks(look, material, face):
    """Writes the material, its texture and the portrait, and returns the fine mesh."""
    write_picture(material, paint_texture(look))
    write_material(material, texture=material)
    mesh = build_mesh(look, fine=True)
    write_picture(face, portrait(mesh, material))
    return mesh


def standing_in_town(controller):
    return {"animator": {"controller": controller}, "shadow": SHADOW}


def bake_heroes():
    for index, look in enumerate(HEROES):
        material = f"HeroMaterials/Materials/Hero_{index}"
        fine = bake_looks(look, material, f"HeroMaterials/face/hero{index}")
        write_character(f"HeroMaterials/Hero_{index}", fine, material, standing_in_town("Controller/Anim_menu"))
        write_character(f"HeroMaterials/low/Hero_{index}", build_mesh(look, fine=False), material,
                        standing_in_town("Controller/Hero"))


def bake_heroine():
    material = "HeroMaterials/Materials/Girl"
    bake_looks(HEROINE, material, "HeroMaterials/face/Heroine")
    write_character("HeroMaterials/Girl", build_mesh(HEROINE, fine=False), material,
                    standing_in_town("Controller/Heroine"))


def bake_robbers():
    for index, look in enumerate(ROBBERS):
        name = f"AIPlayer{index}"
        material = f"AIPlayer/Materials/{name}"
        bake_looks(look, material, f"AIPlayer/Materials/Faces/{name}")
        write_picture(f"AIPlayer/Materials/WoundedTextures/{name}", paint_texture(look, faces.bruises))
        extras = standing_in_town("Controller/AIPlayerCtrlr") | {
            "tag": name, "box": ROBBER_BOX, "behaviours": ["ZUQ_AIPlayer", "ZUQ_AIPlayerAnimStateCtrl"]}
        write_character(f"AIPlayer/low/{name}", build_mesh(look, fine=False), material, extras)


def bake_shared_materials():
    write_material("HeroMaterials/Materials/hero_Transparent", color=(0.75, 0.92, 1, 0.4), blend="alpha")
    shadow = "HeroMaterials/Materials/ShadowProjector"
    blob = Image.new("RGBA", (256, 256), "black")
    blob.putalpha(ImageOps.invert(Image.radial_gradient("L").point(lambda level: min(255, level * level // 125))))
    write_picture(shadow, blob.resize((64, 64), Image.BOX))
    write_material(shadow, texture=shadow, color=(1, 1, 1, 0.4), blend="alpha", lit=False)


def bake_animation():
    write_clips(CLIPS_PATH, CLIPS)
    for path, controller in CONTROLLERS.items():
        write_json(path + ".controller.json", controller)


if __name__ == "__main__":
    bake_heroes()
    bake_heroine()
    bake_robbers()
    bake_shared_materials()
    bake_animation()
