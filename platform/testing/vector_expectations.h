/*
 * Each component gets its own non-fatal EXPECT_NEAR, so one call reports every axis that is off
 * and the test carries on.
 */
#pragma once
// Component-wise expectations on engine vectors, within a tolerance.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/value_types.h"

namespace platform::vector_expectations {

// `what` is appended to each failure message, so a caller checking many vectors in a loop can say
// which one was off.
inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-5f,
                       const std::string& what = {}) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

inline void ExpectNear(engine::Vector2 actual, engine::Vector2 expected, float tolerance = 1e-5f,
                       const std::string& what = {}) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

}  // namespace platform::vector_expectations
