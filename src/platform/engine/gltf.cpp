// Reads models and clips. glTF is right-handed, so everything is mirrored in x on the way in.

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <map>

#include "platform/assets.h"
#include "platform/clock.h"
#include "platform/engine/asset_files.h"
#include "platform/engine/model.h"
#include "platform/engine/world.h"

namespace platform::engine {
namespace {

const Vec4 kMirrorPoint{-1, 1, 1, 1};
// Mirroring x leaves turns about the x axis alone and reverses those about y and z, so y and z
// change sign while x and w stay.
const Vec4 kMirrorRotation{1, -1, -1, 1};

tinygltf::Model parse(const std::filesystem::path& file) {
    const std::string bytes = readFile(file);
    tinygltf::TinyGLTF parser;
    // Without this, extras_json_string stays empty and ModelBuilder never calls its describe
    // function.
    parser.SetStoreOriginalJSONForExtrasAndExtensions(true);
    tinygltf::Model model;
    std::string error, warning;
    if (!parser.LoadBinaryFromMemory(&model, &error, &warning,
                                     reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<unsigned>(bytes.size())))
        throw std::runtime_error(error);
    return model;
}

// Copied out with memcpy because the bytes need not be aligned for Stored. Normalized integers are
// divided by their type's largest value: an unsigned byte of 255 gives 1, and 51 gives 0.2.
template <class Stored>
float readNumber(const unsigned char* bytes, bool normalized) {
    Stored value;
    std::memcpy(&value, bytes, sizeof value);
    return static_cast<float>(value) /
           (normalized ? static_cast<float>(std::numeric_limits<Stored>::max()) : 1);
}

/// An accessor's elements, whatever type they are stored in.
class Elements {
public:
    // Picks the reader for the stored type and checks the whole range once, so that at() need only
    // check the element's number. data_ points into the model's buffer, so the model must outlive
    // this object. An index of -1, tinygltf's mark for a missing accessor, makes at() throw.
    Elements(const tinygltf::Model& model, int index) {
        const tinygltf::Accessor& accessor = model.accessors.at(index);
        const tinygltf::BufferView& view = model.bufferViews.at(accessor.bufferView);
        const std::vector<unsigned char>& buffer = model.buffers.at(view.buffer).data;
        switch (accessor.componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: read_ = readNumber<float>; break;
            case TINYGLTF_COMPONENT_TYPE_BYTE: read_ = readNumber<std::int8_t>; break;
            case TINYGLTF_COMPONENT_TYPE_SHORT: read_ = readNumber<std::int16_t>; break;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: read_ = readNumber<std::uint8_t>; break;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: read_ = readNumber<std::uint16_t>; break;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: read_ = readNumber<std::uint32_t>; break;
            default: throw std::runtime_error("an accessor has an unknown number type");
        }
        count_ = accessor.count;
        normalized_ = accessor.normalized;
        width_ = tinygltf::GetNumComponentsInType(accessor.type);
        numberSize_ = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        stride_ = accessor.ByteStride(view);
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        // The last element needs room for its own numbers, not for a full stride: 3 elements of 12
        // bytes with stride 16 from byte 8 end at 8 + 2 * 16 + 12 = 52. Refusing a count of zero
        // keeps count_ - 1 from wrapping, and means that whoever holds an Elements has at least
        // one element.
        if (width_ < 1 || stride_ < 1 || count_ == 0 || count_ > buffer.size() || start > buffer.size() ||
            start + (count_ - 1) * stride_ + width_ * numberSize_ > buffer.size())
            throw std::runtime_error("an accessor lies outside its buffer");
        data_ = buffer.data() + start;
    }

    std::size_t size() const { return count_; }

    /// Four numbers of an element from `first` on; those it lacks are 1.
    Vec4 at(std::size_t element, int first = 0) const {
        if (element >= count_) throw std::runtime_error("an accessor is too short");
        // The ones give a colour stored as three numbers full alpha.
        Vec4 value(1);
        for (int i = 0; i < 4 && first + i < width_; ++i)
            value[i] = read_(data_ + element * stride_ + (first + i) * numberSize_, normalized_);
        return value;
    }

private:
    const unsigned char* data_ = nullptr;
    float (*read_)(const unsigned char*, bool) = nullptr;
    std::size_t count_ = 0;
    int width_ = 0, numberSize_ = 0, stride_ = 0;
    bool normalized_ = false;
};

std::array<std::uint8_t, 4> toBytes(Vec4 value) {
    // The cast cuts off the fraction, so the added half rounds to nearest: 127.5 becomes 128. The
    // clamp comes first, so the most that is cast is 255.5, which still fits as 255.
    const glm::vec<4, std::uint8_t> bytes(glm::clamp(value, 0.0f, 255.0f) + 0.5f);
    return {bytes.x, bytes.y, bytes.z, bytes.w};
}

// Adds one primitive to the mesh as a slot of its own. Its vertices go after those already there,
// so its indices are shifted by `base`: with 100 vertices before it, its vertex 4 becomes 104.
void appendSlot(Mesh& mesh, const tinygltf::Model& model, const tinygltf::Primitive& primitive) {
    const std::size_t base = mesh.vertices.size();
    const std::size_t count = Elements(model, primitive.attributes.at("POSITION")).size();
    if (base + count > std::numeric_limits<Index>::max())
        throw std::runtime_error("a mesh has too many vertices");
    mesh.vertices.resize(base + count);
    // An absent attribute leaves the vertices' default values. One with fewer elements than
    // POSITION throws in at().
    const auto read = [&](const char* attribute, auto store) {
        if (!primitive.attributes.contains(attribute)) return;
        const Elements elements(model, primitive.attributes.at(attribute));
        for (std::size_t i = 0; i < count; ++i) store(mesh.vertices[base + i], elements.at(i));
    };
    read("POSITION", [](Vertex& vertex, Vec4 value) { vertex.position = value * kMirrorPoint; });
    read("NORMAL", [](Vertex& vertex, Vec4 value) {
        // Packed into signed bytes, with 127 standing for 1 and -127 for -1.
        const glm::vec<3, std::int8_t> normal(glm::round(normalized(value * kMirrorPoint) * 127.0f));
        vertex.normal = {normal.x, normal.y, normal.z, 0};
    });
    read("TEXCOORD_0", [](Vertex& vertex, Vec4 value) { vertex.uv = value; });
    read("COLOR_0", [](Vertex& vertex, Vec4 value) { vertex.color = toBytes(value * 255.0f); });
    if (primitive.attributes.contains("JOINTS_0")) {
        const Elements joints(model, primitive.attributes.at("JOINTS_0"));
        const Elements weights(model, primitive.attributes.at("WEIGHTS_0"));
        // Influences must line up with vertices, so earlier slots without joints get default ones.
        // If a skinned slot of 10 vertices is followed by a plain one of 5, this grows the list
        // from 10 to 15 before the next skinned slot is added.
        mesh.influences.resize(base);
        // Joint numbers are capped at kMostJoints - 1, so that no influence points past the
        // largest skin readSkin accepts.
        for (std::size_t i = 0; i < count; ++i)
            mesh.influences.push_back(
                {toBytes(glm::min(joints.at(i), kMostJoints - 1.0f)), toBytes(weights.at(i) * 255.0f)});
    }

    const Elements indices(model, primitive.indices);
    if (indices.size() % 3 != 0) throw std::runtime_error("a mesh is not made of triangles");
    mesh.indices.reserve(mesh.indices.size() + indices.size());
    mesh.slots.push_back({static_cast<int>(mesh.indices.size()), static_cast<int>(indices.size())});
    for (std::size_t i = 0; i < indices.size(); ++i) {
        // Mirroring turns triangles inside out, so the last two corners of each are swapped:
        // indices 3, 4, 5 are read as 3, 5, 4. This relies on the count being a multiple of three,
        // as checked above.
        constexpr int kOtherWayRound[] = {0, 1, -1};
        const float index = indices.at(i + kOtherWayRound[i % 3]).x;
        // Written as a negated test so that a NaN, which a float accessor could hold, is refused
        // as well.
        if (!(index >= 0 && index < count)) throw std::runtime_error("a triangle names a missing vertex");
        mesh.indices.push_back(static_cast<Index>(base + static_cast<std::size_t>(index)));
    }
}

// Joins all primitives of a glTF mesh into one Mesh and measures its bounds, stored as centre and
// size: x from -1 to 3 gives centre 1 and size 4.
std::shared_ptr<Mesh> readMesh(const tinygltf::Model& model, const tinygltf::Mesh& source) {
    auto mesh = std::make_shared<Mesh>();
    for (const tinygltf::Primitive& primitive : source.primitives) appendSlot(*mesh, model, primitive);
    // Plain slots after the last skinned one have no influences yet; this fills them up to one per
    // vertex. A mesh with no skinned slot keeps the list empty.
    if (!mesh->influences.empty()) mesh->influences.resize(mesh->vertices.size());
    // at(0) throws for a mesh without vertices, which would have no bounds.
    Vec3 low = mesh->vertices.at(0).position, high = low;
    for (const Vertex& vertex : mesh->vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    mesh->bounds = {(low + high) / 2.0f, high - low};
    return mesh;
}

// Joints are kept by node name, in the file's order, and inverseBindMatrices[i] belongs to
// joints[i]. Fewer matrices than joints makes at() throw.
std::shared_ptr<const Skin> readSkin(const tinygltf::Model& model, const tinygltf::Skin& source) {
    if (source.joints.empty() || source.joints.size() > kMostJoints)
        throw std::runtime_error("a skin has no joints or too many");
    auto skin = std::make_shared<Skin>();
    const Elements matrices(model, source.inverseBindMatrices);
    for (std::size_t i = 0; i < source.joints.size(); ++i) {
        skin->joints.push_back(model.nodes.at(source.joints[i]).name);
        Mat4& matrix = skin->inverseBindMatrices.emplace_back();
        // The matrix is mirrored on both sides, by row and by column. Only entries with x on
        // exactly one side change sign: the x translation flips, while the top left entry is
        // negated twice and stays.
        for (int column = 0; column < 4; ++column)
            matrix[column] = matrices.at(i, column * 4) * kMirrorPoint * kMirrorPoint[column];
    }
    return skin;
}

// Parts the node leaves out keep the defaults of Placement.
Placement readPlacement(const tinygltf::Node& source) {
    Placement placement;
    if (source.translation.size() == 3)
        placement.position = Vec3(glm::make_vec3(source.translation.data())) * Vec3(kMirrorPoint);
    if (source.scale.size() == 3) placement.scale = glm::make_vec3(source.scale.data());
    if (source.rotation.size() == 4) {
        // glTF stores x, y, z, w, but the Quat constructor takes w first.
        const Vec4 turn = Vec4(glm::make_vec4(source.rotation.data())) * kMirrorRotation;
        placement.rotation = Quat(turn.w, turn.x, turn.y, turn.z);
    }
    return placement;
}

/// The file parsed again, for the meshes of it that the renderer asks back in this frame: streets come
/// back into sight many meshes at once.
const tinygltf::Model& parsedAgain(const std::filesystem::path& file) {
    static std::map<std::filesystem::path, tinygltf::Model> ofThisFrame;
    static int frame = -1;
    // Cleared at the first request of a later frame, so a returned reference holds until then.
    // Adding other files does not move it, since map entries stay in place.
    if (frame != frameCount()) ofThisFrame.clear();
    frame = frameCount();
    const auto known = ofThisFrame.find(file);
    return known != ofThisFrame.end() ? known->second : ofThisFrame.emplace(file, parse(file)).first->second;
}

// Reads all meshes up front, then build() makes the nodes, which share them. It keeps references
// to the model and the describe function, so it must not outlive either.
class ModelBuilder {
public:
    using Describe = std::function<void(SceneObject, const std::string&)>;

    ModelBuilder(const std::filesystem::path& file, const tinygltf::Model& model, const Describe& describe)
        : model_(model), describe_(describe) {
        for (std::size_t index = 0; index < model.meshes.size(); ++index) {
            std::shared_ptr<Mesh> mesh = readMesh(model, model.meshes[index]);
            // Captures the path and the mesh's number, not the model, because meshes outlive the
            // parsed file. Only vertices, influences and indices are put back, as letGo() leaves
            // slots and bounds alone.
            mesh->reread = [file, index](const Mesh& mesh) {
                reading(file, [&] {
                    const tinygltf::Model& model = parsedAgain(file);
                    const std::shared_ptr<Mesh> again = readMesh(model, model.meshes.at(index));
                    mesh.vertices = std::move(again->vertices);
                    mesh.influences = std::move(again->influences);
                    mesh.indices = std::move(again->indices);
                });
            };
            // Many are never drawn, and a drawn one is the renderer's to hold.
            mesh->letGo();
            meshes_.push_back(std::move(mesh));
        }
    }

    SceneObject build(int index, Node* parent) {
        // In a tree each node is built at most once, so with 3 nodes a fourth call proves a
        // repeat. Without this a loop would recurse until the stack ran out.
        if (++built_ > model_.nodes.size()) throw std::runtime_error("the nodes form a loop");
        const tinygltf::Node& source = model_.nodes.at(index);
        Node& node = createNode(source.name, parent, true);
        node.moved() = node.rest = readPlacement(source);
        const SceneObject object(node);
        if (source.mesh >= 0) addRenderer(object, source);
        for (int child : source.children) build(child, &node);
        // Called after the children are built, so the description can reach the whole subtree.
        if (!source.extras_json_string.empty()) describe_(object, source.extras_json_string);
        return object;
    }

private:
    void addRenderer(SceneObject object, const tinygltf::Node& source) {
        if (source.skin >= 0)
            object.add<SkinnedMeshRenderer>()->skin = readSkin(model_, model_.skins.at(source.skin));
        MeshRenderer& renderer = *object.getOrAdd<MeshRenderer>();
        renderer.mesh = meshes_.at(source.mesh);
        // One material per primitive, in the order in which appendSlot made the slots. A primitive
        // without a material gets a default one, so that later materials keep their places.
        for (const tinygltf::Primitive& primitive : model_.meshes[source.mesh].primitives)
            renderer.materials.push_back(primitive.material < 0
                                             ? Material{}
                                             : loadMaterial(model_.materials.at(primitive.material).name));
    }

    const tinygltf::Model& model_;
    const Describe& describe_;
    std::vector<std::shared_ptr<const Mesh>> meshes_;
    std::size_t built_ = 0;
};

Clip::Channel readChannel(const tinygltf::Model& model, const tinygltf::AnimationSampler& sampler,
                          const std::string& path) {
    using enum Clip::Property;
    Clip::Channel channel{.property = path == "translation" ? Position
                                      : path == "rotation"  ? Rotation
                                                            : Scale};
    // A scale has no direction, so mirroring leaves it as it is.
    const Vec4 mirror = channel.property == Position   ? kMirrorPoint
                        : channel.property == Rotation ? kMirrorRotation
                                                       : Vec4(1);
    const Elements times(model, sampler.input), values(model, sampler.output);
    for (std::size_t i = 0; i < times.size(); ++i) {
        channel.times.push_back(times.at(i).x);
        channel.values.push_back(values.at(i) * mirror);
    }
    return channel;
}

ClipSet readClips(const tinygltf::Model& model) {
    // One list of names shared by all clips of the file, so a target number means the same node
    // name in each of them.
    auto targets = std::make_shared<std::vector<std::string>>();
    ClipSet clips;
    for (const tinygltf::Animation& animation : model.animations) {
        auto clip = std::make_shared<Clip>(Clip{.targets = targets});
        for (const tinygltf::AnimationChannel& source : animation.channels) {
            Clip::Channel channel =
                readChannel(model, animation.samplers.at(source.sampler), source.target_path);
            const std::string& name = model.nodes.at(source.target_node).name;
            // For an unknown name, find gives the end, so the number equals the list's size, which
            // is the place push_back fills next: with 2 names known, a new one becomes 2.
            channel.target = std::ranges::find(*targets, name) - targets->begin();
            if (channel.target == targets->size()) targets->push_back(name);
            // back() needs at least one time, which Elements ensures by refusing empty accessors.
            clip->seconds = std::max(clip->seconds, channel.times.back());
            clip->channels.push_back(std::move(channel));
        }
        clips[animation.name] = clip;
    }
    return clips;
}

}  // namespace

// Frees the bulky data but keeps slots and bounds. A mesh that cannot be read again keeps
// everything, since its data would be lost.
void Mesh::letGo() const {
    if (!reread) return;
    // Swapped with empty ones, so that their memory goes too.
    std::vector<Vertex>().swap(vertices);
    std::vector<Influence>().swap(influences);
    std::vector<Index>().swap(indices);
}

void Mesh::bringBack() const {
    // Empty vertices are the sign of a mesh let go, so calling this on one that is still loaded
    // costs nothing.
    if (vertices.empty() && reread) reread(*this);
}

const ClipSet& loadClips(std::string_view path) {
    static AssetCache<ClipSet> cache;
    return cache.get(path, [&] {
        const auto file = assetFile(path, ".glb");
        return reading(file, [&] { return readClips(parse(file)); });
    });
}

// Parses the file on every call and builds only the first root node of the first scene. The parsed
// model ends with the call; the meshes live on through their renderers.
SceneObject buildModel(std::string_view path, const ModelBuilder::Describe& describe) {
    const auto file = assetFile(path, ".glb");
    return reading(file, [&] {
        const tinygltf::Model model = parse(file);
        return ModelBuilder(file, model, describe).build(model.scenes.at(0).nodes.at(0), nullptr);
    });
}

}  // namespace platform::engine
