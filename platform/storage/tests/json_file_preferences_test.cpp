/*
 * Runs the file-backed store on real files and checks what survives a reload, what is refused or
 * skipped, and when the file is written. A second store opened on the same folder stands for a
 * restart, since it knows only what reached the file. Many tests also check the captured engine
 * log, so a silent loss or a needless report fails them. The last test covers the holder that
 * gives out the installed store.
 */
#include "platform/storage/json_file_preferences.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/log_console.h"
#include "platform/storage/held_saves.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/system/exceptions.h"
#include "platform/testing/temp_folder.h"

namespace platform::storage {
namespace {

namespace fs = std::filesystem;

class JsonFilePreferencesTest : public testing::Test {
 protected:
  // Writes the bytes without the store and makes the folder first, since in many tests no store
  // has done so yet.
  void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  const platform::test_data::TempFolder temp_{"prefs_test"};
  // Not made yet: the preferences make their folder.
  const fs::path folder_ = temp_.Path() / "prefs";
  // In place before a test body builds a store, because loading already reports from the
  // constructor.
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
  // Compared exactly: the text in the file has to read back as the very same float.
  EXPECT_EQ(reloaded.GetFloat("volume"), 0.1f);
  // Holds only if the file keeps a fraction or exponent. A bare 2 would load as an int, and this
  // read would give the default 0.0f.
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
  // The second store sees the file alone, not the first store's memory.
  EXPECT_FALSE(JsonFilePreferences(folder_).HasKey("a"));
}

// A save of what the file already holds leaves the file as it is (a write
// is an atomic replace with two fsyncs, and the start-up saves unchanged
// preferences several times); a change, or a file replaced or removed
// behind the store, is written.
TEST_F(JsonFilePreferencesTest, ASaveOfWhatTheFileHoldsWritesNothing) {
  // A replaced file gets another inode, because the new one is written while the old still exists.
  // An unchanged number therefore shows that nothing was written; 0 stands for a missing file.
  const auto inode = [](const fs::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
  };
  JsonFilePreferences prefs(folder_);
  prefs.SetInt("level", 3);
  prefs.Save();
  const auto written = inode(prefs.FilePath());
  ASSERT_NE(written, 0u);
  prefs.Save();
  prefs.SetInt("level", 3);
  prefs.Save();
  // Loading also records the text and identity of the file, so a store that has only read it has
  // nothing to write either.
  JsonFilePreferences reloaded(folder_);
  reloaded.Save();
  EXPECT_EQ(inode(prefs.FilePath()), written);

  prefs.SetInt("level", 4);
  prefs.Save();
  EXPECT_NE(inode(prefs.FilePath()), written);
  // The reloaded store still holds 3 and the file now 4: its save writes.
  reloaded.Save();
  EXPECT_EQ(JsonFilePreferences(folder_).GetInt("level"), 3);
  // The values are those the store wrote last, but the file is gone, so comparing values alone
  // would wrongly skip this save.
  fs::remove(prefs.FilePath());
  reloaded.Save();
  EXPECT_EQ(JsonFilePreferences(folder_).GetInt("level"), 3);
  EXPECT_TRUE(log_->Entries().empty());
}

TEST_F(JsonFilePreferencesTest, ATornWriteLeavesTheOldFileValid) {
  {
    JsonFilePreferences prefs(folder_);
    prefs.SetInt("level", 3);
    prefs.Save();
  }
  // A writer killed during the next save left a half-written temp file behind.
  const fs::path temp = folder_ / "preferences.json.tmp.999999999.0123456789ab";
  WriteFile(temp, "{\"level\": 4, \"extra");
  {
    JsonFilePreferences prefs(folder_);
    EXPECT_EQ(prefs.GetInt("level"), 3);
    EXPECT_FALSE(prefs.HasKey("extra"));
    prefs.SetInt("level", 5);
    prefs.Save();
  }
  EXPECT_EQ(JsonFilePreferences(folder_).GetInt("level"), 5);
  // Loading took no notice of the leftover, and by now it must have been removed as well.
  EXPECT_FALSE(fs::exists(temp));
  EXPECT_TRUE(log_->Entries().empty());
}

TEST_F(JsonFilePreferencesTest, ACorruptFileIsReportedKeptAsideAndTreatedAsEmpty) {
  // A cut object, valid JSON that is not an object, an empty file and bytes that are not text.
  // Each round ends with a good save, which the next round overwrites with its own broken file.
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
  // The first copy has no number, so the fourth one ends in .3.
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
  // One warning each for big, list and flag: 3000000000 is above the int limit of 2147483647, and
  // the other two have types the store does not keep. 1e3 counts as a float because of its
  // exponent.
  EXPECT_EQ(log_->Texts(engine::LogType::Warning).size(), 3u);
}

TEST_F(JsonFilePreferencesTest, AFailedSaveThrowsAndKeepsTheOldFile) {
  // A name so long that no temporary beside it fits the folder's name limit.
  const std::string name(240, 'p');
  // The name itself fits the usual limit of 255 characters, so this file can be made; a suffix
  // such as ".tmp.1.0123456789ab" adds 19 and gives 259.
  WriteFile(folder_ / name, "{\"level\": 3}");
  JsonFilePreferences prefs(folder_, name);
  prefs.SetInt("level", 9);
  EXPECT_THROW(prefs.Save(), IOException);
  EXPECT_EQ(JsonFilePreferences(folder_, name).GetInt("level"), 3);
}

TEST_F(JsonFilePreferencesTest, NonUtf8TextIsRefusedWhereItIsSetAndLaterSavesWork) {
  JsonFilePreferences prefs(folder_);
  prefs.SetString("name", "Ana");
  const char* const bad[] = {"\xff", "caf\xc3", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "ok\x80"};
  for (const char* text : bad) {
    // Each bad text is tried as a value and as a key of every type, since one that slipped in
    // would make later saves fail.
    EXPECT_THROW(prefs.SetString("name", text), ArgumentException) << text;
    EXPECT_THROW(prefs.SetString(text, "value"), ArgumentException) << text;
    EXPECT_THROW(prefs.SetInt(text, 1), ArgumentException) << text;
    EXPECT_THROW(prefs.SetFloat(text, 1.0f), ArgumentException) << text;
  }
  EXPECT_EQ(prefs.GetString("name"), "Ana");
  // Only "name" is there: the refused calls threw before they changed the map.
  EXPECT_EQ(prefs.Values().size(), 1u);
  for (const char* text : {"\xc3\x85ngler", "\xf0\x9f\x8e\xa3", "\xef\xbf\xbf", ""}) {
    prefs.SetString(text, text);
    // Saved after each text, so one that was accepted but could not be written would fail at its
    // own round.
    prefs.Save();
  }
  const JsonFilePreferences reloaded(folder_);
  EXPECT_EQ(reloaded.GetString("\xf0\x9f\x8e\xa3"), "\xf0\x9f\x8e\xa3");
  EXPECT_EQ(reloaded.GetString("name"), "Ana");
}

TEST_F(JsonFilePreferencesTest, NumbersOutsideTheirRangeAreSkippedWithAWarning) {
  WriteFile(folder_ / "preferences.json",
            R"({"max": 18446744073709551615, "min": -9223372036854775808, "top": 2147483647, "low": -2147483648,
                "over": 2147483648, "huge": 1e39})");
  JsonFilePreferences prefs(folder_);
  EXPECT_EQ(prefs.GetInt("top"), 2147483647);
  // Written as a subtraction because 2147483648 does not fit an int, so negating it would not give
  // an int literal. Both limits are kept, while "over", one above the top, is skipped.
  EXPECT_EQ(prefs.GetInt("low"), -2147483647 - 1);
  for (const char* key : {"max", "min", "over", "huge"}) EXPECT_FALSE(prefs.HasKey(key)) << key;
  const auto warnings = log_->Texts(engine::LogType::Warning);
  ASSERT_EQ(warnings.size(), 4u);
  // The warnings are expected in key order: "huge" comes before "max", although the file has "max"
  // first.
  EXPECT_NE(warnings[0].find("'huge' outside the float range"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[1].find("'max' outside the int range"), std::string::npos) << warnings[1];
}

TEST_F(JsonFilePreferencesTest, CorruptSideFilesAreBounded) {
  for (int i = 0; i < 9; ++i) {
    WriteFile(folder_ / "preferences.json", "{broken " + std::to_string(i));
    JsonFilePreferences prefs(folder_);
  }
  int sides = 0;
  for (const auto& entry : fs::directory_iterator(folder_)) sides += entry.path().filename() != "preferences.json";
  // Nine loads make the names .corrupt and .corrupt.1 to .corrupt.8. The newest five, 4 to 8,
  // stay, so number 3 is the latest one removed.
  EXPECT_EQ(sides, 5);
  EXPECT_EQ(ReadFile(folder_ / "preferences.json.corrupt.8"), "{broken 8");
  EXPECT_FALSE(fs::exists(folder_ / "preferences.json.corrupt.3"));
}

// A file in the way that cannot be read is kept, whether or not it can be
// moved aside; only the first case lets a save go ahead.
TEST_F(JsonFilePreferencesTest, AnUnreadableFileIsNeverOverwritten) {
  fs::create_directories(folder_);
  // A pipe opened for reading in the plain way would wait for a writer, so the load has to notice
  // the file type instead of hanging.
  ASSERT_EQ(::mkfifo((folder_ / "preferences.json").c_str(), 0600), 0);
  {
    JsonFilePreferences prefs(folder_);
    prefs.SetInt("level", 2);
    // Goes ahead because loading moved the pipe away and the name is free again.
    prefs.Save();
  }
  EXPECT_EQ(fs::status(folder_ / "preferences.json.unreadable").type(), fs::file_type::fifo);
  EXPECT_EQ(JsonFilePreferences(folder_).GetInt("level"), 2);
  const auto errors = log_->Texts(engine::LogType::Error);
  // Two stores were loaded but only the first met the pipe; the second found the saved file.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("not a regular file"), std::string::npos) << errors[0];

  // Permission denied in a folder the reader cannot change: run as an
  // unprivileged user, since the superuser reads everything.
  fs::remove_all(folder_);
  fs::create_directories(folder_);
  WriteFile(folder_ / "preferences.json", "{\"level\": 3}");
  ::chmod((folder_ / "preferences.json").c_str(), 0);
  // Lets a child that has become another user enter the folders but not rename anything in them,
  // so the file can be neither read nor moved aside.
  for (const fs::path& folder : {temp_.Path(), folder_}) ::chmod(folder.c_str(), 0755);
  // The rights are dropped in a child because a process that gives up the superuser's identity
  // cannot take it back for the clean-up.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The group goes first: once the user id is given up, changing the group is no longer allowed.
    // The exit code tells the parent which step failed: 10 for this one, 11 for a value that was
    // read, 12 for a save that went through and 13 for another message.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(10);
    JsonFilePreferences prefs(folder_);
    if (prefs.HasKey("level")) ::_exit(11);
    prefs.SetInt("level", 9);
    try {
      prefs.Save();
      ::_exit(12);
    } catch (const IOException& e) {
      ::_exit(std::string(e.Message()).find("not overwritten") == std::string::npos ? 13 : 0);
    }
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  ::chmod((folder_ / "preferences.json").c_str(), 0600);
  // Read again by the parent, after the mode is restored, to show that the refused save left the
  // old text in place.
  EXPECT_EQ(ReadFile(folder_ / "preferences.json"), "{\"level\": 3}");
}

// Saves asked inside SaveOnceAfter write the file once, when the outermost
// hold ends, with every value set meanwhile; outside a hold a save writes at once.
TEST_F(JsonFilePreferencesTest, SavesHeldInABurstWriteTheFileOnceAtItsEnd) {
  JsonFilePreferences prefs(folder_);
  // The file shows when a write happens but not how often, so a memory store takes part in the
  // same hold and counts.
  MemoryPreferences counted;
  SaveOnceAfter([&] {
    for (const char* key : {"music", "sound", "language"}) {
      prefs.SetInt(key, 1);
      prefs.Save();
      counted.Save();
      EXPECT_FALSE(fs::exists(prefs.FilePath())) << key;
    }
    // The end of this inner hold writes nothing, because the outer one is still open; the two
    // checks after it show that.
    SaveOnceAfter([&] {
      prefs.SetInt("quality", 2);
      prefs.Save();
      counted.Save();
    });
    EXPECT_FALSE(fs::exists(prefs.FilePath()));
    EXPECT_EQ(counted.SaveCount(), 0);
  });
  // Four saves were asked for, three in the loop and one in the inner hold, and they come out as
  // one.
  EXPECT_EQ(counted.SaveCount(), 1);
  const JsonFilePreferences reloaded(folder_);
  for (const char* key : {"music", "sound", "language"}) EXPECT_EQ(reloaded.GetInt(key), 1) << key;
  EXPECT_EQ(reloaded.GetInt("quality"), 2);
  // A hold in which nothing was saved saves nothing, and no request is left over from the hold
  // before.
  SaveOnceAfter([] {});
  EXPECT_EQ(counted.SaveCount(), 1);
  prefs.SetInt("music", 0);
  prefs.Save();
  EXPECT_EQ(JsonFilePreferences(folder_).GetInt("music", 5), 0);
}

// A burst that fails still writes what it saved, and its own failure is the
// one that leaves; a held save that fails throws where the hold ends.
TEST_F(JsonFilePreferencesTest, AHeldSaveIsMadeWhenItsBurstThrowsAndItsOwnFailureThrowsAtTheEnd) {
  JsonFilePreferences prefs(folder_);
  // The save was asked for before the throw, so it is still made at the end of the hold, and the
  // burst's exception then goes on to the caller.
  EXPECT_THROW(SaveOnceAfter([&] {
                 prefs.SetInt("music", 1);
                 prefs.Save();
                 throw InvalidOperationException("the burst failed");
               }),
               InvalidOperationException);
  EXPECT_EQ(JsonFilePreferences(folder_).GetInt("music"), 1);

  const std::string name(240, 'p');
  JsonFilePreferences unwritable(folder_, name);
  unwritable.SetInt("level", 9);
  // Inside the hold Save only notes the request, so the failure comes out of SaveOnceAfter itself.
  EXPECT_THROW(SaveOnceAfter([&] { unwritable.Save(); }), IOException);
  // Both fail here and only one exception can leave: the burst's own is thrown.
  EXPECT_THROW(SaveOnceAfter([&] {
                 unwritable.Save();
                 throw InvalidOperationException("the burst failed");
               }),
               InvalidOperationException);
  // The one logged error is the failed save of the last burst, which had no other way out. The one
  // before it was thrown, not logged.
  EXPECT_EQ(log_->Texts(engine::LogType::Error).size(), 1u);
}

TEST(PreferencesHolder, ReachesTheInstalledStoreAndFailsLoudlyWithoutOne) {
  // Needs an empty slot, so no other test in this program may leave a store installed.
  EXPECT_THROW(PreferencesHolder::Current(), InvalidOperationException);
  auto store = std::make_shared<MemoryPreferences>();
  // Empties the slot again when the test ends. The test keeps its own share of the store, so it
  // can look at the very object the holder gives out.
  ScopedPreferences scope(store);
  PreferencesHolder::Current().SetString("k", "v");
  PreferencesHolder::Current().Save();
  EXPECT_EQ(store->GetString("k"), "v");
  EXPECT_EQ(store->SaveCount(), 1);
}

}  // namespace
}  // namespace platform::storage
