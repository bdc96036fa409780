#pragma once
// Tests that run a program as a user would: a fresh folder per test, and the
// program started through the shell with everything it prints captured.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace platform::test_data {

class ProgramTest : public ::testing::Test {
 protected:
  // `prefix` names the folder, which is unique to the process and the test.
  explicit ProgramTest(std::string_view prefix) : prefix_(prefix) {}

  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() /
            (prefix_ + "_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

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
};

}  // namespace platform::test_data
