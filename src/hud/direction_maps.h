#pragma once

#include <string>

// The two compasses of the run's display, as ZUQ_Hero last worked them out.

void drawRobberMap();
void drawBringBackMap();

/// What the compass on screen writes under its marks: the distance in metres with every decimal
/// it has, such as "27.06 m".
std::string directionMapDistanceText();
