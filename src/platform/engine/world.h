#pragma once

// Who owns the scene's objects, and the lists the frame loop walks.

#include <vector>

#include "platform/engine/node.h"

namespace platform::engine {

Lifeline beginLife();
void endLife(Lifeline life);

Node& createNode(std::string name, Node* parent, bool asTemplate);
/// Keeps a destroyed component's memory until the frame is over.
void bury(std::unique_ptr<Component> component);
/// Has freeDestroyed() look for destroyed nodes.
void noteDestroyedNode();

void destroyOverdueObjects();
/// Frees what was destroyed during the frame.
void freeDestroyed();
/// Destroys the scene's objects: all of them, or all but those kept across scenes.
void clearScene(bool evenKept);

/// The scene's components of one kind, oldest first. Some may be destroyed or inactive.
template <class T>
std::vector<T*>& componentList() {
    static std::vector<T*> list;
    return list;
}
void enlist(Component& component);

/// Visits the live components of one kind. Those added on the way wait for the next visit.
template <class T, class Visit>
void forEachLive(Visit visit) {
    const std::vector<T*>& list = componentList<T>();
    for (std::size_t i = 0, count = list.size(); i < count; ++i)
        if (list[i]->isLive()) visit(*list[i]);
}

}  // namespace platform::engine
