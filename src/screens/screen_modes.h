#pragma once

#include "core/sound_ids.h"

/// What the view is showing. The modes marked "overlay" are never entered: their windows are
/// flags of OverlayFlags and stand over another screen.
enum ScreenModes : int {
    Screen_HomeScreen,
    Screen_GameScreen,
    Screen_PauseScreen,
    Screen_SurviveScreen,  ///< he has crashed and may be revived
    Screen_LevelupScreen,  ///< between one robber of the chase and the next
    Screen_GameOverScreen,
    Screen_PurchaseScreen,  ///< the shop
    Screen_MissionInfoScreen,
    Screen_CountDownScreen,
    Screen_MapScreen,
    Screen_MissionCompleted,
    Screen_Settings,  ///< overlay
    Screen_Menu,      ///< the hero carousel
    Screen_Moregame,  ///< overlay
    Screen_About,     ///< overlay
    Screen_AllShare,  ///< overlay
    Screen_NotEnoughKeys,
    Screen_MailBox,   ///< overlay
    Screen_SendLife,  ///< overlay
    Screen_AskLife,   ///< overlay
    Screen_None,      ///< a scene plays: the intro, the robbery, a hand-over
    Screen_Tutorial,
    Screen_DailyChallenge,
};

/// The tabs of the chase's game-over board.
enum GameoverScrollType : int { GST_Facebook, GST_TopChase, GST_Busted };

/// The tabs of a mission's result board.
enum MissionCompletedScrollType : int { MCS_FB_Friends, MCS_FB_Global };
