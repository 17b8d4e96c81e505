// Turns the hero and robber lines of "Info/objDetails" into records.

#include <fmt/format.h>

#include "core/constants.h"
#include "core/file_reading.h"
#include "core/hero.h"
#include "opponents/ai_player_data.h"
#include "platform/errors.h"
#include "platform/text.h"

namespace {

/// The models, faces and saved lists are made for a fixed cast.
void requireCount(const ZUQ_FileReading::Section& section, std::size_t count, const char* what) {
    // Too many lines are as wrong as too few, since other tables are indexed by the same cast.
    if (section.size() != count)
        throw platform::FatalError(fmt::format("Info/objDetails must list exactly {} {}", count, what));
}

ZUQ_HeroData parseHero(const std::string& line) {
    const RecordFields fields(line);
    // The numbers are positions in the line, counted from 0. They jump because designated
    // initializers must follow the order of the struct's members, not that of the file. A hero
    // line uses fields 0 to 9.
    const ZUQ_HeroData hero{
        .Name = fields.text(1),
        .nIndex = fields.integer(0),
        .BaseSpeed = fields.real(2),
        .MinSpeed = fields.real(3),
        .MaxSpeed = fields.real(4),
        .prevSpdProPortion = fields.real(9),
        .SpdAccelerationFactor = fields.real(5),
        .EnergyDeAccelerationFactorPerSecond = fields.real(6),
        .EnergyIncreasingMinValue = fields.real(7),
        .EnergyIncreasingMaxVal = fields.real(8),
    };
    if (hero.BaseSpeed <= 0) ZUQ_FileReading::rejectRecord(line, "the base speed must be above 0");
    return hero;
}

bool isThreeNumbers(const std::string& text) {
    // The size is tested before the pieces are indexed. Only the first three pieces are parsed, so
    // "2-3-4" passes and "2-x-4" does not.
    const std::vector<std::string> pieces = platform::split(text, '-');
    return pieces.size() >= 3 && platform::parseInt(pieces[0]) && platform::parseInt(pieces[1]) &&
           platform::parseInt(pieces[2]);
}

ZUQ_AIPlayerData parseRobber(const std::string& line) {
    const RecordFields fields(line);
    // A robber line uses fields 0 to 22, again listed in member order. `EnergyPickingProbString`
    // is the one member here that does not come from the file; each robber gets the same text.
    const ZUQ_AIPlayerData robber{
        .Name = fields.text(1),
        .nIntelligence = fields.integer(2),
        .nIndex = fields.integer(0),
        .BaseSpeed = fields.real(3),
        .MinSpeed = fields.real(4),
        .MaxSpeed = fields.real(5),
        .prevSpdProPortion = fields.real(11),
        .SpdAccelerationFactor = fields.real(6),
        .SpdDeAccelerationFactorPerSecond = fields.real(7),
        .EnergyDecMinValue = fields.real(8),
        .EnergyDecMaxVal = fields.real(9),
        .EnergyIncValWhileNotInVisible = fields.real(10),
        .EnergyPickingProbString = "0-0-0-0-0",
        .fChasingTime = fields.real(13),
        .fChasingRadius = fields.real(12),
        .nStaticObjEnableDisableinPathVal = fields.integer(14),
        .StaticObjPlacingArrStrting = fields.text(15),
        .DynamicObj_Placing_Prob = fields.integer(16),
        .DynamicObj_Kick_Throw_AdjFactor = fields.real(17),
        .nVehicle_Sel_Prob = fields.integer(18),
        .nSurpriseAi_Sel_Prob = fields.integer(19),
        .nSplpowers_Placing_Prob = fields.integer(20),
        .nSplpowers_Positive_AdjFactor = fields.integer(21),
        .nSplpowers_Negative_AdjFactor = fields.integer(22),
    };
    if (!isThreeNumbers(robber.StaticObjPlacingArrStrting))
        ZUQ_FileReading::rejectRecord(line, "field 15 must be three numbers joined by \"-\"");
    // Zero is refused as well as negative numbers.
    if (robber.DynamicObj_Placing_Prob <= 0)
        ZUQ_FileReading::rejectRecord(line, "the obstacle density must be above 0");
    return robber;
}

}  // namespace

void ZUQ_Hero::HeroDataSelection() {
    // Counted before anything is cleared, so a list of the wrong length throws while the old
    // records are still in place.
    requireCount(ZUQ_FileReading::HeroDatas, ZUQ_Constants::Hero_FacePicx.size(), "heroes");
    nHeroIndex = 0;
    pHeroData.clear();
    for (const std::string& line : ZUQ_FileReading::HeroDatas) pHeroData.push_back(parseHero(line));
    // Comes last, when the list is full and the index points at the first hero.
    HeroParametersSel();
}

// Must run before `getSavedDatas`, which on a first run makes one caught entry for each robber in
// this list.
void ZUQ_Hero::AIPlayerDataSelfrmFile() {
    requireCount(ZUQ_FileReading::AIPlayerData, ZUQ_Constants::AIPlayer_FacePicx.size(), "robbers");
    pAIPlayerData.clear();
    for (const std::string& line : ZUQ_FileReading::AIPlayerData) pAIPlayerData.push_back(parseRobber(line));
    // These two lists are fixed here rather than read from the file. Each has ten entries, the
    // same number as the robber face pictures in `ResourcePaths`, so a change of the cast has to
    // reach them too.
    ZUQ_Constants::Wanted_Throw_Count = {2, 3, 4, 5, 6, 7, 9, 10, 15, 12};
    ZUQ_Constants::Wanted_Kick_Count = {3, 4, 5, 7, 9, 10, 12, 14, 16, 20};
}
