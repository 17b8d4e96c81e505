/*
 * Drives the hero's kick and pick-up through a table of distances and checks at which of them an
 * animation starts, and how. Each row resets the animator, the state number and the arming flags,
 * sets one distance by hand and calls the hero's method once. The flags, the animator and the
 * state number are static and shared by the rows, so a row that left one of them unset would
 * inherit it from the row before.
 */
#include <gmock/gmock.h>

#include "cleared_street.h"
#include "platform/animator.h"
#include "run/anim_states_cntrler.h"
#include "track/object_codes.h"

namespace {

using Animation = ZUQ_AnimStatesCntrler;

/// What the hero starts at one distance from a ball, with a kick armed, or from a bottle.
struct Start {
    bool starts;
    float clipStart = 0;  ///< how far into the clip the animator cuts; 0 leaves it alone
};
// With kOwnTransition the state number changes but the animator is still in "Running" right after
// the call; with kNothing neither changes.
constexpr Start kNothing{false}, kOwnTransition{true};
constexpr Start cutFrom(float clipStart) {
    return {true, clipStart};
}

struct WindowCase {
    int code;
    float ahead;
    Start start;
};

// GoogleTest finds this by its name and argument type, so the trace of a failing row shows the
// distance instead of raw bytes.
void PrintTo(const WindowCase& c, std::ostream* out) {
    *out << (c.code == Code_Bottle ? "bottle " : "ball ") << c.ahead << " ahead";
}

// Each end of every window, and a point just inside it.
constexpr WindowCase kWindowEnds[] = {
    {Code_Football, 2.5f, kNothing},        {Code_Football, 2.49f, kOwnTransition},
    {Code_Football, 1.85f, kOwnTransition}, {Code_Football, 1.84f, cutFrom(0.35f)},
    {Code_Football, 1.05f, cutFrom(0.35f)}, {Code_Football, 1.04f, kNothing},
    {Code_Football, 1.0f, kNothing},        {Code_Football, 0.99f, cutFrom(0.5f)},
    {Code_Football, 0.21f, cutFrom(0.5f)},  {Code_Football, 0.2f, kNothing},
    {Code_Bottle, 2.01f, kNothing},         {Code_Bottle, 2.0f, kOwnTransition},
    {Code_Bottle, 1.96f, kOwnTransition},   {Code_Bottle, 1.95f, cutFrom(0.25f)},
    {Code_Bottle, 1.01f, cutFrom(0.25f)},   {Code_Bottle, 1.0f, kNothing},
    {Code_Bottle, 0.99f, cutFrom(0.35f)},   {Code_Bottle, 0.21f, cutFrom(0.35f)},
    {Code_Bottle, 0.2f, kNothing},
};

}  // namespace

TEST_F(ClearedStreet, KicksAndPicksStartOnlyWithinTheirWindows) {
    // These are positions in ObjListInCurPathOfHero, so they hold only while the loop below adds
    // the ball first and the bottle second.
    const int ball = 0, bottle = 1;
    for (const int code : {Code_Football, Code_Bottle})
        placed().ObjListInCurPathOfHero.push_back(
            placedAt(walker(), walker().getDynamicObjDatasBasedonObjIndex(code)->record,
                     walker().currentPathIndex, here() + 3, 0));
    placed().kickObjId = ball;
    placed().PickObjId = bottle;

    for (const WindowCase& c : kWindowEnds) {
        SCOPED_TRACE(testing::PrintToString(c));
        Animation::HeroAnimator->play("Running", 0);
        Animation::nHeroAnimState = Human_Anim_Running;
        const bool isKick = c.code == Code_Football;
        if (isKick) {
            ZUQ_Hero::bKickAnimCanEnable = ZUQ_Hero::bKickobjCanMove = true;
            // The distance is written directly. Both objects stay 3 ahead throughout, so the rows
            // differ in this value alone.
            placed().fDistfrmPlyrTo_KickObj = c.ahead;
            hero().kickObjects();
            // A kick that starts uses up its arming, and one out of its window leaves it for a
            // later frame.
            EXPECT_EQ(ZUQ_Hero::bKickAnimCanEnable, !c.start.starts) << "the kick stays armed";
        } else {
            ZUQ_Hero::bPickObjSelected = ZUQ_Hero::bThrwObjPicked = false;
            placed().fDistfrmPlyrTo_pickObj = c.ahead;
            hero().pickingThrowObjects();
            EXPECT_EQ(ZUQ_Hero::bPickObjSelected, c.start.starts);
        }

        const int started = isKick ? Human_Anim_Rkick : Human_Anim_Picking;
        EXPECT_EQ(Animation::nHeroAnimState, c.start.starts ? started : Human_Anim_Running);
        // Only a cut moves the animator at once, to the given part of the clip. For example, a
        // ball 1.84 ahead must show "Kick" at 0.35, while one 1.85 ahead still shows "Running".
        if (c.start.clipStart > 0) {
            EXPECT_EQ(Animation::HeroAnimator->stateName(), isKick ? "Kick" : "Pick");
            EXPECT_FLOAT_EQ(Animation::HeroAnimator->normalizedTime(), c.start.clipStart);
        } else {
            EXPECT_EQ(Animation::HeroAnimator->stateName(), "Running");
        }
    }
}
