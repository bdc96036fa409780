#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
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

// The request timings reach the file at exit on every way out: after a run
// to Play, after a start-up refused before anything was sent, and a file that
// cannot be written changes nothing of the run but one line.
TEST_F(ClientTest, TheTimingsFileIsWrittenAtExitOnEveryWayOut) {
  const fs::path file = root_ / "timings.json";
  const auto written = [&file]() {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
  };
  ASSERT_EQ(Run("", "--rounds 0 --data-dir '" + (root_ / "data").string() + "' --timings '" + file.string() + "'"), 0) << output_;
  const nlohmann::json played = written();
  ASSERT_TRUE(played.contains("operations")) << played.dump();
  ASSERT_FALSE(played["operations"].empty()) << played.dump();
  for (const auto& [name, operation] : played["operations"].items()) {
    SCOPED_TRACE(name);
    EXPECT_GT(operation["attempts"].get<int>(), 0);
    EXPECT_EQ(operation["micros"].size(), operation["attempts"].get<size_t>());
    EXPECT_LE(operation["failed"].get<int>(), operation["attempts"].get<int>());
  }

  {
    const platform::storage::DataFolderLock busy(root_ / "busy");
    EXPECT_EQ(Run("", "--rounds 0 --data-dir '" + (root_ / "busy").string() + "' --timings '" + file.string() + "'"), 1);
  }
  EXPECT_EQ(written(), nlohmann::json::parse(R"({"operations":{}})"));

  const fs::path unwritable = root_ / "missing" / "timings.json";
  EXPECT_EQ(Run("", "--rounds 0 --data-dir '" + (root_ / "data").string() + "' --timings '" + unwritable.string() + "'"), 0);
  const std::string line = "Could not write the timings file '" + unwritable.string() + "': ";
  ASSERT_NE(output_.find(line), std::string::npos) << output_;
  EXPECT_EQ(output_.find('\n', output_.find(line)), output_.size() - 1) << output_;
}

}  // namespace
