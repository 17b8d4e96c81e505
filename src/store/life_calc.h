#pragma once

#include <cstdint>
#include <string>

/// The player's lives, and the calendar clock that refills them. Every change is stored at once.
class ZUQ_LifeCalc {
public:
    ZUQ_LifeCalc(int TotalLifeCount, float lifeIntervalInMinutes, const std::string& currentLifeKey,
                 const std::string& lastlifeAddedTimeKey);

    int getCurrentLifeCount() const { return nCurLifeCount; }
    int getTotalGivenLifeCount() const { return nTotGivenLifeCount; }
    /// The lives missing from a full set; negative above it.
    int getRemainingLifeCount() const { return nTotGivenLifeCount - nCurLifeCount; }
    float getEachLife_RespawnInterval() const { return fLife_ReSpawn_Interval; }
    // As stored
    int getTotalLifeCount() const;
    float getLastlifeAddedTime() const;

    /// Adds up to a full set. A balance above that stays as it is.
    void addLifeCount(int count);
    /// Adds without a limit.
    void forceAddLifeCount(int count);
    /// Never below 0. Spending from exactly a full set starts the clock.
    void decreaseLifeCount(int count);
    /// Counts the next life from now.
    void setLastLifeAddedTime();
    void saveDatas() const;

    /// Once a frame: adds the lives that have come due.
    void lifeAddingProcessCalc();
    /// Seconds to the next life; meaningless while the set is full.
    std::int64_t getRemainingTimeFrLifeAdding() const;
    static std::int64_t getSeconds_sinceReferenceTime();

    int nTotGivenLifeCount;        ///< a full set
    int nTotLifeCount = 0;         ///< the balance after the last unlimited addition
    int nCurLifeCount = 0;         ///< may exceed a full set
    float fLife_ReSpawn_Interval;  ///< seconds
    /// When the next life started counting. Saved as a float, so it moves in steps of 32 seconds.
    float fLastLifeAddedTime = 0;

private:
    std::string CURRENTLIFECOUNT, LASTLIFEADDEDTIME, TOTALLIFECOUNT;  ///< settings keys
};
