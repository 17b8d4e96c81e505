#include "app/game.h"

#include "opponents/ai_player.h"
#include "platform/behaviour.h"
#include "platform/channel.h"
#include "store/channel_ads.h"
#include "store/lucky_wheel.h"

namespace {

constexpr int kLoadingScene = 2;

/// The classes that scenes and templates may name.
void registerBehaviours() {
    platform::registerBehaviour<GameScene>("GameScene");
    platform::registerBehaviour<ZUQ_AIPlayer>("ZUQ_AIPlayer");
    platform::registerBehaviour<ZUQ_AIPlayerAnimStateCtrl>("ZUQ_AIPlayerAnimStateCtrl");
    platform::registerBehaviour<ZUQ_LuckyWheel>("ZUQ_LuckyWheel");
}

/// The stand-ins for the services of a phone.
void startLocalServices() {
    platform::channel::onNewCanvas([](SceneObject canvas) { canvas.add<CanvasFix>(); });
}

}  // namespace

void launchGame() {
    registerBehaviours();
    startLocalServices();
    platform::loadScene(kLoadingScene);
}
