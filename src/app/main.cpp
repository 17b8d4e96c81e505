/*
 * Starts the game in a desktop window, passing launchGame as start-up function.
 */
#include "app/game.h"
#include "platform/device/desktop.h"

int main() {
    return platform::device::runInWindow("Brankvel", launchGame);
}
