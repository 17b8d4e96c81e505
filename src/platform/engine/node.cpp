/*
 * Keeps a tree of placements whose world matrices are worked out when asked for and remembered
 * until the node or one above it moves. Changing a placement or a parent marks the subtree stale,
 * and the next read refreshes from the topmost stale node downwards. Components belong to their
 * node. Before they are told of anything across a subtree, references to them are gathered in a
 * list, so that one of them may change the tree or destroy others meanwhile.
 */
#include "platform/engine/node.h"

#include <algorithm>
#include <utility>

#include "platform/engine/faults.h"
#include "platform/engine/world.h"

namespace platform::engine {

// Marks the subtree before the caller writes, so use the reference at once: a write made after a
// later worldMatrix() call would leave the remembered matrix out of date.
Placement& Node::moved() {
    invalidate();
    return local_;
}

// Stops at a node that is stale already, so many moves between two reads walk the subtree once.
// worldMatrix() upholds the rule below by refreshing the parent before it marks the node fresh.
void Node::invalidate() {
    // A stale node never has a fresh descendant.
    if (std::exchange(stale_, true)) return;
    for (Node* child : children) child->invalidate();
}

const Mat4& Node::worldMatrix() {
    if (!stale_) return worldMatrix_;
    Mat4 matrix = glm::mat4_cast(local_.rotation);
    // Scaling the columns of the rotation makes the scale act first, along the object's own axes.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= local_.scale[axis];
    matrix[3] = Vec4(local_.position, 1);
    worldMatrix_ = parent ? parent->worldMatrix() * matrix : matrix;
    // The parent's field can be read directly because the line above has just refreshed it.
    worldRotation_ = parent ? parent->worldRotation_ * local_.rotation : local_.rotation;
    stale_ = false;
    return worldMatrix_;
}

Quat Node::worldRotation() {
    // Called for its side effect: it refreshes worldRotation_ along with the matrix.
    worldMatrix();
    return worldRotation_;
}

// Keeps the local placement, so the object's place in the world follows the new parent; null makes
// it a root. It leaves activeInHierarchy to refreshActive().
void Node::reparent(Node* newParent) {
    if (parent) std::erase(parent->children, this);
    parent = newParent;
    if (parent) parent->children.push_back(this);
    invalidate();
}

void Node::collectActiveChanges(std::vector<Ref<Component>>& changed) {
    const bool active = activeSelf && !isTemplate && (!parent || parent->activeInHierarchy);
    // Children depend on this node only through activeInHierarchy, so if that stays the same the
    // subtree needs no visit.
    if (std::exchange(activeInHierarchy, active) == active) return;
    for (const auto& component : components) changed.emplace_back(component.get());
    for (Node* child : children) child->collectActiveChanges(changed);
}

void Node::refreshActive() {
    std::vector<Ref<Component>> changed;
    collectActiveChanges(changed);
    // One value serves the whole list, since nodes that change in one pass all change the same
    // way. It is read before the calls, which may switch the node again.
    const bool active = activeInHierarchy;
    for (Ref<Component> component : changed)
        if (component) component->onActiveChanged(active);
}

Node* Node::findDescendant(std::string_view wanted) {
    for (Node* child : children) {
        if (child->name == wanted) return child;
        if (Node* found = child->findDescendant(wanted)) return found;
    }
    return nullptr;
}

Component& Node::adopt(std::unique_ptr<Component> component) {
    component->object_ = SceneObject(*this);
    // Components of a template are not enlisted, which keeps them out of whatever works on the
    // scene's components.
    if (!isTemplate) enlist(*component);
    return *components.emplace_back(std::move(component));
}

Node& Node::copy(Node* copyParent, bool asTemplate) const {
    Node& twin = createNode(name, copyParent, asTemplate);
    twin.tag = tag;
    twin.layer = layer;
    twin.activeSelf = activeSelf;
    // createNode() was not given activeSelf, so an object that is switched off has to be ruled out
    // here.
    twin.activeInHierarchy &= activeSelf;
    twin.local_ = local_;
    twin.rest = rest;
    twin.eulerAngles = eulerAngles;
    for (const auto& original : components) {
        Component& component = twin.adopt(original->duplicate_(*original));
        // Passing on the duplicating function lets the twin be copied in its turn.
        component.duplicate_ = original->duplicate_;
        component.enabled = original->enabled;
    }
    for (const Node* child : children) child->copy(&twin, asTemplate);
    return twin;
}

void Node::collectComponents(std::vector<Ref<Component>>& all) {
    for (const auto& component : components) all.emplace_back(component.get());
    for (Node* child : children) child->collectComponents(all);
}

void Node::announceAll() {
    std::vector<Ref<Component>> all;
    collectComponents(all);
    for (Ref<Component> component : all)
        if (component) component->onAttached();
}

void Node::discard(Component& component) {
    const auto entry = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    if (entry == components.end()) return;
    // The component leaves the list before it hears of its end, so discarding it again from
    // onDestroy() finds nothing and returns. bury() has to keep it alive, as the lines below still
    // use it.
    bury(std::move(*entry));
    components.erase(entry);
    guarded(component, [&] { component.onDestroy(); });
    endLife(component.life_);
}

// Components go last to first, then the children. Each child takes itself out of `children`
// through reparent(nullptr), which is what ends the second loop.
void Node::discardWithChildren() {
    activeInHierarchy = false;
    while (!components.empty()) discard(*components.back());
    while (!children.empty()) children.back()->discardWithChildren();
    reparent(nullptr);
    endLife(life);
    noteDestroyedNode();
}

}  // namespace platform::engine
