#pragma once

// The two compasses of the run's display, as ZUQ_Hero last worked them out.

void drawRobberMap();
void drawBringBackMap();
