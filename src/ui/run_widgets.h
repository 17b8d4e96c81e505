#pragma once

#include <array>

#include "core/types.h"
#include "ui/button.h"
#include "ui/prograss_bar.h"
#include "ui/scroller.h"
#include "ui/sprites.h"

// Rectangles and font sizes are pixels, worked out once when the view starts.
// A list's CurPos.y is its scroll offset in reference units; its MinY and MaxY bound that offset
// in pixels, MaxY being the offset that shows the first row.

/// What is drawn over a run.
struct RunWidgets {
    static inline ZUQ_Button But_Gamescreen_Pause;
    static inline Rect rect_Game_ChaseHeader, rect_Game_ScroeText, rect_Game_CoinImg, rect_Game_CoinBg,
        rect_TickMark;
    static inline ZUQ_PrograssBar pHero_Healthprograss, pEnemy_Healthprograss;
    static inline Rect rect_HeroHealthBar, rect_HeroHealthBarText, rect_EnemyHealthBar,
        rect_EnemyHealthBarText;
    static inline int nHero_Name_FontSize = 0, nHero_Health_Fontsize = 0, fontSize_MissionTargetCount = 0;
    static inline Rect rect_DirMap, rect_DirMapHero, rect_DirMapEnemy, rect_DirMapDist;
    /// Slot 0 serves a single kind of item, 1 and 2 two kinds, 3 to 5 three.
    static inline std::array<Rect, 6> rect_MultipleCollectionItemImg, rect_MultipleCollectionItemCount;
    static inline Rect rect_BringBackAlert, rect_BB_DirMap, rect_BB_DirMapHero, rect_BB_DirMapDist,
        rect_BB_DirMapEnemy;
    static inline Rect rect_AlertSize;  ///< the text that says why a mission ended
    static inline Rect rect_CountDownBG, rect_countDownGlow;

    static inline Rect rect_ArrowDim, rect_TapGlow;  ///< the tutorial's hand
    static inline ZUQ_Sprites pZUQ_Sprites_Tap;
};

/// The screens that lead into a run or interrupt it.
struct RunWindowWidgets {
    static inline ZUQ_Button But_Mapback;
    static inline Rect rect_MissionPopup;
    static inline int fontSize_missionPopupInfo = 0;
    static inline ZUQ_Button But_MissonInfoTapToContinue;
    static inline ZUQ_Sprites pZUQ_Sprites_MissionInfoTap;

    static inline Rect rect_PausescreenBG;  ///< also the board of several alerts
    static inline ZUQ_Button But_Pause_Back, But_Pause_Boost, But_Pause_Resume;
    static inline Rect rect_AbortBg, rect_Abort_Heart;
    static inline ZUQ_Button But_Abort_Ok, But_Abort_Cancel;

    static inline Rect rect_SurviveWindowBG;
    static inline ZUQ_PrograssBar pSaveMeText, pSmile;
    static inline ZUQ_Button But_Survive_UseKey, But_Survive_Watchvideo, But_Survive_TotKey;
    static inline Rect rect_NotEnoughKeysBG;
    static inline ZUQ_Button But_NotEnoughKeys_Close, But_NotEnoughKeys_Offer;

    static inline ZUQ_Button But_Levelupscreen_Play;
};

/// The results of a run, lost or won.
struct ResultWidgets {
    static inline Rect rect_GameoverBg, rect_GameoverScrollTitleBar, rect_Gameover_Life, rect_Gameover_Key,
        rect_Gameover_Coins;
    static inline ZUQ_Button But_GameoverscreenHome, But_GameoverscreenRestart, But_MissionFailedSkip;
    static inline ZUQ_Button But_MissonCompleted_Retry, But_MissonCompleted_Next, But_MissonCompleted_Home;
    static inline ZUQ_Button But_CoinWatchVideo, But_GetScoreRetry;
    static inline ZUQ_Sprites pZUQ_Sprites_CoinWatchVideo_HandTap;
    static inline std::array<Rect, 3> rect_starPos;

    static inline ZUQ_Button But_FbScroll, But_TopchaseScroll, But_BustedScroll;  ///< the chase's tabs
    static inline ZUQ_Button But_MC_FB_Friends, But_MC_FB_Global;                 ///< a mission's tabs
    static inline ZUQ_Scroller pScroller_GameoverScroll;
    static inline Rect ScrollViewRect_GameoverScreen, ScrollViewRectImg_GameoverScreen;
    static inline float Gameover_FBitems_StrtY = 0, GameoverScroll_BarWid = 0, GameoverScroll_BarHeight = 0,
                        GameoverScroll_BarGap = 0, GameoverScroll_BarGap_Busted = 0;
    static inline float GameoverScroll_BarStrtPosX = 0, GameoverScroll_BarStrtPosY = 0,
                        GameoverScroll_DatasGapFrmBar = 0;
    static inline Vec3 GameoverScroll_CurPos;
    static inline float GameoverScroll_ScrollviewRectMinY = 0, GameoverScroll_ScrollviwRectMaxY = 0;
    static inline int nBustedScrollCount = 10;
    /// The parts of a row: x from the screen's left, y within the row.
    static inline Rect rect_GameoverScroll_IdxBg, rect_GameoverScroll_Idx, rect_GameoverScroll_Dot,
        rect_GameoverScroll_pic, rect_GameoverScroll_Name, rect_GameoverScroll_Score;
    static inline int fontSize_GameoverScrollName = 0, fontSize_GameoverScrollScore = 0;
};
