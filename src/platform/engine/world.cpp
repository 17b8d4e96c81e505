/*
 * Owns the nodes of the scene and of the templates, and settles when they die and when their
 * memory goes. createNode() starts a node's life; destroy() queues an object with a due time, and
 * destroyOverdueObjects() ends it once that time has come. Dying and freeing are separate steps:
 * freeDestroyed() takes dead components off the lists, then frees the buried ones, then the dead
 * nodes. Handles stay harmless meanwhile, because alive() compares their generation with the
 * slot's current one.
 */
#include "platform/engine/world.h"

#include <utility>

#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/clock.h"
#include "platform/contacts.h"
#include "platform/engine/loop.h"
#include "platform/rendering.h"

namespace platform {
namespace engine {
namespace {

struct Doomed {
    SceneObject object;
    float when;
};

// The first two outlive the nodes, whose components end their lives as they are freed.
std::vector<std::uint32_t> generations{1};
std::vector<std::uint32_t> freeSlots;
std::vector<std::unique_ptr<Node>> templateNodes;
std::vector<std::unique_ptr<Node>> sceneNodes;  // oldest first
std::vector<std::unique_ptr<Component>> buried;
std::vector<Doomed> doomed;
bool anyNodeDestroyed = false;

// A component enters the list of each kind it can be cast to, so it may be in several. enlist()
// passes over a kind that is missing from Lists.
template <class... Kinds>
struct ComponentLists {
    static void add(Component& component) { (addTo<Kinds>(component), ...); }
    static void dropDestroyed() {
        (std::erase_if(componentList<Kinds>(), [](Kinds* entry) { return !entry->lifeline().alive(); }), ...);
    }

    template <class Kind>
    static void addTo(Component& component) {
        if (auto* entry = dynamic_cast<Kind*>(&component)) componentList<Kind>().push_back(entry);
    }
};
using Lists = ComponentLists<Behaviour, Animator, ClipPlayer, Collider, Body, MeshRenderer, BlobShadow,
                             Occluder, ParticleEmitter, Trail, Camera, AudioSource, AudioListener>;

template <class Matches>
SceneObject findActive(Matches matches) {
    for (const auto& node : sceneNodes) {
        if (!node->activeInHierarchy) continue;
        if (SceneObject found = matches(*node)) return found;
    }
    return {};
}

}  // namespace

// Reuses a freed slot before growing the table. If {5, 1} ends, slot 5 moves to generation 2: old
// handles no longer match, and the next life there is {5, 2}. Slot 0 is taken from the start and
// is not handed out.
Lifeline beginLife() {
    if (freeSlots.empty()) {
        generations.push_back(1);
        return {static_cast<std::uint32_t>(generations.size() - 1), 1};
    }
    const std::uint32_t slot = freeSlots.back();
    freeSlots.pop_back();
    return {slot, generations[slot]};
}

void endLife(Lifeline life) {
    // Without this check, ending a life twice would free its slot twice, and two later objects
    // would share it.
    if (!life.alive()) return;
    ++generations[life.slot];
    freeSlots.push_back(life.slot);
}

Node& createNode(std::string name, Node* parent, bool asTemplate) {
    // The unique_ptr keeps the node's address fixed while the vector grows.
    Node& node = *(asTemplate ? templateNodes : sceneNodes).emplace_back(std::make_unique<Node>());
    node.life = beginLife();
    node.name = std::move(name);
    node.isTemplate = asTemplate;
    node.reparent(parent);
    node.activeInHierarchy = !asTemplate && (!parent || parent->activeInHierarchy);
    return node;
}

void enlist(Component& component) {
    Lists::add(component);
}

void bury(std::unique_ptr<Component> component) {
    buried.push_back(std::move(component));
}

void noteDestroyedNode() {
    anyNodeDestroyed = true;
}

void destroyOverdueObjects() {
    // A held scene does not use up the delays: after a held frame of 0.02 seconds, an entry due at
    // 10.0 is due at 10.02.
    if (isSceneHeld())
        for (Doomed& entry : doomed) entry.when += frameTime();
    // By index and with the size read anew, so that entries added on the way do no harm.
    for (std::size_t i = 0; i < doomed.size(); ++i)
        if (doomed[i].when <= gameTime()) destroy(doomed[i].object);
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.object; });
}

void freeDestroyed() {
    // This reads the lifelines of dead components, so it has to come before their memory is freed.
    if (!buried.empty()) Lists::dropDestroyed();
    // The list is swapped out first, so that a component buried by a destructor lands in the new
    // one.
    std::exchange(buried, {}).clear();
    if (!std::exchange(anyNodeDestroyed, false)) return;
    const auto isDestroyed = [](const auto& node) { return !node->life.alive(); };
    std::erase_if(sceneNodes, isDestroyed);
    std::erase_if(templateNodes, isDestroyed);
}

void clearScene(bool evenKept) {
    for (std::size_t i = 0; i < sceneNodes.size(); ++i) {
        Node& node = *sceneNodes[i];
        // The kept flag counts on roots; that of a child is not looked at.
        if (!node.parent && (evenKept || !node.keptAcrossScenes)) destroy(SceneObject(node));
    }
    freeDestroyed();
}

std::size_t sceneObjectCount() {
    return sceneNodes.size();
}

}  // namespace engine

bool Lifeline::alive() const {
    return generation != 0 && engine::generations[slot] == generation;
}

void destroy(SceneObject object, float delaySeconds) {
    if (object) engine::doomed.push_back({object, gameTime() + delaySeconds});
}

SceneObject findObject(std::string_view nameOrPath) {
    const std::size_t slash = nameOrPath.find('/');
    const std::string_view first = nameOrPath.substr(0, slash);
    // For "a/b/c", an active node named "a" at any depth will do, if it has an active "b/c" below
    // it. Otherwise the search goes on to the next "a".
    return engine::findActive([&](engine::Node& node) -> SceneObject {
        if (node.name != first) return {};
        if (slash == nameOrPath.npos) return SceneObject(node);
        const SceneObject child = SceneObject(node).findChild(nameOrPath.substr(slash + 1));
        return child && child.activeInHierarchy() ? child : SceneObject();
    });
}

SceneObject findWithTag(std::string_view tag) {
    return engine::findActive(
        [&](engine::Node& node) { return node.tag == tag ? SceneObject(node) : SceneObject(); });
}

std::vector<SceneObject> findAllWithTag(std::string_view tag) {
    std::vector<SceneObject> found;
    for (const auto& node : engine::sceneNodes)
        if (node->activeInHierarchy && node->tag == tag) found.emplace_back(*node);
    return found;
}

int layerNamed(std::string_view name) {
    constexpr std::pair<std::string_view, int> kLayers[] = {
        {"Default", 0}, {"UI", 5}, {"Characters", 8}, {"3DUI", 9}, {"selection", 10}, {"CollsionCheck", 11},
    };
    for (auto [known, number] : kLayers)
        if (known == name) return number;
    return -1;
}

}  // namespace platform
