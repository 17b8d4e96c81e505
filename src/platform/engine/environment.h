#pragma once

#include "platform/texture.h"

namespace platform::engine {

/// The light, sky and ground of a scene; see docs/content.md.
struct Environment {
    Vec3 toSun{0.4f, 0.8f, -0.45f};
    Vec3 sunLight{0.45f, 0.42f, 0.35f};
    Vec3 skyLight{0.75f, 0.78f, 0.85f};
    Vec3 groundLight{0.6f, 0.55f, 0.5f};
    Vec3 zenith{0.25f, 0.55f, 0.95f};
    Vec3 horizon{0.8f, 0.9f, 1};
    Texture clouds;
    float hazeFrom = 0.55f;
    float groundHeight = 0.04f;
};

const Environment& environment();

}  // namespace platform::engine
