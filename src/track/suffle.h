/*
 * Shuffles a vector in place by swapping a random element into the last unsettled slot, then
 * shrinking the range.
 */
#pragma once

#include <utility>
#include <vector>

#include "platform/random.h"

class ZUQ_Suffle {
public:
    /// Every order is equally likely.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (int count = static_cast<int>(list.size()); count > 1; --count)
            std::swap(list[platform::randomInt(0, count)], list[count - 1]);
    }
};
