/*
 * Gives callers a checked handle on a node of the scene tree, along with functions that create,
 * copy and destroy such nodes. A handle pairs a node pointer with the node's lifeline. Its methods
 * go through node(), which throws once that life has ended, and use node_ directly only after that
 * check. Placement is kept relative to the parent: reads use local(), writes use moved(), and
 * world-space setters convert their value and end in a setLocal method.
 */
#include <glm/matrix.hpp>

#include "platform/engine/world.h"

namespace platform {

using engine::Node;

namespace {

// A node's own components come before those of its children, which are searched depth first in
// their order. The result is a borrowed pointer that the node still owns.
Component* findIn(Node& node, bool (*matches)(Component&), bool inChildren) {
    for (const auto& component : node.components)
        if (matches(*component)) return component.get();
    if (!inChildren) return nullptr;
    for (Node* child : node.children)
        if (Component* found = findIn(*child, matches, true)) return found;
    return nullptr;
}

// Each level takes one name off the path. Siblings may share a name, so a dead end further down
// doesn't stop the search: for a/b with two children called a, the second is tried if the first
// has no b.
Node* followPath(Node& from, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (Node* child : from.children) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == path.npos) return child;
        if (Node* found = followPath(*child, path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// A node counts as within itself, and null is within nothing.
bool isWithin(const Node* node, const Node& ancestor) {
    while (node && node != &ancestor) node = node->parent;
    return node != nullptr;
}

// While this is false, local and world rotation agree, so callers can work with the local one and
// its stored Euler angles.
bool hasTurnedParent(Node& node) {
    return node.parent && node.parent->worldRotation() != Quat{};
}

}  // namespace

SceneObject::SceneObject(Node& node) : node_(&node), life_(node.life) {}

Node& SceneObject::node() const {
    if (!life_.alive()) throwEmptyHandle(typeid(SceneObject).name());
    return *node_;
}

// Handles that are empty or whose node has died are equal to one another.
bool SceneObject::operator==(const SceneObject& other) const {
    return *this ? life_ == other.life_ : !other;
}

const std::string& SceneObject::name() const {
    return node().name;
}
void SceneObject::setName(std::string name) const {
    node().name = std::move(name);
}
const std::string& SceneObject::tag() const {
    return node().tag;
}
void SceneObject::setTag(std::string tag) const {
    node().tag = std::move(tag);
}
int SceneObject::layer() const {
    return node().layer;
}

void SceneObject::setLayer(int layer) const {
    if (layer < 0 || layer > 31) throw std::out_of_range("no such layer");
    node().layer = layer;
}

bool SceneObject::activeSelf() const {
    return node().activeSelf;
}
bool SceneObject::activeInHierarchy() const {
    return node().activeInHierarchy;
}

void SceneObject::setActive(bool active) const {
    node().activeSelf = active;
    // activeInHierarchy is stored rather than worked out when read, so it has to be refreshed
    // after activeSelf changes.
    node_->refreshActive();
}

SceneObject SceneObject::parent() const {
    return node().parent ? SceneObject(*node_->parent) : SceneObject();
}

void SceneObject::setParent(SceneObject parent, bool keepWorldPlacement) const {
    Node* newParent = parent ? &parent.node() : nullptr;
    if (newParent == node().parent) return;
    // A loop of parents would leave isWithin and the recursive searches without an end.
    if (isWithin(newParent, node())) throw std::invalid_argument(name() + " cannot be its own ancestor");

    // Both this and wasTurned must be read before reparent, since afterwards the same calls answer
    // for the new parent.
    const engine::Placement before{position(), rotation(), worldScale()};
    const bool wasTurned = hasTurnedParent(*node_);
    node_->reparent(newParent);
    if (keepWorldPlacement) {
        setPosition(before.position);
        // If neither parent is turned, the rotation is already right, and setting it would discard
        // the stored Euler angles.
        if (wasTurned || hasTurnedParent(*node_)) setRotation(before.rotation);
        // Scale comes last because the column lengths it is read from can depend on the rotation.
        // If a world scale of 2 became 8 under a parent scaled by 4, the local 2 is multiplied by
        // 2/8 and ends as 0.5. An axis of zero is skipped, as it can't be divided by.
        const Vec3 scale = worldScale();
        for (int axis = 0; axis < 3; ++axis)
            if (scale[axis] != 0) node_->moved().scale[axis] *= before.scale[axis] / scale[axis];
    }
    node_->refreshActive();
}

std::vector<SceneObject> SceneObject::children() const {
    std::vector<SceneObject> handles;
    for (Node* child : node().children) handles.emplace_back(*child);
    return handles;
}

SceneObject SceneObject::findChild(std::string_view path) const {
    Node* found = followPath(node(), path);
    return found ? SceneObject(*found) : SceneObject();
}

Vec3 SceneObject::position() const {
    return node().parent ? Vec3(node_->worldMatrix()[3]) : node_->local().position;
}

void SceneObject::setPosition(Vec3 position) const {
    setLocalPosition(node().parent ? parent().toLocal(position) : position);
}

Quat SceneObject::rotation() const {
    return node().worldRotation();
}

void SceneObject::setRotation(Quat rotation) const {
    // World rotation is the parent's times the local one, so the parent's is undone from the left.
    // The conjugate of a unit quaternion is its inverse.
    setLocalRotation(node().parent ? glm::conjugate(node_->parent->worldRotation()) * rotation : rotation);
}

Vec3 SceneObject::eulerAngles() const {
    return hasTurnedParent(node()) ? toEuler(rotation()) : localEulerAngles();
}

void SceneObject::setEulerAngles(Vec3 degrees) const {
    if (hasTurnedParent(node()))
        setRotation(fromEuler(degrees));
    else
        setLocalEulerAngles(degrees);
}

// Under a parent this measures the matrix columns, so the result has no negative parts. A root
// returns its local scale, signs included.
Vec3 SceneObject::worldScale() const {
    if (!node().parent) return localScale();
    const Mat4& matrix = node_->worldMatrix();
    return {glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
}

Vec3 SceneObject::toWorld(Vec3 localPoint) const {
    return node().worldMatrix() * Vec4(localPoint, 1);
}

// Undoes the translation first, then the turn and scale: with the object at x = 10 and scaled by
// 2, world x = 14 gives 4 / 2 = 2. A matrix flattened on some axis has no inverse, and then the
// result is zero.
Vec3 SceneObject::toLocal(Vec3 worldPoint) const {
    const glm::mat3 axes(node().worldMatrix());
    return glm::determinant(axes) == 0 ? Vec3{} : glm::inverse(axes) * (worldPoint - position());
}

Vec3 SceneObject::localPosition() const {
    return node().local().position;
}
void SceneObject::setLocalPosition(Vec3 position) const {
    node().moved().position = position;
}
Quat SceneObject::localRotation() const {
    return node().local().rotation;
}

void SceneObject::setLocalRotation(Quat rotation) const {
    // Normalizing keeps rounding errors from building up over repeated turns. The stored angles
    // describe the old rotation, so they are dropped.
    node().moved().rotation = glm::normalize(rotation);
    node_->eulerAngles.reset();
}

Vec3 SceneObject::localEulerAngles() const {
    return node().eulerAngles ? *node_->eulerAngles : toEuler(localRotation());
}

// Many angle triples describe one rotation, so the given degrees are stored, wrapped, for
// localEulerAngles to return. Going through setLocalRotation afterwards would erase them.
void SceneObject::setLocalEulerAngles(Vec3 degrees) const {
    node().moved().rotation = fromEuler(degrees);
    node_->eulerAngles = Vec3(wrapAngle(degrees.x), wrapAngle(degrees.y), wrapAngle(degrees.z));
}

Vec3 SceneObject::localScale() const {
    return node().local().scale;
}
void SceneObject::setLocalScale(Vec3 scale) const {
    node().moved().scale = scale;
}

void SceneObject::lookAt(Vec3 target, Vec3 up) const {
    const Vec3 direction = normalized(target - position());
    // A target at the object's own position gives no direction, and the rotation stays as it is.
    if (direction != Vec3{}) setRotation(lookRotation(direction, up));
}

// Multiplying on the right turns about the object's own axes, whereas rotateAround multiplies on
// the left to turn about a world axis.
void SceneObject::rotate(Vec3 eulerDegrees) const {
    setLocalRotation(localRotation() * fromEuler(eulerDegrees));
}

void SceneObject::rotateAround(Vec3 pivot, Vec3 axis, float degrees) const {
    const Quat turn = angleAxis(degrees, axis);
    setPosition(pivot + turn * (position() - pivot));
    setRotation(turn * rotation());
}

// The node adopts the component before onAttached runs, because handlers such as those of the
// colliders already ask for object().
void SceneObject::attach(std::unique_ptr<Component> component) const {
    node().adopt(std::move(component)).onAttached();
}

Component* SceneObject::findComponent(Matcher matches, bool inChildren) const {
    return findIn(node(), matches, inChildren);
}

Component::Component() : life_(engine::beginLife()) {}
// A copy begins its own life. Sharing the source's would let the destruction of one end the other.
Component::Component(const Component&) : Component() {}
Component::~Component() {
    engine::endLife(life_);
}

// Reads node_ without node(), so a dead component yields false instead of an exception. The life
// is tested before the node is touched.
bool Component::isLive() const {
    return enabled && life_.alive() && object_.node_->activeInHierarchy;
}

SceneObject createObject(std::string name) {
    return SceneObject(engine::createNode(std::move(name), nullptr, false));
}

SceneObject instantiate(SceneObject original) {
    const SceneObject copy(original.node().copy(nullptr, false));
    copy.node().announceAll();
    return copy;
}

SceneObject instantiate(SceneObject original, Vec3 position, Quat rotation) {
    const SceneObject copy(original.node().copy(nullptr, false));
    copy.setLocalPosition(position);
    copy.setLocalRotation(rotation);
    // Announced after placing, so that whatever responds finds the copy where it belongs.
    copy.node().announceAll();
    return copy;
}

void destroy(SceneObject object) {
    if (object) object.node().discardWithChildren();
}

void destroy(Component* component) {
    if (component && component->lifeline().alive()) component->object().node().discard(*component);
}

// Unlike destroy, which ignores an empty handle, this throws for one.
void keepAcrossScenes(SceneObject object) {
    object.node().keptAcrossScenes = true;
}

}  // namespace platform
