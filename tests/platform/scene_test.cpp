/*
 * Checks the object and time rules that the rest of the program builds on, using small behaviours
 * hung on freshly created objects. Both suites run on the same fixture, whose `game` moves time
 * on: `frame()` by one frame, `wait()` by a number of seconds. Recorder writes its callbacks into
 * a list that outlives the object, so the order of a frame can be read afterwards, while Spinner
 * carries a field to copy and owns tasks and repeating calls. Those tasks and calls count through
 * references to a test's locals.
 */
#include <gmock/gmock.h>

#include "platform/assets.h"
#include "platform/behaviour.h"
#include "platform/clock.h"
#include "platform/errors.h"
#include "support/fixtures.h"

using namespace platform;
using testing::ElementsAre;

namespace {

using Scene = PlatformTest;
using FrameLoop = PlatformTest;

struct Recorder : Behaviour {
    // Shared by all instances, so a test needs no handle to read it. It also keeps old entries,
    // which is why the list is cleared before an order is compared.
    static inline std::vector<std::string> calls;
    void awake() override { calls.push_back("awake"); }
    void start() override { calls.push_back("start"); }
    void fixedUpdate() override { calls.push_back("fixed"); }
    void update() override { calls.push_back("update"); }
    void lateUpdate() override { calls.push_back("late"); }
    // The GUI callback comes twice in a frame, first to lay out and then to paint, so the entry
    // says which pass it was.
    void onGui() override { calls.push_back(gui::isRepaint() ? "repaint" : "layout"); }
};

struct Spinner : Behaviour {
    static constexpr bool kCopiesFields = true;
    int speed = 0;
};

// Compares by distance, so the rounding of all three axes together has to stay under 0.001.
void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << ' ' << actual.y << ' ' << actual.z;
}

// The coroutine holds on to the reference while it sleeps, so the counter has to live until the
// task has ended.
Task countAfter(float seconds, int& count) {
    co_await waitSeconds(seconds);
    ++count;
}

// The count reads 1 before the first wait, 2 a frame later, 3 when the nested task's second is
// over and 4 as soon as that task hands control back.
Task countInStages(int& count) {
    ++count;
    co_await nextFrame();
    ++count;
    co_await countAfter(1, count);
    ++count;
}

}  // namespace

TEST_F(Scene, ADestroyedObjectVanishesAtOnceWithItsChildren) {
    const SceneObject robber = createObject("Robber"), hat = createObject("Hat");
    hat.setParent(robber);
    const Ref<Spinner> spinner = hat.add<Spinner>();

    destroy(robber);
    // Created before a frame has run, so the search by name has to pass over a robber who was
    // destroyed a moment ago.
    const SceneObject namesake = createObject("Robber");

    EXPECT_FALSE(robber || hat || spinner || findObject("Hat"));
    EXPECT_EQ(findObject("Robber"), namesake);
    EXPECT_THROW(hat.position(), EmptyHandleError);
    // The engine's own count is taken after a frame has gone by; the one object left is the
    // namesake.
    game.frame();
    EXPECT_EQ(engine::sceneObjectCount(), 1u);
}

TEST_F(Scene, LookupsSeeOnlyActiveObjectsButChildSearchSeesAll) {
    const SceneObject town = createObject("Town"), street = createObject("Street");
    street.setParent(town);
    street.setTag("Road");
    EXPECT_EQ(findObject("Town/Street"), street);

    town.setActive(false);
    // Only the parent was switched off, yet the street can't be found by path, name or tag.
    EXPECT_FALSE(findObject("Town/Street") || findObject("Street") || findWithTag("Road"));
    EXPECT_EQ(town.findChild("Street"), street);
}

TEST_F(Scene, TheEarliestDelayedDestructionHolds) {
    const SceneObject object = createObject();
    destroy(object, 1);
    game.wait(0.5);
    // This request would fall due at 1.5 s, the first one at 1 s. The object is gone at 1.1 s, so
    // asking again doesn't put the end off.
    destroy(object, 1);
    EXPECT_TRUE(object);
    game.wait(0.6);
    EXPECT_FALSE(object);
}

TEST_F(Scene, ACopyHasTheFieldsOfItsOriginalAndALifeOfItsOwn) {
    const SceneObject coin = createObject("Coin");
    coin.setTag("Coin");
    coin.add<Spinner>()->speed = 18;
    const SceneObject copy = instantiate(coin, {1, 2, 3});
    destroy(coin);
    // With the original destroyed, the tag can lead only to the copy, which shows that the tag was
    // copied too.
    EXPECT_EQ(findWithTag("Coin"), copy);
    EXPECT_EQ(copy.get<Spinner>()->speed, 18);
}

TEST_F(Scene, ParentingKeepsTheWorldPlacement) {
    const SceneObject button = createObject(), star = createObject();
    button.setPosition({5, 0, 0});
    button.setEulerAngles({0, 90, 0});
    button.setLocalScale(Vec3(4));
    star.setPosition({6, 1, 0});
    star.setParent(button);

    expectNear(button.forward(), kRight);
    expectNear(star.position(), {6, 1, 0});
    // The star stands 1 right of and 1 above the button. The button faces right, so that 1 lies
    // along its own z axis, and its scale of 4 turns both into 0.25.
    expectNear(star.localPosition(), {0, 0.25f, 0.25f});
    expectNear(star.worldScale(), Vec3(1));
    expectNear(star.forward(), kForward);
}

TEST_F(Scene, YawSurvivesLyingFlatAndPitching) {
    const SceneObject object = createObject();
    object.setEulerAngles({0, 130, 0});
    // Straight up or down, yaw and roll turn about the same axis, so a yaw read back there is
    // easily lost. Feeding it in three times would let an error add up. A pitch of -90 reads back
    // as 270.
    for (int i = 0; i < 3; ++i) object.setEulerAngles({-90, object.eulerAngles().y, 0});
    expectNear(object.eulerAngles(), {270, 130, 0});

    // The target is √2 away on the ground and √2 down, hence a pitch of 45; left and forward in
    // equal parts make a yaw of -45, read as 315.
    object.lookAt({-1, -std::sqrt(2.0f), 1});
    expectNear(object.eulerAngles(), {45, 315, 0});
}

TEST_F(Scene, AMissingAssetIsNamedUnlessItIsOptional) {
    EXPECT_THAT([] { loadTemplate("Objects/Unicorn"); },
                testing::ThrowsMessage<FatalError>(testing::HasSubstr("Objects/Unicorn")));
    EXPECT_FALSE(findTexture("Images/Unicorn"));
}

TEST_F(FrameLoop, ABehaviourWakesAtOnceAndStartsBeforeItsFirstStep) {
    game.frame();
    Recorder::calls.clear();
    createObject().add<Recorder>();
    // `awake` has run inside `add`, before the next frame; `start` waits for that frame and comes
    // ahead of its fixed step.
    EXPECT_THAT(Recorder::calls, ElementsAre("awake"));
    game.frame();
    EXPECT_THAT(Recorder::calls,
                ElementsAre("awake", "start", "fixed", "update", "late", "layout", "repaint"));
}

TEST_F(FrameLoop, TasksRunToTheirFirstWaitAndThenFrameByFrame) {
    int count = 0;
    createObject().add<Spinner>()->startTask(countInStages(count));
    EXPECT_EQ(count, 1);
    game.frame();
    EXPECT_EQ(count, 2);
    // The nested wait began in the frame that made the count 2, so it's still running after 0.9 s
    // and over after 1.1 s.
    game.wait(0.9);
    EXPECT_EQ(count, 2);
    game.wait(0.2);
    EXPECT_EQ(count, 4);
}

TEST_F(FrameLoop, ARepeatingCallCanCancelEveryScheduleOfItsName) {
    const Ref<Spinner> owner = createObject().add<Spinner>();
    int ticks = 0;
    const auto tick = [&] {
        if (++ticks == 15) owner->cancelRepeating("fade");
    };
    owner->startRepeating("fade", 0, 0.1f, tick);
    owner->startRepeating("fade", 0, 0.2f, tick);
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(owner->isRepeating("fade"));
    game.wait(0.55);
    // By 0.55 s the first schedule has ticked at 0, 0.1, 0.2, 0.3, 0.4 and 0.5, the second at 0,
    // 0.2 and 0.4: six and three. The fifteenth tick then cancels both from inside the call.
    EXPECT_EQ(ticks, 9);
    game.wait(2);
    EXPECT_EQ(ticks, 15);
    EXPECT_FALSE(owner->isRepeating("fade"));
}

// The pause screen holds the scene, and its blinking and count-downs are repeating calls.
TEST_F(FrameLoop, ARepeatingCallCanStartItselfAgainAndTicksWhileTheSceneIsHeld) {
    const Ref<Spinner> owner = createObject().add<Spinner>();
    int ticks = 0;
    std::function<void()> blink = [&] {
        ++ticks;
        owner->cancelRepeating("blink");
        // An interval of 0 means once a frame. The schedule set up here has to wait for the next
        // frame, or the ticks would run ahead of the frame number.
        owner->startRepeating("blink", 0, 0, blink);
    };
    holdScene(true);
    owner->startRepeating("blink", 0, 0, blink);
    for (int frame = 1; frame <= 3; ++frame) {
        game.frame();
        EXPECT_EQ(ticks, frame);
    }
    EXPECT_TRUE(owner->isRepeating("blink"));
    owner->cancelAllRepeating();
    game.wait(1);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(owner->isRepeating("blink"));
}

TEST_F(FrameLoop, TimeStandsStillInTheBackgroundAndALongFrameIsCut) {
    game.setInBackground(true);
    game.wait(5);
    EXPECT_EQ(gameTime(), 0);
    engine::setInBackground(false);
    // A single frame of 3 s moves game time by less than 0.06 s, and none of the 5 s spent in the
    // background is made up for.
    engine::runFrame(3);
    EXPECT_LT(gameTime(), 0.06f);
}
