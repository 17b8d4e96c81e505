#pragma once

// The scene: a forest of named objects, each with a transform and any number of components.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/handle.h"
#include "platform/math.h"

namespace platform {

class Component;
namespace engine {
struct Node;
}

/// A handle to an object of the scene: cheap to copy, and empty once the object is destroyed.
/// Using an empty handle throws EmptyHandleError.
class SceneObject {
public:
    SceneObject() = default;
    SceneObject(std::nullptr_t) {}
    explicit SceneObject(engine::Node& node);

    explicit operator bool() const { return life_.alive(); }
    /// All empty handles are equal.
    bool operator==(const SceneObject& other) const;

    const std::string& name() const;
    void setName(std::string name) const;
    const std::string& tag() const;  ///< "Untagged" unless set
    void setTag(std::string tag) const;
    int layer() const;  ///< its own: children do not inherit it
    void setLayer(int layer) const;

    bool activeSelf() const;
    bool activeInHierarchy() const;
    void setActive(bool active) const;

    // Hierarchy
    SceneObject parent() const;
    /// An empty `parent` makes this a root.
    void setParent(SceneObject parent, bool keepWorldPlacement = true) const;
    std::vector<SceneObject> children() const;
    /// Follows a path of names such as "Body/hip", active or not; empty when there is none.
    SceneObject findChild(std::string_view path) const;

    // Placement in the world
    Vec3 position() const;
    void setPosition(Vec3 position) const;
    Quat rotation() const;
    void setRotation(Quat rotation) const;
    /// An object without a turned parent reads back the angles last set, each brought into 0..360.
    Vec3 eulerAngles() const;
    void setEulerAngles(Vec3 degrees) const;
    Vec3 worldScale() const;
    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 toWorld(Vec3 localPoint) const;
    Vec3 toLocal(Vec3 worldPoint) const;

    // Placement relative to the parent
    Vec3 localPosition() const;
    void setLocalPosition(Vec3 position) const;
    Quat localRotation() const;
    void setLocalRotation(Quat rotation) const;
    Vec3 localEulerAngles() const;
    void setLocalEulerAngles(Vec3 degrees) const;
    Vec3 localScale() const;
    void setLocalScale(Vec3 scale) const;

    /// Points forward at `target`; no change when the target is the object's own position.
    void lookAt(Vec3 target, Vec3 up = kUp) const;
    /// Turns about the object's own axes.
    void rotate(Vec3 eulerDegrees) const;
    /// Swings position and rotation about a world axis through `pivot`.
    void rotateAround(Vec3 pivot, Vec3 axis, float degrees) const;

    // Components
    template <class T>
    Ref<T> add() const;
    template <class T>
    Ref<T> get() const;
    template <class T>
    Ref<T> getOrAdd() const;
    /// Searches this object, then its descendants depth first, active or not.
    template <class T>
    Ref<T> getInChildren() const;
    /// Removes the first component of that type, if there is one.
    template <class T>
    void remove() const;

    engine::Node& node() const;

private:
    friend class Component;
    using Matcher = bool (*)(Component&);
    void attach(std::unique_ptr<Component> component) const;
    Component* findComponent(Matcher matches, bool inChildren) const;

    engine::Node* node_ = nullptr;
    Lifeline life_;
};

/// Something an object has or does. When an object is copied, a component whose class declares
/// `static constexpr bool kCopiesFields = true` is copied field by field; any other starts afresh.
class Component {
public:
    Component();
    Component(const Component& original);
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    SceneObject object() const { return object_; }
    Lifeline lifeline() const { return life_; }
    /// Enabled, not destroyed, and on an object that is active in the hierarchy.
    bool isLive() const;

    bool enabled = true;

protected:
    /// The component now belongs to object(). For the platform's own components.
    virtual void onAttached() {}
    /// The object stopped or started being active in the hierarchy.
    virtual void onActiveChanged(bool /*active*/) {}
    virtual void onDestroy() {}

private:
    friend class SceneObject;
    friend struct engine::Node;

    Lifeline life_;
    SceneObject object_;
    std::unique_ptr<Component> (*duplicate_)(const Component&) = nullptr;
};

/// A new, empty, active root object.
SceneObject createObject(std::string name = "Object");
/// A new root that copies `original`, a template or a live object, with its name, tag, layer,
/// active flag, children and components.
SceneObject instantiate(SceneObject original);
SceneObject instantiate(SceneObject original, Vec3 position, Quat rotation = {});

/// Destroys the object and its children at the end of the frame. Lookups stop finding it at once,
/// and every handle to it reads as empty. Destroying nothing is harmless.
void destroy(SceneObject object);
/// Destroys it after that many seconds; of several requests the earliest holds.
void destroy(SceneObject object, float delaySeconds);
/// Removes one component at once. Null is harmless.
void destroy(Component* component);

// Lookups see active objects only and give the oldest match, or an empty handle.
/// By name, or by a path whose first name may lie at any depth: "Terrian/Street_3".
SceneObject findObject(std::string_view nameOrPath);
SceneObject findWithTag(std::string_view tag);
std::vector<SceneObject> findAllWithTag(std::string_view tag);

/// The number of a layer, for SceneObject::setLayer and camera masks (bit `1 << number`): "Default"
/// is 0, "UI" 5, "Characters" 8, "3DUI" 9, "selection" 10, "CollsionCheck" 11. -1 if unknown.
int layerNamed(std::string_view name);

/// Replaces the current scene before the next frame.
void loadScene(int index);
/// Lets a root object survive every scene change.
void keepAcrossScenes(SceneObject object);

struct WaypointPath {
    std::string name;
    std::vector<Vec3> points;
};
/// The current scene's waypoint registry, in its authored order.
std::span<const WaypointPath> waypointPaths();

template <class T>
Ref<T> SceneObject::add() const {
    auto component = std::make_unique<T>();
    Ref<T> ref = component.get();
    static_cast<Component&>(*component).duplicate_ =
        []([[maybe_unused]] const Component& original) -> std::unique_ptr<Component> {
        if constexpr (requires { T::kCopiesFields; })
            return std::make_unique<T>(static_cast<const T&>(original));
        else
            return std::make_unique<T>();
    };
    attach(std::move(component));
    return ref;
}

template <class T>
bool isComponentOfType(Component& component) {
    return dynamic_cast<T*>(&component) != nullptr;
}

template <class T>
Ref<T> SceneObject::get() const {
    return static_cast<T*>(findComponent(isComponentOfType<T>, false));
}

template <class T>
Ref<T> SceneObject::getOrAdd() const {
    Ref<T> existing = get<T>();
    return existing ? existing : add<T>();
}

template <class T>
Ref<T> SceneObject::getInChildren() const {
    return static_cast<T*>(findComponent(isComponentOfType<T>, true));
}

template <class T>
void SceneObject::remove() const {
    destroy(findComponent(isComponentOfType<T>, false));
}

}  // namespace platform
