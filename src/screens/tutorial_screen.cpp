// The first four levels: a reduced HUD, and a hand that shows the next gesture.

#include <fmt/format.h>

#include "hud/direction_maps.h"
#include "hud/energy_bars.h"
#include "missions/missions.h"
#include "screens/drawers.h"
#include "screens/screen_kit.h"

namespace screens {
namespace {

void drawChaseDisplay() {
    drawPicture(Pictures::_Game_ChaseHeader, View::rect_Game_ChaseHeader);
    drawHeroEnergyBar();
    drawRobberEnergyBar();
    drawRobberMap();
}

void drawHitCounter(const char* missile) {
    const Rect tag = View::rect_MultipleCollectionItemCount[0];
    drawPicture(Pictures::_Mission_TagRound, tag);
    drawText(tag, fmt::format("{}/{}", hero().nCollectedItemCount, hero().pMissionData.nTargetCount),
             {.size = View::fontSize_MissionTargetCount, .stroke = 2});
    drawPicture(missile, centredVertically(View::rect_MultipleCollectionItemImg[0], tag));
}

void drawLevelDisplay() {
    switch (hero().nMissionID) {
        case Tutorial_Chase:
        case Tutorial_Catch: return drawChaseDisplay();
        case Tutorial_Throw: return drawHitCounter(Pictures::_Bottle);
        case Tutorial_Kick: return drawHitCounter(Pictures::_Ball);
    }
}

void drawCaption(const std::string& caption, int size) {
    drawText(scaledRect(0, 50, kReferenceWidth, 100), caption, {.size = size, .stroke = 2});
}

/// The hand moving between two points, with its trail at `trailOffset` turned by `trailAngle`.
void drawSwipe(Vec2 from, Vec2 travel, Vec2 trailOffset, float trailAngle) {
    constexpr Rect kPressedFingerFrame{0.5f, 0, 0.25f, 1};
    const Vec2 hand = from + travel * View::pAnim_MissionCompleted_star3.easeFunctions(0, 1, 0.7f, Linear);
    const Vec2 trail = hand + trailOffset;
    View::pZuq_Textures->DrawTexture(Pictures::_Swipe_Trail, {trail.x, trail.y, sx(64), sy(32)}, trailAngle,
                                     {0.5f, 0.5f});
    View::pZuq_Textures->DrawTexture_coords(Pictures::_HandTap, {hand.x, hand.y, sx(100), sy(100)},
                                            kPressedFingerFrame);
}

void drawGesture() {
    const Vec2 start{View::rect_ArrowDim.x, View::rect_ArrowDim.y};
    const float reach = sy(100);
    switch (View::nArrowAnimType) {
        case Hint_Jump:
            drawSwipe({sx(130), sy(300)}, {0, -sy(120)}, {-sx(16), sy(38.4f)}, -90);
            return drawCaption(Constants::SwipeUp, View::nsizeSwipeUp);
        case Hint_Slide:
            drawSwipe(start, {0, reach}, {-sx(16), sy(9.6f)}, 90);
            return drawCaption(Constants::SwipeDown, View::nsizeSwipeDown);
        case Hint_Left:
            drawSwipe(start, {-reach, 0}, {0, sy(25)}, 180);
            return drawCaption(Constants::SwipeLeft, View::nsizeSwipeLeft);
        case Hint_Right:
            drawSwipe(start, {reach, 0}, {-sx(32), sy(25)}, 0);
            return drawCaption(Constants::SwipeRight, View::nsizeSwipeRight);
        case Hint_Tap:
            drawTappingHand(View::pZUQ_Sprites_Tap, View::rect_TapGlow);
            return drawCaption(Constants::DemoTap, View::nsizeDemoTap);
    }
}

}  // namespace

void drawTutorialScreen() {
    if (hero().isAIplayerAvailable) drawLevelDisplay();
    if (hero().nAIPlayerActionState == 0) drawGesture();

    // The last lesson shows a swipe only once.
    ZUQ_Animator& swipe = View::pAnim_MissionCompleted_star3;
    if (swipe.isAnimFinished() && hero().nMissionID < Tutorial_Catch) swipe.resetAllValues();
}

}  // namespace screens
