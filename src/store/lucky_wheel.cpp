/*
 * Turns swipes into wheel movement and pays the prize under the pointer. handleTouch lets the
 * wheel follow the finger and, on release, picks a state: turning back, coasting or a paid spin.
 * wheelRotationSpdDataSel then slows the wheel frame by frame until it rests, and a paid spin
 * passes through Wheel_Stopped, where its prize is given. The prize a paid spin is heading for
 * waits in the settings until givePrize removes it, so a spin cut short can still be paid by
 * finishPaidSpin or grantInterruptedSpin.
 */
#include "store/lucky_wheel.h"

#include <cmath>

#include "core/constants.h"
#include "core/hero.h"
#include "core/preference.h"
#include "core/translator.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "store/reward_flights.h"
#include "store/wallet.h"
#include "ui/game_view.h"
#include "ui/reference_space.h"
#include "ui/textures.h"

namespace {

using C = ZUQ_Constants;
using View = ZUQ_GameView;

// A segment starts just past the bound of the one before it, so the bounds must ascend and the
// last must be 360 for the search in segmentAt to end.
struct Segment {
    int upperAngle;  ///< included
    Currency prize;
    int amount;
};

// The wheel's model is painted to match.
constexpr std::array<Segment, ZUQ_LuckyWheel::kSegmentCount> kSegments = {{
    {60, Currency_Lives, 1},
    {90, Currency_Coins, 1000},
    {105, Currency_Keys, 1},
    {150, Currency_Coins, 500},
    {180, Currency_Lives, 3},
    {255, Currency_Coins, 250},
    {270, Currency_Lives, 5},
    {300, Currency_Coins, 2000},
    {345, Currency_Lives, 2},
    {360, Currency_Coins, 5000},
}};

constexpr float kSlowestSpinningSwipe = 800;  // pixels a second

// Speeds are degrees a frame, and a drag is the share of the speed that is lost in a second.
constexpr float kMisspinSpeed = 3;
constexpr float kSlowestSpin = 19, kFastestSpin = 23;
constexpr float kRestSpeed = 0.07f, kBackwardRestSpeed = -1;
constexpr float kBackwardDrag = 0.75f, kCoastingDrag = 0.65f, kSpinningDrag = 0.35f;

/// While a paid spin turns, the settings hold the segment that it is heading for.
constexpr const char* kOwedPrizeKey = "luckyWheelOwedPrize";

// Works for both directions, as the loss has the sign of the speed: 20 at a drag of 0.35 becomes
// about 19.88 after a sixtieth of a second, and -3 at 0.75 becomes -2.9625.
float slowed(float speed, float drag, float seconds) {
    return speed - seconds * speed * drag;
}

/// Where a spin will end, at the usual frame rate.
float restingAngle(float angle, float speed) {
    while ((speed = slowed(speed, kSpinningDrag, 1.0f / 60)) >= kRestSpeed) angle += speed;
    // The loop repeats the Wheel_Spinning step: slow first, then turn only if still at or above
    // the rest speed. From 20 degrees a frame it takes roughly 970 steps and nine turns. A change
    // to one of the two must be made in the other.
    return platform::wrapAngle(angle);
}

std::string labelOf(const Segment& segment) {
    return std::to_string(segment.amount) + " " +
           ZUQ_Hero::pZuqTranslator->getString(nameIdOf(segment.prize, segment.amount));
}

void givePrize(const Segment& segment) {
    deposit(segment.prize, segment.amount);
    // Removing the key with the deposit keeps grantInterruptedSpin from paying the same spin
    // again.
    ZUQ_Preference::getInstance()->_Delete_GivenKey(kOwedPrizeKey);
}

void flyToCounter(Currency prize) {
    struct Way {
        const Rect& counter;
        float iconOffset;
        float viaX;
    };
    // Indexed by currency, so the rows must stand in the order of the enum.
    const std::array<Way, kCurrencyCount> ways = {{
        {View::rect_Lifecount_Lw, -26, 50},
        {View::rect_Keycount_Lw, -26, 100},
        {View::rect_Coincount_Lw, -30, 285},
    }};
    const Way& way = ways.at(prize);
    // The counter's corner is brought back to reference units, because flyIcons scales its points
    // itself.
    const Vec2 icon{ZUQ_UIcommonFunc::reScaleX(way.counter.x) + way.iconOffset,
                    ZUQ_UIcommonFunc::reScaleY(way.counter.y) - 6};
    flyIcons(prize, 8, {150, 300}, {way.viaX, 350}, icon);
}

/// Degrees clockwise about the wheel's hub.
float bearing(float x, float y) {
    // Screen y grows downwards, so the angle grows clockwise: a point right of the hub is at 0
    // degrees and one straight below it at 90.
    return std::atan2(y - sy(kReferenceHeight / 2), x - sx(kReferenceWidth / 2)) *
           platform::kRadiansToDegrees;
}

}  // namespace

int ZUQ_LuckyWheel::segmentAt(float angle) {
    // An angle of 60 is still segment 0, 60.5 is segment 1 and 100 is segment 2. A full 360 wraps
    // to 0 and so falls in segment 0, not in the last one.
    int segment = 0;
    while (std::fmod(angle, 360.0f) > kSegments.at(segment).upperAngle) ++segment;
    return segment;
}

void ZUQ_LuckyWheel::_InititalSetup() {
    // Must come first: it needs the angle, speed and state that the next lines reset, and a paid
    // spin would otherwise lose its prize.
    finishPaidSpin();
    fWheel_RotationalAngle = 0;
    fWheel_Speed = 0;
    bReverse = false;
    nWheelRotationState = Wheel_Idle;
    viewRect = scaledRect(30, 150, 275, 235);
    if (View::pHero->nLuckyWheel_SpinCount > 0) bHandAnim = true;
    fHandAnimtime = 0;
    nSoundIndx = 0;
    playSoud(0);
    for (int i = 0; i < kSegmentCount; ++i) value_str[i] = labelOf(kSegments[i]);
}

void ZUQ_LuckyWheel::handleTouch(float TouchX, float TouchY, platform::TouchPhase touchPhase) {
    // While the wheel turns by itself touches are ignored, so a spin can't be stopped or paid for
    // twice.
    if (nWheelRotationState != Wheel_Idle && nWheelRotationState != Wheel_Dragged) return;
    if (TouchX < viewRect.x || TouchX > viewRect.xMax() || TouchY < viewRect.y || TouchY > viewRect.yMax())
        return;
    if (View::pHero->nLuckyWheel_SpinCount <= 0) {
        bNoSpinAlert = true;
        View::pAnim_NoSpin.resetAllValues();
        return;
    }

    if (touchPhase == platform::Touch_Began) {
        downTouchPosX = moveTouchPosX = TouchX;
        downTouchPosY = moveTouchPosY = TouchY;
        downTime = platform::gameTime();
        nWheelRotationState = Wheel_Idle;
        bHandAnim = false;
    } else if (touchPhase == platform::Touch_Moved) {
        drag({TouchX, TouchY});
    } else if (touchPhase == platform::Touch_Ended) {
        release({TouchX, TouchY});
    }
}

void ZUQ_LuckyWheel::drag(Vec2 point) {
    // The step since the last touch point is both the turn of the wheel and the source of the
    // direction flag, so the last step before the release decides whether the swipe counts as
    // backwards.
    fWheel_Speed = platform::deltaAngle(bearing(moveTouchPosX, moveTouchPosY), bearing(point.x, point.y));
    fWheel_RotationalAngle += fWheel_Speed;
    bReverse = fWheel_Speed < 0;
    moveTouchPosX = point.x;
    moveTouchPosY = point.y;
    nWheelRotationState = Wheel_Dragged;
    bHandAnim = false;
}

void ZUQ_LuckyWheel::release(Vec2 point) {
    const float held = platform::gameTime() - downTime;
    // The straight distance from the first touch over the whole time held: 200 pixels in 0.2
    // seconds make 1000 and spin, in 0.5 seconds 400 and only coast. A hold of zero counts as one
    // second to avoid dividing by zero.
    const float swipeSpeed = glm::distance(point, Vec2(downTouchPosX, downTouchPosY)) / (held > 0 ? held : 1);

    if (bReverse) {
        nWheelRotationState = Wheel_TurningBack;
        fWheel_Speed = -kMisspinSpeed;
    } else if (swipeSpeed < kSlowestSpinningSwipe) {
        nWheelRotationState = Wheel_Coasting;
        fWheel_Speed = kMisspinSpeed;
    } else {
        nWheelRotationState = Wheel_Spinning;
        fWheel_Speed = platform::randomFloat(kSlowestSpin, kFastestSpin);
        View::pHero->decrease_LuckyWheel_SpinCount(1);
        // Stored in the same call that takes the spin, so that a game ended midway still owes a
        // prize. A spin that runs to its end pays by its actual angle instead.
        ZUQ_Preference::getInstance()->_Set(kOwedPrizeKey,
                                            segmentAt(restingAngle(fWheel_RotationalAngle, fWheel_Speed)));
    }
}

void ZUQ_LuckyWheel::comeToRest() {
    fWheel_Speed = 0;
    nWheelRotationState = Wheel_Idle;
    bHandAnim = true;
    fHandAnimtime = 0;
}

void ZUQ_LuckyWheel::wheelRotationSpdDataSel() {
    const float seconds = platform::frameTime();
    switch (nWheelRotationState) {
        case Wheel_TurningBack:
            LuckyState = C::WrongDirection;
            fWheel_Speed = slowed(fWheel_Speed, kBackwardDrag, seconds);
            // The speed is negative here and climbs towards zero, so rest is reached from below,
            // at -1.
            if (fWheel_Speed > kBackwardRestSpeed) comeToRest();
            break;
        case Wheel_Coasting:
            LuckyState = C::Slow;
            fWheel_Speed = slowed(fWheel_Speed, kCoastingDrag, seconds);
            if (fWheel_Speed < kRestSpeed) comeToRest();
            break;
        case Wheel_Spinning:
            fWheel_Speed = slowed(fWheel_Speed, kSpinningDrag, seconds);
            if (fWheel_Speed < kRestSpeed) {
                fWheel_Speed = 0;
                // Payment waits for the next call, so the wheel is first drawn at its final angle.
                // finishPaidSpin covers this state too, as the prize is still due.
                nWheelRotationState = Wheel_Stopped;
            }
            break;
        case Wheel_Stopped:
            comeToRest();
            LuckyItems_AddingAnimationSel();
            break;
    }

    // A dragged wheel was already turned in drag; adding its speed here would turn it twice.
    const bool turnsByItself = nWheelRotationState != Wheel_Idle && nWheelRotationState != Wheel_Dragged;
    if (turnsByItself) fWheel_RotationalAngle += fWheel_Speed;
    if (fWheel_RotationalAngle > 360) fWheel_RotationalAngle -= 360;
    if (fWheel_RotationalAngle < 0) fWheel_RotationalAngle = 360;

    const int segment = segmentAt(fWheel_RotationalAngle);
    LuckyOfffer = value_str.at(segment);
    // exchange stores the new segment and returns the old one, so a crossing ticks once. At up to
    // 23 degrees a frame a segment of 15 can be jumped, and that still makes one tick.
    if (std::exchange(nSoundIndx, segment) != segment) playSoud(1);
}

void ZUQ_LuckyWheel::LuckyItems_AddingAnimationSel() {
    const Segment& segment = kSegments.at(segmentAt(fWheel_RotationalAngle));
    givePrize(segment);
    flyToCounter(segment.prize);
}

void ZUQ_LuckyWheel::finishPaidSpin() {
    if (nWheelRotationState != Wheel_Spinning && nWheelRotationState != Wheel_Stopped) return;
    // Jumps to the end of the spin in one go. The angle must be worked out before comeToRest
    // clears the speed. A wheel that has already stopped keeps its place, as its speed is 0.
    fWheel_RotationalAngle = restingAngle(fWheel_RotationalAngle, fWheel_Speed);
    comeToRest();
    givePrize(kSegments.at(segmentAt(fWheel_RotationalAngle)));
}

void ZUQ_LuckyWheel::grantInterruptedSpin() {
    const int owed = ZUQ_Preference::getInstance()->_Get(kOwedPrizeKey, -1);
    // -1 means that nothing is owed, and the range check keeps a stored index outside the table
    // from being used.
    if (owed >= 0 && owed < kSegmentCount) givePrize(kSegments[owed]);
}

void ZUQ_LuckyWheel::draw_LuckyWheel() {
    const Vec3 angles = object().eulerAngles();
    object().setEulerAngles({angles.x, angles.y, fWheel_RotationalAngle});
}

void ZUQ_LuckyWheel::drawHandAnim() {
    constexpr float kSweepsPerSecond = 0.4f;
    constexpr Rect kPointingFrame{0.5f, 0, 0.25f, 1};
    if (!bHandAnim) return;

    // At 0.4 sweeps a second the hand crosses its curve in 2.5 seconds and then starts over.
    fHandAnimtime += platform::frameTime() * kSweepsPerSecond;
    if (fHandAnimtime >= 1) fHandAnimtime = 0;
    const Vec2 corner = ZUQ_EaseFunction::getBezierCurve({240, 215}, {260, 268}, {185, 300}, fHandAnimtime);
    View::pZuq_Textures->DrawTexture_coords(C::_HandTap, scaledSquare(corner.x, corner.y, 55),
                                            kPointingFrame);
}

void ZUQ_LuckyWheel::playSoud(int flag) {
    const ZUQ_Hero& hero = *View::pHero;
    const Ref<platform::AudioSource> source = hero._AudioSource2;
    if (!source) return;

    // With the sound off a tick falls through to the stop below and so stays silent.
    if (flag == 1 && hero.nSound == Toggle_On) {
        source->playOneShot(hero._AudioClips[Sound_Spin]);
        return;
    }
    source->object().setPosition(object().position());
    source->loop = false;
    source->setVolume(1);
    source->stop();
}
