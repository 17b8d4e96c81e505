/*
 * Places boxes in a scene, moves some of them by hand or by velocity, and checks which contacts a
 * listener hears of and what a ray from the camera hits. Boxes are centred on their position, and
 * their size is the full edge length.
 */
#include "platform/contacts.h"

#include <gmock/gmock.h>

#include "platform/behaviour.h"
#include "platform/rendering.h"
#include "support/fixtures.h"

using namespace platform;
using testing::ElementsAre;

namespace {

struct Listener : Behaviour {
    void onTriggerEnter(SceneObject other) override { heard.push_back("trigger " + other.name()); }
    void onCollisionEnter(SceneObject other) override { heard.push_back("hit " + other.name()); }
    std::vector<std::string> heard;
};

SceneObject makeBox(const char* name, Vec3 position, Vec3 size) {
    const SceneObject object = createObject(name);
    object.setPosition(position);
    object.add<BoxCollider>()->size = size;
    return object;
}

struct Contacts : PlatformTest {
    Ref<Listener> makeRunner() {
        const SceneObject runner = makeBox("runner", {}, Vec3(0.1f));
        runner.get<Collider>()->isTrigger = true;
        // A kinematic body stays where it is put, so the tests alone decide its path.
        runner.add<Body>()->isKinematic = true;
        return runner.add<Listener>();
    }
};

}  // namespace

TEST_F(Contacts, ATriggerHearsEachThingOnceHoweverFastItPasses) {
    makeBox("wall", {0, 0, 1}, {1, 1, 1});
    // Thin enough to lie between two frames: the runner reaches to 3.05 in one and starts at 3.2
    // in the next. Only a check of the way between them finds the coin.
    makeBox("coin", {0, 0, 3.07f}, {0.1f, 0.1f, 0.005f});
    makeBox("hidden", {0, 0, 4}, Vec3(1)).setActive(false);
    // Its corner would reach the lane if it were not turned.
    makeBox("beside", {0.4f, 0, 5}, {1, 1, 0.1f}).setEulerAngles({0, 90, 0});

    const Ref<Listener> runner = makeRunner();
    // The wall is touched in several of these steps and must still be heard once.
    for (float z = 0; z < 6; z += 0.25f) {
        runner->object().setPosition({0, 0, z});
        game.frame();
    }
    EXPECT_THAT(runner->heard, ElementsAre("trigger wall", "trigger coin"));
}

TEST_F(Contacts, BeingPutElsewhereTouchesNothingOnTheWay) {
    makeBox("wall", {0, 0, 5}, Vec3(1));
    const Ref<Listener> runner = makeRunner();
    game.wait(0.1);
    // The wall lies between 0 and 10, but a leap this long in one frame counts as being placed and
    // not as moving through.
    runner->object().setPosition({0, 0, 10});
    game.wait(0.1);
    EXPECT_THAT(runner->heard, ElementsAre());
}

TEST_F(Contacts, AFastBallLandsAndSkidsIntoAThinTarget) {
    const Ref<Listener> robber = makeBox("robber", {0, 0.25f, 10.13f}, {0.2f, 0.5f, 0.02f}).add<Listener>();
    const SceneObject ball = makeBox("ball", {0, 0.3f, 0}, Vec3(0.05f));
    // Ball and robber together are 0.07 deep, which the ball crosses in under 5 milliseconds, less
    // than a usual frame.
    ball.add<Body>()->velocity = {0, 0, 15};
    game.wait(1);
    EXPECT_THAT(robber->heard, ElementsAre("hit ball"));
    EXPECT_NEAR(ball.position().y, 0.065f, 0.01f);
}

TEST_F(Contacts, ATapFindsTheNearestThingUnderItAlsoInAnOversizedViewport) {
    const Ref<Camera> camera = createObject().add<Camera>();
    camera->object().setEulerAngles({20, 30, 0});
    camera->viewport.width = 8;
    const Vec3 direction = camera->object().forward() + camera->object().right() * 0.2f;
    // Both boxes lie on one line from the camera, and the farther is made first, so the order of
    // making cannot give the right answer by luck.
    makeBox("far", direction * 6.0f, Vec3(0.2f));
    const SceneObject nearer = makeBox("near", direction * 3.0f, Vec3(0.2f));

    const Vec3 pixel = camera->worldToScreen(nearer.position());
    EXPECT_GT(pixel.x, 360);
    EXPECT_EQ(raycast(camera->screenToRay(pixel)).object, nearer);
    // A ray that passes both boxes must give no object.
    EXPECT_FALSE(raycast(camera->screenToRay({10, 10})).object);
}
