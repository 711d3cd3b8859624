#pragma once

#include <gtest/gtest.h>

#include "platform/core/math.hpp"

namespace platform {

// Compares two points axis by axis, so a failure names the axis that is off.
inline void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace platform
