"""Reads layout.toml into junctions, streets and fixed obstacles.

Scenery is modelled in street space: x to the right of the centre line, y above the road and z the
distance from the first waypoint. A junction's space has its first arm along +z.
"""

import tomllib
from dataclasses import dataclass, replace
from pathlib import Path

import numpy as np

from toolkit.space import unit, vec

PLAN = tomllib.loads(Path(__file__).with_name("layout.toml").read_text())

DISTRICTS = ("city", "forest", "market", "bridge")  # in the order the game numbers them
ROAD_HEIGHT = 0.04
ROAD_WIDTH = 2
LANE = 0.4
END_GAP = 1.5  # from a junction's centre to the end waypoints round it
JUNCTION_REACH = 5
STRAIGHT_REACH = JUNCTION_REACH + 0.1  # streets keep their arm's heading this far, so the seam is square


@dataclass(eq=False)
class Junction:
    name: str
    at: list
    heading: float
    arms: list
    district: str
    square: bool = False

    @property
    def center(self):
        return vec(self.at[0], ROAD_HEIGHT, self.at[1])

    @property
    def reach(self):
        """Half the side of its model. Side streets are hidden until late, so it covers their mouths."""
        return 7 if self.square else JUNCTION_REACH

    def arm_heading(self, street):
        return self.heading + 90 * self.arms.index(street)

    def arm_direction(self, street):
        angle = np.radians(self.arm_heading(street))
        return vec(np.sin(angle), 0, np.cos(angle))

    def ways_out(self, arm):
        """Whether (left, straight on, right) are open to a runner who arrives by this arm."""
        return tuple(self.arms[(arm + turn) % 4] >= 0 for turn in (1, 2, 3))


class Line:
    """A polyline, measured along its length."""

    def __init__(self, points):
        self.points = np.asarray(points)
        self.distances = np.append(0, np.cumsum(np.linalg.norm(np.diff(self.points, axis=0), axis=1)))
        self.length = self.distances[-1]

    def at(self, distance):
        return np.stack([np.interp(distance, self.distances, axis) for axis in self.points.T], axis=-1)

    def forward(self, distance):
        return unit(self.at(np.add(distance, 0.05)) - self.at(np.subtract(distance, 0.05)))

    def evenly(self, segments):
        return self.at(np.linspace(0, self.length, segments + 1))

    def distance_to(self, point):
        return np.linalg.norm((self.points - point)[:, ::2], axis=1).min()


def bezier(controls, samples=200):
    share = np.linspace(0, 1, samples)[:, None]
    points = list(controls)
    while len(points) > 1:
        points = [a * (1 - share) + b * share for a, b in zip(points, points[1:])]
    return points[0]


class Street(Line):
    def __init__(self, number, plan):
        self.number, self.district, self.is_straight = number, plan["district"], "bends" not in plan
        self.start = JUNCTIONS[plan["from"]]
        self.end = next(j for j in JUNCTIONS.values() if number in j.arms and j is not self.start)

        def out_of(junction, distance):
            return junction.center + junction.arm_direction(number) * distance

        first, last = plan.get("bends", (1, 1))
        curve = bezier(
            [
                out_of(self.start, STRAIGHT_REACH),
                out_of(self.start, STRAIGHT_REACH + first),
                out_of(self.end, STRAIGHT_REACH + last),
                out_of(self.end, STRAIGHT_REACH),
            ]
        )
        super().__init__([out_of(self.start, END_GAP), *curve, out_of(self.end, END_GAP)])
        # The stretch between the two junction models.
        self.first, self.last = self.start.reach - END_GAP, self.length - self.end.reach + END_GAP

    @property
    def path_name(self):
        return f"Path_{self.number}_{ROAD_WIDTH}_{DISTRICTS.index(self.district)}_{int(self.is_straight)}"

    def waypoints(self):
        return self.evenly(round(self.length))

    def heading(self, distance):
        x, _, z = self.forward(distance)
        return np.degrees(np.arctan2(x, z))

    def to_world(self, points):
        points = np.asarray(points, dtype=float)
        return self.at(points[..., 2]) + self._turned(points * (1, 1, 0), points[..., 2])

    def bend(self, mesh):
        """Takes a mesh from street space to the world, following the curve."""
        return replace(
            mesh, positions=self.to_world(mesh.positions), normals=self._turned(mesh.normals, mesh.positions[:, 2])
        )

    def wedge(self, mesh):
        """Like `bend`, but in one straight piece, so that flat walls stay flat and keep their windows."""
        along = mesh.positions[:, 2:]
        near, far = (self.to_world(mesh.positions * (1, 1, 0) + (0, 0, end)) for end in (along.min(), along.max()))
        return replace(self.bend(mesh), positions=near + (far - near) * (along - along.min()) / np.ptp(along))

    def stand(self, mesh, point, yaw=0, scale=1):
        """Puts a mesh at a point of street space without bending it."""
        return mesh.placed(self.to_world(point), (0, self.heading(point[2]) + yaw, 0), scale)

    def _turned(self, vectors, distances):
        forward = self.forward(distances)
        right = forward[..., ::-1] * (1, 0, -1)
        return right * vectors[..., :1] + vectors * (0, 1, 0) + forward * vectors[..., 2:]


@dataclass
class Pit:
    name: str
    street: int
    distance: float
    lane: int
    lanes: int

    def covers(self, points):
        """Which points of street space lie in the hole, which is one unit long."""
        across, along = points[:, 0] - self.lane * LANE, points[:, 2] - self.distance
        return (np.abs(across) < self.lanes * LANE / 2) & (np.abs(along) < 0.5)


@dataclass
class Works:
    code: int
    street: int
    distance: float
    lane: int
    model: str
    known_as: str = ""

    @property
    def name(self):
        """The crash handler reads an obstacle's name as its code."""
        return self.known_as or str(self.code)


def intro_waypoints():
    corners = np.array([(x, ROAD_HEIGHT, z) for x, z in PLAN["intro"]["through"]])
    for _ in range(4):
        cuts = np.stack([0.75 * corners[:-1] + 0.25 * corners[1:], 0.25 * corners[:-1] + 0.75 * corners[1:]], axis=1)
        corners = np.vstack([corners[:1], cuts.reshape(-1, 3), corners[-1:]])
    return Line(corners).evenly(40)


JUNCTIONS = {name: Junction(name, **plan) for name, plan in PLAN["junctions"].items()}
STREETS = {int(number): Street(int(number), plan) for number, plan in PLAN["streets"].items()}
PITS = [Pit(f"Pit{300 + index}", *plan) for index, plan in enumerate(PLAN["obstacles"]["pits"])]
WORKS = [Works(500 + index, *plan) for index, plan in enumerate(PLAN["obstacles"]["works"])]
