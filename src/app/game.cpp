#include "app/game.h"

#include "platform/behaviour.h"

namespace {

constexpr int kLoadingScene = 2;

/// The classes that scenes and templates may name.
void registerBehaviours() {}

/// The stand-ins for the services of a phone.
void startLocalServices() {}

}  // namespace

void launchGame() {
    registerBehaviours();
    startLocalServices();
    platform::loadScene(kLoadingScene);
}
