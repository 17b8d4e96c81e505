/*
 * Works out rotation matrices, products, determinants and inverses over flat float spans, whose
 * sizes the caller must get right. RotatePoint_ByAxis builds its matrix through
 * mat_getRotationMatrix, and mat_matrixInverse first asks for the determinant, which is found by
 * recursion.
 */
#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include "run/math.h"

// glm stores columns where these store rows. A determinant and an inverse come out the same either way.

namespace {

constexpr float kRadiansPerDegree = 3.1416f / 180;

template <class Matrix>
void copyOut(const Matrix& matrix, ZUQ_Math::Floats out) {
    std::copy_n(glm::value_ptr(matrix), matrix.length() * matrix.length(), out.begin());
}

}  // namespace

Vec3 ZUQ_Math::RotatePoint_ByAxis(Vec3 dSrcPt, float dRotAngle, Vec3 dRotAxis, Vec3 dRotCenter) {
    std::array<float, 9> rotation{};
    mat_getRotationMatrix(dRotAxis, dRotAngle, rotation);
    // make_mat3 reads the floats in the column order in which copyOut wrote them, so the rotation
    // is not transposed.
    return dRotCenter + glm::make_mat3(rotation.data()) * (dSrcPt - dRotCenter);
}

void ZUQ_Math::mat_getRotationMatrix(Vec3 axis, float angle, Floats rotMatrix) {
    mat_vectNormalize(axis);
    // Relies on mat_vectNormalize leaving a zero vector as it is.
    copyOut(axis == Vec3{} ? glm::mat3(0) : glm::mat3_cast(glm::angleAxis(angle * kRadiansPerDegree, axis)),
            rotMatrix);
}

void ZUQ_Math::mat_matrixInverse(int order, ConstFloats inMatrix, Floats outMatrix) {
    if (mat_matrixDeterminent(order, inMatrix) == 0) return;
    if (order == 1) outMatrix[0] = 1 / inMatrix[0];
    if (order == 2) copyOut(glm::inverse(glm::make_mat2(inMatrix.data())), outMatrix);
    if (order == 3) copyOut(glm::inverse(glm::make_mat3(inMatrix.data())), outMatrix);
}

void ZUQ_Math::mat_matrixMultiply(int r1, int c1, ConstFloats inMatrix1, int r2, int c2,
                                  ConstFloats inMatrix2, Floats outMatrix) {
    if (c1 != r2) return;
    for (int row = 0; row < r1; ++row) {
        for (int column = 0; column < c2; ++column) {
            float sum = 0;
            // Row r, column c of a matrix w wide sits at r * w + c. outMatrix must not overlap an
            // input, since it is written while they are still being read.
            for (int k = 0; k < c1; ++k) sum += inMatrix1[row * c1 + k] * inMatrix2[k * c2 + column];
            outMatrix[row * c2 + column] = sum;
        }
    }
}

float ZUQ_Math::mat_matrixDeterminent(int order, ConstFloats matrix) {
    std::vector<std::vector<float>> rows;
    for (int row = 0; row < order; ++row)
        rows.emplace_back(matrix.begin() + row * order, matrix.begin() + (row + 1) * order);
    return mat_nXnDeterminant(rows, order);
}

float ZUQ_Math::mat_nXnDeterminant(const std::vector<std::vector<float>>& a, int n) {
    if (n == 1) return a[0][0];
    float determinant = 0;
    for (int column = 0; column < n; ++column) {
        // The minor drops row 0 and one column, and signs alternate along row 0: for {1,2},{3,4}
        // that is 1*4 - 2*3 = -2. The work grows factorially with the order, so this suits small
        // matrices.
        std::vector<std::vector<float>> minor(a.begin() + 1, a.begin() + n);
        for (std::vector<float>& row : minor) row.erase(row.begin() + column);
        determinant += (column % 2 == 0 ? 1 : -1) * a[0][column] * mat_nXnDeterminant(minor, n - 1);
    }
    return determinant;
}

void ZUQ_Math::mat_vectNormalize(Vec3& v) {
    if (const float length = mat_vectMagnitude(v); length > 0) v /= length;
}
