/*
 * Moves pictures, texts and coins over the screen along three-point curves, with progress running
 * from 0 to 1. Loose flights carry their own progress and leave their list when it reaches 1.
 * Members of a group and the game-over coins have theirs worked out from a shared clock, so the
 * members set off together and land one after another. The three methods add a frame's time per
 * call, so a second call in one frame would double the speed.
 */
#include <algorithm>

#include "core/hero.h"
#include "platform/clock.h"
#include "platform/gui.h"
#include "ui/animator.h"
#include "ui/drawing.h"
#include "ui/reference_space.h"

namespace {

Rect currentRect(const ZUQ_BezierAnimation& flight) {
    const Vec2 corner =
        ZUQ_Animator::Bezier_2D(flight.StrtPos, flight.IntermediatePos, flight.TarPos, flight.fTime);
    const Vec2 size = ZUQ_Animator::Bezier_2D({flight.fstrtWidth, flight.fstrtHeight},
                                              {flight.fcenterWidth, flight.fcenterHeight},
                                              {flight.fendWidth, flight.fendHeight}, flight.fTime);
    return {corner.x, corner.y, size.x, size.y};
}

void drawFlight(const ZUQ_BezierAnimation& flight) {
    Rect rect = currentRect(flight);
    // Without a texture the flight is a text: the box follows the curve, but the font size stays
    // fixed.
    if (!flight.pTexture)
        return drawText(rect, flight.textToDisplay,
                        {.size = fontPixels(flight.fFontSize), .color = flight.textColor, .stroke = 2});
    // The width wins here, so the height curve has no effect on such a flight.
    if (flight.isSameRatio) rect.height = rect.width;
    gui::drawTexture(rect, flight.pTexture);
}

/// When a group's clock says that its member has landed.
float landingTime(std::size_t member) {
    // Member 0 lands at clock 2, member 3 at clock 5.
    return static_cast<float>(member + 2);
}

// At clock 3, member 1 is at 3/3 = 1 and member 4 at 3/6 = 0.5. The cap keeps landed members on
// their target.
float groupProgress(float clock, std::size_t member) {
    return std::min(1.0f, clock / landingTime(member));
}

}  // namespace

void ZUQ_Hero::BezierMovement_UiElements() {
    for (ZUQ_BezierAnimation& flight : pBezierAnimation) {
        drawFlight(flight);
        flight.fTime += platform::frameTime() * flight.fAnimSpd * 2;
    }
    // Erasing waits until the loop is over, since it would invalidate the loop's iterators.
    std::erase_if(pBezierAnimation, [](const ZUQ_BezierAnimation& flight) { return flight.fTime >= 1; });
    nBezierAnimUIelementCount = static_cast<int>(pBezierAnimation.size());
}

void ZUQ_Hero::BezierMovementGroupAnimation() {
    auto& group = pBezierAnimation_Group;
    // An empty group must stop here: size() - 1 would wrap round and front() would have no
    // element.
    if (group.empty()) return;
    for (std::size_t i = 0; i < group.size(); ++i) {
        group[i].fTime = groupProgress(fBezierGroupAnimTime, i);
        gui::drawTexture(currentRect(group[i]), group[i].pTexture);
    }
    // Judged by the clock that was just drawn, before it moves on, so the last member is seen on
    // its target before the group is cleared.
    const bool allLanded = fBezierGroupAnimTime > landingTime(group.size() - 1);
    fBezierGroupAnimTime += platform::frameTime() * group.front().fAnimSpd;
    if (allLanded) group.clear();
}

void ZUQ_Hero::GameOverScreen_CoinAnimation(float fAnimObjSpd) {
    fGameOverAnimTime += platform::frameTime() * fAnimObjSpd;
    for (std::size_t i = 0; i < pCoinObj.size(); ++i) {
        // A missing coin keeps its index, so the coins after it land no earlier.
        if (!pCoinObj[i]) continue;
        ZUQ_CoinAnimation& flight = pCoinAnim.at(i);
        flight.fTime = groupProgress(fGameOverAnimTime, i);
        pCoinObj[i].setPosition(flight.position());
        // Zero scale hides the landed coin while its object stays in pCoinObj.
        if (flight.fTime >= 1) pCoinObj[i].setLocalScale({});
    }
}
