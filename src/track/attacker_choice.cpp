// Whether a surprise attacker waits beyond the hero's street, and when he springs into action.

#include "core/constants.h"
#include "core/file_reading.h"
#include "core/hero.h"
#include "opponents/surprise_aiplayer.h"
#include "track/placement_rules.h"

namespace {

using Attacker = ZUQ_SurpriseAIplayer;

/// One of the robbers' models, but not that of the robber being chased.
int chooseModel(const ZUQ_Hero& hero) {
    constexpr int kMaxRedraws = 25;
    const int count = ZUQ_FileReading::nAIPlayerCount;
    if (isChase()) return (hero.nAIPlayerIndex + 2) % count;

    int model = platform::randomInt(0, count);
    for (int redraws = 0; redraws < kMaxRedraws && model == hero.nAIPlayerIndex; ++redraws)
        model = platform::randomInt(0, count);
    return model;
}

void shout(const ZUQ_Hero& hero) {
    const Ref<platform::AudioSource> voice = Attacker::SurpriseAI.getOrAdd<platform::AudioSource>();
    voice->spatial = true;
    voice->setVolume(0.6f);
    if (hero.nSound != Toggle_On) return;
    const bool hasHighVoice = hero.surprisePlayerId == 1 || hero.surprisePlayerId == 4;
    voice->pitch = hasHighVoice ? 1.35f : 1;
    voice->playOneShot(hero._AudioClips[Sound_EnemyShout]);
}

}  // namespace

void ZUQ_Hero::SurpriseAIPlayerDataSelection() {
    if (isSurpriseAiAvailable) {
        if (PlayerObj->currentPathIndex != Attacker::nCurPathID) destroy_SurprisePlayer();
        return;
    }
    if (percentDraw() > ZUQ_Constants::nSurpriseAI_SelProb) return;
    // He waits on one of the street's exits, and a dead end has none.
    if (PlayerObj->findAdjPathFrObjPlacing(PlayerObj->currentPathIndex, PlayerObj->bTraverseReverse).empty())
        return;

    surprisePlayerId = chooseModel(*this);
    const SceneObject model = SurpriseCharacters.at(surprisePlayerId);
    model.setActive(true);
    model.remove<Attacker>();
    model.add<Attacker>();
    isSurpriseAiAvailable = true;
}

void ZUQ_Hero::surprisePlayerActionInit() {
    constexpr float kChargeDistance = 20;
    if (!isSurpriseAiAvailable || !Attacker::SurpriseAI || Attacker::bCanStart) return;
    if (Attacker::playerAction != Run_Slide) {
        Attacker::bCanStart = true;
    } else if (glm::distance(player.position(), Attacker::SurpriseAI.position()) < kChargeDistance) {
        Attacker::bCanStart = true;
        Attacker::setSurprisePlayerAction(Human_Anim_Running);
        shout(*this);
    }
}
