#pragma once

#include <string>

#include "run/run_types.h"

/// What the developers' frame-rate display shows.
struct FrameRateTexts {
    static inline std::string pFps, pSpdParams;
    /// Spare lines for a developer to put on screen.
    static inline std::string strTest_1 = "strTest_1 :", strTest1 = "strTest1", strTest = "strTest...";
};

/// How fast the device draws, and the quality chosen from that.
struct FrameRateState {
    int nTargetFrameRate = 0;

    // The current second
    static inline double fLastFPSTick = 0;
    int nDispFrames = 0;
    float fMinFrameTime = 999;  ///< the slowest frame, as a rate

    // The last whole second
    double fDispFPS = 0;
    int nDispFPS = 0;
    int nMinFramTime = 0;

    // The run
    float nTotFps = 0, nTotSec = 0;
    int nMinFrameCount = 0;  ///< its slowest frame, as a rate

    // Measuring the device as the home screen opens
    bool bFpsBased3dModelUsage_FirstTime = false;
    float fTimeForFpsBased3dModelUsage = 0;
    int nDispFrames_3dModelUsage = 0;

    int n3dModelUsageMode = High;
    int n3dModelUsageMode_Prev = High;  ///< the one in force
    float fLowFpsMode_StrtTime = 0, fMediumFpsMode_StrtTime = 0;
    bool b30FpsMode = false;           ///< slow even at low quality
    float fDispChaseScoreTotTime = 0;  ///< seconds between refreshes of the score's text
};
