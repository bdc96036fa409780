#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/storage/data_folder.h"

namespace {

namespace fs = std::filesystem;

class ClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("client_test_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // Runs the client with `environment` and `arguments`; its exit code, with
  // everything it printed in `output_`.
  int Run(const std::string& environment, const std::string& arguments) {
    const fs::path out = root_ / "output";
    const std::string command =
        "env " + environment + " '" + std::string(CLIENT_PATH) + "' " + arguments + " >'" + out.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    output_ = text.str();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  fs::path root_;
  std::string output_;
};

TEST_F(ClientTest, TheDefaultDataFolderIsTheUsersOwnMadeOnFirstUse) {
  const fs::path xdg = root_ / "xdg";
  EXPECT_EQ(Run("XDG_DATA_HOME='" + xdg.string() + "'", "--rounds 0"), 0) << output_;
  EXPECT_TRUE(fs::is_directory(xdg / "quellbay-fishing"));
  EXPECT_NE(output_.find("data dir: " + (xdg / "quellbay-fishing").string()), std::string::npos) << output_;

  EXPECT_EQ(Run("-u XDG_DATA_HOME HOME='" + root_.string() + "'", "--rounds 0"), 0) << output_;
  EXPECT_TRUE(fs::is_directory(root_ / ".local" / "share" / "quellbay-fishing"));
  // A folder named on the command line wins, the last one given.
  EXPECT_EQ(Run("", "--data-dir '" + (root_ / "first").string() + "' --data-dir '" + (root_ / "named").string() + "'"), 0)
      << output_;
  EXPECT_TRUE(fs::is_directory(root_ / "named"));
  EXPECT_FALSE(fs::exists(root_ / "first"));
}

TEST_F(ClientTest, ASecondClientOnOneDataFolderIsRefusedWithTheFolderNamed) {
  const fs::path folder = root_ / "data";
  {
    const platform::storage::DataFolderLock first(folder);  // a client running on the folder
    EXPECT_EQ(Run("", "--data-dir '" + folder.string() + "'"), 1);
    EXPECT_EQ(output_, "The data folder '" + folder.string() + "' is in use by another client.\n");
  }
  EXPECT_EQ(Run("", "--data-dir '" + folder.string() + "'"), 0) << output_;
}

}  // namespace
