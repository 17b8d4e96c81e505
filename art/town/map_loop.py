"""The closed path that the mission map's camera and level buttons follow."""

import numpy as np

from toolkit import files

from .layout import PLAN, STREETS, Line, bezier

BUTTONS = 200
# The camera cannot back off beyond the first point, so the first button stands this many steps from it.
FIRST_STEP = 2


def _legs():
    """The loop's streets, each as points in the order they are travelled."""
    streets = [STREETS[number] for number in PLAN["map"]["streets"]]
    junction = streets[0].start
    for street in streets:
        forward = street.start is junction
        junction = street.end if forward else street.start
        yield Line(street.points if forward else street.points[::-1]), junction.center


def _points(rounding):
    """The loop with its corners rounded, beginning this far before the streets' ends."""
    legs, route = list(_legs()), []
    for (leg, corner), (following, _) in zip(legs, legs[1:] + legs[:1]):
        route += list(leg.at(np.linspace(rounding, leg.length - rounding, 200)))
        route += list(bezier([route[-1], corner, following.at(rounding)], 30)[1:])
    loop, steps = Line(route), np.array([0, *(FIRST_STEP + np.arange(BUTTONS))])
    return loop.at(steps / steps[-1] * loop.length)


def _fitted_points():
    """Rounds the corners just enough to give the loop the length that the game counts laps by."""
    wanted, low, high = PLAN["map"]["length"], 0, 2.5
    if not Line(_points(high)).length < wanted < Line(_points(low)).length:
        raise ValueError(f"the map's streets make a loop of {Line(_points(1)).length:.2f}, not {wanted}")
    for _ in range(30):
        middle = (low + high) / 2
        low, high = (middle, high) if Line(_points(middle)).length > wanted else (low, middle)
    return _points(low)


def write():
    points = _fitted_points()
    # A button faces back to where the camera is, two points earlier.
    back = np.roll(points[:-1], 2, axis=0) - points[:-1]
    angles = np.degrees(np.arctan2(back[:, 0], back[:, 2])) % 360
    rows = np.column_stack([points[:-1], angles])
    files.write_bytes("Info/MapPoint.txt", "\n".join(f"{value:.5f}" for value in [*rows.ravel(), *rows[0]]).encode())
