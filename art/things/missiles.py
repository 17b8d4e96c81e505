"""What the hero kicks or throws at a robber. All stand on their origin."""
import numpy as np
from toolkit import shapes

from . import colors
from .atlas import pictured, solid
from .templates import standing, write_template

BALL_RADIUS = 0.09
BOTTLE_SCALE = 85  # the game sets 40 in the hero's hand and 75 in an attacker's


def ball(picture):
    return standing(pictured(shapes.sphere(BALL_RADIUS, 12, 8), picture))


def rugby_ball(picture):
    along = np.sin(np.linspace(-np.pi / 2, np.pi / 2, 9))
    profile = zip(0.075 * (1 - along**2) ** 0.68, 0.125 * along)
    return standing(pictured(shapes.lathe(profile, 10, crease=180), picture).turned(z=-55))


def bottle():
    def band(profile, color):
        return solid(shapes.lathe(profile, 8), color)

    return (
        band([(0, 0), (0.042, 0), (0.048, 0.012), (0.048, 0.045)], colors.BOTTLE_GREEN)
        + band([(0.048, 0.045), (0.048, 0.11)], colors.CREAM)
        + band([(0.048, 0.11), (0.046, 0.14), (0.021, 0.18), (0.018, 0.225)], colors.tint(colors.BOTTLE_GREEN, 0.12))
        + band([(0.024, 0.222), (0.024, 0.245), (0, 0.247)], colors.RED)
    )


def bake():
    balls = {
        "Kick_FootBall-white": ball("football"),
        "Kick_basketBall": ball("basketball"),
        "Kick_Rugby-blue": rugby_ball("blue rugby ball"),
        "Kick_Rugby-brown": rugby_ball("brown rugby ball"),
    }
    for name, mesh in balls.items():
        write_template(name, mesh, box=((-0.09, 0, -0.09), (0.09, 0.18, 0.09)), shadow={"radius": 0.1})
    write_template("Throw_Bottle", bottle(), BOTTLE_SCALE, box=((-0.07, 0, -0.07), (0.07, 0.25, 0.07)))
