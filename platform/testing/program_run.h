#pragma once
// Tests that run a program as a user would: a fresh folder per test, and the
// program started through the shell with everything it prints captured.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/testing/temp_folder.h"

namespace platform::test_data {

class ProgramTest : public ::testing::Test {
 protected:
  // `prefix` names the folder, which is unique to the process and the test.
  explicit ProgramTest(std::string_view prefix) : prefix_(prefix) {}

  void SetUp() override {
    folder_.emplace(prefix_ + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    root_ = folder_->Path();
  }
  void TearDown() override { folder_.reset(); }

  // Runs a shell command line with its standard output and error sent to a
  // file of the test's folder; the exit code (-1 when it did not exit), with
  // everything it printed in `output_`.
  int RunCommand(const std::string& commandLine) {
    const std::filesystem::path out = root_ / "output";
    const std::string command = commandLine + " >'" + out.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    output_ = text.str();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::filesystem::path root_;
  std::string output_;

 private:
  std::string prefix_;
  std::optional<TempFolder> folder_;
};

}  // namespace platform::test_data
