#pragma once

// OpenGL ES objects as values.

#include <GLES3/gl3.h>

#include <string>
#include <utility>

#include "platform/engine/model.h"

namespace platform::engine {
class Image;
}

namespace platform::device {

/// A name from `Generate`, given back with `Delete`.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlObject {
public:
    GlObject() { Generate(1, &name_); }
    GlObject(const GlObject&) = delete;
    ~GlObject() { Delete(1, &name_); }
    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlSampler = GlObject<glGenSamplers, glDeleteSamplers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;

class GlProgram {
public:
    /// Both sources follow the version line and `defines`. Throws FatalError if they do not build.
    GlProgram(const std::string& defines, const char* vertexSource, const char* fragmentSource);
    GlProgram(const GlProgram&) = delete;
    ~GlProgram() { glDeleteProgram(name_); }

    void use() const { glUseProgram(name_); }
    GLint uniform(const char* name) const { return glGetUniformLocation(name_, name); }

private:
    GLuint name_;
};

/// Triangles on the graphics side. Attributes 0 to 3 are engine::Vertex's, 4 and 5 engine::Influence's.
class GlMesh {
public:
    GlMesh();
    void fill(std::span<const engine::Vertex> vertices, std::span<const engine::Index> indices, GLenum usage);
    void addInfluences(std::span<const engine::Influence> influences);
    void draw(engine::Mesh::Slot slot, int instances = 1) const;

private:
    GlVertexArray layout_;
    GlBuffer vertices_, influences_, indices_;
};

/// Quads gathered for one draw.
struct QuadList {
    /// Corners clockwise from the top left of `part`, a rectangle of texture coordinates.
    void add(const std::array<Vec3, 4>& corners, Rect part, Color tint);
    void clear();

    std::vector<engine::Vertex> vertices;
    std::vector<engine::Index> indices;
};

/// What the frame has cost so far.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};
DrawStats& drawStats();

/// Holds the graphics side's copies of meshes and pictures, made on first use. A copy goes with its
/// original or with this object, or when it has not been drawn for a while. After a change of sight
/// (platform::changeSight), the pictures that the new sight does not show go before it draws, and
/// after any but the first change every 3D picture goes too.
class Uploads {
public:
    enum class Use { Surface, Gui };

    Uploads();
    Uploads(const Uploads&) = delete;
    ~Uploads();

    const GlMesh& mesh(const engine::Mesh& mesh);
    /// Binds the picture. For the GUI its colours are premultiplied, so that edges filter cleanly.
    void bind(engine::Image& image, Use use);
    /// Before a frame: lets go of what has not been drawn for a while, and notes a change of sight.
    void dropUnused();

    /// Whether the sight has changed since the pictures were last settled.
    bool isSightUnsettled() const { return unsettled_; }
    /// Says that the new sight shows the picture, so that settling keeps it.
    void keepInSight(const engine::Image& image);
    /// Lets go of every picture that has been neither drawn since the change of sight nor kept, and
    /// after any but the first change of every 3D picture.
    void settleSight();

    /// Held on the graphics side: pictures with their smaller sizes, and meshes.
    std::size_t pictureBytes() const;
    std::size_t meshBytes() const;

private:
    struct Copy;
    Copy& copyIn(std::shared_ptr<void>& holder);

    std::vector<std::weak_ptr<Copy>> copies_;
    int seenSightChanges_;
    bool unsettled_ = false;
    bool settledOnce_ = false;
};

}  // namespace platform::device
