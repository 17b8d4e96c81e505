/*
 * Reads the running game's globals for tools, with the hero pointer as the sign that the scene
 * exists. hero() and currentScreen() both rest on hasStarted(), and reachScreen() polls
 * currentScreen() once a frame through the driver. bootToHome() builds on that, and
 * describeState() gathers the figures into JSON.
 */
#include "playtest/game_state.h"

#include "core/constants.h"
#include "core/hero.h"
#include "opponents/caught_details.h"
#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/json.h"
#include "platform/rendering.h"
#include "run/path_info.h"
#include "store/life_calc.h"
#include "ui/game_view.h"

namespace playtest {

bool hasStarted() {
    return ZUQ_GameView::pHero != nullptr;
}

ZUQ_Hero& hero() {
    // Callers get an exception rather than a null reference when they ask too early.
    if (!hasStarted()) throw platform::FatalError("The game scene has not started");
    return *ZUQ_GameView::pHero;
}

ZUQ_GameView& view() {
    return ZUQ_GameView::instance();
}
int currentScreen() {
    return hasStarted() ? ZUQ_GameView::nScreenMode : -1;
}

bool reachScreen(GameDriver& game, int screen, double seconds) {
    return game.waitUntil([=] { return currentScreen() == screen; }, seconds);
}

void bootToHome(GameDriver& game) {
    // The screen mode changes before the buttons have come to rest, so a tap right after
    // reachScreen() could miss them. This adds 120 frames.
    constexpr double kButtonsLandSeconds = 2;
    game.launch();
    if (!reachScreen(game, Screen_HomeScreen)) throw platform::FatalError("The home screen never came");
    game.wait(kButtonsLandSeconds);
}

std::string describeState() {
    // Before the scene starts the result holds just screen (-1), time, objects and faults, so a
    // reader must not count on the other keys.
    platform::Json state{{"screen", currentScreen()}, {"time", platform::gameTime()}};
    if (hasStarted()) {
        const ZUQ_Hero& player = hero();
        state.update({
            {"coins", ZUQ_Constants::nTotNoOfCoins},
            {"keys", ZUQ_Constants::nTotKeysCount},
            {"lives", player.pZUq_LifeCalc->getCurrentLifeCount()},
            {"spins", player.nLuckyWheel_SpinCount},
            {"score", player.nScore_Current},
            {"mode", player.nGameMode},
            {"level", player.nMissionID},
            {"path", player.PlayerObj->currentPathIndex},
            {"distance", player.PlayerObj->fDistFrmStrtPnt},
            {"lane", player.offset_Laneoffset},
            {"speed", player.PlayerObj->speed},
            {"quality", platform::qualityLevel()},
            {"best_chase", player.nHigh_Score_Chase},
            {"total_chase", player.nTotScore_Chase},
            {"best_mission", player.nHigh_Score_Mission},
            {"total_mission", player.nTotScore_Mission},
            {"chase_attempts", player.nChaseTotAttemps},
            {"stars", player.nStar_Current},
            {"level_stars", player.pMissionData.nLevelStarCount},
            {"level_score", player.pMissionData.nLevelScore},
            {"retries", player.pMissionData.nRetryCount},
        });
        platform::Json caught = platform::Json::array();
        // Each entry is a pair, times caught and then attempts, in the order of the hero's own
        // array.
        for (const ZUQ_CaughtDetails& robber : player.pZUQ_CaughtDet)
            caught.push_back(platform::Json::array({robber.nCaughtCount, robber.nAttempts}));
        state["caught"] = caught;
    }
    state["objects"] = platform::engine::sceneObjectCount();
    // The number of faults, not their text.
    state["faults"] = platform::engine::faults().size();
    return state.dump();
}

}  // namespace playtest
