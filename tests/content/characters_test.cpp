/*
 * Checks the shipped character models, their animation controllers and the events their moves
 * send. A test puts one model under one controller as a Puppet, sets the controller's integer
 * parameter with want, lets game time pass and then reads the animator's state and the event codes
 * that Witness has gathered. Most expectations sit in tables, one row for each case, so a changed
 * controller usually means a changed row. The last test also moves the hero into obstacles and
 * looks at contacts instead of events.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/behaviour.h"
#include "platform/contacts.h"
#include "support/fixtures.h"

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kHeroCount = 5, kRobberCount = 10;
constexpr int kFootstep = 50;
constexpr const char* kChest = "Body/hip/spine/chest";
constexpr const char* kThigh = "Body/hip/thigh.R";

// Records what happens to the object it sits on. Events are kept in order of arrival, and touched
// stays true once it has been set.
struct Witness : Behaviour {
    void onAnimationEvent(const AnimationEvent& event) override {
        // Footsteps are left out because their number depends on how long a character runs, which
        // would spoil the exact comparisons of event lists.
        if (event.code != kFootstep) events.push_back(event.code);
    }
    // The two contact boxes also meet each other.
    void onTriggerEnter(SceneObject other) override { touched |= !other.get<Witness>(); }

    std::vector<int> events;
    bool touched = false;
};

/// A character under one controller, with none of the game's own behaviours.
struct Puppet {
    Puppet(const char* controller, std::string parameter)
        : model(instantiate(loadTemplate("HeroMaterials/low/Hero_0"))),
          animator(model.get<Animator>()),
          witness(model.add<Witness>()),
          parameter(std::move(parameter)) {
        animator->setController(loadController(controller));
    }
    // Removes the model at the end of each loop pass, so the next case starts without the previous
    // character in the scene.
    ~Puppet() { destroy(model); }

    void want(int value) const { animator->setInteger(parameter, value); }

    // Must stay the first member: members are initialised in the order of declaration, and both
    // animator and witness are taken from model.
    SceneObject model;
    Ref<Animator> animator;
    Ref<Witness> witness;
    std::string parameter;
};

class Characters : public PlatformTest {
protected:
    // Maps both behaviour names to Witness, so that whatever asks for either by name gets the
    // recorder in place of game logic.
    Characters() {
        registerBehaviour<Witness>("ZUQ_AIPlayer");
        registerBehaviour<Witness>("ZUQ_AIPlayerAnimStateCtrl");
    }

    // Value 1 starts the run, and the wait gives the transition time to finish before a test asks
    // for the next move.
    void run(const Puppet& puppet) {
        puppet.want(1);
        game.wait(0.3);
    }
};

void expectPerson(const std::string& model, const std::string& material, const std::string& face) {
    SCOPED_TRACE(model);
    const SceneObject root = instantiate(loadTemplate(model));
    EXPECT_TRUE(root.get<Animator>());
    const Ref<SkinnedMeshRenderer> skin = root.getInChildren<SkinnedMeshRenderer>();
    // A failed ASSERT leaves only this helper, before skin is dereferenced below. The calling test
    // goes on with its next person.
    ASSERT_TRUE(skin);
    EXPECT_TRUE(skin->object().parent() == root);
    // These paths hang below the chest, so the first one is looked up as
    // Body/hip/spine/chest/neck/head/head_end.
    for (const char* bone : {"neck/head/head_end", "shoulder.R/upper_arm.R/forearm.R/hand.R/hand.R_end",
                             "shoulder.L/upper_arm.L/forearm.L/hand.L/hand.L_end"})
        EXPECT_TRUE(root.findChild(std::string(kChest).append("/").append(bone))) << bone;
    EXPECT_TRUE(root.findChild(kThigh));
    EXPECT_TRUE(loadMaterial(material).texture);
    EXPECT_TRUE(findTexture(face));
}

TEST_F(Characters, EverybodyHasAModelBonesAMaterialAndAFace) {
    for (int i = 0; i < kHeroCount; ++i) {
        const std::string n = std::to_string(i);
        // The full and the low model share one material and one face: Hero_3 and low/Hero_3 both
        // need Materials/Hero_3 and face/hero3.
        for (const char* folder : {"HeroMaterials/Hero_", "HeroMaterials/low/Hero_"})
            expectPerson(folder + n, "HeroMaterials/Materials/Hero_" + n, "HeroMaterials/face/hero" + n);
    }
    expectPerson("HeroMaterials/Girl", "HeroMaterials/Materials/Girl", "HeroMaterials/face/Heroine");
    for (int i = 0; i < kRobberCount; ++i) {
        const std::string name = "AIPlayer" + std::to_string(i);
        expectPerson("AIPlayer/low/" + name, "AIPlayer/Materials/" + name,
                     "AIPlayer/Materials/Faces/" + name);
        EXPECT_TRUE(findTexture("AIPlayer/Materials/WoundedTextures/" + name));
        // Each robber must also stand in the running scene under a tag equal to the model's name,
        // with a solid collider and not a trigger.
        const SceneObject robber = findWithTag(name);
        ASSERT_TRUE(robber) << name;
        EXPECT_FALSE(robber.get<BoxCollider>()->isTrigger);
    }
    EXPECT_LT(loadMaterial("HeroMaterials/Materials/hero_Transparent").color.a, 1);
    EXPECT_TRUE(loadMaterial("HeroMaterials/Materials/ShadowProjector").texture);
}

TEST_F(Characters, EveryValueReachesItsStateAndSendsTheEventsTheGameWaitsFor) {
    // One value of the parameter, the state it must lead to, and the exact events expected on the
    // way. An empty list means that the state must send none.
    struct Answer {
        int value;
        const char* state;
        std::vector<int> events = {};
    };
    // startValue is in force before and after each answer. moveEnds lists the events after which
    // the test gives that value back; a controller with an empty list holds every answer for the
    // full three seconds.
    const struct {
        const char *controller, *parameter;
        int startValue;
        std::vector<int> moveEnds;  ///< event codes
        std::vector<Answer> answers;
    } contracts[] = {
        {"Controller/Hero",
         "AnimState",
         1,
         {2, 3},
         {{0, "Idle"},
          {2, "Jump", {2}},
          {3, "Sliding", {2}},
          {4, "Pick", {2}},
          {5, "Trip", {1}},
          {7, "RunToStop", {1}},
          {8, "PitFall", {1}},
          {9, "Kick", {2}},
          {10, "LeftLaneShift"},
          {11, "RightLaneShift"},
          {12, "Leftkick", {2}},
          {13, "Throw", {3}},
          {16, "Running"},
          {18, "Walking"},
          {24, "MissionSuccess", {1}},
          {31, "looser"}}},
        {"Controller/AIPlayerCtrlr",
         "AnimState",
         1,
         {2, 4, 5},
         {{0, "Idle"},
          {1, "Running"},
          {2, "Jump", {2}},
          {3, "Sliding", {2}},
          {4, "Pick", {4}},
          {5, "Caught", {1}},
          {14, "Attacked", {5}},
          {15, "UTurn", {5}},
          {16, "Dazed"},
          {17, "TossBag", {6}},
          {18, "Sneaking"},
          {29, "Grab", {24, 25}},
          {30, "Surrender"}}},
        {"Controller/Surprise_playerController",
         "SurpriseAIstate",
         0,
         {2},
         {{1, "Running"},
          {2, "Jump", {2}},
          {3, "Sliding", {2}},
          {9, "Kick", {2}},
          {13, "Throw", {3}},
          {23, "Peek"},
          {25, "Taunt"},
          {26, "Punch", {2}},
          {27, "UpperKick", {2}},
          {28, "LegSweep", {2}}}},
        {"Controller/Heroine", "GirlState", 0, {}, {{0, "Idle"}, {14, "Robbed"}}},
        {"Controller/GUI_Char_Contoller", "Isgameover", 0, {}, {{0, "Victory"}, {1, "Defeat"}}},
        {"Controller/Anim_menu",
         "animate",
         10,
         {},
         {{0, "Hero0"}, {1, "Hero1"}, {2, "Hero2"}, {3, "Hero3"}, {4, "Hero4"}, {10, "Idle"}}},
    };
    for (const auto& contract : contracts)
        for (const Answer& answer : contract.answers) {
            SCOPED_TRACE(testing::Message() << contract.controller << " " << answer.value);
            // A new puppet for each answer keeps states and events of one case out of the next.
            const Puppet puppet(contract.controller, contract.parameter);
            puppet.want(contract.startValue);
            game.wait(0.3);
            puppet.want(answer.value);
            EXPECT_TRUE(game.waitUntil([&] { return puppet.animator->isInState(answer.state); }, 0.3));

            // As in the game, the end of a move gives the value back; any other value stays in force.
            const std::vector<int>& events = puppet.witness->events;
            const auto& moveEnds = contract.moveEnds;
            // The result is ignored because running out of time is a normal outcome. Hero value 2
            // sends event 2, which is in {2, 3}, so the wait ends there. Value 5 sends event 1,
            // which is not, so Trip stays in force for all three seconds.
            game.waitUntil([&] { return std::ranges::find_first_of(events, moveEnds) != events.end(); }, 3);
            puppet.want(contract.startValue);
            game.wait(0.3);
            // The whole list is compared, so a move that sends its event twice, or a late event
            // after the value was given back, fails as well.
            EXPECT_EQ(events, answer.events);
        }
}

// Here a state is started by name while the parameter holds a value that may belong to another
// state. In the first row FallBack is played under 7, the value of RunToStop, and must still be
// FallBack after four seconds.
TEST_F(Characters, HeroStatesPlayedByNameSurviveTheValueInForce) {
    const struct {
        const char* state;
        float from;
        int value;
        // The state expected after the long wait; nullptr leaves the final state unchecked.
        const char* endsIn;
        std::vector<int> events = {};
    } cases[] = {
        {"FallBack", 0, 7, "FallBack", {1}},
        {"FallBack", 0, 2, "FallBack", {1}},
        {"360SpinDeath", 0, 7, "360SpinDeath", {1}},
        {"RunToStop", 0, 7, "RunToStop", {1}},
        {"MissionSuccess", 0, 0, "MissionSuccess", {1}},
        {"looser", 0.3f, 31, "looser"},
        {"Idle", 0, 5, "Idle"},  // revived
        {"Idle", 0, 8, "Idle"},
        {"IdleToRun", 0.35f, 1, "Running"},
        {"LeftLaneShift", 0, 1, "Running"},
        {"RunBlend", 0, 1, "Running"},
        {"Jump", 0.1f, 10, nullptr, {2}},  // a lane change in the air
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.state << " under " << test.value);
        const Puppet hero("Controller/Hero", "AnimState");
        hero.want(test.value);
        hero.animator->play(test.state, 0, test.from);
        game.wait(0.15);
        // An early look, which fails if the value in force pulls the hero out of the named state
        // at once.
        EXPECT_EQ(hero.animator->stateName(), test.state);
        game.wait(4);
        if (test.endsIn) {
            EXPECT_EQ(hero.animator->stateName(), test.endsIn);
        }
        EXPECT_EQ(hero.witness->events, test.events);
    }
}

// GameOverHit plays on layer 1 while value 16 drives the running state on the base layer. Event 5
// must come exactly once, and after two seconds layer 1 must have left the state.
TEST_F(Characters, TheCatchEndsOnceWhateverTheLegsDo) {
    const Puppet hero("Controller/Hero", "AnimState");
    run(hero);
    hero.animator->play("GameOverHit", 1);
    hero.want(16);
    game.wait(2);
    EXPECT_THAT(hero.witness->events, ElementsAre(5));
    EXPECT_FALSE(hero.animator->isInState("GameOverHit", 1));
}

TEST_F(Characters, RobberFinishesAUTurnAndStaysDownOnceCaught) {
    const Puppet robber("Controller/AIPlayerCtrlr", "AnimState");
    run(robber);
    robber.want(15);
    game.wait(0.2);
    // Takes the value away in the middle of the turn. Event 5, which UTurn sends, must arrive all
    // the same.
    robber.want(0);
    game.wait(1);
    EXPECT_THAT(robber.witness->events, ElementsAre(5));

    robber.animator->play("Dazed");
    // Drops the event of the turn, so the list shows only what follows. Value 5 normally leads to
    // Caught with event 1; an empty list shows that the dazed robber did not start it.
    robber.witness->events.clear();
    robber.want(5);
    game.wait(2);
    EXPECT_THAT(robber.witness->events, IsEmpty());
}

// Adds a kinematic trigger to a bone, which reports contacts without being pushed by them. The
// Witness on the bone is also how the two boxes recognise and ignore each other.
Ref<Witness> addContactBox(SceneObject bone, Vec3 center, Vec3 size) {
    const Ref<BoxCollider> box = bone.add<BoxCollider>();
    box->center = center;
    box->size = size;
    box->isTrigger = true;
    bone.add<Body>()->isKinematic = true;
    return bone.add<Witness>();
}

TEST_F(Characters, OnlyTheRightMoveGetsPastAnObstacleAtAnySpeed) {
    // kNothing equals none of the three moves, so an obstacle marked with it must be hit whichever
    // move is made.
    constexpr int kRun = 1, kJump = 2, kSlide = 3, kNothing = -1;
    constexpr float kLead = 1.1f;  // between the swipe and the obstacle
    const struct {
        const char* path;
        int clearedBy;
    } obstacles[] = {{"Objects/3_laneBlock_O", kJump},  {"Objects/1_LaneJump_R", kJump},
                     {"Objects/3_laneSlide_R", kSlide}, {"Objects/3_laneSlide1_O", kSlide},
                     {"Objects/1_LaneSlide_R", kSlide}, {"Objects/1_LaneBlock_R", kNothing}};
    // speed is in units per second and playback is the matching animator speed. At 2.5 the hero
    // covers the lead of 1.1 in 0.44 seconds, at 5.6 in about 0.2.
    const struct { float speed, playback; } paces[] = {{2.5f, 1}, {3.5f, 1.15f}, {5.6f, 2.31f}};

    for (const auto& obstacle : obstacles)
        for (const auto& pace : paces)
            for (const int move : {kRun, kJump, kSlide}) {
                const SceneObject blocker = instantiate(loadTemplate(obstacle.path), {0, 0, kLead});
                const Puppet hero("Controller/Hero", "AnimState");
                const auto thigh = addContactBox(hero.model.findChild(kThigh), {-0.0005f, 0.005f, 0},
                                                 {0.004f, 0.01f, 0.002f});
                const auto chest = addContactBox(hero.model.findChild(kChest), {}, {0.004f, 0.008f, 0.002f});
                hero.animator->speed = pace.playback;
                // The hero gets up to running while still at the origin, so the move starts from a
                // run and with the full lead ahead.
                run(hero);
                hero.want(move);
                // The test moves the model itself, half a unit past the obstacle's origin. The
                // position is set before each frame, so contacts are worked out at the new place.
                for (float z = 0; z < kLead + 0.5f; z += pace.speed * playtest::GameDriver::kFrameSeconds) {
                    hero.model.setPosition({0, 0, z});
                    game.frame();
                }
                // Contact is expected exactly when the move is the wrong one. For a block cleared
                // by jumping, move 2 must give no contact, while 1 and 3 must give one.
                EXPECT_EQ(thigh->touched || chest->touched, move != obstacle.clearedBy)
                    << obstacle.path << ", move " << move << " at " << pace.speed;
                // Without this the obstacle would still stand in the way of the next pass.
                destroy(blocker);
            }
}

}  // namespace
