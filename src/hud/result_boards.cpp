// What the result screens show of the leaderboards and of the player's possessions.

#include <algorithm>
#include <initializer_list>

#include "core/constants.h"
#include "core/hero.h"
#include "hud/score_board.h"
#include "platform/clock.h"
#include "platform/gui.h"
#include "platform/text.h"
#include "store/life_calc.h"
#include "ui/drawing.h"
#include "ui/ease_function.h"
#include "ui/game_view.h"
#include "ui/reference_space.h"
#include "ui/textures.h"

namespace {

using View = ZUQ_GameView;
using Constants = ZUQ_Constants;
using State = LeaderBoardDisplayState;

constexpr Color kTotalsColor{0.96f, 0.93f, 0.47f};
constexpr float kTilt = -10;
// One round of the hand's timer: hidden for four seconds, shown during the fifth.
constexpr float kHandPeriodSeconds = 5;
constexpr int kVideoHandPressFrame = 2;

// The caption is a reference, so its string has to live as long as the Tab. The tabs here last for
// one drawTabs call.
struct Tab {
    const char* icon;
    const std::string& caption;
};

// The strip fills the screen's width from the top down to where the scrolling view begins, and the
// tabs share it equally: a third each for three, a half each for two.
void drawTabs(const Texture& strip, std::initializer_list<Tab> tabs) {
    const Rect bar{0, 0, sx(kReferenceWidth), View::ScrollViewRect_GameoverScreen.y};
    gui::drawTexture(bar, strip);
    Rect place{0, sy(1), bar.width / tabs.size(), bar.height};
    for (const Tab& tab : tabs) {
        // The narrowing applies to the content alone; the next line steps by the full width, so
        // neighbouring captions keep a gap between them.
        drawIconAndText(narrowedBy(place, sx(8)), tab.icon, sx(20), tab.caption,
                        {.size = fontPixels(15), .stroke = 1, .shadow = 2});
        place.x += place.width;
    }
}

void drawChaseTabs() {
    const ZUQ_Textures& textures = *View::pZuq_Textures;
    // The order follows the scroll types, from GST_Facebook to GST_Busted, since the type is used
    // as the index.
    const Texture strips[] = {View::Mirror_BustedTab,
                              textures.GetTexture(Constants::_EndlessRun_GameOver_TopChaseTab),
                              textures.GetTexture(Constants::_EndlessRun_GameOver_BustedTab)};
    // The clamp turns a type outside the range into the nearest tab, which keeps the index within
    // the three strips.
    drawTabs(strips[std::clamp<int>(View::nGameoverScrollType, GST_Facebook, GST_Busted)],
             {{Constants::_FbIcon, Constants::Friends},
              {Constants::_TopchaseIcon, Constants::Topchase},
              {Constants::_BustedIcon, Constants::Caught}});
}

void drawMissionTabs() {
    // Any type other than MCS_FB_Friends gets the strip of the world list.
    drawTabs(View::nMC_ScrollType == MCS_FB_Friends
                 ? View::pZuq_Textures->GetTexture(Constants::_MissionGameOverTab)
                 : View::Mirror_MC_FBtab,
             {{Constants::_FbIcon, Constants::Friends}, {Constants::_GlobeIcon, Constants::World}});
}

// The mission screen places its retry button from this rect too, so moving the text moves the
// button: 81.5 + 50 puts it at 131.5.
Rect centredStatusRect() {
    return scaledRect(70, 81.5f, 180, 60);
}

void drawMissionTotal() {
    drawText(scaledRect(12, 295, 80, 40), Constants::TotalScore,
             {.size = fontPixels(10), .stroke = 1, .shadow = 2, .angle = kTilt});
    drawText(scaledRect(12, 310, 80, 40), std::to_string(View::pHero->nTotScore_Mission),
             {.size = fontPixels(16), .color = colors::kYellow, .shadow = 2, .angle = kTilt});
}

/// Longer numbers are set smaller, down from `largest`.
int totalFontSize(int number, int largest) {
    // Each character takes two units off: with a largest size of 30, the number 1250 is set at 22,
    // and from six digits on the size stays at 18.
    return fontPixels(std::max(18, largest - 2 * platform::textLength(std::to_string(number))));
}

void drawTotal(Rect badge, int number, int fontSize) {
    drawText(movedBy(badge, 0, -sy(2)), std::to_string(number),
             {.size = fontSize, .color = kTotalsColor, .shadow = 2, .angle = kTilt, .pivot = {0.5f, 0.5f}});
}

void drawOfferHand() {
    // On the frame that restarts the timer, waited still holds the old value above five seconds,
    // so the test below returns and the hand is hidden again.
    const float waited = platform::gameTime() - View::fCoinWatchVideo_HandTap_StrtTime;
    if (waited > kHandPeriodSeconds) View::fCoinWatchVideo_HandTap_StrtTime = platform::gameTime();
    if (waited <= kHandPeriodSeconds - 1 || waited > kHandPeriodSeconds) return;

    ZUQ_Sprites& hand = View::pZUQ_Sprites_CoinWatchVideo_HandTap;
    const Rect place = hand.getDimension();
    // The saved state lasts to the end of the function, so the glow is turned by the same 45
    // degrees around the same centre as the hand.
    const gui::SavedState saved;
    gui::rotateAround(45, place.center());
    hand.draw();
    // The glow accompanies a single frame of the hand's animation.
    if (hand.getFramNumber() == kVideoHandPressFrame)
        drawPicture(Constants::_CountDown_Glow, {place.x - sx(25), place.y, sx(60), sy(60)});
}

void drawCoinOffer(int fontSize) {
    ZUQ_Button& offer = View::But_CoinWatchVideo;
    offer.Draw();
    // The total shrinks and grows with the button it lies on: at 90 per cent of the button's width
    // a size of 20 becomes 18.
    drawTotal(View::rect_Gameover_Coins, Constants::nNoOfCollectedCoins,
              static_cast<int>(offer.getCurrentDimension().width * fontSize / offer.getWidth()));
    // The hand waits until the button's opening animation is over.
    if (View::pHero->nCoinWatchVideoHandAnim == 0 && !offer.bStartupAnim) drawOfferHand();
}

// This runs on each frame of the count. While the number is still climbing and the source is
// silent, the sound is started; once the count is finished, a source that still plays is stopped
// and the flag cleared, so that later frames return at the first test.
void soundCoinCountUp(ZUQ_Hero& hero) {
    if (!View::bCoinWatchVideo_Sound || hero.nSound != Toggle_On) return;
    const bool counted = View::pAnim_NoSpin.isAnimFinished(), playing = hero._AudioSource2->isPlaying();
    if (!counted && !playing) {
        hero.playEnvironmentSound(Sound_ScoreUp, Environment_Play, hero.player.position(), 1, false, true, 1,
                                  500);
    } else if (counted && playing) {
        hero._AudioSource2->stop();
        View::bCoinWatchVideo_Sound = false;
    }
}

void drawCoinCountUp(int fontSize) {
    drawPicture(Constants::_GameOver_CoinCount, View::rect_Gameover_Coins);
    // The number runs evenly from the previous total to the present one: from 100 to 200 it reads
    // 150 halfway. The font size was worked out from the final total, so it does not jump when the
    // number gains a digit.
    const float shown = View::pAnim_NoSpin.easeFunctions(View::fCoinWatchVideoPrevVal,
                                                         Constants::nNoOfCollectedCoins, 1, Linear);
    drawTotal(View::rect_Gameover_Coins, static_cast<int>(shown), fontSize);
    soundCoinCountUp(*View::pHero);
}

}  // namespace

void ZUQ_GameView::draw_ChaseGameOverScreen() {
    drawChaseTabs();
    const ScoreBoard board = scoreBoard(Lists_Chase);
    // The busted tab does not depend on the board, so it is drawn even while the scores are
    // loading or after they have failed.
    if (board.state == State::Success || nGameoverScrollType == GST_Busted)
        return Alt_gameOverScrollDataSel();

    board.checkTimeOut();
    const std::string status = board.statusText();
    // Loading shows the centred text alone and leaves out the high score and the retry button.
    if (!board.hasFailed()) return drawListStatus(centredStatusRect(), status, fontPixels(20));

    // After a failure the text moves up from 81.5 to 40 to make room: the retry button goes to 110
    // and the high score takes 155 to 190.
    const Rect rect = scaledRect(70, 40, 180, 60);
    drawListStatus(rect, status,
                   board.state == State::NoInternet
                       ? static_cast<int>(PurchaseScreen_fontSize(platform::textLength(status)))
                       : fontPixels(17));
    draw_GameOverHighScore();
    drawRetryButton(rect.y + sy(70));
}

// The number comes from the hero and not from the score board, so it can be shown when the scores
// could not be fetched.
void ZUQ_GameView::draw_GameOverHighScore() {
    drawText(scaledRect(130, 155, 60, 20), Constants::HighScore,
             {.size = fontPixels(12), .color = colors::kYellow, .stroke = 1});
    drawText(scaledRect(130, 170, 60, 20), std::to_string(pHero->nHigh_Score_Chase),
             {.size = fontPixels(15), .stroke = 1});
}

void ZUQ_GameView::draw_MissionGameOverScreen() {
    drawMissionTabs();
    const ScoreBoard board = scoreBoard(Lists_Mission);
    // Checked before the state is read, so that the list, the text and the retry button below
    // follow the same outcome.
    board.checkTimeOut();
    if (board.state == State::Success)
        Alt_missionCompletedScrollDataSel();
    else
        drawListStatus(centredStatusRect(), board.statusText(),
                       fontPixels(board.state == State::NoInternet ? 18 : 17));
    // The total is drawn in every state and after the list, so it lies over the rows.
    drawMissionTotal();
    if (board.hasFailed()) drawRetryButton(centredStatusRect().y + sy(50));
}

// The coins take one of two forms, the video offer with its button or a plain badge that counts
// up. Keys and lives are plain badges, with largest sizes of 28 and 26 against the coins' 30.
void ZUQ_GameView::draw_KeyCoinLife_Datas() {
    const int coinFontSize = totalFontSize(Constants::nNoOfCollectedCoins, 30);
    if (bCoinWatchVideoEnable)
        drawCoinOffer(coinFontSize);
    else
        drawCoinCountUp(coinFontSize);

    drawPicture(Constants::_GameOver_KeyCount, rect_Gameover_Key);
    drawTotal(rect_Gameover_Key, Constants::nTotKeysCount, totalFontSize(Constants::nTotKeysCount, 28));

    const int lives = pHero->pZUq_LifeCalc->nCurLifeCount;
    drawPicture(Constants::_GameOver_LifeCount, rect_Gameover_Life);
    drawTotal(rect_Gameover_Life, lives, totalFontSize(lives, 26));
}

// Rebuilds both columns from nothing, so calling it again does not add rects twice. A face and its
// badge share the robber's index.
void ZUQ_GameView::select_CurBustedListDatas() {
    rect_Gameover_Busted_Face.clear();
    rect_Gameover_Busted_Badge.clear();
    for (std::size_t robber = 0; robber < Constants::AIPlayer_FacePicx.size(); ++robber) {
        // Robbers alternate between two columns, 18 units further down each time: robber 0 has his
        // face at (45, 235) and badge at (54, 249), robber 1 at (22, 253) and (18, 267).
        const bool inner = robber % 2 == 0;
        const float x = inner ? 45 : 22, y = 235 + 18.0f * robber;
        rect_Gameover_Busted_Face.push_back(scaledRect(x, y, 28, 28));
        rect_Gameover_Busted_Badge.push_back(scaledRect(x + (inner ? 9 : -4), y + 14, 20, 20));
    }
}
