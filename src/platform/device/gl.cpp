/*
 * Wraps the OpenGL programs, meshes and textures used for drawing, and manages the driver's copies
 * of the engine's meshes and pictures. A copy belongs to its mesh or picture through the
 * `uploaded` holder, while Uploads lists it by weak pointer only. It is made on first use, and a
 * picture's is refreshed from its edited rows. Every use stamps it with the game time and the
 * count of sight changes; dropUnused goes by the first stamp and settleSight by the second. A copy
 * that was dropped is made again by the next use.
 */
#include "platform/device/gl.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <utility>

#include "platform/clock.h"
#include "platform/engine/frame_costs.h"
#include "platform/engine/image.h"
#include "platform/errors.h"
#include "platform/rendering.h"

namespace platform::device {

using engine::Image;
using engine::Influence;
using engine::Vertex;

namespace {

// Counted in game time, which stands still while the app is suspended, so a return from the
// background does not make every copy look unused.
constexpr float kKeepSeconds = 2;

void attachShader(GLuint program, GLenum kind, const std::string& defines, const char* source) {
    const GLuint shader = glCreateShader(kind);
    // The version directive has to open the source, so the defines can only follow it.
    const char* pieces[] = {"#version 300 es\nprecision highp float;\n", defines.c_str(), source};
    glShaderSource(shader, std::size(pieces), pieces, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion: it lives on while attached to the program, so its status
    // and log can still be read below.
    glDeleteShader(shader);

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    char message[1024] = "";
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    throw FatalError(std::string("The graphics driver refused a shader: ") + message);
}

// Applies to the vertex array and array buffer bound at the moment of the call, so both must be
// bound first. `Record` gives the stride from one vertex to the next.
template <class Record = Vertex>
void describeAttribute(GLuint location, GLint size, GLenum type, bool normalized, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, normalized, sizeof(Record),
                          reinterpret_cast<const void*>(offset));
}

// Adding 0.5 rounds to the nearest step: 0.5 becomes 128.
std::uint8_t toByte(float value) {
    return static_cast<std::uint8_t>(lerpClamped(0.0f, 255.0f, value) + 0.5f);
}

// Five bits of red and blue and six of green, as the driver stores an opaque surface.
std::uint16_t narrowed(Image::Pixel pixel) {
    // Adding 127, half of 255, rounds instead of cutting off: 128 becomes (128 * 31 + 127) / 255 =
    // 16, and 255 becomes 31.
    const auto bits = [](std::uint8_t channel, int most) { return (channel * most + 127) / 255; };
    return std::uint16_t(bits(pixel.r, 31) << 11 | bits(pixel.g, 63) << 5 | bits(pixel.b, 31));
}

void uploadNarrowRows(Image& image, Image::Rows rows) {
    std::vector<std::uint16_t> pixels;
    pixels.reserve(std::size_t(rows.end - rows.first) * image.width());
    for (int y = rows.first; y < rows.end; ++y)
        std::ranges::transform(std::span(image.row(y), image.width()), std::back_inserter(pixels), narrowed);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, image.width(), rows.end - rows.first, GL_RGB,
                    GL_UNSIGNED_SHORT_5_6_5, pixels.data());
}

// Works on a copy, because GUI colours are multiplied by their alpha for the driver while the
// image keeps its own. A channel of 200 at alpha 128 is sent as 100. Surfaces are sent as they
// are.
void uploadRows(Image& image, Image::Rows rows, Uploads::Use use) {
    const Image::Pixel* first = image.row(rows.first);
    std::vector<Image::Pixel> pixels(first, first + std::size_t(rows.end - rows.first) * image.width());
    if (use == Uploads::Use::Gui) {
        for (Image::Pixel& pixel : pixels)
            for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
                *channel = (*channel * pixel.a + 127) / 255;
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, image.width(), rows.end - rows.first, GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels.data());
}

}  // namespace

GlProgram::GlProgram(const std::string& defines, const char* vertexSource, const char* fragmentSource)
    : name_(glCreateProgram()) {
    attachShader(name_, GL_VERTEX_SHADER, defines, vertexSource);
    attachShader(name_, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(name_);
    GLint linked = 0;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (!linked) throw FatalError("The graphics driver cannot link a shader");
}

// The vertex array remembers the index buffer and the attribute layout, so later calls need only
// bind it. Normals arrive in the shader as -1..1 and colours as 0..1.
GlMesh::GlMesh() {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    describeAttribute(0, 3, GL_FLOAT, false, offsetof(Vertex, position));
    describeAttribute(1, 3, GL_BYTE, true, offsetof(Vertex, normal));
    describeAttribute(2, 2, GL_FLOAT, false, offsetof(Vertex, uv));
    describeAttribute(3, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color));
}

// Influences have a buffer of their own, so a mesh without them leaves locations 4 and 5 switched
// off. Joints arrive as whole numbers, for use as indices; weights are scaled, so 255 becomes 1.
void GlMesh::addInfluences(std::span<const Influence> influences) {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, influences_);
    glBufferData(GL_ARRAY_BUFFER, influences.size_bytes(), influences.data(), GL_STATIC_DRAW);
    describeAttribute<Influence>(4, 4, GL_UNSIGNED_BYTE, false, offsetof(Influence, joints));
    describeAttribute<Influence>(5, 4, GL_UNSIGNED_BYTE, true, offsetof(Influence, weights));
}

void GlMesh::fill(std::span<const Vertex> vertices, std::span<const engine::Index> indices, GLenum usage) {
    glBindVertexArray(layout_);
    // The array buffer binding is not part of the vertex array, unlike the index buffer's, so it
    // has to be made again here.
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), usage);
}

void GlMesh::draw(engine::Mesh::Slot slot, int instances) const {
    glBindVertexArray(layout_);
    // GL wants the start in bytes, not indices: a slot that begins at index 6 starts at byte 12
    // with 16-bit indices.
    glDrawElementsInstanced(GL_TRIANGLES, slot.count, GL_UNSIGNED_SHORT,
                            reinterpret_cast<const void*>(slot.first * sizeof(engine::Index)), instances);
    ++drawStats().drawCalls;
    // Counts every instance: 36 indices drawn twice are 24 triangles.
    drawStats().triangles += slot.count / 3 * instances;
}

void QuadList::add(const std::array<Vec3, 4>& corners, Rect part, Color tint) {
    // Indices are 16 bits wide, so a quad that would pass their range is left out silently. The
    // list holds at most 16383 quads.
    if (vertices.size() + corners.size() > std::numeric_limits<engine::Index>::max()) return;
    const Vec2 uvs[] = {
        {part.x, part.y}, {part.xMax(), part.y}, {part.xMax(), part.yMax()}, {part.x, part.yMax()}};
    const std::array color{toByte(tint.r), toByte(tint.g), toByte(tint.b), toByte(tint.a)};
    // Two triangles share the diagonal from corner 0 to corner 2; the second quad in a list gets
    // 4, 5, 6 and 4, 6, 7.
    for (std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(vertices.size() + corner);
    for (int i = 0; i < 4; ++i) vertices.push_back({.position = corners[i], .uv = uvs[i], .color = color});
}

void QuadList::clear() {
    vertices.clear();
    indices.clear();
}

DrawStats& drawStats() {
    static DrawStats stats;
    return stats;
}

// What the driver holds for one mesh or one picture. A picture may have two textures at once,
// since the GUI's has its colours multiplied by alpha and the surfaces' has smaller levels. The
// byte counts must change together with the objects they describe, which the clear functions see
// to.
struct Uploads::Copy {
    std::optional<GlMesh> mesh;
    std::optional<GlTexture> textures[2];  // by Use
    float lastUsed = 0;
    int sight = 0;  ///< the sight changes counted when it was last drawn or kept
    std::size_t meshBytes = 0;
    std::size_t textureBytes[2] = {};  // by Use
    bool narrow[2] = {};               // by Use: stored in 16 bits a pixel

    bool empty() const { return !mesh && !textures[0] && !textures[1]; }
    void clear() {
        mesh.reset();
        meshBytes = 0;
        clearPictures();
    }
    void clearPictures() {
        clearPicture(Use::Surface);
        clearPicture(Use::Gui);
    }
    void clearPicture(Use use) {
        textures[static_cast<int>(use)].reset();
        textureBytes[static_cast<int>(use)] = 0;
    }
};

Uploads::Uploads() : seenSightChanges_(sightChanges()) {}

// Meshes and pictures may outlive this object and keep their holders, so the GL objects are
// released here and not left to them.
Uploads::~Uploads() {
    for (const auto& entry : copies_)
        if (const auto copy = entry.lock()) copy->clear();
}

// Frees copies unused for more than kKeepSeconds, meshes included, and takes out entries that are
// empty or whose owner is gone. A change of sight is only noted here; settleSight acts on it and
// clears the note.
void Uploads::dropUnused() {
    if (std::exchange(seenSightChanges_, sightChanges()) != sightChanges()) unsettled_ = true;
    std::erase_if(copies_, [&](const auto& entry) {
        const auto copy = entry.lock();
        if (copy && gameTime() - copy->lastUsed > kKeepSeconds) copy->clear();
        return !copy || copy->empty();
    });
}

void Uploads::keepInSight(const engine::Image& image) {
    // Renews the sight stamp but not the time of last use, so the picture outlasts the next
    // settling yet can still be dropped as unused. A picture without a copy is left alone.
    if (image.uploaded) static_cast<Copy*>(image.uploaded.get())->sight = sightChanges();
}

// Drops pictures left over from earlier sights. With the count at 5, a picture last stamped at 4
// loses both textures; one stamped at 5 keeps its GUI texture, and keeps its surface texture only
// if this is the first settling.
void Uploads::settleSight() {
    unsettled_ = false;
    // The game's opening looks at the world that its first screen shows, so keeping the 3D pictures
    // then spares the first screen a stall. Kept across later changes, the driver's side of them
    // grew by 10 to 15 MB over 20 minutes of play, although the pictures held stayed the same.
    const bool keepsSurfaces = !std::exchange(settledOnce_, true);
    // Meshes are small, and bringing one back costs a reading of its whole file, so they stay.
    std::erase_if(copies_, [&](const auto& entry) {
        const auto copy = entry.lock();
        if (copy && copy->sight != sightChanges()) {
            copy->clearPictures();
        } else if (copy && !keepsSurfaces) {
            copy->clearPicture(Use::Surface);
        }
        return !copy || copy->empty();
    });
}

// Adds up the sizes worked out at upload, not figures from the driver.
std::size_t Uploads::pictureBytes() const {
    std::size_t bytes = 0;
    for (const auto& entry : copies_)
        if (const auto copy = entry.lock()) bytes += copy->textureBytes[0] + copy->textureBytes[1];
    return bytes;
}

std::size_t Uploads::meshBytes() const {
    std::size_t bytes = 0;
    for (const auto& entry : copies_)
        if (const auto copy = entry.lock()) bytes += copy->meshBytes;
    return bytes;
}

// Finds or makes the copy behind a holder and stamps it as used. A copy is listed exactly while it
// holds something, so an empty one is listed again here, and the caller must fill it at once: a
// second call on a copy still empty would list it twice. The holder must never contain anything
// but a Copy, since the cast is unchecked.
Uploads::Copy& Uploads::copyIn(std::shared_ptr<void>& holder) {
    if (!holder) holder = std::make_shared<Copy>();
    Copy& copy = *static_cast<Copy*>(holder.get());
    if (copy.empty()) copies_.push_back(std::static_pointer_cast<Copy>(holder));
    copy.lastUsed = gameTime();
    copy.sight = sightChanges();
    return copy;
}

// Uploads only when there is no copy, so later changes to the vertices do not show while one
// exists. The arrays are read, and their sizes taken, between bringBack and letGo.
const GlMesh& Uploads::mesh(const engine::Mesh& mesh) {
    Copy& held = copyIn(mesh.uploaded);
    std::optional<GlMesh>& copy = held.mesh;
    if (copy) return *copy;
    const engine::CostOf cost(engine::Work::Uploading);
    mesh.bringBack();
    copy.emplace().fill(mesh.vertices, mesh.indices, GL_STATIC_DRAW);
    if (!mesh.influences.empty()) copy->addInfluences(mesh.influences);
    held.meshBytes = mesh.vertices.size() * sizeof(Vertex) + mesh.indices.size() * sizeof(engine::Index) +
                     mesh.influences.size() * sizeof(Influence);
    mesh.letGo();
    return *copy;
}

void Uploads::bind(Image& image, Use use) {
    Copy& held = copyIn(image.uploaded);
    std::optional<GlTexture>& texture = held.textures[static_cast<int>(use)];
    bool& narrow = held.narrow[static_cast<int>(use)];
    // The town's paint has no gradients that sixteen bits would show in steps, and it is most of
    // what the driver holds, so opaque surfaces take half the room.
    const bool narrowed = use == Use::Surface && image.isOpaque();
    // Edits can change whether a picture is opaque, and with it the format it needs. A texture's
    // storage cannot change its format, so the texture is made anew.
    if (texture && narrow != narrowed) held.clearPicture(use);
    Image::Rows stale = image.takeEditedRows();
    if (texture) {
        glBindTexture(GL_TEXTURE_2D, *texture);
    } else {
        glBindTexture(GL_TEXTURE_2D, texture.emplace());
        narrow = narrowed;
        // The GUI samples only the full size, so only surfaces get room for smaller ones.
        const int levels =
            use == Use::Surface ? std::bit_width(unsigned(std::max(image.width(), image.height()))) : 1;
        // Storage is fixed once made, so room for all levels is asked for now: a surface of 256 by
        // 128 gets 9, from 256 down to 1.
        glTexStorage2D(GL_TEXTURE_2D, levels, narrow ? GL_RGB565 : GL_RGBA8, image.width(), image.height());
        stale = {0, image.height()};
        const std::size_t bytesPerPixel = narrow ? sizeof(std::uint16_t) : sizeof(Image::Pixel);
        // A full chain of smaller levels adds about a third: 256 by 128 at 2 bytes a pixel is
        // 65536 bytes, counted as 87381. A single level is counted as it is.
        held.textureBytes[static_cast<int>(use)] =
            std::size_t(image.width()) * image.height() * bytesPerPixel * (levels > 1 ? 4 : 3) / 3;
    }
    // Nothing was edited; the texture is bound already, which is all the caller needs.
    if (stale.end == 0) return;
    const engine::CostOf cost(engine::Work::Uploading);
    // Working in bands keeps the converted copy small: 150 rows go up as 0 to 64, 64 to 128 and
    // 128 to 150.
    constexpr int kRowsAtOnce = 64;
    for (int row = stale.first; row < stale.end; row += kRowsAtOnce) {
        const Image::Rows band{row, std::min(row + kRowsAtOnce, stale.end)};
        if (narrow)
            uploadNarrowRows(image, band);
        else
            uploadRows(image, band, use);
    }
    // The smaller levels are computed from the full one, so this has to wait for the last band.
    if (use == Use::Surface) glGenerateMipmap(GL_TEXTURE_2D);
    // Comes last, because the bands above read the decoded pixels.
    image.dropDecodedPixels();
}

}  // namespace platform::device
