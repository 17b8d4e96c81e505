#pragma once

// The arithmetic of scores and stars.

#include <string>

class ZUQ_Hero;

inline constexpr float kMostForGoal = 35000;
inline constexpr float kMostForTime = 15000;

/// How many items a mission offers for its target, given the share that may be missed.
int chancesFor(int target, float spareShare);

/// Points for how well the mission just won has met its goal. One with nothing to meet gets them all.
float goalPoints(const ZUQ_Hero& hero, double seconds);
float timePoints(double seconds);
/// 1 to 3. Time does not count.
int starsFor(float goalPoints);

/// Stops at the largest int.
int addScores(int a, int b);
/// "456K", "2 Million", "1.05 Million"
std::string storyScoreText(int score);
