// What happens when the hero touches something on the street.

#include <algorithm>
#include <ranges>

#include "core/constants.h"
#include "core/hero.h"
#include "core/translator.h"
#include "opponents/surprise_aiplayer.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "track/obj_placing.h"
#include "track/pickups.h"
#include "track/placement_rules.h"
#include "track/projectiles.h"
#include "ui/game_view.h"

namespace {

// A name that does not parse as a number becomes kNoCode, so callers can compare codes without
// handling a failure.
int codeOf(SceneObject object) {
    return platform::parseInt(object.name()).value_or(kNoCode);
}

/// False when the hero's other trigger box has just reported the same object.
bool isFirstTouch(Vec3& lastTouched, SceneObject object) {
    // Objects are told apart by position alone, and one position is kept. A second object on the
    // same point is ignored, while touching A, then B, then A again counts three times.
    if (platform::samePoint(lastTouched, object.position())) return false;
    lastTouched = object.position();
    return true;
}

// Protection spares him the energy loss, the shards and the sound, but the bottle is used up
// either way.
void takeBottleHit(ZUQ_Hero& hero, SceneObject bottle) {
    if (!isFirstTouch(hero.lastCollidedEnergyItemPos, bottle)) return;
    if (!hero.isProtected()) {
        // The loss is drawn between the two limits and passed on as a negative change.
        changeEnergyBy(
            hero, -platform::randomFloat(hero.PlayerObj->EnergyDecMinVal, hero.PlayerObj->EnergyDecMaxVal));
        shatterBottle(bottle);
        hero.playSound(Sound_GlassBreak, 1, false);
    }
    platform::destroy(bottle);
}

// The two brick names are matched as text first, because the choice below works on numeric codes.
int crashInto(SceneObject obstacle) {
    if (obstacle.name() == "Brick29" || obstacle.name() == "BrokenWall29") return Crash_FallBack;
    const int code = codeOf(obstacle);
    // These ranges rely on the numeric order of the codes: a new code put between the ends of a
    // range becomes tall as well.
    const bool isTall = (code >= Code_WideBarRed && code <= Code_TwoLaneBar) || isVehicleCode(code) ||
                        (code >= Code_BlueBarrel && code <= Code_BlockOrange);
    return isTall ? Crash_Stop : Crash_Plain;
}

// A code that is neither listed nor a vehicle's gives Sound_None, and hitObstacle then plays the
// roll alone.
int crashSound(int code) {
    switch (code) {
        case Code_WideHurdleOrange:
        case Code_WideHurdleRed: return Sound_Collision_Wood3;
        case Code_HurdleRed:
        case Code_HurdleOrange:
        case Code_WideBarRed:
        case Code_WideBarOrange:
        case Code_BarRed:
        case Code_BarOrange:
        case Code_TwoLaneBar:
        case Code_BlockRed:
        case Code_BlockOrange: return Sound_Collision_Wood1;
        case Code_BoomGateRed:
        case Code_BoomGateOrange:
        case Code_BlueBarrel:
        case Code_RedBarrel: return Sound_BarrelHit;
        default: return isVehicleCode(code) ? Sound_CarHit : Sound_None;
    }
}

// Shared by obstacles and the attacker. Besides choosing the fall it resets the view's arrow,
// which hitGate leaves as it is.
void crash(ZUQ_Hero& hero, int kind) {
    hero.GameOver_AnimationSelection(kind);
    ZUQ_GameView::nArrowAnimType = Hint_None;
}

void hitObstacle(ZUQ_Hero& hero, SceneObject obstacle) {
    if (hero.isProtected()) return;
    const int sound = crashSound(codeOf(obstacle));
    crash(hero, crashInto(obstacle));
    if (sound != Sound_None) hero.playSound(sound, 1, false);
    hero.playSound(Sound_HumanRoll, 1, false);
}

// Contacts still arrive after a completed mission, so bGameOver is tested here to keep the
// attacker from felling him then.
void hitAttacker(ZUQ_Hero& hero, SceneObject /*attacker*/) {
    if (ZUQ_Hero::bGameOver || hero.isProtected()) return;
    const int action = ZUQ_SurpriseAIplayer::playerAction;
    crash(hero, action == Idle_Distraction ? Crash_Spin
                : action == stand_Throw    ? Crash_FallBack
                                           : Crash_Plain);
    hero.playSound(Sound_AIHit, 1, false);
}

// Protection is not asked for here: neither the shield nor invisibility gets him past the gate.
void hitGate(ZUQ_Hero& hero, SceneObject /*gate*/) {
    hero.playSound(Sound_CarHit, 0.6f, false);
    hero.playSound(Sound_HumanRoll, 1, false);
    hero.GameOver_AnimationSelection(Crash_Stop);
}

// The flag makes this happen once; later contacts with the item return at once and do not restart
// the alert.
void takeBringBackItem(ZUQ_Hero& hero, SceneObject /*item*/) {
    if (hero.bHasPicked_BBitem) return;
    hero.bHasPicked_BBitem = true;
    platform::destroy(hero.BB_CollectionItemGlow);

    ZUQ_GameView::bBringBackAlert = true;
    ZUQ_GameView::bBringBackAlert_Alpha = false;
    // Both timers take the same clock reading, so the alert and its fading are measured from one
    // moment.
    ZUQ_GameView::fBringBack_Alert_StrtTime = ZUQ_GameView::fBringBack_Alert_Alpha_StartTime =
        platform::gameTime();
    ZUQ_GameView::sBringBackAlertText = ZUQ_Hero::pZuqTranslator->getString("ComeBack");
    ZUQ_GameView::sBringBackDemoText = ZUQ_Hero::pZuqTranslator->getString("MapToCompanion");
}

void takeCollectable(ZUQ_Hero& hero, SceneObject item) {
    if (!isFirstTouch(hero.lastCollidedCoinPosition, item)) return;
    // Position and code are read before the object is destroyed, as the flight and the record
    // removal below still need them.
    const Vec3 position = item.position();
    const int kind = codeOf(item);
    platform::destroy(item);

    const ZUQ_Missions& level = hero.pMissionData;
    // A plain collection counts whatever kind was touched and flies the level's own item type, not
    // the code just read.
    if (hero.isMissionOf(MT_Collection)) {
        ++hero.nCollectedItemCount;
        flyItemToCounter(hero, position, level.nCollectionInnerItemType, 0);
    } else if (const int row = level.multipleCollectionRow(kind);
               row >= 0 && hero.isMissionOf(MT_MultipleCollection)) {
        // The HUD has one counter for a single kind, then two for a pair, then three.
        const int firstCounter = level.nNumOfMultipleCollection == 3 ? 3 : 1;
        // With three kinds, row 1 flies to counter 3 + 1 = 4; with two kinds, to 1 + 1 = 2. A
        // negative row never gets here: that item is removed without being counted.
        ++hero.nCollectedMultipleItemCount.at(row);
        flyItemToCounter(hero, position, kind, firstCounter + row);
    }
    // The record is found by position and goes in any mission, so the list does not keep an item
    // that has been taken.
    removeRecordAt(hero.PlayerObj->pObj->missionObj_PlacedDetails, position);
    hero.playSound(Sound_PowerPick, 1, false);
}

void takeLetter(ZUQ_Hero& hero, SceneObject object) {
    if (!isFirstTouch(hero.lastCollidedCoinPosition, object)) return;
    const Vec3 position = object.position();
    const std::string letter = object.name();
    hero.playSound(Sound_PowerPick, 1, false);
    platform::destroy(object);
    // Outside a word hunt the letter is still taken, with its sound, but fills no cell.
    if (!hero.isMissionOf(MT_WordFinding)) return;

    // Searching from the back fills the last closed cell first: with two L cells, the first L
    // opens the later one and the next L the earlier one. Just one cell opens per letter.
    for (ZUQ_CharArray& cell : hero.pCharArray | std::views::reverse) {
        if (cell.isEnable || !letter.starts_with(cell.character)) continue;
        cell.isEnable = true;
        return flyLetterToCell(hero, position, letter, {cell.X, cell.Y});
    }
    // No closed cell wants this letter: it is a decoy or one he already has.
    flyLetterAway(hero, position, letter);
}

void takePower(ZUQ_Hero& hero, SceneObject power) {
    if (!isFirstTouch(hero.lastCollidedCoinPosition, power)) return;
    const Vec3 position = power.position();
    const int code = codeOf(power);
    // A trap keeps its record and stays active, so isFirstTouch alone guards it against the second
    // report.
    if (code != Code_Trap) {
        removeRecordAt(hero.PlayerObj->pObj->splPowersObj_PlacedDetails, position);
        power.setActive(false);
    }
    startPower(hero, code, position);
}

void burstGlow(ZUQ_Hero& /*hero*/, SceneObject glow) {
    ZUQ_ObjPlacing::destroy_GlowObjBased_GivenPos(glow.position());
    platform::destroy(glow);
}

// A new kind of contact needs a row here, since a tag without one is ignored. Coins and the
// attacker's bottle are handled before the table: coins must pass the game-over test, and the
// bottle is known by its name.
constexpr struct {
    const char* tag;
    void (*react)(ZUQ_Hero&, SceneObject);
} kReactions[] = {
    {ZUQ_Constants::Tag_DynamicObj, hitObstacle},        {ZUQ_Constants::SurpriseAIplayer, hitAttacker},
    {ZUQ_Constants::Tag_MissionFailedGate, hitGate},     {ZUQ_Constants::Tag_BB_Item, takeBringBackItem},
    {ZUQ_Constants::Tag_CollectionObj, takeCollectable}, {ZUQ_Constants::Tag_Letter, takeLetter},
    {ZUQ_Constants::Tag_SplPowers, takePower},           {ZUQ_Constants::Tag_Glow, burstGlow},
};

}  // namespace

// A power that takePower has switched off is turned away by the first test when the other box
// reports it.
void ZUQ_Hero::_OnHeroContact(SceneObject other) {
    // His other trigger box may have taken it in this very step.
    if (!other || !other.activeSelf()) return;

    // Coins still count while he tumbles.
    if (other.tag() == ZUQ_Constants::Tag_Coin) {
        if (isFirstTouch(lastCollidedCoinPosition, other)) takeCoin(*this, other);
        return;
    }
    // After a lost run nothing below this line reacts; after a completed mission it still does.
    if (bGameOver && !bMissionCompleted) return;

    if (other.name() == ZUQ_ObjPlacing::attackerBottleName()) return takeBottleHit(*this, other);
    for (const auto& [tag, react] : kReactions)
        if (other.tag() == tag) return react(*this, other);
}

// The end is exclusive: a shield of 5 seconds started at 100 still holds at 104.9 but not at 105.
bool ZUQ_Hero::isShielded() const {
    return platform::gameTime() - ZUQ_Constants::useKeyLifeStartTime < ZUQ_Constants::useKeyTotLifeTime;
}

bool ZUQ_Hero::isProtected() const {
    return isShielded() || bInvisibleMode;
}

// The game mode is tested too, so mission data held in another mode does not count.
bool ZUQ_Hero::isMissionOf(int missionType) const {
    return nGameMode == GMT_Missions && pMissionData.nMissionType == missionType;
}

bool ZUQ_Hero::isCoinMission() const {
    return isMissionOf(MT_Collection) && pMissionData.nCollectionInnerItemType == Coins;
}
