// The calendar of daily challenges: a row for each, to play or to claim, and a count-down to the next.

#include <array>

#include "core/constants.h"
#include "core/hero.h"
#include "hud/list_gestures.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "store/daily_challenge_datas.h"
#include "store/shop.h"
#include "store/wallet.h"
#include "ui/bezier_animation.h"
#include "ui/drawing.h"
#include "ui/game_view.h"
#include "ui/textures.h"

namespace {

using C = ZUQ_Constants;
using View = ZUQ_GameView;
using Entry = ZUQ_DailyChallengeDatas;
using Reward = DailyChallenge_RewardType;

/// A kind of reward and its counter, in reference units.
struct RewardLook {
    const char* icon;
    Rect plate;
    Vec2 iconCorner;
    float iconSide;
    float numberX;
    Vec2 landing;  ///< where a claimed reward flies to
};
// By DailyChallenge_RewardType
const std::array<RewardLook, 3> kRewardLooks = {{
    {C::_CoinImg, {240, 7, 65, 25}, {221, 3.5f}, 32, 255, {260, 6}},
    {C::_Life, {29, 7, 60, 25}, {14, 3}, 33, 40, {40, 3}},
    {C::_luckyWheel, {132, 7, 60, 25}, {120, 3.5f}, 32, 143, {150, 4}},
}};

std::vector<Entry>& calendar() {
    return View::pHero->pZUQ_DailyChallenge;
}

int rewardBalance(int type) {
    if (type == Reward::Spin) return View::pHero->nLuckyWheel_SpinCount;
    return balanceOf(type == Reward::Life ? Currency_Lives : Currency_Coins);
}

void giveReward(const Entry& entry) {
    if (entry.nRewardType == Reward::Spin)
        View::pHero->add_LuckyWheel_SpinCount(entry.nRewardCount);
    else
        deposit(entry.nRewardType == Reward::Life ? Currency_Lives : Currency_Coins, entry.nRewardCount);
}

std::string rewardText(const Entry& entry) {
    return (entry.nRewardType == Reward::Spin ? "+" : "") + std::to_string(entry.nRewardCount);
}

/// A claimed reward is in the balance at once, but its counter waits for it to land.
int amountInFlight(int type) {
    if (!View::bDailyChallenge_GiftAddingAnim || View::nDailyChallenge_GiftIdx < 0) return 0;
    const Entry& entry = calendar().at(View::nDailyChallenge_GiftIdx);
    return entry.nRewardType == type ? entry.nRewardCount : 0;
}

void drawCounters() {
    for (const int type : {Reward::Life, Reward::Spin, Reward::Coin}) {
        const RewardLook& look = kRewardLooks.at(type);
        drawPicture(C::_Button_Blue,
                    scaledRect(look.plate.x, look.plate.y, look.plate.width, look.plate.height));
        drawPicture(look.icon, scaledSquare(look.iconCorner.x, look.iconCorner.y, look.iconSide));
        drawCounterNumber(scaledRect(look.numberX, 10, 40, 20), rewardBalance(type) - amountInFlight(type));
    }
}

int sizeForLetters(int letters) {
    return static_cast<int>(View::StringFontSize(letters));
}

void drawCountDownRow(const ListRow& row) {
    drawPicture(C::_SettingsBar, barOf(row));
    const float size = View::PurchaseScreen_fontSize(platform::textLength(C::ComeLaterDailyChallenge));
    drawText(row.at(15, 0, 220, 53), C::ComeLaterDailyChallenge,
             {.size = static_cast<int>(size), .wrap = true});

    const Rect clock = row.at(235, 4, 70, 45);
    drawPicture(C::_AlertBoard_IconBG, clock);
    drawText(clock, View::pHero->getRemainingTimeFor_DailyChallenge(), {.size = fontPixels(14)});
}

void drawRowButton(const ListRow& row, const char* picture, const std::string& word, Color color,
                   int shrink) {
    drawPicture(picture, row.at(253, 19, 50, 20));
    const int size = sizeForLetters(platform::textLength(word) + 5) - shrink;
    drawText(row.at(263, 19, 40, 20), word,
             {.size = size, .color = color, .anchor = platform::TextAnchor::MiddleLeft});
}

void drawClaimButton(const ListRow& row, const Entry& entry) {
    drawRowButton(row, C::_BtnEnable_MC_LB, C::Claim, colors::kWhite, 5);
    const bool countOnIcon = entry.nRewardType == Reward::Life;
    const Rect icon = row.square(countOnIcon ? 240 : 238, 15, 25);
    drawPicture(kRewardLooks.at(entry.nRewardType).icon, icon);
    drawText(countOnIcon ? icon : row.at(240, 1, 20, 20), rewardText(entry), {.size = fontPixels(10)});
}

void drawPlayButton(const ListRow& row) {
    constexpr std::array kGifts = {C::_BlueGift, C::_OrangeGift, C::_RoseGift};
    drawRowButton(row, C::_Shop_PriceBg, C::Play, colors::kBlack, 4);
    drawPicture(kGifts[row.index % kGifts.size()], row.square(238, 15, 25));
}

void drawEntryRow(const ListRow& row, const Entry& entry) {
    drawPicture(entry.bClaimed ? C::_DC_ScrollBar : C::_SettingsBar, barOf(row));
    drawText(row.at(70, 4, 170, 45), entry.sDescription,
             {.size = View::fontSize_DChallenge_Title,
              .color = entry.bClaimed ? colors::kWhite : colors::kYellow,
              .wrap = true});

    const Rect badge = row.at(12, 4, 60, 45);
    drawPicture(C::_AlertBoard_IconBG, badge);
    drawText(badge, C::Day + "\n" + std::to_string(entry.nDay),
             {.size = sizeForLetters(platform::textLength(C::Day) + 3)});

    if (entry.bClaimed)
        drawPicture(C::_TickMark, row.at(255, 14, 40, 30));
    else if (entry.bFinished)
        drawClaimButton(row, entry);
    else
        drawPlayButton(row);
}

void drawCalendarRow(const ListRow& row) {
    if (row.index < std::ssize(calendar()))
        drawEntryRow(row, calendar()[row.index]);
    else
        drawCountDownRow(row);
}

void flyRewardToCounter(const Entry& entry, int index) {
    constexpr float kSpeed = 0.3f;
    constexpr float kTextSize = 9;
    const RewardLook& look = kRewardLooks.at(entry.nRewardType);
    const float rowY = sy(View::DailyChallenge_CurPos.y) +
                       (View::DailyChallenge_BarHeight + View::DailyChallenge_BarGap) * (index + 2);
    const Vec3 landing{sx(look.landing.x), sy(look.landing.y), 0};

    const ZUQ_BezierAnimation icon({View::DailyChallenge_BarStrtPosX + sx(245), rowY, 0},
                                   {sx(20), sy(240), 0}, landing, 0, kSpeed, sx(20), sx(20), sx(60), sx(60),
                                   sx(32), sx(32), View::pZuq_Textures->GetTexture(look.icon), true);
    ZUQ_BezierAnimation count = icon;
    count.pTexture = {};
    count.textToDisplay = rewardText(entry);
    count.fFontSize = kTextSize;
    count.textColor = colors::kYellow;
    if (entry.nRewardType != Reward::Life) {
        count.StrtPos -= Vec3(sx(18), sy(5), 0);
        count.IntermediatePos = {sx(18), sy(180), 0};
        count.textColor = colors::kWhite;
    }

    ZUQ_Hero& hero = *View::pHero;
    hero.pBezierAnimation = {icon, count};
    hero.nBezierAnimUIelementCount = static_cast<int>(hero.pBezierAnimation.size());
    View::bDailyChallenge_GiftAddingAnim = true;
    View::nDailyChallenge_GiftIdx = index;
}

}  // namespace

void ZUQ_GameView::draw_DailyChallengeScreen() {
    drawPicture(C::_SettingsBg, rect_puchaseBG);
    drawCounters();
    Rect board = movedBy(ScrollViewRect_DailyChallenge, 0, -sy(5));
    board.height += sy(10);
    drawPicture(C::_Leaderboard_FB_Alert, board);

    advanceScrolling(scrollList(ListId::DailyChallenge));
    drawRows(ListId::DailyChallenge, nDailyChallengeCount, drawCalendarRow);

    if (pHero->nBezierAnimUIelementCount == 0) bDailyChallenge_GiftAddingAnim = false;
    if (bDailyChallenge_GiftAddingAnim && gui::isRepaint()) pHero->BezierMovement_UiElements();
}

void ZUQ_GameView::buyButevents_DailyChallenge() {
    const std::optional<int> row = rowUnderTap(ListId::DailyChallenge, rect_ClickPos_DailyChallenge,
                                               static_cast<int>(calendar().size()));
    if (!row) return;

    Entry& entry = calendar()[*row];
    if (entry.bFinished && !entry.bClaimed) {
        entry.bClaimed = true;
        pHero->save_DailyChallenge_Details();
        giveReward(entry);
        flyRewardToCounter(entry, *row);
    } else {
        bDailyChallenge = true;
        nDailyChallengeCurIndex = *row;
        mission_ButtonEvents(*row);
    }
    pHero->playSound(Sound_ButtonClick, 1, false);
}

void ZUQ_GameView::start_DailyChallenge_LockAlert() {
    bDailyChallenge_LockedAlert = true;
    bDailyChallenge_Lock_Alpha = false;
    fDailyChallenge_LockAlert_StartTime = platform::gameTime();
    fDailyChallenge_LockAlpha_StartTime = 0;
}
