/*
 * Compares two vectors by the distance between them and reports both on a mismatch, so that
 * EXPECT_TRUE shows coordinates. The tolerance itself still passes; a NaN distance fails.
 */
#pragma once
#include <gtest/gtest.h>

#include "engine/math/Vector.h"

namespace vellura::geometry_test {

inline ::testing::AssertionResult NearVec(const Vector3& actual, const Vector3& expected, float tol = 1e-5f) {
  if (vec::Distance(actual, expected) <= tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << actual.x << ", " << actual.y << ", " << actual.z << "), expected ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace vellura::geometry_test
