#pragma once

// Loading by resource path (docs/content.md). Each asset is read once. A `load` of a missing or
// malformed asset throws FatalError; a `find` gives an empty result for a missing one.

#include <string>
#include <string_view>

#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/gui.h"
#include "platform/rendering.h"

namespace platform {

/// An object outside the scene, to be copied with instantiate().
SceneObject loadTemplate(std::string_view path);
SceneObject findTemplate(std::string_view path);
Texture loadTexture(std::string_view path);
Texture findTexture(std::string_view path);
AudioClip loadAudioClip(std::string_view path);
AudioClip findAudioClip(std::string_view path);
Material loadMaterial(std::string_view path);
AnimatorController loadController(std::string_view path);
std::string loadText(std::string_view path);
Font loadFont(std::string_view path);

/// Records that something the game looked for, in an asset or among them, is not there.
void reportMissing(std::string_view what);

}  // namespace platform
