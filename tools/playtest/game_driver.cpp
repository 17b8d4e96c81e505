#include "playtest/game_driver.h"
