#pragma once

// What the buttons do, by area, and the actions that the back key shares with them.

#include "ui/animator.h"
#include "ui/scroll_list.h"

namespace screens {

// Each acts on a ButtonID of its own area and says whether it was one.
bool handleHomeButton(int id);
bool handleMenuButton(int id);
bool handleSettingsButton(int id);
bool handleAlertButton(int id);
bool handleRunButton(int id);
bool handleResultButton(int id);
bool handleShopButton(int id);
bool handleRewardButton(int id);
bool handleLeaderboardButton(int id);
bool handleLoginButton(int id);
bool handleLifeRequestButton(int id);
bool handleFeedButton(int id);
bool handleShareButton(int id);

/// Rolls a list in from its last row until `topRow` stands at the top, or as near as it can.
void scrollIn(ListId list, int topRow = 0);
/// Whether one of the social or daily lists has more rows than its window shows.
bool needsScrolling(ListId list);
/// The screen to go back to, passing over a repeat of the current one.
int screenBefore();
void openStoreAtCoins();
void leaveShop();
bool isLikePageShown();
void closeMoreGames();
void closeLeaderboardChooser(ZUQ_Animator& tween);
void closeLeaderboardWindow();
void closeSignInAlert();
void acknowledgeChaseUnlock();
/// Opens the nickname window on the stored name, or on a blank for a player who has none.
void openNicknameWindow();
/// Closes the nickname window and forgets what was typed.
void cancelNicknameWindow();
/// Puts the robbery that opens a chase, and its camera, back to the start.
void rewindRobbery();
void dismissMissionGoal();
/// The run is held while the first bring-back level explains its map.
bool isBringBackDemonstration();
bool canEndBringBackDemonstration();
void endBringBackDemonstration();
void countDeclinedFeedPost();

}  // namespace screens
