// The display over a run: one panel for the chases and one for each other kind of mission.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/constants.h"
#include "core/hero.h"
#include "hud/bring_back_prompts.h"
#include "hud/direction_maps.h"
#include "hud/energy_bars.h"
#include "platform/clock.h"
#include "platform/gui.h"
#include "platform/text.h"
#include "run/path_info.h"
#include "ui/drawing.h"
#include "ui/game_view.h"
#include "ui/reference_space.h"

namespace {

using View = ZUQ_GameView;
using Constants = ZUQ_Constants;
using platform::TextAnchor;

// Slot 0 of the counter rects serves the panels with one counter. The multiple collection uses
// slots 1 and 2 for two kinds, and 3 to 5 for three.
constexpr int kSingleCounter = 0;

/// Blinking is half a second off, then half a second on.
bool isBlinkedOut(bool blinking, float since) {
    // 0.3 seconds after the start gives 300, hidden; 0.7 gives 700, shown; 1.2 gives 200, hidden
    // again.
    return blinking && std::fmod((platform::gameTime() - since) * 1000, 1000.0f) <= 500;
}

// 75 seconds read "1:15" and 5 read "0:05". Minutes are not turned into hours, so 3600 read
// "60:00".
std::string clockText(int seconds) {
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

Rect levelWith(Rect base, Rect rect) {
    return View::adj_drawrect(base, rect, 0);
}

void drawHeroEnergy(bool boldPercent) {
    if (!isBlinkedOut(View::bLowEnergy_Hero, View::fLowEnergy_Hero_StrtTime)) drawHeroEnergyBar(boldPercent);
}

void drawRobberEnergy(const ZUQ_Hero& hero) {
    // The index is tested first because drawRobberEnergyBar looks up the robber's name by it.
    if (hero.nAIPlayerIndex >= 0 && !isBlinkedOut(View::bLowEnergy_Enemy, View::fLowEnergy_Enemy_StrtTime))
        drawRobberEnergyBar(false);
}

void drawGoalTitle(const std::string& title) {
    drawText(View::rect_Game_ScroeText, title,
             {.size = sizeByLength(title), .shadow = 2});
}

/// A value wider than the room between the energy bars, such as "275 / 1000", is set smaller than
/// its size, so that it leaves the bars' percentages readable.
void drawGoalValue(const std::string& value, float shadow = 2, Rect rect = scaledRect(110, 15, 100, 20)) {
    const int size = fontPixels(25);
    // The distance from the value's centre to the robber's bar, counted on both sides of the
    // centre.
    const float room = 2 * (View::rect_EnemyHealthBar.x - rect.center().x);
    // A text 150 pixels wide in a room of 120 gives 0.8 and is set at four fifths of its size.
    // Taking the larger of room and width keeps the factor at 1 or below, so a short value is not
    // enlarged.
    const float fit = room / std::max(room, gui::measure(value, {.fontSize = size}).x);
    drawText(rect, value, {.size = static_cast<int>(size * fit), .color = colors::kYellow, .shadow = shadow});
}

void drawCatchLimit(const ZUQ_Hero& hero) {
    const ZUQ_Missions& level = hero.pMissionData;
    std::string value;
    if (level.nCatchingInnerItemType == CT_Time) {
        drawGoalTitle(Constants::Time);
        // A mission begun at 100 with a limit of 60 has 29.5 seconds left at 130.5 and shows
        // "0:29". Past the limit the clock stays at "0:00".
        const double left = hero.dMissionStrtTime + level.nTargetCount - platform::gameTime();
        value = clockText(static_cast<int>(std::max(0.0, left)));
    } else if (level.nCatchingInnerItemType == CT_Dist) {
        drawGoalTitle(Constants::Distance);
        const float metres = hero.PlayerObj->fTotDistTraveled * Constants::GAME_TO_REAL_WORLD_DIST_MULTIPLIER;
        // Metres are cut to whole ones, so 275.9 of 1000 reads "275 / 1000".
        value = fmt::format("{} / {}", static_cast<int>(metres), level.nTargetCount);
    } else {
        // A catch mission with neither limit shows no title and no value.
        return;
    }
    // Near the limit the value blinks while its title stays steady.
    if (!isBlinkedOut(View::bCatchMode_End, View::fCatchMode_StartTime)) drawGoalValue(value);
}

void drawChaseGoal(const ZUQ_Hero& hero) {
    // The endless run is tested first, so mission data has no say in it.
    if (hero.nGameMode == GMT_EndlessRun) {
        drawGoalTitle(Constants::Score);
        drawGoalValue(hero.sDispChaseScore, 0);
    } else if (hero.pMissionData.nMissionType == MT_Catching) {
        drawCatchLimit(hero);
    } else {
        // What remains here are the kick and throw challenges that isRobberChased lets through.
        // The picture takes the title's place, and the value starts 8 units further right than
        // usual to clear it.
        drawPictureInRatio(View::pMissionInfo_TextureName, scaledRect(112, 5, 32, 32));
        drawGoalValue(fmt::format("{} / {}", hero.nCollectedItemCount, hero.pMissionData.nTargetCount), 2,
                      scaledRect(118, 10, 100, 20));
    }
}

/// The run's coins on a faint strip that starts under the coin picture.
void drawCoins(float size, float stroke) {
    // The strip begins 5 units left of the coin's right edge and is drawn first, so the coin
    // covers its start.
    const Rect coin = View::rect_Game_CoinImg;
    const Rect strip{coin.xMax() - sy(5), coin.y + sy(1), sx(40), sy(15)};
    gui::drawTexture(strip, View::Border_custom);
    drawPicture(Constants::_CoinImg, levelWith(strip, coin));
    drawText(levelWith(strip, scaledRect(21, 31, 35, 15)), std::to_string(Constants::nNoOfCollectedCoins),
             {.size = fontPixels(size), .anchor = TextAnchor::MiddleLeft, .stroke = stroke, .shadow = 2});
}

void drawChasePanel(const ZUQ_Hero& hero) {
    // The header goes first because the bars, the goal and the coins lie on it.
    drawPicture(Constants::_Game_ChaseHeader, View::rect_Game_ChaseHeader);
    drawHeroEnergy(false);
    drawRobberEnergy(hero);
    drawChaseGoal(hero);
    // A longer score leaves the coins less room.
    drawCoins(std::max(14, 19 - platform::textLength(std::to_string(hero.nScore_Current))), 0);
    drawRobberMap();
}

void drawTag(int slot) {
    drawPicture(Constants::_Mission_TagRound, View::rect_MultipleCollectionItemCount.at(slot));
}

void drawCount(int slot, int count, int target) {
    drawText(View::rect_MultipleCollectionItemCount.at(slot), fmt::format("{}/{}", count, target),
             {.size = View::fontSize_MissionTargetCount, .stroke = 2});
}

// x is in pixels already, while side is in reference units. Both sides are scaled by sx, which
// keeps the item square on any screen.
void drawItem(int slot, int item, float x, float side) {
    drawPicture(Constants::collectionItemsImg.at(item),
                levelWith(View::rect_MultipleCollectionItemCount.at(slot), {x, 0, sx(side), sx(side)}));
}

void drawCollectionPanel(const ZUQ_Hero& hero) {
    const int item = hero.pMissionData.nCollectionInnerItemType;
    drawTag(kSingleCounter);
    drawItem(kSingleCounter, item, sx(87), item == Coins ? 40 : 50);
    drawCount(kSingleCounter, hero.nCollectedItemCount, hero.pMissionData.nTargetCount);
}

void drawJumpOrSlidePanel(const ZUQ_Hero& hero) {
    drawTag(kSingleCounter);
    drawCount(kSingleCounter, hero.nCollectedItemCount, hero.pMissionData.nTargetCount);
    // Kicks and throws go to the chase panel, so a challenge here that is not a jump is shown as a
    // slide.
    drawPictureInRatio(
        hero.pMissionData.nChallengesInnerItemType == CT_Jump ? Constants::_Jump : Constants::_Slide,
        scaledRect(80, 3, 50, 50));
    drawCoins(17, 1);
}

void drawWordPanel(const ZUQ_Hero& hero) {
    drawPicture(Constants::_Game_ChaseHeader, View::rect_Game_ChaseHeader);
    drawGoalTitle(Constants::Time);
    drawGoalValue(clockText(hero.nTimeLeft_in_WordFindingMode));
    drawHeroEnergy(true);
    for (const ZUQ_CharArray& letter : hero.pCharArray) {
        // A letter carries its own place and size, used here without scaling. Its colour tells
        // whether it is enabled: yellow if so, grey if not.
        const Rect cell{letter.X, letter.Y, letter.fwidth, letter.fHeight};
        drawPicture(Constants::_wordDock, cell);
        drawText(cell, std::string(1, letter.character),
                 {.size = letter.fFontSize, .color = letter.isEnable ? colors::kYellow : colors::kGray});
    }
}

void drawBringBackPanel(const ZUQ_Hero& hero) {
    drawPicture(Constants::_BBHeader, scaledRect(0, 0, kReferenceWidth, 72));
    drawHeroEnergy(true);
    drawText(scaledRect(18, 30, 64, 27), clockText(hero.nTimeLeft_in_BringBackMode),
             {.size = fontPixels(17),
              .color = colors::kYellow,
              .anchor = TextAnchor::MiddleLeft,
              .wrap = true,
              .shadow = 1});
    drawPicture(Constants::BringBackItemsImg.at(hero.pMissionData.nBringBackItemInnerType),
                scaledRect(200, -5, 40, 40));
    // The tick lies over the item's picture, so it has to be drawn after it.
    if (hero.bHasPicked_BBitem) drawPicture(Constants::_TickMark, scaledRect(205, 5, 25, 25));
    // The prompts come before the map, so the map is painted over them where they meet.
    drawBringBackPrompts();
    drawBringBackMap();
}

void drawMultipleCollectionPanel(const ZUQ_Hero& hero) {
    const int kinds = hero.pMissionData.nNumOfMultipleCollection;
    // Slots are laid out for two or three kinds; with any other number the panel stays empty.
    if (kinds != 2 && kinds != 3) return;
    // Two kinds fill slots 1 and 2, three fill 3, 4 and 5. The collected counts and goals are
    // still indexed from 0 by kind.
    const int firstSlot = kinds == 2 ? 1 : 3;
    for (int kind = 0; kind < kinds; ++kind) {
        const int slot = firstSlot + kind;
        const auto& goal = hero.pMissionData.nMultipleCollectionDatas[kind];
        const int count = hero.nCollectedMultipleItemCount[kind];
        drawTag(slot);
        drawCount(slot, count, goal[MCD_Target]);
        drawItem(slot, goal[MCD_ObjType], View::rect_MultipleCollectionItemImg[slot].x, 50);
        // The tick appears when the count reaches the target and stays if the count goes beyond
        // it.
        if (count < goal[MCD_Target]) continue;
        const Rect tag = View::rect_MultipleCollectionItemCount[slot];
        drawPicture(
            Constants::_TickMark,
            View::adj_drawrect(tag, {0, tag.y, View::rect_TickMark.width, View::rect_TickMark.height}, 1));
    }
}

// True for the endless run, for catch missions, and for challenges to kick or throw. The
// challenge's kind counts only when the mission is a challenge.
bool isRobberChased(const ZUQ_Hero& hero) {
    const ZUQ_Missions& level = hero.pMissionData;
    const bool hitsRobber =
        level.nChallengesInnerItemType == CT_Kick || level.nChallengesInnerItemType == CT_Throw;
    return hero.nGameMode == GMT_EndlessRun || level.nMissionType == MT_Catching ||
           (level.nMissionType == MT_Challenges && hitsRobber);
}

}  // namespace

void ZUQ_GameView::draw_GameScreen() {
    const ZUQ_Hero& hero = *pHero;
    // This test has to come before the switch: it takes the kicks and throws away from
    // MT_Challenges, which leaves that case to jumps and slides, and it handles catch missions,
    // which have no case of their own.
    if (isRobberChased(hero)) return drawChasePanel(hero);
    switch (hero.pMissionData.nMissionType) {
        case MT_Collection: return drawCollectionPanel(hero);
        case MT_Challenges: return drawJumpOrSlidePanel(hero);
        case MT_WordFinding: return drawWordPanel(hero);
        case MT_BringBackHere: return drawBringBackPanel(hero);
        case MT_MultipleCollection: return drawMultipleCollectionPanel(hero);
    }
}
