#pragma once
// Fixtures of the module under test, found from any working folder: the
// module's tests/data folder is compiled into its test binary.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#ifndef ORV_TEST_DATA_DIR
#error "ORV_TEST_DATA_DIR names the test data folder; add_module sets it for <module>_tests"
#endif

namespace platform::test_data {

// The path of a fixture; the test fails, naming the path, when it is missing.
inline std::filesystem::path Fixture(std::string_view name) {
  std::filesystem::path path = std::filesystem::path(ORV_TEST_DATA_DIR) / name;
  if (!std::filesystem::exists(path)) ADD_FAILURE() << "missing fixture " << path.string();
  return path;
}

// A fixture file's bytes; empty, with the test failed, when it cannot be read.
inline std::string FixtureText(std::string_view name) {
  const std::filesystem::path path = Fixture(name);
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ADD_FAILURE() << "cannot read fixture " << path.string();
    return std::string();
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace platform::test_data
