/*
 * Works out poses from animation clips and lays them on the nodes of a scene. An Animator plays a
 * controller's layers: on each advance it starts from the rest pose, lets the layers move their
 * cursors and overlay the pose in order, applies the result to the nodes, and then hands the
 * collected events to the behaviours. A ClipPlayer takes the same path with a single clip and no
 * states. Poses, clip channels and bound objects share one index, the position of a name in the
 * list of targets.
 */
#include "platform/animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/behaviours.h"
#include "platform/engine/controller.h"

namespace platform {
namespace engine {
namespace {

using Pose = std::vector<Placement>;

Quat blendRotations(Quat from, Quat to, float t) {
    // A quaternion and its negative mean the same rotation. When the dot product is negative, the
    // sign of the second is turned so that the blend takes the shorter way round; normalising then
    // restores unit length.
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quat toQuat(Vec4 value) {
    // Keys hold x, y, z, w, while the quaternion's constructor takes w first.
    return {value.w, value.x, value.y, value.z};
}

// Weight 0 keeps the pose and 1 gives the other. Both must have the same length.
void blendInto(Pose& pose, const Pose& other, float weight) {
    for (std::size_t i = 0; i < pose.size(); ++i)
        pose[i] = {glm::mix(pose[i].position, other[i].position, weight),
                   blendRotations(pose[i].rotation, other[i].rotation, weight),
                   glm::mix(pose[i].scale, other[i].scale, weight)};
}

}  // namespace

// Writes only the properties that have a channel and leaves the rest of the pose alone, which is
// what lets one layer lie over another. A channel needs at least one key, and its times must
// ascend.
void Clip::sample(float time, std::span<Placement> pose) const {
    for (const Channel& channel : channels) {
        // Finds the keys on either side of the time. With keys at 0, 0.5 and 1, time 0.6 lies
        // between the second and third, and t is 0.1 / 0.5 = 0.2. Before the first key or after
        // the last, both indices meet, the gap is 0 and that key's value holds.
        const std::size_t later = std::ranges::upper_bound(channel.times, time) - channel.times.begin();
        const std::size_t before = later > 0 ? later - 1 : 0,
                          after = std::min(later, channel.times.size() - 1);
        const float gap = channel.times[after] - channel.times[before];
        const float t = gap > 0 ? (time - channel.times[before]) / gap : 0;
        const Vec4 from = channel.values[before], to = channel.values[after];
        Placement& placement = pose[channel.target];
        switch (channel.property) {
            case Property::Position: placement.position = glm::mix(from, to, t); break;
            case Property::Rotation: placement.rotation = blendRotations(toQuat(from), toQuat(to), t); break;
            case Property::Scale: placement.scale = glm::mix(from, to, t); break;
        }
    }
}

/// The objects under one root that a file's clips move.
class ClipBinding {
public:
    ClipBinding(SceneObject root, const std::vector<std::string>& targets) {
        for (const std::string& name : targets) {
            Node* node = root.node().findDescendant(name);
            // A name that is not found still takes a place, with an empty object and a default
            // placement, so that the indices go on matching the channels' targets.
            objects_.push_back(node ? SceneObject(*node) : SceneObject());
            rest_.push_back(node ? node->rest : Placement{});
        }
    }

    const Pose& rest() const { return rest_; }

    void apply(const Pose& pose) const {
        for (std::size_t i = 0; i < pose.size(); ++i) {
            if (!objects_[i]) continue;
            objects_[i].node().moved() = pose[i];
            // The pose has just set a new rotation, so angles stored earlier no longer describe
            // it.
            objects_[i].node().eulerAngles.reset();
        }
    }

private:
    std::vector<SceneObject> objects_;
    Pose rest_;
};

/// Where one layer of a controller stands.
class LayerPlayback {
public:
    // For a looping state the time goes on growing: 2.25 is a quarter of the way through the third
    // lap. Exit times are compared with this running count.
    struct Cursor {
        std::size_t state;
        float time = 0;  ///< normalised
    };

    explicit LayerPlayback(const Controller::Layer& layer) : layer_(&layer), current_{layer.defaultState} {}

    const Controller::State& state() const { return layer_->states[current_.state]; }
    float time() const { return current_.time; }
    bool isInTransition() const { return next_.has_value(); }

    // Switches at once, dropping any blend under way. Returns false, with nothing changed, if the
    // layer has no such state.
    bool play(std::string_view name, float time) {
        const auto state = layer_->findState(name);
        if (state) settleOn({*state, time});
        return state.has_value();
    }

    void advance(float seconds, const std::vector<int>& parameters, std::vector<AnimationEvent>& events) {
        if (const Controller::Transition* transition = dueTransition(parameters)) begin(*transition);
        // After an interruption the outgoing side is a frozen pose, so there is no cursor to move.
        if (!interruptedPose_) step(current_, seconds, events);
        if (!next_) return;
        step(*next_, seconds, events);
        // The absolute value lets a blend finish even when the speed is negative. A blend of zero
        // seconds settles right here, so overlay never divides by zero.
        blendElapsed_ += std::abs(seconds);
        if (blendElapsed_ >= blendSeconds_) settleOn(*next_);
    }

    /// Lays this layer over the pose of the layers below.
    void overlay(Pose& pose) {
        if (!next_) return sample(current_, pose);
        // The arriving state is sampled over a copy of the lower layers' pose, so whatever its
        // clip does not move keeps what lies beneath.
        arriving_ = pose;
        sample(*next_, arriving_);
        if (interruptedPose_)
            pose = *interruptedPose_;
        else
            sample(current_, pose);
        blendInto(pose, arriving_, blendElapsed_ / blendSeconds_);
        lastBlend_ = pose;
    }

private:
    // The cursor is taken by value because it may be next_ itself, which is cleared here.
    void settleOn(Cursor cursor) {
        current_ = cursor;
        next_.reset();
        interruptedPose_.reset();
    }

    const Controller::Transition* dueTransition(const std::vector<int>& parameters) const {
        // During a blend, transitions are sought from the state being entered. The first one in
        // the layer's order that fits wins, and one without conditions depends on its source state
        // and exit time alone.
        const Cursor& from = next_ ? *next_ : current_;
        const auto holds = [&](const Controller::Condition& condition) {
            return (parameters[condition.parameter] == condition.value) == condition.equal;
        };
        for (const Controller::Transition& transition : layer_->transitions)
            if (std::ranges::all_of(transition.conditions, holds) &&
                std::ranges::count(transition.from, from.state) > 0 &&
                (!transition.exitTime || from.time >= *transition.exitTime))
                return &transition;
        return nullptr;
    }

    void begin(const Controller::Transition& transition) {
        if (next_) {
            // The state that was arriving becomes the current one, while the picture goes on from
            // the last blended pose. That pose exists because Animator::advance calls overlay
            // after each layer's advance.
            current_ = *next_;
            interruptedPose_ = lastBlend_;
        }
        next_ = {transition.to};
        blendSeconds_ = transition.blend;
        blendElapsed_ = 0;
    }

    void step(Cursor& cursor, float seconds, std::vector<AnimationEvent>& events) const {
        const Controller::State& state = layer_->states[cursor.state];
        const float from = cursor.time;
        cursor.time += seconds * state.speed / state.seconds();
        // An event at the very end of one lap is met at the start of the next.
        const int firstLap = state.loop ? std::max(static_cast<int>(from) - 1, 0) : 0;
        const int lastLap = state.loop ? static_cast<int>(cursor.time) : 0;
        for (int lap = firstLap; lap <= lastLap; ++lap)
            for (const Controller::Event& event : state.events)
                if (from <= lap + event.time && lap + event.time < cursor.time) events.push_back(event.event);
    }

    void sample(const Cursor& cursor, Pose& pose) const {
        const Controller::State& state = layer_->states[cursor.state];
        // A loop keeps the fraction, so 2.25 samples at 0.25. Otherwise the time may pass 1, and
        // the clip holds its last keys.
        const float share = state.loop ? cursor.time - std::floor(cursor.time) : cursor.time;
        if (state.clip) state.clip->sample(share * state.clip->seconds, pose);
    }

    const Controller::Layer* layer_;
    Cursor current_;
    std::optional<Cursor> next_;
    float blendSeconds_ = 0, blendElapsed_ = 0;
    /// A transition that cuts into another blends on from where that one had got to.
    std::optional<Pose> interruptedPose_;
    Pose arriving_, lastBlend_;
};

class Playback {
public:
    explicit Playback(const Controller& controller) : parameters(controller.defaults) {
        for (const Controller::Layer& layer : controller.layers) layers.emplace_back(layer);
    }

    const LayerPlayback* layer(int index) const {
        return index >= 0 && index < std::ssize(layers) ? &layers[index] : nullptr;
    }

    std::vector<int> parameters;
    std::vector<LayerPlayback> layers;
    std::optional<ClipBinding> binding;
    Pose pose;
};

}  // namespace engine

// Even without a controller there is a playback with no layers, so the other methods need no null
// check on it.
Animator::Animator() {
    setController(nullptr);
}

// The copy starts the controller afresh, with default parameters and states, rather than going on
// from where the original stands.
Animator::Animator(const Animator& original) : Component(original), speed(original.speed) {
    setController(original.controller_);
}

Animator::~Animator() = default;

void Animator::setController(AnimatorController controller) {
    static const engine::Controller kNone;
    controller_ = std::move(controller);
    playback_ = std::make_unique<engine::Playback>(controller_ ? *controller_ : kNone);
}

void Animator::setInteger(std::string_view parameter, int value) {
    if (!controller_) return;
    if (const auto index = controller_->findParameter(parameter)) playback_->parameters[*index] = value;
}

int Animator::integer(std::string_view parameter) const {
    const auto index = controller_ ? controller_->findParameter(parameter) : std::nullopt;
    return index ? playback_->parameters[*index] : 0;
}

// A negative layer means the first layer that has the state. An unknown name changes nothing.
void Animator::play(std::string_view state, int layer, float normalizedTime) {
    for (int i = 0; i < std::ssize(playback_->layers); ++i)
        if ((layer < 0 || layer == i) && playback_->layers[i].play(state, normalizedTime)) return;
}

const std::string& Animator::stateName(int layer) const {
    static const std::string kNone;
    return playback_->layer(layer) ? playback_->layer(layer)->state().name : kNone;
}

float Animator::normalizedTime(int layer) const {
    return playback_->layer(layer) ? playback_->layer(layer)->time() : 0;
}

float Animator::stateSeconds(int layer) const {
    return playback_->layer(layer) ? playback_->layer(layer)->state().seconds() : 0;
}

bool Animator::isInTransition(int layer) const {
    return playback_->layer(layer) && playback_->layer(layer)->isInTransition();
}

// Takes over the parameters and the place in each layer, but not the binding, which belongs to
// this animator's own object.
void Animator::mirror(const Animator& source) {
    if (controller_ != source.controller_) setController(source.controller_);
    speed = source.speed;
    playback_->parameters = source.playback_->parameters;
    playback_->layers = source.playback_->layers;
}

void Animator::advance(float seconds) {
    if (!controller_ || held_) return;
    engine::Playback& playback = *playback_;
    if (!playback.binding) playback.binding.emplace(object(), controller_->targets);

    std::vector<AnimationEvent> events;
    // Starting from rest each time returns whatever no clip moves to its rest placement.
    playback.pose = playback.binding->rest();
    for (engine::LayerPlayback& layer : playback.layers) {
        // A speed that is not finite counts as standing still; the pose is applied all the same.
        layer.advance(std::isfinite(speed) ? seconds * speed : 0, playback.parameters, events);
        layer.overlay(playback.pose);
    }
    playback.binding->apply(playback.pose);

    // Last, because a listener may change the controller or destroy the object.
    const SceneObject owner = object();
    for (const AnimationEvent& event : events)
        engine::Behaviours::callOn(owner, [&](Behaviour& behaviour) { behaviour.onAnimationEvent(event); });
}

void Animator::onActiveChanged(bool active) {
    // Setting the same controller again rebuilds the playback, so an object switched back on
    // begins with default states and parameters.
    if (!active) setController(controller_);
}

void ClipPlayer::play() {
    // Does nothing to a clip that is already playing; otherwise it starts from the beginning.
    if (!std::exchange(playing_, true)) time_ = 0;
}

void ClipPlayer::advance(float seconds) {
    if (!playing_ || !clip) return;
    if (!binding_) binding_ = std::make_shared<engine::ClipBinding>(object(), *clip->targets);
    time_ += seconds;
    if (loop && clip->seconds > 0) time_ = std::fmod(time_, clip->seconds);
    // The pose is still applied on the step that ends the clip, so it comes to rest on its last
    // keys. A 2 second clip at 2.3 stops there, or goes on at 0.3 if it loops.
    playing_ = time_ < clip->seconds;

    engine::Pose pose = binding_->rest();
    clip->sample(time_, pose);
    binding_->apply(pose);
}

void ClipPlayer::onAttached() {
    // The binding holds nodes found under one object, so the next advance must look them up anew.
    binding_.reset();
    onActiveChanged(isLive());
}

void ClipPlayer::onActiveChanged(bool active) {
    stop();
    if (active && playAutomatically) play();
}

}  // namespace platform
