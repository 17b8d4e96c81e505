#pragma once

/// Wires the game to a started platform and loads its first scene.
void launchGame();
