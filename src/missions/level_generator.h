#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "missions/missions.h"

struct LevelRecipe;

/// Makes level records from mission kinds and base levels. Each such pair gets harder every time
/// it comes up, and eases off after repeated failures.
class ZUQ_LevelGenerator {
public:
    /// Indexed [MissionTypes][base level][MissionParams].
    using Table =
        std::array<std::array<std::array<int, kMissionParamCount>, kBaseLevelCount>, kMissionTypeCount>;

    /// The groups of parameters that one step makes harder: the first, and one of the others.
    enum INCREMENT_DATAS : int {
        INC_Target,
        INC_obstacleGroup1,
        INC_obstacleGroup2,
        INC_playerIncGroup,
        INC_missionBased,
    };

    ZUQ_LevelGenerator();

    // A kind or base level of -1 is derived from the level number.
    /// One of the predefined levels. Stores nothing.
    ZUQ_Missions StarterLevelDatas(int selectedLevel, int givenMode, int givenBaseLevel) const;
    /// The pair's next level; its progression is stored.
    ZUQ_Missions LevelGenerationDatas(int selectedLevel, int givenMode, int givenBaseLevel);
    /// The same on the daily challenges' own progression, two steps at a time.
    ZUQ_Missions LevelGenerationDatas_DailyChallenge(int selectedLevel, int givenMode, int givenBaseLevel);

    /// Makes the level one step easier. The caller stores it.
    void Level_Prob_Decrement(ZUQ_Missions& pTempMisisonData) const;

    // The multiple-collection table and its text form, "3-50-4-4-70-"
    static void GetArrayFromString(ZUQ_Missions& pMission);
    static void ConvertArrayToString(ZUQ_Missions& pMission);

    /// "WORD" for a length outside 3 to 9.
    std::string selectWordsBasedGivenLength(int wordLen) const;

    Table StartProb{};  ///< the predefined levels
    Table BaseProb{};   ///< the working values: every step writes here
    Table IncProb{};    ///< added at a step
    Table DecProb{};    ///< percent taken off by a retry decrement
    Table MinProb{};
    Table MaxProb{};
    std::map<int, std::vector<std::string>> wordsByLength;  ///< from "Info/Words"

private:
    /// missions/generator_tables.cpp
    void fillTables();
    void fillRecord(ZUQ_Missions& record, const Table& table, LevelRecipe recipe) const;
    void step(ZUQ_Missions& record, LevelRecipe recipe);
    /// One step on from `previous`, or without one the working values as they are. Stored under `key`.
    ZUQ_Missions advance(std::optional<ZUQ_Missions> previous, LevelRecipe recipe, const std::string& key);
};
