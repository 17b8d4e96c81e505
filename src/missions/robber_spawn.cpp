// Putting the one robber into the scene, with his tuning.

#include "core/constants.h"
#include "core/file_reading.h"
#include "core/hero.h"
#include "missions/level_setup.h"
#include "opponents/ai_player.h"
#include "opponents/ai_player_data.h"
#include "platform/text.h"
#include "run/anim_states_cntrler.h"

namespace {

using Tuning = ZUQ_Constants;

// The order matters: destroying the old robbers resets `nAIPlayerIndex` to -1, so the new index is
// set afterwards, and before the model is made.
void replaceRobberModel(ZUQ_Hero& hero, int index, Vec3 position) {
    hero.DestroyAllAIPlayersUsingTags();
    hero.nAIPlayerIndex = index;
    ZUQ_AIPlayer::createModel(hero, position);
}

/// He runs on the hero's speeds, so that the chase is fair whoever the player has chosen.
void tuneWalker(ZUQ_PathInfo& walker, const ZUQ_AIPlayerData& robber, const ZUQ_HeroData& pursuer) {
    // The base, present and previous speeds start out equal. How he speeds up and loses energy
    // comes from his own data; only the speeds are the hero's.
    walker.speed = walker.setSpeed = walker.PrevSpeed = walker.BaseSpeed = pursuer.BaseSpeed;
    walker.MaxSpeed = walker.PrevMaxSpeed = pursuer.MaxSpeed;
    walker.MinSpeed = pursuer.MinSpeed;
    walker.SpeedAccelerationFactor = robber.SpdAccelerationFactor;
    walker.EnergyDeAcceleratorFactorPerSecond = robber.SpdDeAccelerationFactorPerSecond;
    walker.EnergyDecMinVal = robber.EnergyDecMinValue;
    walker.EnergyDecMaxVal = robber.EnergyDecMaxVal;
    walker.dEnergyIncValWhenNotVisibleToHero = robber.EnergyIncValWhileNotInVisible;
    walker.prevSpeedProportion = robber.prevSpdProPortion;
}

// These are globals shared by the whole run, so they hold until something else writes them. The
// radius doubles as the opening gap between hero and robber, which `setUpChallenge` replaces with
// its own once the robber is placed.
void tuneChase(const ZUQ_AIPlayerData& robber) {
    ZUQ_AIPlayer::nIntelligenceValue = robber.nIntelligence;
    Tuning::ChasingTime = robber.fChasingTime;
    Tuning::ChasingRadius = Tuning::INITIAL_DISTGAP_BTW_HERO_ENEMY = robber.fChasingRadius;
    Tuning::nDynamicObj_PlacingProb = robber.DynamicObj_Placing_Prob;
    Tuning::nKick_Throw_AdjFactor = robber.DynamicObj_Kick_Throw_AdjFactor;
    Tuning::nVehicle_SelProb = robber.nVehicle_Sel_Prob;
    Tuning::nSurpriseAI_SelProb = robber.nSurpriseAi_Sel_Prob;
    Tuning::nSplPowers_PlacingProb = robber.nSplpowers_Placing_Prob;
    Tuning::nSplPow_Pos_AdjFactor = robber.nSplpowers_Positive_AdjFactor;
    Tuning::nSplPow_Neg_AdjFactor = robber.nSplpowers_Negative_AdjFactor;
}

}  // namespace

void level_setup::placeRobber(ZUQ_Hero& hero, int lead) {
    const ZUQ_Missions& record = hero.pMissionData;
    // Ahead means towards lower points when the path is run in reverse: from point 10 with a lead
    // of 4 he starts at 14, or at 6 if `bTravRev` is set.
    WaypointId start{.path = record.nStartPathID,
                     .point = record.nStartPointID + (record.bTravRev ? -lead : lead)};
    // A restart puts him back where his walker began the game and ignores the lead. Without a
    // walker the place worked out above stands.
    if (const auto& walker = ZUQ_AIPlayer::AI_PlayerObj; hero.bRestart && walker)
        start = {.path = walker->nGameStrtPath, .point = walker->nGameStrtPoint};

    // The model is kept when the right robber is already in the scene. Otherwise
    // `AIPlayerSelection` replaces it and tunes the chase anew, which this branch doesn't do
    // itself.
    if (ZUQ_AIPlayer::AI_Player && hero.nAIPlayerIndex == record.nAIplayerIdx)
        ZUQ_AIPlayer::AI_player_Restart(start.path, start.point);
    else
        hero.AIPlayerSelection(record.nAIplayerIdx, start.path, start.point);
}

// Goes through the tags of all robber kinds, so it doesn't depend on `nAIPlayerIndex` being right.
// The -1 then tells `placeRobber` and `Endless_Mode_DataSel` that nobody is chosen.
void ZUQ_Hero::DestroyAllAIPlayersUsingTags() {
    for (int index = 0; index < ZUQ_FileReading::nAIPlayerCount; ++index)
        DestroyAllObjectsUsingTAG(Tuning::AIPlayerString + std::to_string(index));
    nAIPlayerIndex = -1;
}

// The model appears at the lurking place, while `path` and `point` are handed to the robber's own
// data. The place is looked up through the hero's walker, so `PlayerObj` must exist by now.
void ZUQ_Hero::ChasingMode_AIPlayerInfoSel(int index, int path, int point) {
    constexpr WaypointId kLurkingPlace{.path = 26, .point = 1};
    replaceRobberModel(*this, index, PlayerObj->waypoint(kLurkingPlace.path, kLurkingPlace.point));
    ZUQ_AIPlayer::init_AiPlayerDatas(path, point);
    Endless_Mode_DataSel();
}

// Differs from the chase in its fixed spawn position and in using `init`; the order of replacing,
// initialising and tuning is the same.
void ZUQ_Hero::AIPlayerSelection(int index, int path, int point) {
    const Vec3 kSpawnPlace{0.5f, 0.08f, -63.59f};
    replaceRobberModel(*this, index, kSpawnPlace);
    ZUQ_AIPlayer::init(path, point);
    Endless_Mode_DataSel();
}

void ZUQ_Hero::Endless_Mode_DataSel() {
    if (nAIPlayerIndex != -1) {
        // `tuneWalker` writes through this pointer, so a walker is made if `init` or an earlier
        // level hasn't left one. An existing one is reused and overwritten.
        if (!ZUQ_AIPlayer::AI_PlayerObj) ZUQ_AIPlayer::AI_PlayerObj = std::make_unique<ZUQ_PathInfo>();
        const ZUQ_AIPlayerData& robber = pAIPlayerData.at(nAIPlayerIndex);
        tuneWalker(*ZUQ_AIPlayer::AI_PlayerObj, robber, pHeroData.at(nHeroIndex));
        tuneChase(robber);
        StaticObjEnableDisableValueSelection(nAIPlayerIndex);
    }
    // Runs without a robber too: an index of -1 skips just the tuning above.
    HeroParametersSel();
    if (const auto& animator = ZUQ_AnimStatesCntrler::HeroAnimator)
        animator->speed = Tuning::nAnimation_Default_Spd;
}

void ZUQ_Hero::StaticObjEnableDisableValueSelection(int index) {
    const ZUQ_AIPlayerData& robber = pAIPlayerData.at(index);
    Tuning::nValfrStaticObjEnablingInPath = robber.nStaticObjEnableDisableinPathVal;

    const std::vector<std::string> pieces = platform::split(robber.StaticObjPlacingArrStrting, '-');
    auto& chances = Tuning::nValArrForEachStaticObjEnableProbability;
    // The text is a list such as "10-40-25", one number for each entry of `chances`. Too few
    // pieces throw from `at`, and a piece that isn't a number throws from `value`; surplus pieces
    // are ignored. As the dash separates, a negative chance can't be written.
    for (std::size_t i = 0; i < chances.size(); ++i) chances[i] = platform::parseInt(pieces.at(i)).value();
}
