/*
 * Keeps a balance of lives that refills by the calendar clock. The constructor loads balance and
 * time stamp from the settings under the caller's keys, so instances with different keys keep
 * separate balances. lifeAddingProcessCalc turns the time since the stamp into lives, and spending
 * from a full set restarts the stamp. Changes to the balance end in saveDatas, which writes
 * balance, stamp and total together.
 */
#include "store/life_calc.h"

#include <algorithm>
#include <cmath>

#include "core/preference.h"
#include "platform/clock.h"

ZUQ_LifeCalc::ZUQ_LifeCalc(int TotalLifeCount, float lifeIntervalInMinutes, const std::string& currentLifeKey,
                           const std::string& lastlifeAddedTimeKey)
    : nTotGivenLifeCount(TotalLifeCount),
      fLife_ReSpawn_Interval(lifeIntervalInMinutes * 60),
      CURRENTLIFECOUNT(currentLifeKey),
      LASTLIFEADDEDTIME(lastlifeAddedTimeKey),
      TOTALLIFECOUNT(currentLifeKey + "Tot") {
    nCurLifeCount = ZUQ_Preference::getInstance()->_Get(CURRENTLIFECOUNT, TotalLifeCount);
    fLastLifeAddedTime = getLastlifeAddedTime();
    nTotLifeCount = getTotalLifeCount();
}

int ZUQ_LifeCalc::getTotalLifeCount() const {
    return ZUQ_Preference::getInstance()->_Get(TOTALLIFECOUNT, nTotGivenLifeCount);
}

float ZUQ_LifeCalc::getLastlifeAddedTime() const {
    const auto now = static_cast<float>(getSeconds_sinceReferenceTime());
    return ZUQ_Preference::getInstance()->_Get(LASTLIFEADDEDTIME, now);
}

void ZUQ_LifeCalc::addLifeCount(int count) {
    // With a full set of 5, a balance of 3 and a count of 4 add 2, while a balance of 7 adds
    // nothing. The count must not be negative, as std::clamp needs ordered bounds.
    nCurLifeCount += std::clamp(getRemainingLifeCount(), 0, count);
    saveDatas();
}

void ZUQ_LifeCalc::forceAddLifeCount(int count) {
    nCurLifeCount += count;
    nTotLifeCount = nCurLifeCount;
    saveDatas();
}

void ZUQ_LifeCalc::decreaseLifeCount(int count) {
    // Tested before the subtraction. Below a full set the stamp stays, so the wait already served
    // is kept.
    if (nCurLifeCount == nTotGivenLifeCount) setLastLifeAddedTime();
    nCurLifeCount = std::max(nCurLifeCount - count, 0);
    saveDatas();
}

void ZUQ_LifeCalc::setLastLifeAddedTime() {
    fLastLifeAddedTime = static_cast<float>(getSeconds_sinceReferenceTime());
    ZUQ_Preference::getInstance()->_Set(LASTLIFEADDEDTIME, fLastLifeAddedTime);
}

void ZUQ_LifeCalc::saveDatas() const {
    ZUQ_Preference* settings = ZUQ_Preference::getInstance();
    settings->_Set(CURRENTLIFECOUNT, nCurLifeCount);
    settings->_Set(LASTLIFEADDEDTIME, fLastLifeAddedTime);
    settings->_Set(TOTALLIFECOUNT, nTotLifeCount);
    settings->_SaveAll();
}

void ZUQ_LifeCalc::lifeAddingProcessCalc() {
    if (nCurLifeCount >= nTotGivenLifeCount) return;

    const std::int64_t now = getSeconds_sinceReferenceTime();
    const float elapsed = static_cast<float>(now) - fLastLifeAddedTime;
    const int due = static_cast<int>(elapsed / fLife_ReSpawn_Interval);
    if (due < 1) return;

    // The leftover wait carries over: 2000 seconds at an interval of 600 make 3 lives and a stamp
    // 200 seconds back. The stamp moves before addLifeCount, which saves both.
    const auto towardsNextLife = static_cast<std::int64_t>(std::fmod(elapsed, fLife_ReSpawn_Interval));
    fLastLifeAddedTime = static_cast<float>(now - towardsNextLife);
    addLifeCount(due);
}

std::int64_t ZUQ_LifeCalc::getRemainingTimeFrLifeAdding() const {
    return static_cast<std::int64_t>(fLife_ReSpawn_Interval) + static_cast<std::int64_t>(fLastLifeAddedTime) -
           getSeconds_sinceReferenceTime();
}

std::int64_t ZUQ_LifeCalc::getSeconds_sinceReferenceTime() {
    constexpr platform::Date referenceDateTime{2016, 10, 3};
    return static_cast<std::int64_t>(platform::utcSecondsSince(referenceDateTime));
}
