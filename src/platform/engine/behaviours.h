#pragma once

#include <string_view>

#include "platform/behaviour.h"
#include "platform/engine/faults.h"
#include "platform/engine/world.h"

namespace platform::engine {

/// How the frame loop calls the game's behaviours.
class Behaviours {
public:
    /// Starts every live behaviour that has not started, also those that the starts add.
    static void startNew();
    /// Resumes tasks and makes the repeating calls that are due.
    static void runSchedules();

    /// Calls every live behaviour that has started.
    template <class Call>
    static void callAll(Call call) {
        startNew();
        forEachLive<Behaviour>([&](Behaviour& behaviour) {
            if (behaviour.started_) guarded(behaviour, [&] { call(behaviour); });
        });
    }

    /// Calls the live behaviours of one object.
    template <class Call>
    static void callOn(SceneObject object, Call call) {
        for (std::size_t i = 0; object && i < object.node().components.size(); ++i) {
            auto* behaviour = dynamic_cast<Behaviour*>(object.node().components[i].get());
            if (!behaviour) continue;
            startIfNew(*behaviour);
            if (behaviour->isLive()) guarded(*behaviour, [&] { call(*behaviour); });
        }
    }

    /// Adds a registered behaviour; false if there is none of that name.
    static bool addByName(SceneObject object, std::string_view name);

private:
    static void startIfNew(Behaviour& behaviour);
};

/// Makes the calls that were put off until between frames.
void runDeferredCalls();

}  // namespace platform::engine
