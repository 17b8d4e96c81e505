/*
 * Runs a small controller with two states on a model with a single bone and checks poses,
 * transitions and events. Time moves either by advance, in steps a test chooses, or by letting the
 * game run. A listener on the same object as the animator collects the event codes in the order
 * they arrive.
 */
#include "platform/animator.h"

#include <gmock/gmock.h>

#include "platform/engine/controller.h"
#include "support/fixtures.h"

using namespace platform;
using engine::Clip;
using engine::Controller;
using testing::ElementsAre;

namespace {

struct Listener : Behaviour {
    void onAnimationEvent(const AnimationEvent& event) override { codes.push_back(event.code); }
    std::vector<int> codes;
};

/// One second in which the hip rises from one height to another.
std::shared_ptr<const Clip> rise(float from, float to) {
    return std::make_shared<Clip>(Clip{
        .channels = {{0, Clip::Property::Position, {0, 1}, {{0, from, 0, 0}, {0, to, 0, 0}}}}, .seconds = 1});
}

AnimatorController runAndJump() {
    Controller::Layer layer;
    // Run loops with the hip at 0 and sends 5 halfway through; Jump does not loop and sends 1 at
    // its start and 2 at its end.
    layer.states = {{.name = "Run", .clip = rise(0, 0), .loop = true, .events = {{0.5f, {5}}}},
                    {.name = "Jump", .clip = rise(1, 2), .events = {{0, {1}}, {1, {2}}}}};
    // Jump begins as soon as State is 1. The way back needs another value and also the end of the
    // clip.
    layer.transitions = {{.from = {0}, .to = 1, .conditions = {{0, 1, true}}, .blend = 0.2f},
                         {.from = {1}, .to = 0, .conditions = {{0, 1, false}}, .exitTime = 1.0f}};
    return std::make_shared<Controller>(Controller{{"hip"}, {"State"}, {0}, {layer}});
}

struct Animation : PlatformTest {
    Animation() {
        hip.setParent(model);
        animator->setController(runAndJump());
    }
    // The model is declared first because the animator and the listener are added to it.
    SceneObject model = createObject(), hip = createObject("hip");
    Ref<Animator> animator = model.add<Animator>();
    Ref<Listener> listener = model.add<Listener>();
};

}  // namespace

TEST_F(Animation, BlendsToTheStateItsParameterAsksFor) {
    animator->setInteger("State", 1);
    animator->advance(0.1f);
    EXPECT_TRUE(animator->isInState("Run") && animator->isInTransition());
    // Halfway through the blend of 0.2 seconds: half of Run's 0 and half of the 1.1 that Jump has
    // reached.
    EXPECT_NEAR(hip.position().y, 0.55f, 1e-4f);

    animator->setInteger("State", 0);
    animator->advance(0.4f);
    EXPECT_TRUE(animator->isInState("Jump"));
    // Jump is 0.5 seconds in, at 1 + 0.5. State is 0 again, but that may not cut it short.
    EXPECT_NEAR(hip.position().y, 1.5f, 1e-4f);

    for (float seconds : {0.6f, 0.1f}) animator->advance(seconds);
    EXPECT_TRUE(animator->isInState("Run"));
}

TEST_F(Animation, EveryEventFiresOnceAlsoOnALongFrame) {
    animator->advance(2.2f);
    // The one step passes 0.5 and 1.5 but not 2.5.
    EXPECT_THAT(listener->codes, ElementsAre(5, 5));

    animator->setInteger("State", 1);
    for (float seconds : {0.1f, 0.1f, 3.0f, 3.0f}) animator->advance(seconds);
    // Run has come to 2.4 when the blend ends, so no third 5 is sent. Six more seconds in Jump
    // send its 2 only once.
    EXPECT_THAT(listener->codes, ElementsAre(5, 5, 1, 2));
}

TEST_F(Animation, HoldingKeepsTheStateAndPlayingSkipsEarlierEvents) {
    animator->play("Jump", 0, 0.35f);
    animator->hold();
    game.wait(1);
    EXPECT_EQ(animator->normalizedTime(), 0.35f);
    animator->release();
    game.wait(1);
    // Starting at 0.35 leaves out the 1. After the end of Jump about 0.35 seconds remain for Run,
    // too few for its event at 0.5.
    EXPECT_THAT(listener->codes, ElementsAre(2));
}
