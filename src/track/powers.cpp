// The ten powers: what each does when it is taken, and how the lasting ones wear off.

#include <algorithm>

#include "core/constants.h"
#include "core/hero.h"
#include "opponents/ai_player.h"
#include "platform/clock.h"
#include "run/path_info.h"
#include "track/obj_placing.h"
#include "track/pickups.h"
#include "ui/game_view.h"
#include "ui/textures.h"

namespace {

using Constants = ZUQ_Constants;

/// A power that runs for a time and shows an icon with a count-down.
struct LastingPower {
    int code;
    // A pointer to member, so that one table serves whichever hero it is applied to with
    // `hero.*power.isRunning`.
    bool PowerState::*isRunning;
    // References, not copies: writing startTime through a const row changes the global itself, and
    // a changed duration counts at once, even for a power already running.
    float& startTime;
    const float& duration;
    const char* icon;

    /// The magnet lets go as its time comes; the others run on through that frame.
    bool isOver() const {
        // With a duration of 10, at exactly 10 seconds the magnet is over while the others last
        // until the next frame.
        const float elapsed = platform::gameTime() - startTime;
        return code == Code_Magnet ? elapsed >= duration : elapsed > duration;
    }
};

// Starting, expiry and hiding all work from this table, so a lasting power needs a row here.
// Powers whose time ends in the same frame are stopped in this order.
const LastingPower kLastingPowers[] = {
    {Code_Magnet, &PowerState::bMagnet, Constants::fMagnetPowerStartTime, Constants::fMagnetPowerTotTime,
     Constants::_Magnet},
    {Code_DoubleCoins, &PowerState::bCoin_2x, Constants::fCoin_2x_StartTime, Constants::fCoin_2x_TotTime,
     Constants::_coin2X},
    {Code_TripleCoins, &PowerState::bCoin_3x, Constants::fCoin_3x_StartTime, Constants::fCoin_3x_TotTime,
     Constants::_coin3x},
    {Code_Invisibility, &PowerState::bInvisibleMode, Constants::fInvisbleMode_StartTime,
     Constants::fInvisbleMode_TotTime, Constants::_Invisble},
    {Code_SpeedUp, &PowerState::bSpdInc, Constants::fSpdInc_StartTime, Constants::fSpdInc_TotTime,
     Constants::_SpdInc},
    {Code_SpeedDown, &PowerState::bSpdDec, Constants::fSpdDec_StartTime, Constants::fSpdDec_TotTime,
     Constants::_SpdDec},
};

// The code must have a row in the table, because the result of the search is dereferenced without
// a test. First aid, the smoke bomb and the trap have none.
const LastingPower& lastingPower(int code) {
    return *std::ranges::find(kLastingPowers, code, &LastingPower::code);
}

void playPickSound(ZUQ_Hero& hero) {
    hero.playSound(Sound_PowerPick, 0.8f, false);
}

// Taking a power again while it runs restarts its full time; the rest of the old time is not
// added.
void startTimer(ZUQ_Hero& hero, int code) {
    const LastingPower& power = lastingPower(code);
    playPickSound(hero);
    hero.bSplPowersActivated = hero.*power.isRunning = true;
    power.startTime = platform::gameTime();

    // The earlier icon goes first, so a power taken twice still shows one count-down. The new
    // entry starts with an empty rectangle and the positions are updated straight after, before
    // startTimerWithFlight reads drawPos from the last entry.
    hero.remove_SplPowerDisplayPos(code);
    ZUQ_GameView::pZuqDispProp.emplace_back(code, Rect{}, ZUQ_GameView::pZuq_Textures->GetTexture(power.icon),
                                            power.startTime, power.duration);
    hero.update_SplPowerDisplayPos();
}

void startTimerWithFlight(ZUQ_Hero& hero, int code, Vec3 position) {
    startTimer(hero, code);
    flyPowerTo(hero, position, lastingPower(code).icon, ZUQ_GameView::pZuqDispProp.back().drawPos);
}

// The flag falls first, so that the calls below already see the power as ended. Nothing here
// requires that the power was running.
void stop(ZUQ_Hero& hero, const LastingPower& power) {
    hero.*power.isRunning = false;
    hero.remove_SplPowerDisplayPos(power.code);
    switch (power.code) {
        case Code_Magnet: hero._Go_Magnet.setActive(false); break;
        case Code_DoubleCoins:
        case Code_TripleCoins: ZUQ_ObjPlacing::Change_CoinTexture(hero.coinMultiplier()); break;
        case Code_SpeedUp: hero.PlayerObj->speed = hero.fSpd_Inc_PrevSpd; break;
        case Code_SpeedDown: hero.PlayerObj->speed = hero.fSpd_Dec_PrevSpd; break;
        default: break;
    }
}

void giveFirstAid(ZUQ_Hero& hero, float amount, const char* picture, Vec3 position) {
    constexpr float kHeartbeatBelow = 0.05f;
    playPickSound(hero);
    flyPowerTo(hero, position, picture, ZUQ_GameView::rect_HeroHealthBar);
    changeEnergyBy(hero, amount);
    // This must follow changeEnergyBy, which sets the target level. The target is tested, not the
    // level still shown: from 0.03, a gain of 0.1 gives 0.13 and the sound stops at once.
    if (hero.PlayerObj->nEnergyMeterNext > kHeartbeatBelow) hero._AudioSource3->stop();
}

/// One multiplier ends the other.
void multiplyCoins(ZUQ_Hero& hero, int code, int otherCode) {
    // The order matters. stop also sets the coin texture from coinMultiplier, so by then the new
    // flag has to be up and the other down. It is called even when the other was not running,
    // since startTimer leaves the texture alone.
    startTimer(hero, code);
    stop(hero, lastingPower(otherCode));
}

/// Speed powers stack, but each of them ends at the speed from before the first.
float unpoweredSpeed(const ZUQ_Hero& hero) {
    // From speed 4, a speed-up gives 5 and saves 4. A speed-down on top gives 3 and also saves 4,
    // so whichever ends first restores 4.
    if (hero.bSpdInc) return hero.fSpd_Inc_PrevSpd;
    return hero.bSpdDec ? hero.fSpd_Dec_PrevSpd : hero.PlayerObj->speed;
}

void changeSpeed(ZUQ_Hero& hero, int code, float factor, float& savedSpeed, Vec3 position) {
    // The speed is saved before it is multiplied and before the timer raises the flag; with the
    // flag already up, unpoweredSpeed would return the old saved value. Taking the same power
    // twice compounds, 4 to 5 to 6.25, but still ends at 4.
    savedSpeed = unpoweredSpeed(hero);
    hero.PlayerObj->speed *= factor;
    startTimerWithFlight(hero, code, position);
}

void setOffSmokeBomb(ZUQ_Hero& hero, Vec3 position) {
    hero.playSound(Sound_SmokeBomb, 1, false);
    hero.playSound(Sound_HumanRoll, 1, false);
    hero.GameOver_AnimationSelection(Crash_FallBack);
    hero._Go_Smoke.setPosition(hero.player.position());
    hero._Go_Smoke.setActive(true);
    hero._Go_Smoke.getInChildren<platform::ParticleEmitter>()->play();
    ZUQ_ObjPlacing::destroy_GlowObjBased_GivenPos(position);
}

void springTrap(ZUQ_Hero& hero) {
    hero.playSound(Sound_BarrelHit, 1, false);
    hero.playSound(Sound_HumanRoll, 1, false);
    hero.GameOver_AnimationSelection(Crash_Plain);
}

bool isBlockedByProtection(int code) {
    return code == Code_SmokeBomb || code == Code_Trap || code == Code_SpeedUp || code == Code_SpeedDown;
}

}  // namespace

void startPower(ZUQ_Hero& hero, int code, Vec3 position) {
    constexpr float kSpeedUp = 1.25f, kSpeedDown = 0.6f;
    // A refused power has no effect at all: no sound, timer or icon. This includes the speed-up,
    // not just the harmful ones.
    if (hero.isProtected() && isBlockedByProtection(code)) return;
    switch (code) {
        case Code_Magnet:
            startTimer(hero, code);
            hero._Go_Magnet.setActive(true);
            break;
        case Code_MedPlus:
            giveFirstAid(hero, Constants::Multiplier_MedPlus, Constants::_MedPlus, position);
            break;
        case Code_MedKit:
            giveFirstAid(hero, Constants::Multiplier_MedKit, Constants::_MedKit, position);
            break;
        case Code_DoubleCoins: multiplyCoins(hero, code, Code_TripleCoins); break;
        case Code_TripleCoins: multiplyCoins(hero, code, Code_DoubleCoins); break;
        case Code_SmokeBomb: setOffSmokeBomb(hero, position); break;
        case Code_Trap: springTrap(hero); break;
        case Code_Invisibility:
            startTimerWithFlight(hero, code, position);
            // ReducingPlayerAlphaWhileUsingUseKey needs this flag to show him see-through, and
            // clears it when the protection ends.
            hero.bReduceAlpha = true;
            break;
        case Code_SpeedUp: changeSpeed(hero, code, kSpeedUp, hero.fSpd_Inc_PrevSpd, position); break;
        case Code_SpeedDown:
            changeSpeed(hero, code, kSpeedDown, hero.fSpd_Dec_PrevSpd, position);
            if (hero.isAIplayerAvailable) ZUQ_AIPlayer::setDissconnectSpdCalc();
            break;
        default: break;
    }
}

// The level itself is not changed here: the sum becomes the target, without clamping, and the
// timer of the change restarts. The display flag and its start time are set for gains and losses
// alike.
void changeEnergyBy(ZUQ_Hero& hero, float amount) {
    ZUQ_PathInfo& walker = *hero.PlayerObj;
    walker.nEnergyMeterPrev = walker.nEnergyMeter;
    walker.nEnergyMeterNext = walker.nEnergyMeter + amount;
    walker.fTimeForEnergyMeterChanges = 0;
    walker.bEnergyMeterChangesinBezier = true;
    ZUQ_GameView::bLowEnergy_Hero = true;
    ZUQ_GameView::fLowEnergy_Hero_StrtTime = platform::gameTime();
}

void ZUQ_Hero::splPowersFunctionalities() {
    for (const LastingPower& power : kLastingPowers)
        if (this->*power.isRunning && power.isOver()) stop(*this, power);
    // Worked out after the loop, so the flag falls in the same frame as the last power. A magnet
    // that has just been stopped also pulls no coins below.
    bSplPowersActivated = std::ranges::any_of(
        kLastingPowers, [this](const LastingPower& power) { return this->*power.isRunning; });

    if (!bMagnet) return;
    pullCoins(*this);
    _Go_Magnet.setPosition(Hero_HandWristPos_Left.position());
    _Go_Magnet.setRotation(Hero_HandWristPos_Left.rotation());
}

void ZUQ_Hero::splPower_Hide() {
    // The speed and the robber's flag are settled while the power flags still stand, since both
    // depend on them. Only then are all flags cleared, and the icons go in one sweep instead of
    // through stop.
    PlayerObj->speed = unpoweredSpeed(*this);
    if (bSpdDec && !bSpdInc && isAIplayerAvailable) ZUQ_AIPlayer::bRobberDisconnect = false;

    bSplPowersActivated = false;
    for (const LastingPower& power : kLastingPowers) this->*power.isRunning = false;
    _Go_Magnet.setActive(false);
    ZUQ_ObjPlacing::Change_CoinTexture(CoinLook_Plain);
    ZUQ_GameView::pZuqDispProp.clear();

    if (bHasPicked_BBitem && BB_CollectionItem) BB_CollectionItem.setActive(false);
}
