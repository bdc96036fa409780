#pragma once
// Paths of this build that a test binary needs (its fixtures folder, the
// programs it starts, the store the build made). Each is compiled into a
// small generated source of the test binary alone, and its macro (for
// example ORV_TEST_DATA_DIR) reads it from there (`orv_test_path` in
// cmake/modules.cmake): no test source's compile line carries a path of the
// checkout, so a clone in another folder finds its test objects in the
// compiler cache.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

namespace platform::test_data {

namespace detail {
inline std::map<std::string, std::string, std::less<>>& Paths() {
  static std::map<std::string, std::string, std::less<>> paths;
  return paths;
}
}  // namespace detail

// Called by the generated sources during static initialisation.
inline bool RegisterPath(std::string_view name, std::string_view path) {
  detail::Paths().emplace(name, path);
  return true;
}

// The path registered as `name`; empty, with the test failed, when this test
// binary has none.
inline std::string TestPath(std::string_view name) {
  const auto& paths = detail::Paths();
  if (const auto it = paths.find(name); it != paths.end()) return it->second;
  ADD_FAILURE() << "this test binary has no path named " << name;
  return {};
}

}  // namespace platform::test_data
