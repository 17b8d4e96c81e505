/*
 * Lays out the icons of the running powers under the chase header and draws them with their
 * seconds left. The icons live in the shared list pZuqDispProp, and update_SplPowerDisplayPos has
 * to run after that list changes, because it is what gives an icon its place.
 */
#include <algorithm>

#include "core/hero.h"
#include "platform/clock.h"
#include "platform/gui.h"
#include "ui/drawing.h"
#include "ui/game_view.h"
#include "ui/reference_space.h"

namespace {

constexpr float kIconSide = 40;
constexpr std::size_t kMostIcons = 3;
/// The icons' left edges, for one, two and three of them. Three overlap.
constexpr float kIconColumns[kMostIcons][kMostIcons] = {{144}, {120, 170}, {120, 144, 170}};

}  // namespace

void ZUQ_Hero::remove_SplPowerDisplayPos(int id) {
    auto& icons = ZUQ_GameView::pZuqDispProp;
    const auto icon = std::ranges::find(icons, id, &ZUQ_DisplayProperties::ID);
    // An id without an icon leaves the layout untouched.
    if (icon == icons.end()) return;
    icons.erase(icon);
    update_SplPowerDisplayPos();
}

void ZUQ_Hero::update_SplPowerDisplayPos() {
    auto& icons = ZUQ_GameView::pZuqDispProp;
    // A fourth icon gets no place here; it moves up once an earlier one is removed.
    const std::size_t shown = std::min(icons.size(), kMostIcons);
    for (std::size_t i = 0; i < shown; ++i)
        icons[i].drawPos = {sx(kIconColumns[shown - 1][i]), ZUQ_GameView::rect_Game_ChaseHeader.yMax(),
                            sy(kIconSide), sy(kIconSide)};
}

void ZUQ_GameView::drawPowerIcons() {
    for (const ZUQ_DisplayProperties& icon : pZuqDispProp) {
        if (icon.drawPos == Rect{}) continue;
        // The fraction is cut: a power of 10 seconds that began 3.2 seconds ago shows 6, and the
        // last second shows 0.
        const int secondsLeft = static_cast<int>(icon.fTotTime - (platform::gameTime() - icon.fStrtTime));
        gui::drawTexture(icon.drawPos, icon.pTexture);
        drawText(icon.drawPos, std::to_string(secondsLeft), {.size = fontPixels(30), .stroke = 2});
    }
}
