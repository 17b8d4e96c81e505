"""An indexed triangle mesh. Every operation returns a new mesh, so parts can be reused:

    leg = shapes.box((0.1, 0.4, 0.1), bevel=0.02).painted(palette.WOOD).moved(0.3, 0.2, 0)
    table = leg + leg.mirrored() + top

A triangle (a, b, c) faces along cross(b - a, c - a): clockwise as the game's camera sees it.
"""

from dataclasses import dataclass, replace

import numpy as np

from .palette import rgba
from .space import placement, unit

VERTEX_FIELDS = ("positions", "normals", "colors", "uvs", "joints", "weights")


@dataclass(frozen=True, eq=False)
class Mesh:
    positions: np.ndarray  # (n, 3)
    normals: np.ndarray  # (n, 3)
    colors: np.ndarray  # (n, 4)
    uvs: np.ndarray  # (n, 2), from the picture's top left
    triangles: np.ndarray  # (m, 3) indices
    joints: np.ndarray = None  # (n, 4) indices, on skinned meshes only
    weights: np.ndarray = None  # (n, 4)

    @staticmethod
    def of(positions, triangles, uvs=None):
        """A white mesh, smooth wherever triangles share a vertex. Slivers of no area are dropped."""
        positions = np.array(positions, dtype=float).reshape(-1, 3)
        triangles = np.array(triangles, dtype=int).reshape(-1, 3)
        crosses = _crosses(positions, triangles)
        normals = np.zeros_like(positions)
        np.add.at(normals, triangles, crosses[:, None])
        uvs = np.zeros((len(positions), 2)) if uvs is None else np.array(uvs, dtype=float).reshape(-1, 2)
        solid = np.linalg.norm(crosses, axis=1) > 1e-12
        return Mesh(positions, unit(normals), np.ones((len(positions), 4)), uvs, triangles[solid])

    def __add__(self, other):
        return join([self, other])

    def bounds(self):
        return self.positions.min(axis=0), self.positions.max(axis=0)

    def face_normals(self):
        return unit(_crosses(self.positions, self.triangles))

    def face_centers(self):
        return self.positions[self.triangles].mean(axis=1)

    def transformed(self, matrix):
        linear = matrix[:3, :3]
        mirrors = np.linalg.det(linear) < 0
        return replace(self, positions=self.positions @ linear.T + matrix[:3, 3],
                       normals=unit(self.normals @ np.linalg.inv(linear)),
                       triangles=self.triangles[:, ::-1] if mirrors else self.triangles)

    def placed(self, position=(0, 0, 0), euler=(0, 0, 0), scale=1):
        return self.transformed(placement(position, euler, scale))

    def moved(self, x=0, y=0, z=0):
        return replace(self, positions=self.positions + (x, y, z))

    def turned(self, x=0, y=0, z=0):
        return self.placed(euler=(x, y, z))

    def scaled(self, *factors):
        """By one factor or by three."""
        return self.placed(scale=factors)

    def mirrored(self):
        """The mirror image across x = 0."""
        return self.scaled(-1, 1, 1)

    def warped(self, function):
        """Moves the vertices by function((n, 3) array) and works the normals out afresh."""
        bent = Mesh.of(function(self.positions.copy()), self.triangles)
        return replace(self, positions=bent.positions, normals=bent.normals)

    def inside_out(self):
        return replace(self, normals=-self.normals, triangles=self.triangles[:, ::-1])

    def two_sided(self):
        return self + self.inside_out()

    def painted(self, color):
        return replace(self, colors=np.tile(rgba(color), (len(self.positions), 1)))

    def painted_faces(self, color, where):
        """Paints, with crisp edges, the triangles that where(centers, normals) selects."""
        chosen = where(self.face_centers(), self.face_normals())
        return self.keeping(~chosen) + self.keeping(chosen).painted(color)

    def graded(self, low, high, axis=1):
        """Paints a gradient over the mesh's extent along an axis."""
        along = self.positions[:, axis:axis + 1]
        share = (along - along.min()) / max(np.ptp(along), 1e-9)
        return replace(self, colors=rgba(low) * (1 - share) + rgba(high) * share)

    def shaded(self, brightness):
        """Multiplies the colours by one number or by one for each vertex."""
        colors = self.colors.copy()
        colors[:, :3] *= np.reshape(brightness, (-1, 1))
        return replace(self, colors=colors)

    def mapped(self, left, top, right, bottom):
        """Squeezes texture coordinates from 0..1 into a rectangle of an atlas."""
        return replace(self, uvs=self.uvs * (right - left, bottom - top) + (left, top))

    def keeping(self, mask):
        """Only the triangles that the mask selects."""
        used, triangles = np.unique(self.triangles[mask], return_inverse=True)
        return self._reindexed(used, triangles)

    def encloses(self, points):
        """Whether each point lies inside this closed mesh, by the solid angle that its surface spans."""
        corners = self.positions[self.triangles][None] - np.reshape(points, (-1, 1, 1, 3))
        a, b, c = corners[:, :, 0], corners[:, :, 1], corners[:, :, 2]
        la, lb, lc = (np.linalg.norm(v, axis=2) for v in (a, b, c))

        def dot(u, v):
            return (u * v).sum(axis=2)

        angles = 2 * np.arctan2(dot(a, np.cross(b, c)), la * lb * lc + dot(a, b) * lc + dot(b, c) * la + dot(c, a) * lb)
        return np.abs(angles.sum(axis=1)) > 2 * np.pi

    def outside(self, solids):
        """Drops the triangles wholly inside the union of these closed meshes, which nobody sees."""
        corners = self.positions[self.triangles]
        middles = (corners + np.roll(corners, 1, axis=1)) / 2
        samples = np.concatenate([corners, middles, corners.mean(axis=1, keepdims=True)], axis=1)
        covered = np.zeros(samples.shape[:2], dtype=bool)
        for solid in solids:
            covered |= solid.encloses(samples.reshape(-1, 3)).reshape(covered.shape)
        return self.keeping(~covered.all(axis=1))

    def without_faces(self, *directions):
        """Drops the triangles that face one of these ways, such as an underside nobody sees."""
        facing = self.face_normals() @ unit(directions).T
        return self.keeping((facing < 0.99).all(axis=1))

    def flat(self):
        """Faceted: every triangle is lit by its own normal."""
        corners = self._reindexed(self.triangles.ravel(), np.arange(self.triangles.size))
        return replace(corners, normals=np.repeat(self.face_normals(), 3, axis=0))

    def smooth(self, crease=180):
        """Averages the normals of triangles that meet at less than the crease angle."""
        corners = self.flat()
        points = corners.positions.reshape(-1, 3, 3)
        cosines = (unit(np.roll(points, 1, axis=1) - points) * unit(np.roll(points, -1, axis=1) - points)).sum(axis=2)
        angles = np.arccos(np.clip(cosines, -1, 1)).reshape(-1, 1)
        places = np.unique(np.round(corners.positions, 6) + 0.0, axis=0, return_inverse=True)[1].ravel()
        order = np.argsort(places, kind="stable")
        normals = corners.normals.copy()
        for group in np.split(order, np.flatnonzero(np.diff(places[order])) + 1):
            own = corners.normals[group]
            normals[group] = (own @ own.T >= np.cos(np.radians(crease)) - 1e-6) @ (own * angles[group])
        return replace(corners, normals=unit(normals)).welded()

    def welded(self):
        """Shares the vertices that are alike in everything."""
        rows = np.hstack([getattr(self, name) for name in VERTEX_FIELDS if getattr(self, name) is not None])
        _, first, inverse = np.unique(np.round(rows, 5) + 0.0, axis=0, return_index=True, return_inverse=True)
        return self._reindexed(first, inverse.ravel()[self.triangles])

    def _reindexed(self, vertices, triangles):
        fields = {name: getattr(self, name)[vertices] for name in VERTEX_FIELDS if getattr(self, name) is not None}
        return Mesh(triangles=np.reshape(triangles, (-1, 3)), **fields)


def join(meshes):
    """One mesh of many. Skin weights survive only if every part has them."""
    meshes = [mesh for mesh in meshes if len(mesh.triangles)]
    if not meshes:
        return Mesh.of([], [])
    starts = np.cumsum([0] + [len(mesh.positions) for mesh in meshes])
    fields = {name: np.concatenate([getattr(mesh, name) for mesh in meshes])
              for name in VERTEX_FIELDS if all(getattr(mesh, name) is not None for mesh in meshes)}
    return Mesh(triangles=np.concatenate([mesh.triangles + start for mesh, start in zip(meshes, starts)]), **fields)


def _crosses(positions, triangles):
    a, b, c = (positions[triangles[:, corner]] for corner in range(3))
    return np.cross(b - a, c - a)
