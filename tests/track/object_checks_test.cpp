#include <gmock/gmock.h>

#include "cleared_street.h"
#include "run/anim_states_cntrler.h"
#include "track/object_codes.h"

namespace {

struct HurdleCase {
    float past;  ///< how far the hero is beyond the hurdle
    bool met, cleared;
};

void PrintTo(const HurdleCase& c, std::ostream* out) {
    *out << c.past << " past the hurdle";
}

// A hurdle counts as met from 0.25 before it until he is 0.25 past, and as cleared from 0.05 before.
constexpr HurdleCase kHurdleEnds[] = {
    {-0.26f, false, false}, {-0.25f, true, false}, {-0.1f, true, false},
    {0, true, true},        {0.24f, true, true},   {0.25f, false, false},
};

}  // namespace

TEST_F(ClearedStreet, AJumpChallengeCountsAHurdleOnlyWhileHeIsAtIt) {
    constexpr float kHurdleAt = 8;
    hero().nGameMode = GMT_Missions;
    hero().pMissionData.nMissionType = MT_Challenges;
    hero().pMissionData.nChallengesInnerItemType = CT_Jump;
    ZUQ_AnimStatesCntrler::feetPos = 10;  // high above it

    const ZUQ_ObjInfo hurdle =
        placedAt(walker(), walker().getDynamicObjDatasBasedonObjIndex(Code_WideHurdleRed)->record,
                 placed().nPathID, kHurdleAt, 0);
    for (const HurdleCase& c : kHurdleEnds) {
        SCOPED_TRACE(testing::PrintToString(c));
        placed().ObjListInCurPathOfHero = {hurdle};
        hero().nNoOfCollectionObjHeroCrossed = hero().nCollectedItemCount = 0;
        placed().CheckCollisions(kHurdleAt + c.past, {}, 0, false, walker().pathLength[placed().nPathID], 0);
        EXPECT_EQ(hero().nNoOfCollectionObjHeroCrossed, c.met ? 1 : 0);
        EXPECT_EQ(hero().nCollectedItemCount, c.cleared ? 1 : 0);
    }
}
