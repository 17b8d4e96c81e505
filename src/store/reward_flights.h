#pragma once

#include "core/types.h"
#include "store/wallet.h"

/// Sends a string of that currency's icons along a curve, in place of any string still in the air.
/// The points are in the reference space.
void flyIcons(Currency currency, int count, Vec2 from, Vec2 via, Vec2 to);
