#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene.h"
#include "platform/task.h"

namespace platform {

namespace engine {
class Schedule;
class Behaviours;
}  // namespace engine

struct AnimationEvent {
    int code = 0;
    std::string name;
};

/// Game logic on a scene object. A frame runs: fixed steps, each followed by its contacts; updates;
/// tasks and repeating calls; animation and its events; late updates; the cameras; a layout and a
/// repaint GUI pass. Only live behaviours are called, oldest first.
class Behaviour : public Component {
public:
    Behaviour();
    Behaviour(const Behaviour& original);
    ~Behaviour() override;

    /// Once, as soon as the behaviour is on an active object: inside the add or the copy, or, for a
    /// scene's own objects, when the whole scene stands.
    virtual void awake() {}
    /// Once, later, before the behaviour's first other call.
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onGui() {}

    /// A collider of this object began to overlap one of `other`, and one of the two is a trigger.
    virtual void onTriggerEnter(SceneObject /*other*/) {}
    /// A flying body began to touch a solid collider.
    virtual void onCollisionEnter(SceneObject /*other*/) {}
    /// From the animator on the same object.
    virtual void onAnimationEvent(const AnimationEvent& /*event*/) {}
    /// Strictly paired: true on going to the background, false on coming back.
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}

    /// Runs the task up to its first wait, inside this call. It ends with the behaviour, or when the
    /// object is deactivated.
    void startTask(Task task);
    void stopAllTasks();

    /// Calls `call` after `delay` seconds (never inside this call) and then every `period` seconds;
    /// a period of 0 calls it once. Starting a running name adds a second schedule.
    void startRepeating(std::string name, float delay, float period, std::function<void()> call);
    /// Stops every schedule of that name. A call may cancel itself.
    void cancelRepeating(std::string_view name);
    void cancelAllRepeating();
    bool isRepeating(std::string_view name) const;

private:
    friend class engine::Behaviours;
    void onAttached() final;
    void onActiveChanged(bool active) final;
    engine::Schedule& schedule();

    std::unique_ptr<engine::Schedule> schedule_;
    bool awoken_ = false;
    bool started_ = false;
};

/// Lets scenes and templates name a behaviour class.
void registerBehaviour(std::string name, void (*addTo)(SceneObject));

template <class T>
void registerBehaviour(std::string name) {
    registerBehaviour(std::move(name), [](SceneObject object) { object.add<T>(); });
}

}  // namespace platform
