#include <filesystem>
#include <string>

#include "platform/storage/data_folder.h"
#include "platform/testing/program_run.h"

namespace {

namespace fs = std::filesystem;

class ClientTest : public platform::test_data::ProgramTest {
 protected:
  ClientTest() : ProgramTest("client_test") {}

  // Runs the client with `environment` and `arguments`, frames back to back;
  // its exit code, with everything it printed in `output_`.
  int Run(const std::string& environment, const std::string& arguments) {
    return RunCommand("env " + environment + " '" + std::string(CLIENT_PATH) + "' --fast " + arguments);
  }
};

TEST_F(ClientTest, TheDefaultDataFolderIsTheUsersOwnMadeOnFirstUse) {
  const fs::path xdg = root_ / "xdg";
  EXPECT_EQ(Run("XDG_DATA_HOME='" + xdg.string() + "'", "--rounds 0"), 0) << output_;
  EXPECT_TRUE(fs::is_directory(xdg / "quellbay-fishing"));
  EXPECT_NE(output_.find("data dir: " + (xdg / "quellbay-fishing").string()), std::string::npos) << output_;

  EXPECT_EQ(Run("-u XDG_DATA_HOME HOME='" + root_.string() + "'", "--rounds 0"), 0) << output_;
  EXPECT_TRUE(fs::is_directory(root_ / ".local" / "share" / "quellbay-fishing"));
  // A folder named on the command line wins, the last one given.
  EXPECT_EQ(Run("", "--rounds 0 --data-dir '" + (root_ / "first").string() + "' --data-dir '" + (root_ / "named").string() + "'"), 0)
      << output_;
  EXPECT_TRUE(fs::is_directory(root_ / "named"));
  EXPECT_FALSE(fs::exists(root_ / "first"));
}

TEST_F(ClientTest, ASecondClientOnOneDataFolderIsRefusedWithTheFolderNamed) {
  const fs::path folder = root_ / "data";
  {
    const platform::storage::DataFolderLock first(folder);  // a client running on the folder
    EXPECT_EQ(Run("", "--rounds 0 --data-dir '" + folder.string() + "'"), 1);
    EXPECT_EQ(output_, "The data folder '" + folder.string() + "' is in use by another client.\n");
  }
  EXPECT_EQ(Run("", "--rounds 0 --data-dir '" + folder.string() + "'"), 0) << output_;
}

// A limit of no time or less is refused before anything runs, frames back to
// back or not.
TEST_F(ClientTest, ATimeoutThatIsNotPositiveIsRefusedBeforeTheDataFolderIsMade) {
  for (const char* timeout : {"0", "-1", "-0.5"}) {
    SCOPED_TRACE(timeout);
    const fs::path folder = root_ / "data";
    EXPECT_NE(Run("", "--data-dir '" + folder.string() + "' --timeout " + timeout), 0);
    EXPECT_EQ(output_.rfind(std::string("--timeout: Value ") + timeout + " not in range", 0), 0u) << output_;
    EXPECT_FALSE(fs::exists(folder));
  }
}

}  // namespace
