// The balance of spins for the lucky wheel.

#include <algorithm>

#include "core/constants.h"
#include "core/hero.h"
#include "core/preference.h"
#include "store/day_count_down.h"
#include "ui/game_view.h"

using C = ZUQ_Constants;

void ZUQ_Hero::add_LuckyWheel_SpinCount(int count) {
    ZUQ_Preference* settings = ZUQ_Preference::getInstance();
    // The stored balance is the base, and the member serves only when nothing is stored yet. Both
    // hold the same number afterwards.
    nLuckyWheel_SpinCount = settings->_Get(C::playerPref_SpinCount, nLuckyWheel_SpinCount) + count;
    settings->_Set(C::playerPref_SpinCount, nLuckyWheel_SpinCount);
}

void ZUQ_Hero::decrease_LuckyWheel_SpinCount(int count) {
    nLuckyWheel_SpinCount = std::max(nLuckyWheel_SpinCount - count, 0);
    // Each use of a spin starts the day's wait anew, even if spins are left.
    fLuckyWheel_Spin_AddedTime = static_cast<double>(ZUQ_GameView::currentTimeSecs());
    nLuckyWheelHandAnim = 1;

    ZUQ_Preference* settings = ZUQ_Preference::getInstance();
    settings->_Set(C::playerPref_SpinCount, nLuckyWheel_SpinCount);
    settings->_Set(C::playerPref_SpinTime, fLuckyWheel_Spin_AddedTime);
    settings->_Set(C::playerPref_LW_HandAnim, nLuckyWheelHandAnim);
    settings->_SaveAll();
}

std::string ZUQ_Hero::getRemainingTimeFr_Spin_Adding() {
    const double elapsed = ZUQ_GameView::currentTimeSecs() - fLuckyWheel_Spin_AddedTime;
    // The added time is not moved by the grant, so this branch is taken on each later call as
    // well. The balance test in bCanAdd_Spin() keeps that to one spin: the first call raises 0 to
    // 1, and the next finds 1 and adds none.
    if (elapsed >= kSecondsPerDay) bCanAdd_Spin();
    return dayCountDownText(elapsed);
}

void ZUQ_Hero::bCanAdd_Spin() {
    nBezierAnimUIelementCount = static_cast<int>(pBezierAnimation.size());
    const bool dayHasPassed = ZUQ_GameView::currentTimeSecs() - fLuckyWheel_Spin_AddedTime >= kSecondsPerDay;
    if (dayHasPassed && nLuckyWheel_SpinCount < 1) add_LuckyWheel_SpinCount(1);
}
