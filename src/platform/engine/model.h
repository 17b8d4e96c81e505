#pragma once

// What a model file holds, already in the game's left-handed space.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/node.h"

namespace platform::engine {

inline constexpr int kMostJoints = 32;

struct Vertex {
    Vec3 position;
    std::array<std::int8_t, 4> normal{0, 127, 0, 0};
    Vec2 uv;
    std::array<std::uint8_t, 4> color{255, 255, 255, 255};
};

/// The bones that move one vertex of a skinned mesh.
struct Influence {
    std::array<std::uint8_t, 4> joints{};
    std::array<std::uint8_t, 4> weights{};
};

using Index = std::uint16_t;

struct Mesh {
    /// A run of indices that one material draws.
    struct Slot {
        int first, count;
    };

    /// Frees the vertices, influences and indices if `reread` can bring them back. A model's meshes
    /// start out so, and the renderer lets go of them again once it has a copy of its own.
    void letGo() const;
    /// Makes sure that the vertices, influences and indices are there.
    void bringBack() const;

    // Mutable since they come and go while the mesh stays the same.
    mutable std::vector<Vertex> vertices;
    mutable std::vector<Influence> influences;  ///< one for each vertex, or none
    mutable std::vector<Index> indices;         ///< triangles, clockwise from outside
    std::vector<Slot> slots;
    Bounds bounds;
    mutable std::shared_ptr<void> uploaded;  ///< the renderer's copy
    /// Reads the three again from where they came from; empty for a mesh made in code.
    std::function<void(const Mesh&)> reread;
};

struct Skin {
    std::vector<std::string> joints;
    std::vector<Mat4> inverseBindMatrices;
};

struct Clip {
    enum class Property { Position, Rotation, Scale };
    struct Channel {
        std::size_t target;  ///< index into `targets`
        Property property;
        std::vector<float> times;
        std::vector<Vec4> values;
    };

    /// Writes the keyed values at that time into `pose`, which has one entry for each target.
    void sample(float time, std::span<Placement> pose) const;

    std::shared_ptr<const std::vector<std::string>> targets;  ///< node names, shared by a file's clips
    std::vector<Channel> channels;
    float seconds = 0;
};

using ClipSet = std::map<std::string, std::shared_ptr<const Clip>>;
const ClipSet& loadClips(std::string_view path);

/// Builds a template from a model file. `describe` then gets each object that has extras, as JSON text.
SceneObject buildModel(std::string_view path,
                       const std::function<void(SceneObject, const std::string&)>& describe);

/// The box around `local` once it is placed by `matrix`.
Bounds transformed(const Bounds& local, const Mat4& matrix);

}  // namespace platform::engine
