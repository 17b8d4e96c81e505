/*
 * Draws the home screen and the board at the top of the map, which share the life, coin and key
 * counters. Pieces are drawn from back to front, and several take their place from one positioned
 * just before, so the order of calls matters. Positions and font sizes are worked out anew on each
 * draw and partly kept in the view's own fields. The entry slide and the badge move on as they are
 * drawn.
 */
#include <algorithm>

#include "screens/drawers.h"
#include "screens/screen_kit.h"

namespace screens {
namespace {

// The pieces that slide in share this one tween, so they move in step, fast at first and slowing
// towards their resting place.
float dropIn(float from, float to) {
    return View::pAnim_HS_menudwn.easeFunctions(from, to, 1, Quart_easeOut);
}

// These windows make the home buttons disappear. Others, such as the exit alert or more games, are
// not counted, so the buttons stay visible beneath them.
bool isWindowOpen() {
    return View::bHS_mailbox || View::bHS_sendlife || View::bHS_asklife || View::bHS_settings ||
           View::bHS_allshare;
}

/// The caption's top lies `lift` above the foot of the button's base rectangle.
void drawMenuBarButton(ZUQ_Button& button, const std::string& caption, float lift) {
    button.Draw();
    // The top follows the button as it moves, but the height is the base one, so a change in the
    // button's size does not shift the caption by itself. At scale 1, a button at 500 with height
    // 50 and lift 3 puts it at 547.
    const float y = button.CurrentButtonDimensions.y + button.OriginalDimensions.height - sy(lift);
    drawText({button.OriginalDimensions.x, y, sx(50), sy(6)}, caption, {.size = View::fontSize_HS_MenuBar});
}

void drawMenuBar() {
    const Rect bar = View::rect_HS_MenuBarBg;
    drawPicture(Pictures::_Hs_Menu_Bg, {bar.x, dropIn(sy(500) + bar.height, bar.y), bar.width, bar.height});
    View::But_HS_Shop.setY(dropIn(sy(575), bar.y + bar.height / 2 - sx(25)));
    // Hangs on the shop button's current position, so that one must be placed first.
    View::But_HS_Menu.setY(View::But_HS_Shop.CurrentButtonDimensions.y + sy(3));
    drawMenuBarButton(View::But_HS_Shop, Texts::HS_Shop_Name, 1);
    drawMenuBarButton(View::But_HS_Menu, Texts::HS_Menu_Name, 3);
}

void drawPlayButtons() {
    ZUQ_Button& chase = View::But_HS_Chase;
    ZUQ_Button& missions = View::But_HS_Missions;
    // The icon leads and the missions button follows 63 units below it: at rest 312 for the icon
    // gives 375 for the button. Swapping the two lines would use the icon's position from the draw
    // before.
    View::But_HS_Missions_Icon.setY(dropIn(sy(540), sy(312)));
    missions.setY(View::But_HS_Missions_Icon.CurrentButtonDimensions.y + sy(63));
    // The chase button comes in sideways, starting its own width beyond the scaled reference
    // width.
    chase.setX(dropIn(chase.Width + sx(kReferenceWidth), chase.OriginalDimensions.x));

    View::But_HS_Missions_Icon.Draw();
    missions.Draw_Button();
    chase.Draw_ButtonModify();
    // Captions are written over the buttons only in other languages. The chase caption takes the
    // button's angle and pivot so that it tilts with it.
    if (View::bIsEnglishLanguage) return;
    drawText(chase.CurrentButtonDimensions, Texts::HomeScreen_ChaseLableName,
             {.size = sizeOnButton(chase, fontPixels(12)),
              .color = colors::kBlack,
              .angle = chase.fRotationAngle,
              .pivot = chase.RotationPivot});
    drawText(missions.CurrentButtonDimensions, Texts::HomeScreen_MissionLableName,
             {.size = sizeOnButton(missions, View::fontSize_HS_Chase_Mission),
              .color = colors::kBlack,
              .wrap = true,
              .shadow = 0});
}

/// The badge swells and shrinks once, then rests.
float newBadgeScale() {
    constexpr float kRestSeconds = 4;
    ZUQ_Animator& tween = View::pAnim_MissionCompleted_star1;
    // During the rest the scale is plain 1. After more than four seconds the tween is rewound and
    // the flag keeps it running across draws.
    if (!View::bNewBadgeIsInAnim) {
        if (now() - View::fNewBadgeAnimStrtTime <= kRestSeconds) return 1;
        tween.resetAllValues();
        View::bNewBadgeIsInAnim = true;
    }
    const float scale = tween.easeFunctions(1, 1.3f, 0.5f, Linear);
    // The tween swells to 1.3, closeWhenOpen() sends it back, and once it has closed the rest is
    // timed again from now.
    if (tween.hasClosed()) {
        View::bNewBadgeIsInAnim = false;
        View::fNewBadgeAnimStrtTime = now();
    } else {
        closeWhenOpen(tween);
    }
    return scale;
}

void drawNewBadge() {
    const Rect chase = View::But_HS_Chase.CurrentButtonDimensions;
    const Rect badge{chase.x + sx(64), chase.y - sy(20), sx(45), sy(29)};
    // Holds the GUI state so that the scaling ends with this function, on the early return for
    // English too.
    const gui::SavedState saved;
    // Scaled about a point slightly right of the badge's centre, so it grows a little more to the
    // left.
    gui::scaleAround(Vec2(newBadgeScale()), badge.center() + Vec2(sx(5), 0));
    if (View::bIsEnglishLanguage) return drawPicture(Pictures::_Eng_new, badge);
    drawPicture(Pictures::_New, badge);
    drawText(badge, Texts::New,
             {.size = sizeByLength(Texts::New, 10) - 3, .color = colors::kYellow, .shadow = 0});
}

/// Points a new player at the missions, then at the chase, then at the daily challenge.
void drawHint() {
    const bool triedMissions = hero().nMissionNewBadge == 1;
    const bool triedChase = hero().nChaseNewBadge == 1;
    // Until the missions have been tried no later hint appears, and even this one is held back
    // while the nickname window is open.
    if (!triedMissions) {
        if (!View::bShowNickName)
            drawHandHint(View::pZUQ_Sprites_Mission_NewTap, View::fMissionNewTap_StrtTime);
    } else if (!triedChase) {
        drawHandHint(View::pZUQ_Sprites_Chase_NewTap, View::fChaseNewTap_StrtTime);
        drawNewBadge();
    } else if (View::bDailyChallenge_HandAnimEnabled && hero().nDailyChalleng_HandAnim == 0 &&
               hero().nLuckyWheelHandAnim == 1) {
        drawHandHint(View::pZUQ_Sprites_DailyChallange_HandTap, View::fDailyChallange_HandTap_StrtTime);
    }
}

int balanceFontSize(int digits) {
    // One digit gives 19, three give 15 and five give 11; from six digits on the size stays at 10.
    return std::max(21 - 2 * digits, 10);
}

void drawBalance(Rect rect, int balance, int size) {
    drawText(rect, std::to_string(balance),
             {.size = fontPixels(size), .anchor = Anchor::MiddleLeft, .stroke = 1});
}

/// The map's board truncates the life figure's size to whole pixels before it follows the heart.
void drawLifeCounter(bool wholePixelsFirst) {
    ZUQ_Button& heart = View::But_HS_Life;
    heart.Draw();
    // Shrinks by two for each digit: 16 for 9 lives, 14 for 10.
    View::fontSize_HS_LifeCount = 18 - 2 * digitCount(lifeCount());
    const float pixels =
        wholePixelsFirst ? fontPixels(View::fontSize_HS_LifeCount) : sx(View::fontSize_HS_LifeCount);
    drawText(heart.CurrentButtonDimensions, std::to_string(lifeCount()),
             {.size = sizeOnButton(heart, pixels), .stroke = 1});
    drawPictureInRatio(Pictures::_Plus_Icon, scaledRect(165.5f, 7, 10, 10));
}

// Places the number first and hangs the coin on its left. At scale 1 with four digits, the area's
// centre is 105, the text starts at 97, the coin shrinks to 12 and lands at 97 - 14.5 = 82.5.
void drawCoinCounter() {
    const int digits = digitCount(Constants::nTotNoOfCoins);
    const Rect area =
        View::rect_samp = {sx(71), View::rect_HS_KeyCount.y, sx(68), View::rect_HS_KeyCount.height};
    const float textX = View::zz11 = area.center().x - sx(2) * digits;
    Rect& coin = View::rect_HS_CoinImg;
    if (digits > 3) coin.width = coin.height = sx(16) - digits;
    coin.x = textX - (sx(2.5f) + coin.width);

    View::fontSize_HS_CoinCount = balanceFontSize(digits);
    drawBalance(centredVertically({textX, 0, sx(30), sx(16)}, area), Constants::nTotNoOfCoins,
                View::fontSize_HS_CoinCount);
    drawPicture(Pictures::_CoinImg, centredVertically(coin, area));
}

// Centres icon and number together about 205, allowing 4 pixels a digit. At scale 1 a key 14 wide
// with two digits starts at 205 - 12 = 193, and the number at 208.
void drawKeyCounter() {
    const int digits = digitCount(Constants::nTotKeysCount);
    Rect& key = View::rect_HS_KeyImg;
    key.x = sx(205) - (sx(2) + key.width + 4 * digits) / 2;
    View::rect_HS_KeyCount.x = key.xMax() + sx(1);

    View::fontSize_HS_KeyCount = balanceFontSize(digits);
    drawPicture(Pictures::_KeyImg, key);
    drawBalance(View::rect_HS_KeyCount, Constants::nTotKeysCount, View::fontSize_HS_KeyCount);
}

void drawCounters(bool wholePixelsFirst = false) {
    drawLifeCounter(wholePixelsFirst);
    drawCoinCounter();
    drawKeyCounter();
}

}  // namespace

void drawHomeScreen() {
    drawMenuBar();
    // The no-more-lives alert hides the play buttons and hints as a window does, but leaves the
    // side buttons below in place.
    if (!isWindowOpen() && !View::bNoMoreLiveAlert) {
        drawPlayButtons();
        drawHint();
    }
    // The board is the ground for the counters, so it has to be drawn before them.
    drawPicture(Pictures::_ScoreBoard_green, View::rect_HS_TopFrame);
    drawCounters();
    if (isWindowOpen()) return;
    for (ZUQ_Button* button : {&View::But_HS_Settings, &View::But_HS_FreeLife, &View::But_HS_LuckyWheel,
                               &View::But_HS_DailyChallenge, &View::But_HS_MailBox, &View::But_HS_SendLife})
        button->Draw();
}

// Uses the same counters as home on the map's own picture, set one pixel higher, with the back
// button last so that it lies on top.
void drawMapTopBoard() {
    const Rect top = View::rect_HS_TopFrame;
    drawPicture(Pictures::map_ScoreBoard, {top.x, top.y - 1, top.width, sy(32)});
    drawCounters(true);
    View::But_Mapback.Draw();
}

}  // namespace screens
