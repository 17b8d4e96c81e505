#pragma once

// The two bars at the top of a run, each with its runner's name and percentage.

void drawHeroEnergyBar();
void drawRobberEnergyBar();
