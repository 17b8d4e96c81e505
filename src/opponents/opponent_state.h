#pragma once

#include <string>

#include "core/types.h"
#include "run/run_types.h"

/// How the hero goes down (`ZUQ_Hero::GameOver_AnimationSelection`).
enum CrashKind : int { Crash_Plain, Crash_FallBack, Crash_Spin, Crash_Stop };

/// Who is up against the hero in this run.
struct OpponentState {
    bool isAIplayerAvailable = false;    ///< a robber runs
    bool isSurpriseAiAvailable = false;  ///< an attacker waits ahead
    int nAIPlayerActionState = ActionState_None;
    bool bEnergyItemsAnimation = false;  ///< the flights of `pCoinObj` go on while the robber runs
};

/// How a mission is ending.
struct MissionEndState {
    bool bMissionCompleted = false;
    bool bMissionManualEnding = false;  ///< it can no longer be won
    SceneObject missionEndWall;         ///< the gate that then closes the street
};

/// The chase's score as the run screen shows it: refreshed a few times a second, to be readable.
struct ScoreDisplay {
    std::string sDispChaseScore = "0";
    float fDispChaseScoreTime = 0;  ///< the last refresh, in game time
};
