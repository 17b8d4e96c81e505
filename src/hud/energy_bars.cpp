#include "hud/energy_bars.h"

#include <fmt/format.h>

#include "core/hero.h"
#include "opponents/ai_player_data.h"
#include "ui/drawing.h"
#include "ui/game_view.h"

namespace {

using View = ZUQ_GameView;
using platform::TextAnchor;

void drawEnergyBar(ZUQ_PrograssBar& bar, float energy, Rect nameRect, const std::string& name,
                   TextAnchor outerSide, TextAnchor innerSide) {
    bar.draw(energy);
    drawText(narrowedBy(nameRect, sx(6)), name,
             {.size = View::nHero_Name_FontSize, .color = colors::kYellow, .anchor = outerSide, .shadow = 2});
    drawText(narrowedBy(bar.getContainerDimensions(), sx(7)),
             fmt::format("{}%", static_cast<int>(100 * energy)),
             {.size = View::nHero_Health_Fontsize, .anchor = innerSide, .stroke = 1, .shadow = 1});
}

}  // namespace

void drawHeroEnergyBar() {
    drawEnergyBar(View::pHero_Healthprograss, View::nHealth_hero, View::rect_HeroHealthBarText,
                  View::strNickName, TextAnchor::MiddleLeft, TextAnchor::MiddleRight);
}

void drawRobberEnergyBar() {
    const ZUQ_Hero& hero = *View::pHero;
    drawEnergyBar(View::pEnemy_Healthprograss, View::nHelath_Enemy, View::rect_EnemyHealthBarText,
                  hero.pAIPlayerData.at(hero.nAIPlayerIndex).Name, TextAnchor::MiddleRight,
                  TextAnchor::MiddleLeft);
}
