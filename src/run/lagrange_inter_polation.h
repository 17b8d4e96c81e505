#pragma once

#include <vector>

/// The polynomial of lowest degree through a few points. Beyond them it soon grows steeply.
class ZUQ_LagrangeInterPolation {
public:
    struct Point {
        float x = 0, y = 0;
    };

    /// Replaces the points: x and y in turn, with distinct x.
    void addReferenceValues(const std::vector<float>& values);
    float getResultValue(float x) const;
    /// The share of point `i` in the result.
    float getProduct(int i, float x) const;

    std::vector<Point> p;
};
