// The hero's clips and trigger boxes against the obstacles' boxes, in the running game.

#include "cleared_street.h"
#include "run/anim_states_cntrler.h"

using playtest::Swipe;

namespace {

struct Pace {
    float speed;
    float warning;  ///< the seconds before an obstacle at which a player would swipe
};

void PrintTo(const Pace& pace, std::ostream* out) {
    *out << pace.speed;
}

constexpr Pace kPaces[] = {
    {1.25f, 0.5f},  // the gentlest mission, slowed down
    {3.5f, 0.35f},
    {5.6f, 0.2f},  // the chase at its fastest
};

class Clearance : public ClearedStreet, public testing::WithParamInterface<Pace> {
protected:
    void SetUp() override {
        ClearedStreet::SetUp();
        game.wait(1.5);  // until he is up to speed
        ZUQ_Hero::bAIplayerStart = false;
    }

    /// Back at the start of the empty street, running in that lane.
    void lineUp(float lane) {
        walker().DestroyAllTypesofObjects(true);
        walker().PathInit(kRobbingPath, 0);
        walker().speed = GetParam().speed;
        walker().nEnergyMeter = 1;
        static_cast<LaneState&>(hero()) = {.offset_Laneoffset = lane, .fLaneTempOffset = lane};
        static_cast<MovementState&>(hero()) = {};
        hero().PartialObjPlacement_curStep = ZUQ_Constants::PartialObjPlacement_MaxStep;
        hero().PlayerCurPos = walker().waypoints.front();
        hero().bSpdInc = true;  // so that nothing else sets his speed
        ZUQ_Hero::bGameOver = false;
        ZUQ_Hero::nUserInput = Swipe_Straight;
        ZUQ_AnimStatesCntrler::nHeroAnimState = Human_Anim_Running;
        ZUQ_AnimStatesCntrler::HeroAnimator->play("Running");
        game.wait(0.1);
    }

    /// The swipe, if there is one, begins that many seconds before he reaches the obstacle's middle.
    bool getsPast(const ZUQ_ObjInfo& obstacle, int column, std::optional<Swipe> swipe, float seconds) {
        constexpr float kHeroReach = 0.5f;
        lineUp(lanesOf(walker()).at(column));
        const float offset =
            walker().patternBasedOffsetSel(obstacle.objType, obstacle.fLength, kRobbingPath, column);
        const float spot =
            putAhead(placed().objFrDraw, obstacle, kHeroReach + seconds * GetParam().speed, offset);
        runTo(spot - seconds * GetParam().speed);
        if (swipe) game.swipe(*swipe);
        return runTo(spot + kHeroReach);
    }
};

}  // namespace

TEST_P(Clearance, AJumpClearsEveryHurdleAndASlideEveryBarInEveryLane) {
    const float warning = GetParam().warning;
    for (const ObjectLine& line : obstacleLines()) {
        const ZUQ_ObjInfo& obstacle = line.record;
        const bool isHurdle = obstacle.objType == Collision_Type_Jump;
        if (!isHurdle && obstacle.objType != Collision_Type_Slide) continue;
        for (const int column : {Column_Left, Column_Centre, Column_Right}) {
            SCOPED_TRACE(obstacle.objName + " in column " + std::to_string(column));
            EXPECT_TRUE(getsPast(obstacle, column, isHurdle ? Swipe::Up : Swipe::Down, warning));
            EXPECT_FALSE(getsPast(obstacle, column, std::nullopt, warning));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, Clearance, testing::ValuesIn(kPaces));
