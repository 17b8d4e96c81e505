#pragma once

// The object section of "Info/objDetails", which explains its own fields. It is parsed on first use.

#include <bitset>
#include <span>

#include "track/obj_info.h"

/// One kind of track object.
struct ObjectLine {
    int position = 0;  ///< in the section, from 0
    /// Everything about a record of this kind but its place, which only a fixture's line gives.
    ZUQ_ObjInfo record;
    int baseWeight = 0;
    int difficultyWeight = 0;
    std::bitset<4> locations;  ///< where it may stand, by LOCATIONS_TYPE
};

/// The lines that the game asks for by position.
enum ObjectLinePosition : int {
    Line_None = -1,
    Line_TutorialHurdle = 42,
    Line_TutorialBar = 48,
    Line_TutorialBall = 54,
    Line_TutorialBottle = 57,
    Line_TutorialBarrel,
    Line_TutorialBlock,
    Line_Magnet = 67,
    Line_MedPlus,
    Line_MedKit,
    Line_DoubleCoins,
    Line_TripleCoins,
    Line_SmokeBomb,
    Line_Trap,
    Line_Invisibility,
    Line_SpeedUp,
    Line_SpeedDown,
};

const ObjectLine& objectLine(int position);

// The five groups, in the file's order
std::span<const ObjectLine> fixtureLines();
std::span<const ObjectLine> obstacleLines();
std::span<const ObjectLine> energyLines();  ///< the first is the coin
std::span<const ObjectLine> vehicleLines();
std::span<const ObjectLine> powerLines();
