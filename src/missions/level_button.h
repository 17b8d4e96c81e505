#pragma once

// One button of the mission map, as a scene object: its face, base, stars and digits.

#include <optional>

#include "core/types.h"

namespace level_button {

/// An inactive button that shows no level yet.
SceneObject create(Vec3 position, float heading);

/// `icon` is a MissionIcon. Any star count but 1 to 3 shows none.
void show(SceneObject button, int levelNumber, int icon, int stars);
void hide(SceneObject button, int levelNumber);
/// Replaces the digits on the button; a number below 1 leaves none.
void layOutNumber(SceneObject button, int levelNumber);
void glow(SceneObject button);

/// The level number that the object is named for, if it is a button.
std::optional<int> levelOf(SceneObject object);

}  // namespace level_button
