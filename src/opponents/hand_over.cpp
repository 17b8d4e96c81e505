// In the chase a caught robber throws the bag ahead, and the next one comes from behind to take it.

#include <algorithm>

#include "core/constants.h"
#include "core/hero.h"
#include "opponents/ai_player.h"
#include "opponents/ai_player_data.h"
#include "opponents/caught_details.h"
#include "platform/clock.h"
#include "platform/contacts.h"
#include "run/anim_states_cntrler.h"
#include "ui/game_view.h"

namespace {

using C = ZUQ_Constants;
using Robber = ZUQ_AIPlayer;

constexpr int kWaypointsBehind = 3;

/// Where the next robber appears, as a walker counts it.
struct Entrance {
    int path = 0;
    int point = 0;
    bool reverse = false;
    int waypointsPassed = 0;
};

// Counts waypoints in the direction of travel, the entrance included: at point 4 of 10 that is 5
// forward and 6 in reverse. The floor of 1 serves a reverse start at point 10, one beyond the last
// index.
Entrance entranceAt(const ZUQ_PathInfo& streets, int path, int point, bool reverse) {
    return {path, point, reverse, reverse ? std::max(streets.pointCount.at(path) - point, 1) : point + 1};
}

/// False on a run's first street, where the previous one is none, or left over from another run.
bool cameThroughJunction(const ZUQ_PathInfo& hero) {
    if (hero.prevPathIndex == kNoPath || hero.prevPathIndex == hero.currentPathIndex) return false;
    const auto& previous = hero.pointPos.at(hero.prevPathIndex);
    const Vec3 exit = hero.bTravRevFrPrevPath ? previous.front() : previous.back();
    const Vec3 entry = hero.bTraverseReverse ? hero.waypoints.back() : hero.waypoints.front();
    return glm::distance(exit, entry) <= C::nWAY_SEARCH_RADIUS;
}

// Tries the hero's own street first, then the street he came from, and without a junction settles
// for the entry of the current one.
Entrance entranceBehind(const ZUQ_PathInfo& hero) {
    const int street = hero.currentPathIndex;
    const int points = hero.pointCount.at(street);
    const bool reverse = hero.bTraverseReverse;

    const int behind = hero.nStartPoint + (reverse ? kWaypointsBehind : -kWaypointsBehind);
    // Going forward, start point 5 gives 2, which will do; start point 3 gives 0, too near the
    // entry, and the search moves on.
    if (!hero.bMovingFinishdInPath && behind >= 1 && behind < points)
        return entranceAt(hero, street, behind, reverse);
    if (!cameThroughJunction(hero)) return entranceAt(hero, street, reverse ? points : 0, reverse);

    // Near the end he left by: index 3 in reverse, where the exit is index 0, or index 8 of 10
    // points going forward.
    const int nearEnd =
        hero.bTravRevFrPrevPath ? kWaypointsBehind : hero.pointCount.at(hero.prevPathIndex) - 2;
    return entranceAt(hero, hero.prevPathIndex, nearEnd, hero.bTravRevFrPrevPath);
}

/// He stays lying in the street for a moment, as scenery.
void retireCaughtRobber() {
    constexpr float kSecondsInView = 5;
    const SceneObject caught = Robber::AI_Player;
    // Taken from Robber::AI_Player, so this must run before NextAIPlayerSAelection makes the next
    // model.
    caught.remove<ZUQ_AIPlayer>();
    caught.remove<ZUQ_AIPlayerAnimStateCtrl>();
    caught.remove<platform::BoxCollider>();
    caught.setTag("Untagged");
    platform::destroy(caught, kSecondsInView);
}

/// A walker chooses its direction by the nearer end of the street; this one must run after the hero.
void sendAfterHero(const Entrance& entrance, float lane) {
    // Has to follow Robber::init, whose choice of direction it replaces. The route is restarted
    // from the walker, so the walker's fields are set first.
    ZUQ_PathInfo& walker = *Robber::AI_PlayerObj;
    walker.currentPoint = walker.nStartPoint = entrance.point;
    walker.bTraverseReverse = entrance.reverse;
    walker.noOfTargetReached = entrance.waypointsPassed;
    walker.fDistFrmStrtPnt = walker.fTotDistTraveled =
        distanceFromEntry(walker, entrance.path, entrance.point, entrance.reverse);
    Robber::route.restart(walker);

    Robber::AI_offset_Laneoffset = lane;
    Robber::changeLane(lane);
    Robber::pAIPlayerAnimController->AIHeroAnimator->play("Idle", 0);
    Robber::animate(Human_Anim_Running);
}

}  // namespace

// Picks a lane other than the caught robber's: with spacing 2 and the robber at centre 0, a hero
// at -1.5 gives 2 and one at 0 gives -2.
float ZUQ_Hero::findOffsetforPurseandAIinLevelup() const {
    const float spacing = PlayerObj->fTotalOffsetDeviation;
    const float robbersLane = Robber::AI_offset_Laneoffset;
    if (robbersLane == centerOffset) return offset_Laneoffset < -spacing / 2 ? spacing : -spacing;
    if (robbersLane < centerOffset) return offset_Laneoffset > -spacing / 2 ? spacing : centerOffset;
    return offset_Laneoffset < centerOffset ? centerOffset : -spacing;
}

void ZUQ_Hero::BagMovementinCurveShape() {
    constexpr float kFlightsPerSecond = 1.5f;
    for (std::size_t i = 0; i < pCoinAnim.size(); ++i) {
        ZUQ_CoinAnimation& flight = pCoinAnim[i];
        if (const SceneObject bag = pCoinObj.at(i)) bag.setPosition(flight.position());
        // Capped at exactly 1, the value the search below looks for; a flight lasts two thirds of
        // a second.
        flight.fTime = std::min(flight.fTime + kFlightsPerSecond * platform::frameTime(), 1.0f);
    }

    const auto landed = std::ranges::find(pCoinAnim, 1.0f, &ZUQ_CoinAnimation::fTime);
    if (landed == pCoinAnim.end()) return;
    // The lists run in parallel, and the index comes from landed, which erasing from pCoinAnim
    // invalidates, so the object goes first.
    pCoinObj.erase(pCoinObj.begin() + (landed - pCoinAnim.begin()));
    pCoinAnim.erase(landed);

    NextAIplayerDataSelectionAftrLevelUp();
    // The index has moved on by now, so the attempt counts for the new robber.
    ++pZUQ_CaughtDet.at(nAIPlayerIndex).nAttempts;
    save_CaugthDetails();
}

void ZUQ_Hero::NextAIplayerDataSelectionAftrLevelUp() {
    // Chosen first, as sendAfterHero overwrites the robber's lane it depends on.
    const float lane = findOffsetforPurseandAIinLevelup();
    retireCaughtRobber();

    const Entrance entrance = entranceBehind(*PlayerObj);
    // A reverse entrance can lie at pointCount, which has no waypoint. The position and
    // Robber::init take the capped index, sendAfterHero the uncapped one.
    const int waypoint = std::min(entrance.point, PlayerObj->pointCount.at(entrance.path) - 1);
    const Vec3 position = PlayerObj->waypoint(entrance.path, waypoint);
    // Wraps to 0 after the last robber, so pAIPlayerData must not be empty.
    nAIPlayerIndex = (nAIPlayerIndex + 1) % static_cast<int>(pAIPlayerData.size());
    NextAIPlayerSAelection(entrance.path, waypoint, position);
    sendAfterHero(entrance, lane);
    Endless_Mode_DataSel();

    ZUQ_AnimStatesCntrler::HeroAnimator->play("Idle", 0);
    ZUQ_AnimStatesCntrler::nGameOverAnimFinshd = EndingClip_None;
    nUserInput = Swipe_Straight;
    bPauseButton = bGameOver = bLevelUp = bLevelUpButtonPressed = false;
    bNextAIPlayerGonnaPickPurse = true;
    PlayerToAIStrtVecwhileGonnaPickPurse = directionTo(position, player.position());
}

void ZUQ_Hero::NextAIPlayerSAelection(int strtPathID, int strtPointID, Vec3 Pos) {
    Robber::createModel(*this, Pos);
    Robber::init(strtPathID, strtPointID);
    ZUQ_GameView::setScreenMode(Screen_None);
}
