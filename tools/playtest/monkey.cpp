/*
 * Plays at random: act() picks a deed by weighted odds, performs it through the driver and often
 * waits a little. Buttons make themselves known through a static callback while touches begin, and
 * are filed under the place where they were met, for pressButton() and isCurious() to draw on.
 * Deeds write themselves into a short trail as they start. The choices come from one seeded
 * generator, so adding or removing a draw changes everything that follows it.
 */
#include "playtest/monkey.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/hero.h"
#include "platform/clock.h"
#include "platform/http.h"
#include "playtest/autopilot.h"
#include "playtest/game_state.h"
#include "playtest/navigation.h"
#include "playtest/whereabouts.h"
#include "ui/game_view.h"

namespace playtest {
namespace {

// The button callback is a plain static function, so it finds its object here. That allows one
// Monkey at a time.
Monkey* learner = nullptr;

bool isRunUnderWay() {
    constexpr int kScreens[] = {Screen_GameScreen, Screen_None, Screen_Tutorial, Screen_CountDownScreen,
                                Screen_MissionInfoScreen};
    // An open window turns a run into a screen for the choice of odds, as its buttons then matter
    // more than swipes.
    return std::ranges::count(kScreens, currentScreen()) > 0 && openWindows().empty();
}

/// Something has begun that takes a few frames to finish.
bool isMidAction() {
    return hero().nAIPlayerActionState == ActionState_Died || ZUQ_Hero::bGameOver ||
           ZUQ_Hero::bKickAnimCanEnable || ZUQ_Hero::bKickObjMoving || ZUQ_Hero::bPickdObjCanThrow ||
           ZUQ_Hero::bPickObjSelected || ZUQ_GameView::bOutOfEnergyTextAlert;
}

}  // namespace

struct Monkey::Deed {
    void (Monkey::*perform)();
    // Weights, not percentages; only their share of the column's total counts. Zero rules a deed
    // out.
    int oddsOnScreens, oddsInRuns;
};

// The columns add up to 1013 and 928, so on screens a button press comes up about 54 times in 100,
// and so does a swipe in runs.
const Monkey::Deed Monkey::kDeeds[] = {
    {&Monkey::pressButton, 550, 30},  {&Monkey::tapAnywhere, 200, 80},
    {&Monkey::dragAnywhere, 60, 40},  {&Monkey::swipe, 20, 500},
    {&Monkey::useTwoFingers, 30, 20}, {&Monkey::pressBack, 50, 20},
    {&Monkey::typeNonsense, 15, 0},   {&Monkey::idle, 25, 40},
    {&Monkey::leaveTheApp, 15, 15},   {&Monkey::flipNetwork, 15, 5},
    {&Monkey::jumpClock, 8, 5},       {&Monkey::playWell, 0, 120},
    {&Monkey::startSomeRun, 5, 0},    {&Monkey::goShopping, 3, 0},
    {&Monkey::returnHome, 5, 3},      {&Monkey::playUntilTheWorstMoment, 0, 50},
    {&Monkey::visitMenu, 12, 0},
};

// The seed is inverted so that these draws do not start from the same number as the engine's.
Monkey::Monkey(GameDriver& game) : game_(game), random_(~game.options().seed) {
    // Set before the callback is, because learn() follows this pointer without a check.
    learner = this;
    ZUQ_Button::onOffered = learn;
}

Monkey::~Monkey() {
    ZUQ_Button::onOffered = nullptr;
}

void Monkey::learn(const ZUQ_Button& button) {
    // Only the start of a touch teaches. In a new place the list is empty, so pressButton() taps
    // anywhere, and that touch fills it.
    if (ZUQ_GameView::pTouchPhase != platform::Touch_Began) return;
    auto& known = learner->buttonsByPlace_[whereabouts()];
    // A button is known by its address and is entered once, so its count of presses survives later
    // touches.
    if (std::ranges::count(known, &button, &KnownButton::button) == 0) known.push_back({&button});
}

bool Monkey::isCurious() {
    constexpr int kPressesToKnowAButton = 3;
    return !isRunUnderWay() &&
           std::ranges::any_of(buttonsByPlace_[whereabouts()], [](const KnownButton& known) {
               // Once each known button here has had three presses, the ordinary odds take over.
               // An empty list also counts as nothing to be curious about.
               return known.presses < kPressesToKnowAButton;
           });
}

const Monkey::Deed& Monkey::chooseDeed() {
    const auto odds = isRunUnderWay() ? &Deed::oddsInRuns : &Deed::oddsOnScreens;
    int total = 0;
    for (const Deed& deed : kDeeds) total += deed.*odds;
    // The draw lies below the total, so the walk below stops inside the table. On screens a draw
    // of 600 passes the 550 of pressButton, leaving 50, and stops at tapAnywhere. A deed with odds
    // of zero takes nothing off and is passed over.
    int draw = random_.range(0, total);
    const Deed* deed = kDeeds;
    while ((draw -= deed->*odds) >= 0) ++deed;
    return *deed;
}

void Monkey::act() {
    isCurious() && chance(0.7f) ? pressButton() : (this->*chooseDeed().perform)();
    // Often it is too hasty for a window to arrive or leave.
    if (chance(0.6f)) game_.wait(random_.range(0.0f, 0.7f));
}

void Monkey::note(const std::string& deed) {
    constexpr std::size_t kRemembered = 30;
    trail_.push_back(fmt::format("{:9.2f} s  {}: {}", platform::gameTime(), whereabouts(), deed));
    // Keeps the last 30 deeds, dropping the oldest.
    if (trail_.size() > kRemembered) trail_.pop_front();
}

Vec2 Monkey::anywhere() {
    // The upper ends are exclusive, so 320 and 480, the far edges, can come up too.
    return {random_.range(0, 321), random_.range(0, 481)};
}

void Monkey::pressButton() {
    auto& known = buttonsByPlace_[whereabouts()];
    if (known.empty()) return tapAnywhere();
    KnownButton& chosen =
        chance(0.6f) ? *std::ranges::min_element(known, {}, &KnownButton::presses) : oneOf(known);
    // Counted, noted and measured before the tap, since the tap can make learn() add to this same
    // list or change the screen.
    ++chosen.presses;
    note(fmt::format("press button {}", chosen.button->getID()));
    const Vec2 middle = middleOf(*chosen.button);
    // A drag that goes nowhere is a long press.
    if (chance(0.05f)) return game_.drag(middle, middle, random_.range(0.2f, 3.0f));
    game_.tap(middle);
    // The second tap lands on the same spot, whatever is there by now.
    if (chance(0.1f)) game_.tap(middle);
}

void Monkey::tapAnywhere() {
    const Vec2 place = anywhere();
    note(fmt::format("tap {} {}", place.x, place.y));
    game_.tap(place);
}

void Monkey::dragAnywhere() {
    const Vec2 from = anywhere(), to = anywhere();
    note(fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y));
    // One drag in ten may last up to 4 s, the others up to half a second. Even at zero, the driver
    // spends three frames on it.
    game_.drag(from, to, random_.range(0.0f, chance(0.1f) ? 4.0f : 0.5f));
}

void Monkey::swipe() {
    note("swipe");
    game_.swipe(static_cast<Swipe>(random_.range(0, 4)));
}

/// One finger rests, on a button if there is any, while something else happens.
void Monkey::useTwoFingers() {
    constexpr int kThumb = 1;
    const auto& known = buttonsByPlace_[whereabouts()];
    // This finger bypasses the driver's gestures, so layout positions must be turned into pixels
    // here. A button's hit area is used as it is.
    const Vec2 place = known.empty() ? game_.toPixels(anywhere()) : oneOf(known).button->hitArea().center();
    note(fmt::format("hold pixel {:.0f} {:.0f}", place.x, place.y));
    platform::engine::pressFinger(kThumb, place);
    game_.frame();
    // These gestures use the driver's finger 0, so the thumb stays down throughout, even if the
    // screen changes beneath it.
    constexpr void (Monkey::*kMeanwhile[])() = {&Monkey::pressButton, &Monkey::pressBack, &Monkey::swipe,
                                                &Monkey::leaveTheApp};
    (this->*oneOf(kMeanwhile))();
    platform::engine::liftFinger(kThumb, place);
    game_.frame();
}

void Monkey::pressBack() {
    note("back");
    game_.back();
}

void Monkey::typeNonsense() {
    // Besides plain text there are deletions, quotes, format marks, characters beyond ASCII and a
    // byte that is never valid UTF-8.
    constexpr const char* kKeys[] = {
        "Ann", " ",   "\b",   "\b\b\b\b\b\b", "\n",  "警察", "é😀",
        "'\"", "{0}", "%s%n", "~|,;:#@&=",    "<b>", "\xFF", "WWWWWWWWWWWWWWWWWWWW"};
    note("type");
    game_.type(oneOf(kKeys));
}

void Monkey::idle() {
    note("wait");
    game_.wait(random_.range(0.5f, chance(0.1f) ? 20.0f : 3.0f));
}

void Monkey::leaveTheApp() {
    note("background");
    game_.setInBackground(true);
    // Moving the clock runs no frame, so the game's next frame with the new date is the one in
    // which it returns.
    if (chance(0.3f)) jumpClock();
    game_.setInBackground(false);
}

void Monkey::flipNetwork() {
    // Sets a state rather than flipping it, so it may change nothing.
    const bool online = chance(0.75f);
    note(online ? "online on" : "online off");
    platform::http::setReachable(online);
}

void Monkey::jumpClock() {
    constexpr double kHour = 3600, kDay = 24 * kHour, kYear = 365 * kDay;
    // The hour and the day stand twice to be drawn twice as often.
    constexpr double kJumps[] = {60, 600, kHour, kHour, kDay, kDay, 40 * kDay, kYear, 60 * kYear};
    constexpr double kLatest = 300 * kYear;
    const double jump = oneOf(kJumps) * (chance(0.35f) ? -1 : 1);
    // From 1,800,000,000 a jump of 60 years back would fall below zero, so it stops at 0. The
    // shift is then the difference from the present time.
    const double target = std::clamp(platform::utcSeconds() + jump, 0.0, kLatest);
    note(fmt::format("set the calendar to {:.0f}", target));
    game_.shiftUtc(target - platform::utcSeconds());
}

void Monkey::playWell() {
    note("autopilot");
    const double seconds = random_.range(2.0f, chance(0.2f) ? 120.0f : 25.0f);
    // Being stuck is a fault only while the run still goes on; a window or another screen would
    // explain it.
    if (Autopilot(game_).play(seconds) == Autopilot::Outcome::Stuck && isRunUnderWay())
        throw std::runtime_error("the run neither ends nor moves on");
}

void Monkey::playUntilTheWorstMoment() {
    constexpr int kMostGlances = 600;
    note("autopilot, to be interrupted");
    Autopilot autopilot(game_);
    // Looks up every 0.1 s, six frames, for at most 60 s of play, and stops as soon as something
    // is half done.
    for (int glance = 0; glance < kMostGlances && isRunUnderWay() && !isMidAction(); ++glance)
        autopilot.play(0.1);
    // A short random delay, so that the interruption falls at different points of the action.
    game_.wait(random_.range(0.0f, 0.3f));
    chance(0.5f) ? pressBack() : leaveTheApp();
    if (chance(0.3f)) startSomeRun();
}

void Monkey::returnHome() {
    note("go home");
    goHome(game_);
}

void Monkey::goShopping() {
    // The shop's button is on the home screen, so the way there comes first. visitMenu() does the
    // same.
    returnHome();
    press(game_, ZUQ_GameView::But_HS_Shop);
}

void Monkey::visitMenu() {
    returnHome();
    press(game_, ZUQ_GameView::But_HS_Menu);
}

void Monkey::startSomeRun() {
    constexpr int kLastLevelTried = 60;
    returnHome();
    // Level 0 stands for a chase, taken four times in ten; otherwise it is a level from 1 to 60.
    const int level = chance(0.4f) ? 0 : random_.range(1, kLastLevelTried + 1);
    note(level == 0 ? "chase" : fmt::format("level {}", level));
    try {
        level == 0 ? startChase(game_) : startLevel(game_, level);
    } catch (const std::runtime_error&) {
        // With no life left, or a window in the way, the game is right to refuse.
    }
}

}  // namespace playtest
