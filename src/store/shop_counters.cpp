// The lives, keys and coins above the shop's list. A grant is in the balance at once; its counter
// swells, counts up to it and shrinks again.

#include <algorithm>
#include <array>

#include "core/constants.h"
#include "core/hero.h"
#include "store/shop.h"
#include "ui/drawing.h"
#include "ui/game_view.h"

namespace {

using C = ZUQ_Constants;
using View = ZUQ_GameView;

// One counter's animation in three stages: it swells with isRunning set, counts with isCounting
// set as well, then shrinks on the reversed tween until both flags are clear. The references bind
// to the view's own variables, so the view sees each change of stage.
struct CountUp {
    static constexpr float kStageSeconds = 1;
    static constexpr float kSwollenScale = 1.5f;

    bool& isRunning;
    bool& isCounting;
    int& from;
    int& to;
    ZUQ_Animator tween{};
    float scale = 1;
    int uncounted = 0;  ///< the part of the balance that the counter does not show yet

    /// Takes along whatever an earlier grant has left uncounted.
    void start(int before, int after) {
        // Starts from the number on the counter, not from the old balance. If a grant from 10 to
        // 15 still has 2 uncounted, the counter shows 13; a further grant from 15 to 20 then gives
        // from = 13 and uncounted = 7, and 20 - 7 is 13 again, so the number does not jump.
        from = before - uncounted;
        to = after;
        uncounted = to - from;
        isRunning = true;
        isCounting = false;
        tween.resetAllValues();
    }

    void advance() {
        // isRunning stays set while the number counts, so isCounting has to be tested first.
        if (isCounting)
            count();
        else if (isRunning)
            swellOrShrink();
    }

    void count() {
        const float share = tween.easeFunctions(0, 1, kStageSeconds, Linear);
        // The cast drops the fraction: with 5 to count and a share of 0.5, 2 are still uncounted.
        uncounted = static_cast<int>((to - from) * (1 - share));
        if (!tween.isAnimFinished()) return;
        uncounted = 0;
        isCounting = false;
        tween.restartReversed();
    }

    void swellOrShrink() {
        scale = tween.easeFunctions(1, kSwollenScale, kStageSeconds, Back_easeOut);
        // Closing ends the shrinking that count() began by reversing the tween; a finished forward
        // run ends the swelling and hands over to count().
        if (tween.hasClosed()) {
            scale = 1;
            isRunning = false;
        } else if (tween.isAnimFinished()) {
            isCounting = true;
            tween.resetAllValues();
        }
    }
};

// Indexed by Currency, as is kCounters, so the entries of both must keep the order lives, keys,
// coins.
std::array<CountUp, kCurrencyCount> countUps = {{
    {View::bPurchaseWindow_LifeAdd, View::bPurchaseWindow_LifeCountScroll,
     View::nPurchaseWindow_Anim_Life_Src, View::nPurchaseWindow_Anim_Life_Des},
    {View::bPurchaseWindow_KeyAdd, View::bPurchaseWindow_KeyCountScroll, View::nPurchaseWindow_Anim_Key_Src,
     View::nPurchaseWindow_Anim_Key_Des},
    {View::bPurchaseWindow_coinAdd, View::bPurchaseWindow_CoinCountScroll,
     View::nPurchaseWindow_Anim_Coin_Src, View::nPurchaseWindow_Anim_Coin_Des},
}};

/// Reference units from the corner of the counter's rectangle.
struct CounterLayout {
    // A reference, so the parts follow the view's rectangle if it is laid out anew.
    const Rect& counter;
    Rect plate;
    Rect icon;
    float numberX;
};
const std::array<CounterLayout, kCurrencyCount> kCounters = {{
    {View::rect_LifecountPurchasewindow, {-11, -3, 60, 25}, {-26, -7, 32, 32}, 0},
    {View::rect_KeycountPurchasewindow, {-18, -3, 60, 25}, {-30, -6, 33, 30}, -7},
    {View::rect_CoincountPurchasewindow, {-20, -3, 65, 25}, {-39, -4, 30, 30}, -5},
}};

void drawCounter(Currency currency) {
    const CounterLayout& layout = kCounters.at(currency);
    const CountUp& countUp = countUps.at(currency);
    const auto placed = [&](Rect part) {
        return movedBy(scaledRect(part.x, part.y, part.width, part.height), layout.counter.x,
                       layout.counter.y);
    };
    Rect icon = placed(layout.icon);
    // Width and height may scale by different factors; taking the height from the width keeps the
    // coin round.
    if (currency == Currency_Coins) icon.height = icon.width;

    const gui::SavedState saved;
    gui::scaleAround(Vec2(countUp.scale), layout.counter.center());
    drawPicture(C::_Button_Blue, placed(layout.plate));
    drawPicture(iconOf(currency), icon);
    // The balance is read afresh, so coins spent during a count-up lower the number at once. A
    // balance of 3 with 8 still uncounted would give -5, which is shown as 0.
    drawCounterNumber(movedBy(layout.counter, sx(layout.numberX), 0),
                      std::max(0, balanceOf(currency) - countUp.uncounted));
}

// Runs on each draw: the looping sound is started when the source is idle, so it does not begin
// again every frame, and with no count going on, whatever plays on _AudioSource2 is stopped.
void keepCountingSound(bool counting) {
    const ZUQ_Hero& hero = *View::pHero;
    platform::AudioSource& source = *hero._AudioSource2;
    if (!counting) {
        if (source.isPlaying()) source.stop();
    } else if (hero.nSound == Toggle_On && !source.isPlaying()) {
        source.object().setPosition(hero.object().position());
        source.setClip(hero._AudioClips[Sound_ScoreUp]);
        source.loop = true;
        source.setVolume(1);
        source.play();
    }
}

}  // namespace

void ZUQ_GameView::purchase_Items_Adding_Anim(int type, int src, int dest) {
    if (type >= 0 && type < kCurrencyCount) countUps[type].start(src, dest);
}

void drawCounterNumber(Rect rect, int number) {
    constexpr Color kCounterYellow{0.96f, 0.93f, 0.47f};
    const std::string text = std::to_string(number);
    const int size = View::findFontSize_In_PurchaseWindow(static_cast<int>(text.size()));
    drawText(rect, text, {.size = size, .color = kCounterYellow, .shadow = 2});
}

void drawShopCounters() {
    for (const Currency currency : {Currency_Lives, Currency_Keys, Currency_Coins}) {
        countUps[currency].advance();
        drawCounter(currency);
    }
    // Decided once all three have advanced, since they share one sound: it lasts until the last of
    // them has finished counting.
    keepCountingSound(
        std::ranges::any_of(countUps, [](const CountUp& countUp) { return countUp.isCounting; }));
}
