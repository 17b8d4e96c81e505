#pragma once

// What taking something from the street does, for the contact handler and the magnet.

#include <string>

#include "core/types.h"

class ZUQ_Hero;

// Coins (track/coin_pickup.cpp)
void takeCoin(ZUQ_Hero& hero, SceneObject coin);
/// Starts every coin just ahead on its flight to the hero's hand.
void pullCoins(ZUQ_Hero& hero);

// Powers (track/powers.cpp)
/// Starts the power of that code, found at that position.
void startPower(ZUQ_Hero& hero, int code, Vec3 position);
/// Blends his energy to a new value, and makes its bar blink.
void changeEnergyBy(ZUQ_Hero& hero, float amount);

// Flights across the screen from a place in the world; targets are pixels (track/pickup_flights.cpp)
void flyCoinToCounter(ZUQ_Hero& hero, Vec3 position);
/// `counter` is an index of the HUD's collection-item rectangles.
void flyItemToCounter(ZUQ_Hero& hero, Vec3 position, int kind, int counter);
void flyLetterToCell(ZUQ_Hero& hero, Vec3 position, const std::string& letter, Vec2 cell);
void flyLetterAway(ZUQ_Hero& hero, Vec3 position, const std::string& letter);
void flyPowerTo(ZUQ_Hero& hero, Vec3 position, const char* picture, Rect target);
