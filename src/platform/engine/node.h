#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene.h"

namespace platform::engine {

struct Placement {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1, 1, 1};
};

/// What a SceneObject handle points at.
struct Node {
    Lifeline life;
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool isTemplate = false;  ///< outside the scene, and never active in it
    bool keptAcrossScenes = false;

    Node* parent = nullptr;
    std::vector<Node*> children;
    std::vector<std::unique_ptr<Component>> components;

    Placement rest;                   ///< as its model placed it
    std::optional<Vec3> eulerAngles;  ///< the local rotation, if it was given as angles

    const Placement& local() const { return local_; }
    /// For changing the local placement.
    Placement& moved();
    const Mat4& worldMatrix();
    Quat worldRotation();

    void reparent(Node* newParent);
    /// Brings activeInHierarchy up to date in the whole subtree, then tells the components.
    void refreshActive();
    /// The first descendant of that name, depth first.
    Node* findDescendant(std::string_view wanted);

    /// Takes over a component, which does not hear of it until announce().
    Component& adopt(std::unique_ptr<Component> component);
    /// Copies the subtree. Its components do not hear of it until announceAll().
    Node& copy(Node* copyParent, bool asTemplate) const;
    void announceAll();

    void discard(Component& component);
    void discardWithChildren();

private:
    void invalidate();
    void collectActiveChanges(std::vector<Ref<Component>>& changed);
    void collectComponents(std::vector<Ref<Component>>& all);

    Placement local_;
    Mat4 worldMatrix_;
    Quat worldRotation_;
    bool stale_ = true;
};

}  // namespace platform::engine
