#pragma once

// The stages of `ZUQ_Hero::setLevelData`, for this folder's own use.

#include <string>
#include <string_view>

#include "missions/missions.h"

class ZUQ_Hero;

namespace level_setup {

inline constexpr float kTutorialSpeedFactor = 0.8f;
inline constexpr const char* kNoPicture = "Null";

// missions/level_reset.cpp
/// Clears everything that the last run left behind.
void resetRun(ZUQ_Hero& hero);
void resetHandOver(ZUQ_Hero& hero);
void resetMissionTally(ZUQ_Hero& hero);
void standHeroIdle();

// missions/level_choice.cpp
/// Puts the record of level `nMissionID` in play, making and storing it the first time.
void chooseRecord(ZUQ_Hero& hero);
/// Gives the new record in play a start in its zone, and a clean slate.
void drawStart(ZUQ_Hero& hero);
/// After repeated failures, every second attempt eases the level.
bool isDueForEasing(const ZUQ_Missions& record);

// missions/tutorial_levels.cpp
/// Turns the record in play into that of tutorial level `nMissionID`, and stores it.
void writeTutorialRecord(ZUQ_Hero& hero);

// missions/mission_kinds.cpp
/// The goal's text and picture, the speed and energy, and whatever else this kind of mission needs.
void setUpMissionKind(ZUQ_Hero& hero);
/// The level's goal in the current language. `beforeLimit` is put before a catch's time or distance.
std::string goalText(const ZUQ_Missions& record, std::string_view beforeLimit);

// missions/bring_back_level.cpp
void placeBringBackItem(ZUQ_Hero& hero);
/// Stands the heroine beside the hero, who is at his start.
void placeWaitingHeroine(ZUQ_Hero& hero);

// missions/robber_spawn.cpp
/// Puts the level's robber on the hero's street, `lead` waypoints from the hero's start; on a retry,
/// where he started before.
void placeRobber(ZUQ_Hero& hero, int lead);

}  // namespace level_setup
