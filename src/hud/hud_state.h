#pragma once

#include <string>
#include <vector>

#include "core/types.h"
#include "ui/bezier_animation.h"

/// The icon of a running power. Times are engine seconds.
struct ZUQ_DisplayProperties {
    int ID = 0;    ///< the power's object code
    Rect drawPos;  ///< pixels; empty until the icons are laid out
    Texture pTexture;
    float fStrtTime = 0;
    float fTotTime = 0;
    float fAnimStrtTime = 0;
    float fAnimTotTime = 1;
};

/// What the run tells its display. Times are engine seconds.
struct HudState {
    // Each flag makes its part of the display blink, from the time beside it.
    static inline bool bLowEnergy_Hero = false, bLowEnergy_Enemy = false;
    static inline float fLowEnergy_Hero_StrtTime = 0, fLowEnergy_Enemy_StrtTime = 0;
    static inline bool bCatchMode_End = false;  ///< a catch mission is near its limit
    static inline float fCatchMode_StartTime = 0;
    static inline bool bDirMapBlink = false;  ///< the display leaves the map steady all the same
    static inline float fDirMapBlink_StartTime = 0;

    static inline float fDirMapDist = 12;  ///< metres to the target of the map on show

    static inline std::vector<ZUQ_DisplayProperties> pZuqDispProp;  ///< in the order of picking up

    // The cloud over the hero's head in a bring-back mission, and the demonstration that follows it
    static inline std::string sBringBackAlertText, sBringBackDemoText;
    static inline bool bBringBackAlert_Alpha = false;  ///< fading out
    static inline float fBringBack_Alert_StrtTime = 0, fBringBack_Alert_Alpha_StartTime = 0;
    static inline float fBringBack_Alert_TotTime = 1.5f;
    static inline float fBringBack_Demo__TaptoContinue_StartTime = 0;
};

/// The pictures and texts that are flying across the screen, and the bring-back map's pointer.
struct HeroHudState {
    std::vector<ZUQ_BezierAnimation> pBezierAnimation;
    int nBezierAnimUIelementCount = 0;  ///< the size of pBezierAnimation

    /// Start together and land in turn. To start a group, empty it and zero its clock first.
    std::vector<ZUQ_BezierAnimation> pBezierAnimation_Group;
    float fBezierGroupAnimTime = 0;

    float fGameOverAnimTime = 0;  ///< the same clock for GameOverScreen_CoinAnimation

    float fBB_DirMapAngle = 0;  ///< degrees; 0 is behind the hero and 90 to his right
};
