#pragma once

/// Which collectable to lay next, and how thickly.
struct CollectableRule {
    int kind = 0;     ///< a CollectionItemTypes
    int percent = 0;  ///< the chance that a spot gets one
    float gap = 0;
};

/// The level's own rule, or in a multiple collection one of its rows by weight; `fallback` when
/// the draw lands beyond all the rows.
CollectableRule drawCollectableRule(const CollectableRule& fallback);
