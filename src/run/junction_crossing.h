#pragma once

#include "core/types.h"

struct WalkResult;

/// The place on a crossing's curve that lies `distance` along its chord, for any runner.
Vec3 crossingPoint(const WalkResult& curve, float distance);
