/*
 * Turns the hero's facing and a target's position into a mark on a ring and a distance, and draws
 * the run's two compasses from them. The ZUQ_Hero methods write the mark's offset, the distance
 * and the bring-back angle into shared state, and the drawing functions read it back. Both maps
 * share fDirMapDist, so the text shows what the last of those methods wrote.
 */
#include "hud/direction_maps.h"

#include <cmath>

#include "core/constants.h"
#include "core/hero.h"
#include "opponents/ai_player.h"
#include "platform/gui.h"
#include "platform/text.h"
#include "run/math.h"
#include "ui/drawing.h"
#include "ui/game_view.h"
#include "ui/reference_space.h"

namespace {

using View = ZUQ_GameView;
using Constants = ZUQ_Constants;

constexpr float kRingRadius = 25;
// This is 3.14 / 180, so 90 degrees becomes 1.57 radians.
constexpr float kRingRadiansPerDegree = 0.017444445f;
constexpr int kHeroineIndex = 1;

struct Bearing {
    float degrees;  ///< 0 behind the hero, 90 to his right
    float tenths;   ///< the distance, in whole tenths of a world unit
};

// Heights are multiplied by zero first, so a jump or a slope does not change the distance.
Bearing bearingOf(SceneObject target, SceneObject hero) {
    const Vec3 ground{1, 0, 1};
    const Vec3 from = hero.position() * ground, to = target.position() * ground;
    // A target 12.34 units away gives 123.4, rounded to 123 tenths.
    return {180 - ZUQ_Math::AngleBtwPoints(from, to, hero.forward()),
            static_cast<float>(platform::roundToInt(glm::distance(from, to) * 10))};
}

// Screen y grows downwards, so 180 degrees (straight ahead) gives y = -25, above the centre, and
// 90 gives x = 25, to the right. The rect's width and height are left alone.
void placeOnRing(Rect& offset, float degrees) {
    offset.x = sx(kRingRadius * std::sin(degrees * kRingRadiansPerDegree));
    offset.y = sy(kRingRadius * std::cos(degrees * kRingRadiansPerDegree));
}

/// The mark on the ring keeps its corner at the centre mark's corner moved by the offset.
Rect ringIcon(Rect centreIcon, Rect offset, float scale) {
    return {centreIcon.x + offset.x, centreIcon.y + offset.y, centreIcon.width * scale,
            centreIcon.height * scale};
}

void drawDistance(Rect rect, float size) {
    drawText(rect, directionMapDistanceText(),
             {.size = fontPixels(size), .color = colors::kYellow, .shadow = 2});
}

}  // namespace

void ZUQ_Hero::DisplayDirectionOfEnemy() {
    // With no robber the last offset and distance stay as they were.
    if (!ZUQ_AIPlayer::AI_Player) return;
    const Bearing robber = bearingOf(ZUQ_AIPlayer::AI_Player, player);
    placeOnRing(View::rect_DirMapEnemy, robber.degrees);
    View::fDirMapDist = robber.tenths / 10;
}

void ZUQ_Hero::display_BringBackHereMap() {
    // The target is the item until it is picked up, and Heroine from then on.
    const SceneObject target = bHasPicked_BBitem ? Heroine : BB_CollectionItem;
    if (!target) return;
    const Bearing bearing = bearingOf(target, player);
    fBB_DirMapAngle = bearing.degrees;
    placeOnRing(View::rect_BB_DirMapEnemy, bearing.degrees);
    // The multiplier comes after the rounding to tenths, so the result can have more than one
    // decimal.
    View::fDirMapDist = Constants::GAME_TO_REAL_WORLD_DIST_MULTIPLIER * bearing.tenths / 10;
}

void drawRobberMap() {
    const ZUQ_Hero& hero = *View::pHero;
    drawPictureInRatio(Constants::_Game_MapDock, View::rect_DirMap);
    drawPicture(Constants::Hero_FacePicx.at(hero.nHeroIndex), View::rect_DirMapHero);
    // A negative index leaves the dock and the hero's face without a robber's mark.
    if (hero.nAIPlayerIndex >= 0)
        drawPicture(Constants::AIPlayer_FacePicx.at(hero.nAIPlayerIndex),
                    ringIcon(View::rect_DirMapHero, View::rect_DirMapEnemy, 1));
    drawDistance(View::rect_DirMapDist, 12);
}

void drawBringBackMap() {
    const ZUQ_Hero& hero = *View::pHero;
    drawPictureInRatio(Constants::_Game_MapDock, View::rect_BB_DirMap);
    {
        // The block ends the saved state before the marks are drawn, so that the pointer alone is
        // turned. A target straight ahead has angle 180 and turns it by 0.
        const gui::SavedState saved;
        gui::rotateAround(180 - hero.fBB_DirMapAngle, View::rect_BB_DirMap.center());
        drawPictureInRatio(Constants::_MapPointer, View::rect_BB_DirMap);
    }
    if (hero.bHasPicked_BBitem) {
        // When the player runs as the hero with index 1, the face of hero 0 takes the companion's
        // place.
        const std::string companion =
            hero.nHeroIndex == kHeroineIndex ? Constants::Hero_FacePicx[0] : Constants::Path_Heroine_Face;
        drawPicture(companion, ringIcon(View::rect_BB_DirMapHero, View::rect_BB_DirMapEnemy, 1.5f));
    } else {
        drawPicture(Constants::BringBackItemsImg.at(hero.pMissionData.nBringBackItemInnerType),
                    ringIcon(View::rect_BB_DirMapHero, View::rect_BB_DirMapEnemy, 2));
    }
    drawDistance(View::rect_BB_DirMapDist, 10);
}

std::string directionMapDistanceText() {
    return platform::floatText(View::fDirMapDist) + " m";
}
