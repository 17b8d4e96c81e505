/*
 * Holds a state machine as plain data whose parts refer to each other by index: transitions point
 * to states of their own layer, and conditions to the controller's parameters. Reordering or
 * removing an entry therefore changes what those indices mean.
 */
#pragma once

#include <optional>

#include "platform/behaviour.h"
#include "platform/engine/model.h"

namespace platform::engine {

/// An animator's state machine; see docs/content.md.
struct Controller {
    struct Event {
        float time;  ///< normalised
        AnimationEvent event;
    };
    struct State {
        std::string name;
        std::shared_ptr<const Clip> clip;
        bool loop = false;
        float speed = 1;
        std::vector<Event> events;

        // Never zero or negative: a state without a clip, or with one of no length, counts as 1 s.
        float seconds() const { return clip && clip->seconds > 0 ? clip->seconds : 1; }
    };
    struct Condition {
        std::size_t parameter;
        int value;
        bool equal;
    };
    struct Transition {
        std::vector<std::size_t> from;
        std::size_t to;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;
        float blend = 0;
    };
    struct Layer {
        std::vector<State> states;
        std::size_t defaultState = 0;
        std::vector<Transition> transitions;

        std::optional<std::size_t> findState(std::string_view name) const;
    };

    std::optional<std::size_t> findParameter(std::string_view name) const;

    std::vector<std::string> targets;  ///< the nodes that the clips move
    std::vector<std::string> parameters;
    // Runs parallel to parameters, with one value for each name at the same index.
    std::vector<int> defaults;
    std::vector<Layer> layers;
};

}  // namespace platform::engine
