"""Face pictures, rendered from the models."""

import numpy as np
from PIL import Image, ImageFilter

from toolkit import preview
from toolkit.palette import INK

from .skeleton import JOINT_INDEX

SIZE = 192
STUDIO = {"toSun": [0.35, 0.45, 0.8], "sunLight": [0.3, 0.28, 0.24],
          "skyLight": [0.82, 0.83, 0.86], "groundLight": [0.7, 0.66, 0.64]}


def portrait(mesh, texture):
    """The head alone, outlined so that it reads at a few pixels, on a clear ground."""
    head = mesh.keeping(mesh.joints[mesh.triangles[:, 0], 0] == JOINT_INDEX["head"])
    surfaces = [preview.Surface("head", head.positions, head.normals, head.uvs, head.colors, head.triangles,
                                {"texture": texture})]
    camera = preview.frame(surfaces, yaw=192, pitch=2, field_of_view=14, margin=1.07)
    picture = preview.render(surfaces, camera, (SIZE, SIZE), None, STUDIO, supersample=3)
    halo = np.asarray(picture.getchannel("A").filter(ImageFilter.GaussianBlur(2.2)), float)
    outlined = Image.new("RGBA", picture.size, tuple(round(channel * 255) for channel in INK))
    outlined.putalpha(Image.fromarray(np.clip((halo - 8) * 9, 0, 255).astype(np.uint8)))
    outlined.alpha_composite(picture)
    return outlined
