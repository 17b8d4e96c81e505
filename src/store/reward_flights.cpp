/*
 * Launches reward icons on a curved flight that grows towards the middle and shrinks at the end.
 */
#include "store/reward_flights.h"

#include "core/hero.h"
#include "ui/bezier_animation.h"
#include "ui/game_view.h"
#include "ui/reference_space.h"
#include "ui/textures.h"

void flyIcons(Currency currency, int count, Vec2 from, Vec2 via, Vec2 to) {
    constexpr float kSpeed = 5;
    constexpr float kStartSize = 32, kMiddleSize = 50, kEndSize = 20;
    const auto inPixels = [](Vec2 point) { return Vec3(sx(point.x), sy(point.y), 0); };

    // Points and sizes are scaled to pixels here, so callers must pass reference units.
    const ZUQ_BezierAnimation flight(inPixels(from), inPixels(via), inPixels(to), 0, kSpeed, sx(kStartSize),
                                     sy(kStartSize), sx(kMiddleSize), sy(kMiddleSize), sx(kEndSize),
                                     sy(kEndSize), ZUQ_GameView::pZuq_Textures->GetTexture(iconOf(currency)),
                                     false);
    ZUQ_Hero& hero = *ZUQ_GameView::pHero;
    // The group's clock restarts with the new icons, and assign drops the old ones.
    hero.fBezierGroupAnimTime = 0;
    hero.pBezierAnimation_Group.assign(count, flight);
}
