/*
 * Evaluates the polynomial through the stored points by Lagrange's formula, summing each y times a
 * factor that is 1 at its own x and 0 at the others'.
 */
#include "run/lagrange_inter_polation.h"

void ZUQ_LagrangeInterPolation::addReferenceValues(const std::vector<float>& values) {
    p.clear();
    // An unpaired last value is ignored.
    for (std::size_t i = 0; i + 1 < values.size(); i += 2) p.push_back({values[i], values[i + 1]});
}

float ZUQ_LagrangeInterPolation::getResultValue(float x) const {
    float sum = 0;
    for (int i = 0; i < std::ssize(p); ++i) sum += getProduct(i, x);
    return sum;
}

float ZUQ_LagrangeInterPolation::getProduct(int i, float x) const {
    const Point& own = p.at(i);
    float product = 1;
    for (const Point& other : p) {
        // Equal x values would divide by zero here.
        if (&other != &own) product = product * (x - other.x) / (own.x - other.x);
    }
    return product * own.y;
}
