// Panels for developers: call one from the GUI pass to use it.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/level_blob_store.h"
#include "missions/map_api.h"
#include "screens/screen_kit.h"
#include "store/web_view.h"

using namespace screens;

// The field is refilled from levNum on each pass, so text that is not a number becomes 0 and shows
// as 0 next time.
void ZUQ_GameView::drawMapTesting() {
    constexpr int kMostDigits = 6;
    const std::string typed = gui::textField("level", scaledRect(90, 380, 45, 18), std::to_string(levNum),
                                             kMostDigits, styleNickName);
    levNum = platform::parseInt(typed).value_or(0);
    if (gui::button(scaledRect(160, 380, 60, 22), "SetLevel")) pMapObj->levUnlockPoints(levNum);
}

void ZUQ_GameView::drawDebugMsg() {
    if (nScreenMode != Screen_HomeScreen) return;
    if (gui::button(scaledRect(20, 160, 65, 30), "Clear Data")) clearData();
    gui::button(scaledRect(45, 240, 65, 32), "Invite");
    gui::button(scaledRect(45, 300, 65, 32), "Rewarded Ad");
}

// Wipes the settings, the map data, both save tables and the data folder, then quits so that play
// does not go on with values still in memory.
void ZUQ_GameView::clearData() {
    settings()._deleteAll();
    pMapObj->deleteMapData();
    pHero->pZuqSavelevelData->dropTable();
    pHero->pSaveDC_Datas->dropTable();
    // With an error code remove_all reports failure instead of throwing, so quit() is reached even
    // if the folder cannot be deleted.
    std::error_code ignored;
    std::filesystem::remove_all(platform::dataFolder(), ignored);
    platform::quit();
}

std::string ZUQ_GameView::iOSInstalledAppList() {
    // Works on a copy, so the erasing leaves Constants::iosBundleId whole. If a and c of a, b, c
    // are installed, the result is "a~c".
    std::vector<std::string> installed = Constants::iosBundleId;
    std::erase_if(installed,
                  [](const std::string& app) { return !pMoregame->webViewObject->isAppInstalled(app); });
    return fmt::to_string(fmt::join(installed, "~"));
}

// Records the clicked level with all three stars, then leaves the map as its back button does.
void ZUQ_GameView::MapPointChecking(int _clickedLevelPoint) {
    constexpr int kAllStars = 3;
    pMapObj->insertLevelStarData(_clickedLevelPoint, kAllStars);
    mapBackButtonEvents();
}
