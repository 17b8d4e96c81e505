/*
 * Draws screen buttons, animates them and turns touches into clicks. Draw works out the resting
 * rectangle, and drawButtonWithAnimtion then picks the pressed look, the entrance or the recurring
 * call for attention. An entrance ends in startUpAnimFinshed, which hands over to the attention
 * phase; ResetAnimationDatas begins again with the entrance. fAnimCurTime serves the press, the
 * entrance and the attention alike, so its meaning depends on the current state. The Draw_Button
 * functions skip these animations.
 */
#include "ui/button.h"

#include "core/constants.h"
#include "platform/clock.h"
#include "platform/gui.h"
#include "ui/ease_function.h"
#include "ui/reference_space.h"

namespace {

using Ease = ZUQ_EaseFunction;

constexpr float kPressedInset = 5;  // pixels
// Marks a start time as unset; it is compared for exact equality, so assign this constant and no
// other negative value.
constexpr float kNotStarted = -1;

// A negative amount enlarges the rectangle, which drawPulse uses.
Rect inset(Rect rect, float by) {
    return {rect.x + by, rect.y + by, rect.width - 2 * by, rect.height - 2 * by};
}

/// A 2 Hz shiver that dies away; advances its clock.
float wobble(float& clock, float amplitude) {
    const float offset = Ease::customeBounce(clock, amplitude, 2, 1);
    clock += platform::frameTime();
    return offset;
}

// Records the rectangle actually shown. Code that calls gui::drawTexture directly leaves
// CurrentButtonDimensions as it was.
void drawAt(ZUQ_Button& button, Rect rect) {
    button.CurrentButtonDimensions = rect;
    gui::drawTexture(rect, button.pTexture);
}

void drawPlain(const ZUQ_Button& button, Rect rect) {
    gui::drawTexture(button.isBtnDown ? inset(rect, kPressedInset) : rect, button.pTexture);
}

bool hasLanded(int entrance, float position, Rect rest) {
    switch (entrance) {
        case Entrance_FromTop: return position >= rest.y - rest.height;
        case Entrance_FromBottom: return position <= rest.y + rest.height / 4;
        case Entrance_FromLeft: return position >= 0.9f * rest.x;
        default: return position <= rest.x + rest.width / 4;
    }
}

void drawSlide(ZUQ_Button& button, Rect rest) {
    const int entrance = button.nStartupAnimationType;
    const float position =
        Ease::Bounce_easeOut(button.fAnimCurTime, button.fSrcPos, button.fTarPos, button.fStartUpAnimTotTime);
    // Latched, since the bounce can carry the button back out of the landing zone while the squash
    // must go on.
    if (hasLanded(entrance, position, rest)) button.bEndingAnimStart = true;
    const float squash = button.bEndingAnimStart ? wobble(button.fEndAnimCurTime, 20) : 0;

    Rect rect = rest;
    (entrance == Entrance_FromTop || entrance == Entrance_FromBottom ? rect.y : rect.x) = position;
    drawAt(button,
           {rect.x + squash / 2, rect.y - squash / 4, rect.width - squash / 2, rect.height + squash / 2});
}

void drawEntrance(ZUQ_Button& button, Rect rest) {
    // After ResetAnimationDatas the entrance is timed from the first frame drawn, so a button that
    // stays hidden for a while still plays it in full.
    if (button.fStartUpAnimStartTime == kNotStarted) button.fStartUpAnimStartTime = platform::gameTime();
    const float time = button.fAnimCurTime = platform::gameTime() - button.fStartUpAnimStartTime;

    if (button.nStartupAnimationType == Entrance_None) {
        gui::drawTexture(rest, button.pTexture);
        button.startUpAnimFinshed();
    } else if (time >= button.fStartUpAnimTotTime) {
        // The last frame is drawn exactly at rest, whatever the curve gave before.
        button.startUpAnimFinshed();
        drawAt(button, rest);
    } else if (button.nStartupAnimationType == Entrance_Grow) {
        drawAt(button, scaledAboutCentre(rest, Ease::Bounce_easeOut(time, 0, 1, button.fStartUpAnimTotTime)));
    } else {
        drawSlide(button, rest);
    }
}

// fStaticAnimGap runs from one start to the next, not from an end to a start. With a 2 second
// animation and a 3 second pause the constructor stores 5.
void startPeriodIfDue(ZUQ_Button& button, float lastStart) {
    if (platform::gameTime() - lastStart <= button.fStaticAnimGap) return;
    button.fStaicAnimStartTime = platform::gameTime();
    button.fAnimCurTime = 0;
}

void advanceAttention(ZUQ_Button& button) {
    button.fAnimCurTime = platform::gameTime() - button.fStaicAnimStartTime;
}

void drawPopUp(ZUQ_Button& button, Rect rest) {
    startPeriodIfDue(button, button.fStaicAnimStartTime);
    float scale = 1;
    // When the animation time is used up the clock stops advancing, so the button rests at full
    // scale until the next period sets it to zero.
    if (button.fAnimCurTime < button.fStaticAnimTotTime) {
        scale = Ease::Bounce_easeOut(button.fAnimCurTime, 0, 1, button.fStaticAnimTotTime);
        advanceAttention(button);
    }
    drawAt(button, scaledAboutCentre(rest, scale));
}

// No duration is tested: the wobble dies away by itself. A growth of 8 gives an inset of -4,
// widening the rectangle by 4 on each side.
void drawPulse(ZUQ_Button& button, Rect rest) {
    const float growth = Ease::customeBounce(button.fAnimCurTime, 8, 2, 1);
    advanceAttention(button);
    startPeriodIfDue(button, button.fStaicAnimStartTime);
    drawAt(button, inset(rest, -growth / 2));
}

// The angle set here takes effect on the next frame, because Draw rotates before it reaches this
// function. It replaces any angle set earlier. An fRotSpd of 2 makes two full turns, 720 degrees.
void drawSpin(ZUQ_Button& button, Rect rest) {
    startPeriodIfDue(button, button.fStaicAnimStartTime);
    button.fRotationAngle = 0;
    if (button.fAnimCurTime < button.fStaticAnimTotTime) {
        button.fRotationAngle =
            Ease::Cubic_easeInOut(button.fAnimCurTime, 0, button.fRotSpd * 360, button.fStaticAnimTotTime);
        advanceAttention(button);
    }
    drawAt(button, rest);
}

void drawAttention(ZUQ_Button& button, Rect rest) {
    // Until the first period is due, counted from the end of the entrance, the button is drawn
    // plainly.
    if (button.fStaicAnimStartTime == kNotStarted) {
        startPeriodIfDue(button, button.fStartUpAnimEndTime);
        return gui::drawTexture(rest, button.pTexture);
    }
    switch (button.nStaticAnimationType) {
        case Attention_None: return gui::drawTexture(rest, button.pTexture);
        case Attention_PopUp: return drawPopUp(button, rest);
        case Attention_Pulse: return drawPulse(button, rest);
        case Attention_Spin: return drawSpin(button, rest);
    }
}

}  // namespace

ZUQ_Button::ZUQ_Button(Rect buttonDimension, Texture img, int id, int index, bool bsameRatio, float rotAngle,
                       Vec2 rotPivot, int startAnimType, float strtupAnimTotTime, int staticAnimType,
                       float staticAnimTotTime, float gapBTWstaticAnim)
    : ZUQ_Button(std::move(img), id, index, buttonDimension.x, buttonDimension.y, buttonDimension.width,
                 buttonDimension.height) {
    CurrentButtonDimensions = OriginalDimensions = buttonDimension;
    isSameRatio = bsameRatio;
    // Makes Draw derive the height from the width when the ratio is kept.
    isWidthBased = true;
    setAngle_Pivot(rotAngle, rotPivot);
    nStartupAnimationType = startAnimType;
    fStartUpAnimTotTime = strtupAnimTotTime;
    nStaticAnimationType = staticAnimType;
    fStaticAnimTotTime = staticAnimTotTime;
    fStaticAnimGap = staticAnimTotTime + gapBTWstaticAnim;
    fStaicAnimStartTime = fStartUpAnimStartTime = platform::gameTime();
    bStartupAnim = true;
}

// Without a texture Draw and Draw_Button return at once, so such a button is just a touch area.
// hitArea can be used here because the delegated constructor has already set position and size.
ZUQ_Button::ZUQ_Button(int id, float x, float y, float w, float h) : ZUQ_Button(Texture{}, id, x, y, w, h) {
    CurrentButtonDimensions = OriginalDimensions = hitArea();
}

ZUQ_Button::ZUQ_Button(Texture img, int id, float x, float y, float w, float h)
    : ZUQ_Button(std::move(img), id, 0, x, y, w, h) {}

ZUQ_Button::ZUQ_Button(Texture img, int id, int index, float x, float y, float w, float h)
    : ID(id), ID_index(index), X(x), Y(y), Width(w), Height(h), pTexture(std::move(img)) {}

void ZUQ_Button::checkBounce(float TouchX, float TouchY, platform::TouchPhase touchPhase) {
    // Runs before the latch and hit tests, so the callback is told even of touches this button
    // then ignores, and changes it makes to the button count for this touch.
    if (onOffered) onOffered(*this);

    // The button offered a touch right after the one that took it passes. That keeps one
    // tap from pressing two buttons that overlap.
    bool& latch = ZUQ_Constants::isButtonClicked;
    if (latch && !isBtnDown) {
        latch = false;
        return;
    }

    // Tested again on release: a finger that slid off before lifting cancels the click, yet the
    // pressed state is still cleared.
    const bool hit = isEnable && contains({TouchX, TouchY});
    if (touchPhase == platform::Touch_Ended && isBtnDown) {
        // The listener must be set, and it runs while isBtnDown and the latch are still true. Both
        // are cleared afterwards, overriding what it may have done to them.
        if (hit) pButtonClickListner->OnButtonClick(*this);
        isBtnDown = isBtnUp = latch = false;
    } else if (touchPhase == platform::Touch_Began && hit) {
        // Starts the press wobble from its beginning. An interrupted entrance loses nothing, as
        // drawEntrance recomputes the time from its stored start.
        fEndAnimCurTime = fAnimCurTime = 0;
        isBtnDown = latch = true;
    }
}

void ZUQ_Button::Draw() {
    if (!pTexture) return;
    Rect rect = hitArea();
    if (isSameRatio) {
        const float ratio = referenceRatio(Width, Height);
        isWidthBased ? rect.height = ratio* Width : rect.width = ratio * Height;
    }
    const gui::SavedState saved;
    if (fRotationAngle != 0) gui::rotateAround(fRotationAngle, pivotOf(rect, RotationPivot));
    drawButtonWithAnimtion(rect.x, rect.y, rect.width, rect.height);
}

void ZUQ_Button::drawButtonWithAnimtion(float x, float y, float w, float h) {
    const Rect rest{x, y, w, h};
    // The order gives a press priority over the entrance, and the entrance over the attention.
    if (isBtnDown)
        drawAt(*this, inset(rest, kPressedInset + wobble(fAnimCurTime, 10) / 2));
    else if (bStartupAnim)
        drawEntrance(*this, rest);
    else if (bStaticAnim)
        drawAttention(*this, rest);
}

void ZUQ_Button::Draw_Button() const {
    if (!pTexture) return;
    if (isEnable) return drawPlain(*this, hitArea());
    // A disabled button is drawn at 60% opacity. The colour is then set to plain white, not to
    // what it was before the call.
    gui::setColor(colors::kWhite.withAlpha(0.6f));
    gui::drawTexture(hitArea(), pTexture);
    gui::setColor(colors::kWhite);
}

void ZUQ_Button::Draw_ButtonModify() const {
    // Keeps the caller's matrix, so this can be used inside another transformation.
    const gui::Matrix before = gui::matrix();
    gui::rotateAround(fRotationAngle, pivotOf(hitArea(), RotationPivot));
    Draw_Button();
    gui::setMatrix(before);
}

void ZUQ_Button::Draw_Button_CenterPoint() const {
    drawPlain(*this, withSameRatioHeight(hitArea()));
}

// Unlike Draw_ButtonModify, it leaves the identity matrix behind and not the caller's.
void ZUQ_Button::Draw_Button_RotateByAngle(float angle, Vec2 pivot) const {
    if (!pTexture) return;
    gui::rotateAround(angle, pivotOf(hitArea(), pivot));
    drawPlain(*this, hitArea());
    gui::setMatrix(gui::Matrix(1));
}

void ZUQ_Button::ResetAnimationDatas() {
    fAnimCurTime = fEndAnimCurTime = 0;
    fStaicAnimStartTime = platform::gameTime();
    // Left unset so that drawEntrance stamps it on the next draw.
    fStartUpAnimStartTime = kNotStarted;
    bStartupAnim = true;
    bStaticAnim = bEndingAnimStart = isBtnDown = isBtnUp = false;
}

void ZUQ_Button::startUpAnimFinshed() {
    bStaticAnim = true;
    bStartupAnim = bEndingAnimStart = isBtnDown = isBtnUp = false;
    fEndAnimCurTime = 0;
    // The first wait in drawAttention is measured from here.
    fStartUpAnimEndTime = platform::gameTime();

    // A call for attention first waits out one period.
    const bool still = nStaticAnimationType == Attention_None;
    fAnimCurTime = still ? 0 : kNotStarted;
    // Unset sends drawAttention into its waiting branch. A button without attention gets a real
    // time and skips that branch.
    fStaicAnimStartTime = still ? platform::gameTime() : kNotStarted;
}
