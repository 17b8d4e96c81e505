#pragma once

// Whether a placed record stands the way its street runs where it stands.

#include <span>
#include <vector>

#include "core/types.h"

namespace playtest {

/// The headings, in degrees as records hold them, of the stretch of a street at `distance` from
/// its first waypoint: one, or the two that meet at a waypoint there. Stretches between
/// waypoints that coincide have no heading and are left out.
std::vector<float> streetHeadingsAt(std::span<const Vec3> waypoints, float distance);

/// How far a heading is turned off a line, from 0 to 90 degrees: an obstacle that stands across
/// its street does so whichever of its faces comes first.
float degreesOffLine(float heading, float lineHeading);

/// The least that a record with this heading is turned off its street at `distance`.
float degreesOffStreet(std::span<const Vec3> waypoints, float distance, float heading);

}  // namespace playtest
