#pragma once

// The two bars at the top of a run, each with its runner's name and percentage.

/// `boldPercent` sets the number of the percentage in bold.
void drawHeroEnergyBar(bool boldPercent);
void drawRobberEnergyBar(bool boldPercent);
