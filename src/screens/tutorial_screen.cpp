// The first four levels: a reduced HUD, and a hand that shows the next gesture.

#include <fmt/format.h>

#include "missions/missions.h"
#include "opponents/ai_player_data.h"
#include "screens/drawers.h"
#include "screens/screen_kit.h"

namespace screens {
namespace {

void drawEnergyBar(ZUQ_PrograssBar& bar, float energy, Rect nameRect, const std::string& name,
                   Anchor nameSide, Anchor percentSide) {
    bar.draw(energy);
    drawText(nameRect, name,
             {.size = View::nHero_Name_FontSize, .color = colors::kYellow, .anchor = nameSide, .shadow = 2});
    // The fraction is cut, not rounded: 0.756 shows as 75% and 0.999 as 99%, so 100% appears only
    // when the energy is full.
    drawText(bar.getContainerDimensions(), fmt::format("<b>{}</b>%", static_cast<int>(100 * energy)),
             {.size = View::nHero_Health_Fontsize, .anchor = percentSide, .shadow = 1});
}

void drawChaseDisplay() {
    // One index picks both the robber's name and his face, so the two belong together.
    const int robber = hero().nAIPlayerIndex;
    drawPicture(Pictures::_Game_ChaseHeader, View::rect_Game_ChaseHeader);
    drawEnergyBar(View::pHero_Healthprograss, View::nHealth_hero, View::rect_HeroHealthBarText,
                  View::strNickName, Anchor::MiddleLeft, Anchor::MiddleRight);
    // Mirrors the hero's bar: the name is anchored right and the percentage left.
    drawEnergyBar(View::pEnemy_Healthprograss, View::nHelath_Enemy, View::rect_EnemyHealthBarText,
                  hero().pAIPlayerData.at(robber).Name, Anchor::MiddleRight, Anchor::MiddleLeft);

    drawPictureInRatio(Pictures::_Game_MapDock, View::rect_DirMap);
    drawPicture(Constants::Hero_FacePicx.at(hero().nHeroIndex), View::rect_DirMapHero);
    // rect_DirMapEnemy serves as an offset from the hero's face, not as a place on the screen.
    // Only its x and y are used.
    drawPicture(Constants::AIPlayer_FacePicx.at(robber),
                movedBy(View::rect_DirMapHero, View::rect_DirMapEnemy.x, View::rect_DirMapEnemy.y));
    drawText(View::rect_DirMapDist, platform::floatText(View::fDirMapDist) + " m",
             {.size = fontPixels(12), .color = colors::kYellow, .shadow = 2});
}

void drawHitCounter(const char* missile) {
    const Rect tag = View::rect_MultipleCollectionItemCount[0];
    drawPicture(Pictures::_Mission_TagRound, tag);
    drawText(tag, fmt::format("{}/{}", hero().nCollectedItemCount, hero().pMissionData.nTargetCount),
             {.size = View::fontSize_MissionTargetCount, .stroke = 2});
    drawPicture(missile, centredVertically(View::rect_MultipleCollectionItemImg[0], tag));
}

void drawLevelDisplay() {
    // There is no default, so a level without a case gets no display.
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
    // A quarter of the picture's width, starting at half: the third of four frames side by side.
    constexpr Rect kPressedFingerFrame{0.5f, 0, 0.25f, 1};
    // Progress goes from 0 to 1, so halfway the hand has covered half of the travel: the jump
    // swipe, which starts at 300 and travels -120, is then at 240, before scaling.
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
            // y grows downwards, so the upward swipe travels by a negative amount. It has a
            // starting point of its own, while the other swipes start at rect_ArrowDim.
            drawSwipe({sx(130), sy(300)}, {0, -sy(120)}, {-sx(16), sy(38.4f)}, -90);
            return drawCaption(Constants::SwipeUp, View::nsizeSwipeUp);
        case Hint_Slide:
            drawSwipe(start, {0, reach}, {-sx(16), sy(9.6f)}, 90);
            return drawCaption(Constants::SwipeDown, View::nsizeSwipeDown);
        case Hint_Left:
            // The trail lies unturned for a swipe to the right, hence 180 here, 90 for down and
            // -90 for up.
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
    // The hand depends on the action state alone, so it can show even when there is no level
    // display.
    if (hero().nAIPlayerActionState == 0) drawGesture();

    // The last lesson shows a swipe only once.
    ZUQ_Animator& swipe = View::pAnim_MissionCompleted_star3;
    // Comes after the drawing, so the end of the swipe is still shown before it starts over. This
    // is the animator that drawSwipe reads; without the reset the hand would stay at the end of
    // its path.
    if (swipe.isAnimFinished() && hero().nMissionID < Tutorial_Catch) swipe.resetAllValues();
}

}  // namespace screens
