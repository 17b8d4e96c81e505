#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene.h"

namespace platform {

namespace engine {
struct Controller;
struct Clip;
class Playback;
class ClipBinding;
}  // namespace engine

using AnimatorController = std::shared_ptr<const engine::Controller>;

/// Poses the objects under its own by a controller's state machine, and sends the clips' events to
/// the behaviours on its object. Clips never move the root. Deactivating the object puts it back in
/// its default states with its default parameters.
class Animator : public Component {
public:
    static constexpr bool kCopiesFields = true;
    Animator();
    Animator(const Animator& original);
    ~Animator() override;

    /// Starts afresh with that controller.
    void setController(AnimatorController controller);
    const AnimatorController& controller() const { return controller_; }

    // A parameter that the controller lacks is ignored, and reads as 0.
    void setInteger(std::string_view parameter, int value);
    int integer(std::string_view parameter) const;
    void setBool(std::string_view parameter, bool value) { setInteger(parameter, value); }

    /// Cuts to a state of that layer, or with layer -1 of the first layer that has it.
    void play(std::string_view state, int layer = -1, float normalizedTime = 0);

    // During a transition the current state is still the one being left.
    const std::string& stateName(int layer = 0) const;
    bool isInState(std::string_view state, int layer = 0) const { return stateName(layer) == state; }
    /// Grows past 1, also in a state that does not loop.
    float normalizedTime(int layer = 0) const;
    float stateSeconds(int layer = 0) const;
    bool isInTransition(int layer = 0) const;

    /// Takes over the controller, speed, parameters and states of another animator.
    void mirror(const Animator& source);

    /// Freezes the pose without losing state.
    void hold() { held_ = true; }
    /// Lets a held animator go on; harmless otherwise.
    void release() { held_ = false; }

    void advance(float seconds);

    float speed = 1;

private:
    void onActiveChanged(bool active) override;

    AnimatorController controller_;
    std::unique_ptr<engine::Playback> playback_;
    bool held_ = false;
};

/// Plays one clip on the objects under its own.
class ClipPlayer : public Component {
public:
    static constexpr bool kCopiesFields = true;

    void play();
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    void advance(float seconds);

    std::shared_ptr<const engine::Clip> clip;
    bool loop = false;
    bool playAutomatically = false;  ///< plays whenever its object becomes active

private:
    void onAttached() override;
    void onActiveChanged(bool active) override;

    std::shared_ptr<engine::ClipBinding> binding_;
    bool playing_ = false;
    float time_ = 0;
};

}  // namespace platform
