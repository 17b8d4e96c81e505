#pragma once

// The platform's everyday types, under short names for the game. Its functions stay qualified.

#include "platform/math.h"
#include "platform/scene.h"
#include "platform/task.h"
#include "platform/texture.h"

namespace platform::gui {}

using platform::Color;
using platform::Quat;
using platform::Rect;
using platform::Ref;
using platform::SceneObject;
using platform::Task;
using platform::Texture;
using platform::Vec2;
using platform::Vec3;

namespace colors = platform::colors;
namespace gui = platform::gui;
