"""Pictures for judging the baked people. From the art folder:

    python3 -B -m characters.sheets cast.png              everybody, front and back
    python3 -B -m characters.sheets poses.png run jump    those clips, a row each
"""

import sys

import numpy as np

from toolkit import preview

from .cast import HEROES, ROBBERS
from .clips import CLIPS, showing_off
from .controllers import CLIPS_PATH

POSES_A_CLIP = 9


def _shot(model, clip, seconds, yaw, eye, size):
    surfaces = preview.load_model(model, preview.placement(euler=(0, yaw, 0)),
                                  preview.sample_clip(CLIPS_PATH, clip, seconds))
    return preview.render(surfaces, preview.Camera(eye, (0, 0.28, 0), 20), size)


def cast_sheet():
    models = ([f"HeroMaterials/Hero_{index}" for index in range(len(HEROES))] + ["HeroMaterials/Girl"]
              + [f"AIPlayer/low/AIPlayer{index}" for index in range(len(ROBBERS))])
    pictures = {}
    for view, clip, yaw, eye in (("front", "at_ease", 195, (0, 0.45, -1.75)), ("back", "run", 12, (0, 1.1, -1.6))):
        for model in models:
            pictures[f"{model.rpartition('/')[2]} {view}"] = _shot(model, clip, 0.2, yaw, eye, (240, 360))
    return preview.contact_sheet(pictures, 8)


def pose_sheet(names):
    pictures = {}
    for name in names:
        yaw = 190 if name in showing_off.CLIPS else 125
        for seconds in np.linspace(0, CLIPS[name].length, POSES_A_CLIP + 1)[:-1] + 0.04:
            pictures[f"{name} {seconds:.2f}"] = _shot("HeroMaterials/low/Hero_0", name, seconds, yaw, (0, 0.6, -2.2),
                                                      (190, 190))
    return preview.contact_sheet(pictures, POSES_A_CLIP)


if __name__ == "__main__":
    output, *clips = sys.argv[1:]
    (pose_sheet(clips) if clips else cast_sheet()).save(output)
