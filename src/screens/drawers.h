#pragma once

// The screens and windows that the GUI pass draws.

namespace screens {

// home_screen.cpp
void drawHomeScreen();
void drawMapTopBoard();

// home_windows.cpp
void drawHomeLeaderboardChooser();
void drawChaseUnlockWindow();
void drawExitAlert();

// life_windows.cpp
void drawNoMoreLivesWindow();
void drawMailBoxWindow();
void drawSendLifeWindow();
void drawAskLifeWindow();

// run_screens.cpp
void drawGameScreen();
void drawPauseScreen();
void drawLevelUpScreen();
void drawCountDown();
void drawMissionEndText();

// save_me_screen.cpp
void drawSaveMeScreen();
void drawNotEnoughKeysScreen();

// result_screens.cpp
void drawGameOverScreen();
void drawMissionCompletedScreen();

// menu_screen.cpp
void drawMenuScreen();
void drawMenuLeaderboardChooser();

// about_window.cpp, tutorial_screen.cpp, shop_screen.cpp, alerts.cpp, toasts.cpp
void drawAboutWindow();
void drawTutorialScreen();
void drawShopScreen();
void drawNoInternetAlert();
void drawChaseLockToast();

}  // namespace screens
