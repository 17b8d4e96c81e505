#pragma once

// What the files of this folder share: short names, and the steps that many screens have in common.

#include <string>
#include <utility>

#include "core/constants.h"
#include "core/hero.h"
#include "core/preference.h"
#include "platform/clock.h"
#include "platform/system.h"
#include "platform/text.h"
#include "screens/button_id.h"
#include "store/purchase_items_data.h"
#include "ui/drawing.h"
#include "ui/game_view.h"
#include "ui/textures.h"

namespace screens {

using View = ZUQ_GameView;
using Constants = ZUQ_Constants;
using Texts = InterfaceTexts;
using Pictures = TexturePaths;
using Anchor = platform::TextAnchor;

inline ZUQ_Hero& hero() {
    return *View::pHero;
}
inline ZUQ_Preference& settings() {
    return *ZUQ_Preference::getInstance();
}
inline float now() {
    return platform::gameTime();
}
inline bool isChase() {
    return hero().nGameMode == GMT_EndlessRun;
}

/// The street on which the robbery is played and every chase begins.
constexpr int kRobberyPath = 25;
constexpr int kRobberCount = 10;
constexpr const char* kNoGoalPicture = "Null";
constexpr int kSkipLevelPrice = 1000;

// ---- Rules and services

int lifeCount();
/// The first levels and the first chases are free: they need no life and cost none.
bool isFreeLevel(int levelIndex);
bool isFreeChase();
/// True if the run is free or there is a life for it; otherwise opens the no-more-lives window.
bool requireLife(bool isFree);
inline bool hasCaughtEveryRobber() {
    return hero().nAIPlayerIndex == kRobberCount - 1 && hero().b10thEnemyCaught;
}
bool isLoggedIn();
bool isRateItShown();
bool isSaveMeVideoOffered();
/// The player has friends to send lives to or ask them of.
bool hasFriends();
/// True when online; otherwise raises the no-internet alert.
bool requireInternet();
/// The game is about to hand over to another app, and should not greet the return with an ad.
void skipAdOnReturn();
void reportButton(const std::string& screen, const std::string& button);
void playClick();
void fadeMusicOut();
/// Picks the track for the current screen and fades over to it.
void changeMusic();

/// Runs a window's tween back, unless it is still on its way in or out.
inline void closeWhenOpen(ZUQ_Animator& tween) {
    if (tween.isAnimFinished()) tween.restartReversed();
}

// ---- Layout

inline int digitCount(int number) {
    return static_cast<int>(std::to_string(number).size());
}

inline int titleSizeByLength(const std::string& text, int padding = 0) {
    return static_cast<int>(View::PurchaseScreen_fontSize(platform::textLength(text) + padding));
}

/// A font size in pixels that swells and shrinks with the button it stands on.
inline int sizeOnButton(const ZUQ_Button& button, float pixels) {
    return static_cast<int>(pixels * button.CurrentButtonDimensions.width / button.Width);
}

inline Rect centredVertically(Rect rect, Rect on) {
    return View::adj_drawrect(on, rect, 0);
}

// ---- Drawing

/// The x offset of a board that enters from the left and, once its tween is reversed, leaves right.
float slideAcross(ZUQ_Animator& tween, Rect board, float entrySeconds);
/// Draws the tapping hand, with a glow under its finger when it lands.
void drawTappingHand(ZUQ_Sprites& hand, Rect glow);
/// Shows the tapping hand for one second in every four.
void drawHandHint(ZUQ_Sprites& hand, float& cycleStart);
/// The plus sign on a counter's top right corner.
void drawPlusSign(const ZUQ_Button& counter);
std::string shopPicture(const char* name);

}  // namespace screens
