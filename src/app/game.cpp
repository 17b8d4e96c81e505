#include "app/game.h"

#include "core/hero.h"
#include "core/loading_screen.h"
#include "core/unkept_saves.h"
#include "core/virtual_players.h"
#include "hud/leaderboard_state.h"
#include "opponents/ai_player.h"
#include "platform/behaviour.h"
#include "platform/channel.h"
#include "platform/config.h"
#include "platform/local/sample_friends.h"
#include "platform/local/score_keeper.h"
#include "platform/local/web_pages.h"
#include "platform/score_service.h"
#include "run/cam_control.h"
#include "run/scene_behaviours.h"
#include "store/channel_ads.h"
#include "store/lucky_wheel.h"

namespace {

constexpr int kLoadingScene = 2;

/// The classes that scenes and templates may name.
void registerBehaviours() {
    platform::registerBehaviour<LoadingScreen>("LoadingScreen");
    platform::registerBehaviour<ZUQ_Hero>("ZUQ_Hero");
    platform::registerBehaviour<ZUQ_CamControl>("ZUQ_CamControl");
    platform::registerBehaviour<FollowAnim>("FollowAnim");
    platform::registerBehaviour<GetBounds>("GetBounds");
    platform::registerBehaviour<SmoothFollow2>("SmoothFollow2");
    platform::registerBehaviour<GameScene>("GameScene");
    platform::registerBehaviour<ZUQ_AIPlayer>("ZUQ_AIPlayer");
    platform::registerBehaviour<ZUQ_AIPlayerAnimStateCtrl>("ZUQ_AIPlayerAnimStateCtrl");
    platform::registerBehaviour<ZUQ_LuckyWheel>("ZUQ_LuckyWheel");
}

void startLocalScoreService() {
    const auto keeper = std::make_shared<platform::local::ScoreKeeper>(
        "scores.db", platform::config::text("scoreSalt"), VirtualPlayers::CHASE_GLOBAL_VIRTUAL_NAMES,
        VirtualPlayers::MISSION_GLOBAL_VIRTUAL_NAMES);
    tellHowItIsKept(keeper->keeping(), "scores.db");
    // The friends are recorded on each launch that uses the local service, before the handler that
    // answers from them is in place.
    for (const platform::local::SampleFriend& person : platform::local::kSampleFriends) {
        keeper->record(person.id, Lists_Chase, person.chaseScore, 0, person.firstName);
        keeper->record(person.id, Lists_Mission, person.missionScore, person.missionLevel, person.firstName);
    }
    // The handler's copy of the shared pointer keeps the keeper alive after this function returns.
    platform::http::serveLocally(platform::kLocalScoreHost,
                                 [keeper](const std::string&, const platform::http::Form& form) {
                                     return platform::http::Response{.body = keeper->answer(form)};
                                 });
}

/// The stand-ins for the services of a phone.
void startLocalServices() {
    platform::local::serveWebPages();
    // With a score host configured, neither the local database nor its handler is set up.
    if (platform::config::text("scoreHost").empty()) startLocalScoreService();
    platform::channel::onNewCanvas([](SceneObject canvas) { canvas.add<CanvasFix>(); });
}

}  // namespace

void launchGame() {
    // The scene comes last, because it may name the classes registered here and its canvases are
    // to meet the hook.
    registerBehaviours();
    startLocalServices();
    platform::loadScene(kLoadingScene);
}
