// Builds templates and scenes from their descriptions (docs/content.md).

#include <utility>

#include "platform/assets.h"
#include "platform/contacts.h"
#include "platform/engine/behaviours.h"
#include "platform/engine/environment.h"
#include "platform/engine/frame_clock.h"
#include "platform/engine/json_asset.h"
#include "platform/engine/model.h"
#include "platform/engine/services.h"

namespace platform {
namespace engine {
namespace {

// The environment and paths belong to the scene read last; readScene() replaces both.
Environment currentEnvironment;
std::vector<WaypointPath> currentPaths;
// The scene to switch to, empty when there is no request.
std::optional<int> sceneAskedFor;

// For keys a record must have: a missing key or a value that is not text throws.
std::string textAt(const Json& record, const char* key) {
    return record.at(key).get<std::string>();
}

int knownLayer(const Json& name) {
    const int layer = layerNamed(name.get<std::string>());
    // A misspelt layer has to stop here, since layerMask() shifts by the number and a negative
    // shift is undefined.
    if (layer < 0) throw std::invalid_argument("unknown layer " + name.dump());
    return layer;
}

// One bit for each layer, so layers 0 and 3 give 9 and an empty list gives 0.
std::uint32_t layerMask(const Json& names) {
    std::uint32_t mask = 0;
    for (const Json& name : names) mask |= 1u << knownLayer(name);
    return mask;
}

void readCollider(Collider& collider, const Json& record) {
    readKey(record, "center", collider.center);
    readKey(record, "trigger", collider.isTrigger);
}

// An object copied from a template may have this component already. getOrAdd() then lets the
// record adjust that one instead of adding a second, and the readers below do the same.
void addBox(SceneObject object, const Json& record) {
    BoxCollider& box = *object.getOrAdd<BoxCollider>();
    readCollider(box, record);
    readKey(record, "size", box.size);
}

void addSphere(SceneObject object, const Json& record) {
    SphereCollider& sphere = *object.getOrAdd<SphereCollider>();
    readCollider(sphere, record);
    readKey(record, "radius", sphere.radius);
}

void addBody(SceneObject object, const Json& record) {
    Body& body = *object.getOrAdd<Body>();
    readKey(record, "kinematic", body.isKinematic);
    readKey(record, "gravity", body.useGravity);
}

void addAnimator(SceneObject object, const Json& record) {
    Animator& animator = *object.getOrAdd<Animator>();
    // Without the key, an animator that came with a template keeps its controller.
    if (record.contains("controller")) animator.setController(loadController(textAt(record, "controller")));
}

void addClipPlayer(SceneObject object, const Json& record) {
    ClipPlayer& player = *object.getOrAdd<ClipPlayer>();
    // Both keys are required, and at() throws if the file has no clip of that name.
    player.clip = loadClips(textAt(record, "clips")).at(textAt(record, "clip"));
    readKey(record, "playAutomatically", player.playAutomatically);
    readKey(record, "loop", player.loop);
}

void addAudio(SceneObject object, const Json& record) {
    AudioSource& source = *object.getOrAdd<AudioSource>();
    if (record.contains("clip")) source.setClip(loadAudioClip(textAt(record, "clip")));
    readKey(record, "loop", source.loop);
    readKey(record, "playOnStart", source.playOnStart);
    readKey(record, "spatial", source.spatial);
    readKey(record, "min", source.minDistance);
    readKey(record, "max", source.maxDistance);
}

void addCamera(SceneObject object, const Json& record) {
    using enum Camera::Clear;
    Camera& camera = *object.getOrAdd<Camera>();
    // This falls back to the sky whenever the key is missing, even on a camera copied from a
    // template that cleared in another way. Such a record has to repeat the setting.
    camera.clear = choose<Camera::Clear>(record.value("clear", "sky"),
                                         {{"sky", Sky}, {"color", Color}, {"depth", Depth}});
    readKey(record, "background", camera.background);
    readKey(record, "fieldOfView", camera.fieldOfView);
    readKey(record, "near", camera.nearClip);
    readKey(record, "far", camera.farClip);
    readKey(record, "depth", camera.depth);
    readKey(record, "orthographic", camera.orthographic);
    readKey(record, "size", camera.orthographicSize);
    // "layers" replaces the mask and "hideLayers" then takes away from it, so a layer named in
    // both is hidden. With "hideLayers" alone the mask the camera already has is reduced: hiding
    // layer 1 turns 15 into 13.
    if (record.contains("layers")) camera.layerMask = layerMask(record["layers"]);
    if (record.contains("hideLayers")) camera.layerMask &= ~layerMask(record["hideLayers"]);
}

void addListener(SceneObject object, const Json& wanted) {
    // False adds no listener, but does not remove one that came with a template.
    if (wanted.get<bool>()) object.getOrAdd<AudioListener>();
}

void addShadow(SceneObject object, const Json& record) {
    BlobShadow& shadow = *object.getOrAdd<BlobShadow>();
    readKey(record, "radius", shadow.radius);
    readKey(record, "follow", shadow.follow);
}

void addParticles(SceneObject object, const Json& record) {
    ParticleEmitter& emitter = *object.getOrAdd<ParticleEmitter>();
    // The material and the two sizes are required, so a record that only adjusts an emitter from a
    // template has to give them again.
    emitter.material = loadMaterial(textAt(record, "material"));
    readKey(record, "rate", emitter.rate);
    readKey(record, "burst", emitter.burst);
    readKey(record, "lifetime", emitter.lifetime);
    readKey(record, "speed", emitter.speed);
    readKey(record, "spread", emitter.spread);
    readKey(record, "radius", emitter.radius);
    readKey(record, "gravity", emitter.gravity);
    readKey(record, "colorFrom", emitter.colorFrom);
    readKey(record, "colorTo", emitter.colorTo);
    readKey(record, "loop", emitter.loop);
    readKey(record, "duration", emitter.duration);
    readKey(record, "playOnStart", emitter.playOnStart);
    // The size is a pair, at birth and at the end of the lifetime.
    emitter.sizeFrom = record.at("size").at(0);
    emitter.sizeTo = record.at("size").at(1);
}

void addTrail(SceneObject object, const Json& record) {
    Trail& trail = *object.getOrAdd<Trail>();
    trail.material = loadMaterial(textAt(record, "material"));
    readKey(record, "seconds", trail.seconds);
    // Like the material, the pair of widths has to be there, or at() throws.
    trail.startWidth = record.at("width").at(0);
    trail.endWidth = record.at("width").at(1);
}

// Walls are added to those the object already has, so a copy of a template keeps its own. Each
// wall has four corners and any number of planes, each of four numbers; another count throws
// rather than leaving a wall half described.
void addOccluder(SceneObject object, const Json& walls) {
    Occluder& occluder = *object.getOrAdd<Occluder>();
    for (const Json& record : walls) {
        const Json& corners = record.at("corners");
        if (corners.size() != 4) throw std::invalid_argument("an occluding wall needs four corners");
        Occluder::Wall& wall = occluder.walls.emplace_back();
        for (int i = 0; i < 4; ++i) wall.corners[i] = toVec3(corners[i]);
        for (const Json& side : record.at("eyeSides")) {
            if (side.size() != 4) throw std::invalid_argument("a plane needs four numbers");
            wall.eyeSides.emplace_back(side[0].get<float>(), side[1].get<float>(), side[2].get<float>(),
                                       side[3].get<float>());
        }
    }
}

// Behaviours are added in the order of the list, and a name that is not known throws.
void addBehaviours(SceneObject object, const Json& names) {
    for (const Json& name : names)
        if (!Behaviours::addByName(object, name.get<std::string>()))
            throw std::invalid_argument("unknown behaviour " + name.dump());
}

// describe() walks this table, so its order, and not that of the keys in the record, decides the
// order in which components are added. Behaviours stand last and so come after the colliders,
// bodies and other parts named in the same record. A new kind of component needs a reader and an
// entry here.
constexpr std::pair<const char*, void (*)(SceneObject, const Json&)> kComponentReaders[] = {
    {"box", addBox},
    {"sphere", addSphere},
    {"body", addBody},
    {"animator", addAnimator},
    {"clipPlayer", addClipPlayer},
    {"audio", addAudio},
    {"camera", addCamera},
    {"listener", addListener},
    {"shadow", addShadow},
    {"particles", addParticles},
    {"trail", addTrail},
    {"occluders", addOccluder},
    {"behaviours", addBehaviours},
};

// Applies one record to an object, whether it comes from a scene, an object file or the extras in
// a model. The tag and the active flag are written straight to the node, without refreshActive():
// the object is still a template, and copy() carries them over.
void describe(SceneObject object, const Json& record) {
    readKey(record, "tag", object.node().tag);
    readKey(record, "active", object.node().activeSelf);
    if (record.contains("layer")) object.setLayer(knownLayer(record["layer"]));
    // Detail, draw distance and parts count only for an object with a mesh of its own; elsewhere
    // these keys are ignored.
    if (const auto renderer = object.get<MeshRenderer>()) {
        readKey(record, "detail", renderer->detail);
        readKey(record, "drawDistance", renderer->drawDistance);
        // Parts are added to those that a copied renderer brought along.
        for (const Json& part : record.value("parts", Json::array()))
            renderer->parts.push_back({toVec3(part.at("center")), toVec3(part.at("size"))});
    }
    for (const auto& [key, add] : kComponentReaders)
        if (record.contains(key)) add(object, record[key]);
}

// Gives the one template that is shared by all users of the path. Copy it rather than change it,
// as startObject() does, or every later copy changes too.
SceneObject loadModel(std::string_view path) {
    static AssetCache<SceneObject> cache;
    return cache.get(path, [&] {
        return buildModel(path, [](SceneObject object, const std::string& extras) {
            describe(object, Json::parse(extras));
        });
    });
}

// A record starts from a copy of a template, of a model, or from a bare node; if it names both,
// the template wins. The copies are still templates, so nothing in them wakes while the record is
// applied.
Node& startObject(const Json& record, Node* parent) {
    if (record.contains("template"))
        return loadTemplate(textAt(record, "template")).node().copy(parent, true);
    if (record.contains("model")) return loadModel(textAt(record, "model")).node().copy(parent, true);
    return createNode("Object", parent, true);
}

// Builds a template from a record, going down through its children. The order counts: the
// placement comes first, then `rest` is taken from it, then come the children and at last the
// object's own components.
SceneObject buildObject(const Json& record, Node* parent) {
    Node& node = startObject(record, parent);
    const SceneObject object(node);
    readKey(record, "name", node.name);
    // moved() gives the placement for writing and marks the node stale, which local() would not.
    readKey(record, "position", node.moved().position);
    readKey(record, "scale", node.moved().scale);
    if (record.contains("euler")) object.setLocalEulerAngles(toVec3(record["euler"]));
    // Has to follow the position, scale and angles, or `rest` would hold the placement of the
    // copied model instead of the one given here.
    node.rest = node.local();
    // These children join the ones that came with the copied template or model; they do not
    // replace them.
    for (const Json& child : record.value("children", Json::array())) buildObject(child, &node);
    describe(object, record);
    return object;
}

// Starts from a fresh Environment, so what a scene leaves out gets the default and not the
// previous scene's value.
Environment readEnvironment(const Json& record) {
    Environment read;
    readKey(record, "toSun", read.toSun);
    readKey(record, "sunLight", read.sunLight);
    readKey(record, "skyLight", read.skyLight);
    readKey(record, "groundLight", read.groundLight);
    readKey(record, "zenith", read.zenith);
    readKey(record, "horizon", read.horizon);
    readKey(record, "hazeFrom", read.hazeFrom);
    readKey(record, "groundHeight", read.groundHeight);
    if (record.contains("clouds")) read.clouds = loadTexture(textAt(record, "clouds"));
    return read;
}

std::vector<WaypointPath> readPaths(const Json& records) {
    std::vector<WaypointPath> paths;
    for (const Json& record : records) {
        // The path is stored first and its points are then added in place, in the order of the
        // file, through back().
        paths.push_back({textAt(record, "name")});
        for (const Json& point : record.at("points")) paths.back().points.push_back(toVec3(point));
    }
    return paths;
}

/// Puts the scene's objects in place without waking any, and returns its roots.
std::vector<SceneObject> readScene(const Json& scene) {
    // A scene may leave out its environment and paths, but "objects" is required.
    currentEnvironment = readEnvironment(scene.value("environment", Json::object()));
    currentPaths = readPaths(scene.value("paths", Json::array()));
    std::vector<SceneObject> roots;
    for (const Json& record : scene.at("objects")) {
        // Each object is first built as a template, so that no component is enlisted while its
        // record is only half applied. The finished draft is copied into the scene as a real
        // object and then destroyed, as it serves no other purpose.
        const SceneObject draft = buildObject(record, nullptr);
        roots.emplace_back(draft.node().copy(nullptr, false));
        destroy(draft);
    }
    // Nothing has heard onAttached() yet. switchSceneIfAsked() sees to that once all roots are
    // there, so a component that wakes can already find the objects of later records.
    return roots;
}

}  // namespace

const Environment& environment() {
    return currentEnvironment;
}

// Does the switch that loadScene() asked for, and nothing when there was no request. It destroys
// objects, so no caller may hold on to nodes or components of the old scene across it.
void switchSceneIfAsked() {
    if (!sceneAskedFor) return;
    // The request is taken out before loading. If a component asks for another scene while it
    // wakes, that new request stays for the next call.
    const std::string number = std::to_string(*std::exchange(sceneAskedFor, std::nullopt));
    // The index maps numbers, written as text, to paths: loadScene(3) looks up the key "3". This
    // happens before the old scene is cleared.
    const std::string path = readJsonAsset("Scenes/index", ".json",
                                           [&](const Json& index) { return textAt(index, number.c_str()); });
    clearScene(false);
    restartSceneClock();
    // Waking one root may destroy another, so each handle is checked just before its turn.
    for (SceneObject root : readJsonAsset(path, ".scene.json", readScene))
        if (root) root.node().announceAll();
}

}  // namespace engine

using namespace engine;

SceneObject loadTemplate(std::string_view path) {
    static AssetCache<SceneObject> cache;
    return cache.get(path, [&] {
        // An object file takes precedence over a model of the same path. Without one the path is
        // taken to be a model, and the template is then the same one that loadModel() hands out.
        if (!hasAsset(path, ".object.json")) return loadModel(path);
        return readJsonAsset(path, ".object.json",
                             [](const Json& record) { return buildObject(record, nullptr); });
    });
}

// For paths that may not exist: it looks for the files first, and a missing one is noted and gives
// an empty handle, which the caller has to check.
SceneObject findTemplate(std::string_view path) {
    if (hasAsset(path, ".glb") || hasAsset(path, ".object.json")) return loadTemplate(path);
    noteMissingAsset(path);
    return {};
}

void loadScene(int index) {
    // Only notes the number, so the caller's own objects are still there when this returns. A
    // second request before the switch replaces the first.
    sceneAskedFor = index;
}
std::span<const WaypointPath> waypointPaths() {
    // The span looks into the current scene's list, which the next scene replaces, so fetch it
    // again after a switch rather than keeping it.
    return currentPaths;
}

}  // namespace platform
