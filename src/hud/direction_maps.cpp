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
constexpr float kRingRadiansPerDegree = 0.017444445f;
constexpr int kHeroineIndex = 1;

struct Bearing {
    float degrees;  ///< 0 behind the hero, 90 to his right
    float tenths;   ///< the distance, in whole tenths of a world unit
};

Bearing bearingOf(SceneObject target, SceneObject hero) {
    const Vec3 ground{1, 0, 1};
    const Vec3 from = hero.position() * ground, to = target.position() * ground;
    return {180 - ZUQ_Math::AngleBtwPoints(from, to, hero.forward()),
            static_cast<float>(platform::roundToInt(glm::distance(from, to) * 10))};
}

void placeOnRing(Rect& offset, float degrees) {
    offset.x = sx(kRingRadius * std::sin(degrees * kRingRadiansPerDegree));
    offset.y = sy(kRingRadius * std::cos(degrees * kRingRadiansPerDegree));
}

/// The offset is on an ellipse unless the screen has the reference shape, and the dial is always round.
Rect ringIcon(Rect centreIcon, Rect offset, float scale) {
    constexpr float kRimShare = 0.88f;
    const Vec2 onRim = kRimShare * Vec2(offset.x, offset.y * sx(1) / sy(1));
    return squareAround(centreIcon.center() + onRim, centreIcon.width * scale);
}

void drawDistance(Rect rect, float metres) {
    drawPlate(rect);
    drawText(narrowedBy(rect, sx(4)), platform::floatText(metres) + " m",
             {.size = fontPixels(11), .color = colors::kYellow, .fit = true});
}

}  // namespace

void ZUQ_Hero::DisplayDirectionOfEnemy() {
    if (!ZUQ_AIPlayer::AI_Player) return;
    const Bearing robber = bearingOf(ZUQ_AIPlayer::AI_Player, player);
    placeOnRing(View::rect_DirMapEnemy, robber.degrees);
    View::fDirMapDist = robber.tenths / 10;
}

void ZUQ_Hero::display_BringBackHereMap() {
    const SceneObject target = bHasPicked_BBitem ? Heroine : BB_CollectionItem;
    if (!target) return;
    const Bearing bearing = bearingOf(target, player);
    fBB_DirMapAngle = bearing.degrees;
    placeOnRing(View::rect_BB_DirMapEnemy, bearing.degrees);
    View::fDirMapDist = Constants::GAME_TO_REAL_WORLD_DIST_MULTIPLIER * bearing.tenths / 10;
}

void drawRobberMap() {
    const ZUQ_Hero& hero = *View::pHero;
    drawPictureInRatio(Constants::_Game_MapDock, View::rect_DirMap);
    drawPicture(Constants::Hero_FacePicx.at(hero.nHeroIndex), View::rect_DirMapHero);
    if (hero.nAIPlayerIndex >= 0)
        drawPicture(Constants::AIPlayer_FacePicx.at(hero.nAIPlayerIndex),
                    ringIcon(View::rect_DirMapHero, View::rect_DirMapEnemy, 1));
    drawDistance(View::rect_DirMapDist, View::fDirMapDist);
}

void drawBringBackMap() {
    const ZUQ_Hero& hero = *View::pHero;
    drawPictureInRatio(Constants::_Game_MapDock, View::rect_BB_DirMap);
    {
        const gui::SavedState saved;
        gui::rotateAround(180 - hero.fBB_DirMapAngle, View::rect_BB_DirMapHero.center());
        drawPictureInRatio(Constants::_MapPointer, View::rect_BB_DirMap);
    }
    if (hero.bHasPicked_BBitem) {
        const std::string companion =
            hero.nHeroIndex == kHeroineIndex ? Constants::Hero_FacePicx[0] : Constants::Path_Heroine_Face;
        drawPicture(companion, ringIcon(View::rect_BB_DirMapHero, View::rect_BB_DirMapEnemy, 1.2f));
    } else {
        drawPicture(Constants::BringBackItemsImg.at(hero.pMissionData.nBringBackItemInnerType),
                    ringIcon(View::rect_BB_DirMapHero, View::rect_BB_DirMapEnemy, 1.2f));
    }
    drawDistance(View::rect_BB_DirMapDist, std::round(View::fDirMapDist));
}
