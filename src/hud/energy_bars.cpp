/*
 * Draws a runner's bar with his name and percentage from values the run keeps in ZUQ_GameView.
 * Both public functions go through one drawer and mirror each other: the hero's name is anchored
 * left and his percentage right, the robber's the other way round.
 */
#include "hud/energy_bars.h"

#include <fmt/format.h>

#include "core/hero.h"
#include "opponents/ai_player_data.h"
#include "ui/drawing.h"
#include "ui/game_view.h"

namespace {

using View = ZUQ_GameView;
using platform::TextAnchor;

// The fraction is cut, not rounded: 0.578 shows as 57%, and anything under 0.01 as 0%.
std::string percentText(float energy, bool bold) {
    const int percent = static_cast<int>(energy * 100);
    return bold ? fmt::format("<b>{}</b>%", percent) : fmt::format("{}%", percent);
}

void drawEnergyBar(ZUQ_PrograssBar& bar, float energy, Rect nameRect, const std::string& name,
                   TextAnchor outerSide, TextAnchor innerSide, bool boldPercent) {
    bar.draw(energy);
    drawText(nameRect, name,
             {.size = View::nHero_Name_FontSize, .color = colors::kYellow, .anchor = outerSide, .shadow = 2});
    drawText(bar.getContainerDimensions(), percentText(energy, boldPercent),
             {.size = View::nHero_Health_Fontsize, .anchor = innerSide, .shadow = 1});
}

}  // namespace

void drawHeroEnergyBar(bool boldPercent) {
    drawEnergyBar(View::pHero_Healthprograss, View::nHealth_hero, View::rect_HeroHealthBarText,
                  View::strNickName, TextAnchor::MiddleLeft, TextAnchor::MiddleRight, boldPercent);
}

// Call this only while nAIPlayerIndex names a robber, because the name is looked up by it.
void drawRobberEnergyBar(bool boldPercent) {
    const ZUQ_Hero& hero = *View::pHero;
    drawEnergyBar(View::pEnemy_Healthprograss, View::nHelath_Enemy, View::rect_EnemyHealthBarText,
                  hero.pAIPlayerData.at(hero.nAIPlayerIndex).Name, TextAnchor::MiddleRight,
                  TextAnchor::MiddleLeft, boldPercent);
}
