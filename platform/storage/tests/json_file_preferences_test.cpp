#include "platform/storage/json_file_preferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/log_console.h"
#include "platform/storage/preferences_holder.h"
#include "platform/system/exceptions.h"

namespace platform::storage {
namespace {

namespace fs = std::filesystem;

class JsonFilePreferencesTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("prefs_test_" + std::to_string(::getpid()) + "_" + testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path folder_;
  engine::ScopedLogCapture log_;
};

TEST_F(JsonFilePreferencesTest, ValuesSurviveARestartWithTheirTypes) {
  {
    JsonFilePreferences prefs(folder_);
    prefs.SetInt("coins", -12);
    prefs.SetFloat("volume", 0.1f);
    prefs.SetFloat("whole", 2.0f);
    prefs.SetString("name", "Ana \"the\" angler");
    prefs.SetString("gone", "x");
    prefs.DeleteKey("gone");
    prefs.Save();
  }
  JsonFilePreferences reloaded(folder_);
  EXPECT_EQ(reloaded.GetInt("coins"), -12);
  EXPECT_EQ(reloaded.GetFloat("volume"), 0.1f);
  EXPECT_EQ(reloaded.GetFloat("whole"), 2.0f);
  EXPECT_EQ(reloaded.GetInt("whole", 5), 5);  // a float is not an int
  EXPECT_EQ(reloaded.GetString("name"), "Ana \"the\" angler");
  EXPECT_FALSE(reloaded.HasKey("gone"));
  EXPECT_TRUE(log_->Entries().empty());
}

TEST_F(JsonFilePreferencesTest, UnsavedChangesAreNotWritten) {
  JsonFilePreferences prefs(folder_);
  prefs.SetInt("a", 1);
  EXPECT_FALSE(fs::exists(prefs.FilePath()));
  EXPECT_FALSE(JsonFilePreferences(folder_).HasKey("a"));
}

TEST_F(JsonFilePreferencesTest, ATornWriteLeavesTheOldFileValid) {
  {
    JsonFilePreferences prefs(folder_);
    prefs.SetInt("level", 3);
    prefs.Save();
  }
  // A crash during the next save leaves a half-written temp file behind.
  WriteFile(folder_ / "preferences.json.tmp", "{\"level\": 4, \"extra");
  {
    JsonFilePreferences prefs(folder_);
    EXPECT_EQ(prefs.GetInt("level"), 3);
    EXPECT_FALSE(prefs.HasKey("extra"));
    prefs.SetInt("level", 5);
    prefs.Save();
  }
  EXPECT_EQ(JsonFilePreferences(folder_).GetInt("level"), 5);
  EXPECT_FALSE(fs::exists(folder_ / "preferences.json.tmp"));
  EXPECT_TRUE(log_->Entries().empty());
}

TEST_F(JsonFilePreferencesTest, ACorruptFileIsReportedKeptAsideAndTreatedAsEmpty) {
  for (const char* corrupt : {"{\"level\": 3", "[1, 2]", "", "\xff\xfe"}) {
    WriteFile(folder_ / "preferences.json", corrupt);
    JsonFilePreferences prefs(folder_);
    EXPECT_FALSE(prefs.HasKey("level")) << corrupt;
    prefs.SetInt("level", 1);
    prefs.Save();
  }
  // Every corrupt copy is kept, none replaced by a later one.
  EXPECT_EQ(ReadFile(folder_ / "preferences.json.corrupt"), "{\"level\": 3");
  EXPECT_EQ(ReadFile(folder_ / "preferences.json.corrupt.1"), "[1, 2]");
  EXPECT_TRUE(fs::exists(folder_ / "preferences.json.corrupt.3"));
  const auto errors = log_->Texts(engine::LogType::Error);
  ASSERT_EQ(errors.size(), 4u);
  EXPECT_NE(errors[0].find("is corrupt"), std::string::npos) << errors[0];
  EXPECT_EQ(JsonFilePreferences(folder_).GetInt("level"), 1);
}

TEST_F(JsonFilePreferencesTest, EntriesOfOtherTypesAreSkippedWithAWarning) {
  WriteFile(folder_ / "preferences.json", R"({"ok": 7, "big": 3000000000, "list": [1], "flag": true, "f": 1e3})");
  JsonFilePreferences prefs(folder_);
  EXPECT_EQ(prefs.GetInt("ok"), 7);
  EXPECT_EQ(prefs.GetFloat("f"), 1000.0f);
  EXPECT_FALSE(prefs.HasKey("big"));
  EXPECT_FALSE(prefs.HasKey("list"));
  EXPECT_EQ(log_->Texts(engine::LogType::Warning).size(), 3u);
}

TEST_F(JsonFilePreferencesTest, AFailedSaveThrowsAndKeepsTheOldFile) {
  {
    JsonFilePreferences prefs(folder_);
    prefs.SetInt("level", 3);
    prefs.Save();
  }
  JsonFilePreferences prefs(folder_);
  prefs.SetInt("level", 9);
  fs::create_directory(folder_ / "preferences.json.tmp");  // the temp file cannot be created
  EXPECT_THROW(prefs.Save(), IOException);
  EXPECT_EQ(JsonFilePreferences(folder_).GetInt("level"), 3);
}

TEST(PreferencesHolder, ReachesTheInstalledStoreAndFailsLoudlyWithoutOne) {
  EXPECT_THROW(PreferencesHolder::Current(), InvalidOperationException);
  auto store = std::make_shared<MemoryPreferences>();
  ScopedPreferences scope(store);
  PreferencesHolder::Current().SetString("k", "v");
  PreferencesHolder::Current().Save();
  EXPECT_EQ(store->GetString("k"), "v");
  EXPECT_EQ(store->SaveCount(), 1);
}

}  // namespace
}  // namespace platform::storage
