#include "playtest/navigation.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>

#include "core/hero.h"
#include "missions/map_api.h"
#include "platform/contacts.h"
#include "platform/system.h"
#include "platform/text.h"
#include "playtest/autopilot.h"
#include "playtest/game_state.h"
#include "playtest/whereabouts.h"
#include "ui/game_view.h"

namespace playtest {
namespace {

using View = ZUQ_GameView;

constexpr double kSettleSeconds = 1.5;
constexpr int kMostTries = 400;

Vec2 toReference(Vec2 pixels) {
    return pixels * Vec2(320.0f / platform::screenWidth(), 480.0f / platform::screenHeight());
}

void expectScreen(GameDriver& game, int screen) {
    if (!reachScreen(game, screen, 10))
        throw std::runtime_error(fmt::format("expected screen {} but stayed on {}", screen, currentScreen()));
}

/// One step towards the home screen.
void retreat(GameDriver& game) {
    if (!openWindows().empty() && !View::bAbortAlert)
        game.back();
    else if (currentScreen() == Screen_LevelupScreen)
        press(game, View::But_Levelupscreen_Play);
    else if (currentScreen() == Screen_GameScreen && View::bBringBackDemoTapToContinueAlert)
        press(game, View::But_MissonInfoTapToContinue);
    else if (currentScreen() == Screen_MissionCompleted)
        press(game, View::But_MissonCompleted_Home);
    else if (currentScreen() == Screen_GameOverScreen)
        press(game, View::But_GameoverscreenHome);
    else if (currentScreen() == Screen_PauseScreen)
        press(game, View::bAbortAlert ? View::But_Abort_Ok : View::But_Pause_Back);
    else if (currentScreen() != Screen_None && currentScreen() != -1)
        game.back();
    game.wait(kSettleSeconds);
}

void openMap(GameDriver& game) {
    if (currentScreen() != Screen_MapScreen) {
        goHome(game);
        press(game, View::But_HS_Missions);
        if (View::bShowNickName) enterNickname(game);
        expectScreen(game, Screen_MapScreen);
    }
    game.wait(kSettleSeconds);
}

struct MapView {
    int nearestLevel = INT_MAX;  ///< of the buttons in front of the camera
    std::optional<Vec2> target;  ///< where the wanted one can be tapped
};

MapView lookAtMap(int wanted) {
    // Below the coin bar and above the home button, out to the picture's sides: where the road
    // bends, a button may show itself only at an edge.
    constexpr Rect kClearOfButtons{4, 90, 312, 310};
    const platform::Camera& camera = *platform::Camera::main();
    MapView view;
    for (SceneObject button : View::pMapObj->levelButtonObjs) {
        if (!button.activeInHierarchy()) continue;
        const Vec3 pixel = camera.worldToScreen(button.get<platform::Collider>()->worldBounds().center);
        const auto level = platform::parseInt(platform::split(button.name(), '_').front());
        if (!level || pixel.z <= 0) continue;
        view.nearestLevel = std::min(view.nearestLevel, *level);
        const Vec2 place = toReference({pixel.x, platform::screenHeight() - pixel.y});
        if (*level == wanted && kClearOfButtons.contains(place) &&
            platform::raycast(camera.screenToRay(pixel)).object == button)
            view.target = place;
    }
    return view;
}

/// The map moves for as long as a finger does, however little.
void scrollMap(GameDriver& game, double levels) {
    constexpr double kSecondsForALevel = 0.2;
    const Vec2 sky{160, 100};
    game.drag(sky, sky + Vec2(0, levels > 0 ? 30 : -30), std::min(std::abs(levels) * kSecondsForALevel, 3.0));
    game.wait(0.4);
}

}  // namespace

void enterNickname(GameDriver& game, const std::string& name) {
    // The middle of the window's text field, once the window has dropped in.
    constexpr Vec2 kNameField{160, 226};
    game.tap(kNameField);
    game.type(name);
    press(game, View::btnNickNameOk);
}

Vec2 middleOf(const ZUQ_Button& button) {
    return toReference(button.hitArea().center());
}

void press(GameDriver& game, const ZUQ_Button& button) {
    game.tap(middleOf(button));
    game.wait(kSettleSeconds);
}

void goHome(GameDriver& game) {
    constexpr int kMostSteps = 30;
    game.waitUntil(hasStarted, 10);
    for (int steps = 0; currentScreen() != Screen_HomeScreen || !openWindows().empty(); ++steps) {
        if (steps == kMostSteps) throw std::runtime_error("cannot get home from " + whereabouts());
        retreat(game);
    }
    game.wait(kSettleSeconds);
}

Vec2 findLevel(GameDriver& game, int number) {
    // Where the button can be tapped only between the places that two steps reach, each turn back
    // halves the step, as a player scrolls more gently once he has gone past it.
    constexpr double kGentlest = 1.0 / 8;
    openMap(game);
    double pace = 1;
    for (int tries = 0, lastStep = 0; tries < kMostTries; ++tries) {
        const MapView view = lookAtMap(number);
        if (view.target) return *view.target;
        const int ahead = view.nearestLevel == INT_MAX ? 0 : number - view.nearestLevel;
        const int step = ahead > 1 ? ahead - 1 : std::min(ahead, -1);
        if (lastStep != 0 && (step > 0) != (lastStep > 0)) pace = std::max(pace / 2, kGentlest);
        lastStep = step;
        scrollMap(game, step * pace);
    }
    throw std::runtime_error(fmt::format("cannot find level {} on the map", number));
}

void startLevel(GameDriver& game, int number) {
    game.tap(findLevel(game, number));
    expectScreen(game, Screen_MissionInfoScreen);
}

void startChase(GameDriver& game) {
    constexpr double kLongestLevelSeconds = 300;
    goHome(game);
    for (int tries = 0; hero().nTutorial == 0; ++tries) {
        if (tries == 3) throw std::runtime_error("cannot win the level that unlocks the chase");
        startLevel(game, hero().nTutorialLevelCount);
        Autopilot(game).play(kLongestLevelSeconds);
        goHome(game);
    }
    game.tap(middleOf(View::But_HS_Chase));
    expectScreen(game, Screen_None);
}

}  // namespace playtest
