/*
 * Runs the protected store on real files in a temporary folder and checks both what it returns and
 * what it leaves on disk. Tests write values through the store, then damage, copy or replace the
 * files behind it and read again. A broken value has to read as absent, log an error without the
 * secret in it, and survive as a side file. The last two tests cover moving plain preferences into
 * the store and using one store from several threads.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/engine/log_console.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/json_file_preferences.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/protected_store.h"
#include "platform/testing/temp_folder.h"

namespace platform::storage {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr std::string_view kSecret = "guest-device-token-5f2c";

class ProtectedStoreTest : public ::testing::Test {
 protected:
  // Only the permission bits are kept, so the result compares directly with 0600.
  static mode_t Mode(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 0777;
  }
  // An absent file reads as an empty string, so a comparison with expected bytes fails instead of
  // throwing.
  static std::string Read(const fs::path& path) { return ReadFileIfExists(path, 1u << 20).value_or(""); }
  // The values folder must exist already, since directory_iterator throws on a missing one; each
  // caller has set a value first.
  std::vector<fs::path> SideFiles() const {
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(folder_ / ProtectedStore::ValuesFolderName)) {
      if (entry.path().string().find(".unreadable") != std::string::npos) out.push_back(entry.path());
    }
    // Directory order is unspecified; sorting gives the tests a fixed index for each side file.
    std::sort(out.begin(), out.end());
    return out;
  }

  // Declared before folder_, whose initializer calls temp_.Path().
  const platform::test_data::TempFolder temp_{"protected_store"};
  // Not made yet: the store makes its folder.
  const fs::path folder_ = temp_.Path() / "store";
};

// The first store is destroyed before the second opens the folder, so the second can only get the
// values from disk.
TEST_F(ProtectedStoreTest, ValuesSurviveARestartAndNothingSecretIsInTheClear) {
  {
    ProtectedStore store(folder_);
    EXPECT_FALSE(store.Get("Token").has_value());
    store.Set("Token", kSecret);
    store.Set("AppleUserId", "apple-user");
    EXPECT_EQ(store.Get("Token"), std::string(kSecret));
  }
  ProtectedStore reopened(folder_);
  EXPECT_EQ(reopened.Get("Token"), std::string(kSecret));
  EXPECT_EQ(reopened.Get("AppleUserId"), "apple-user");
  EXPECT_EQ(Mode(folder_ / ProtectedStore::KeyFileName), 0600u);
  EXPECT_EQ(Read(folder_ / ProtectedStore::KeyFileName).size(), 32u);
  for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
    if (!entry.is_regular_file()) continue;
    EXPECT_EQ(Mode(entry.path()), 0600u) << entry.path();
    EXPECT_THAT(Read(entry.path()), Not(HasSubstr(std::string(kSecret)))) << entry.path();
    // The value's name must not show up in a file name either.
    EXPECT_THAT(entry.path().string(), Not(HasSubstr("Token")));
  }
  reopened.Delete("Token");
  EXPECT_FALSE(reopened.Has("Token"));
  // Deleting a name that is already gone must not throw.
  reopened.Delete("Token");
}

TEST_F(ProtectedStoreTest, TamperedValueIsReportedKeptAsideAndReadsAsAbsent) {
  ProtectedStore store(folder_);
  store.Set("Token", kSecret);
  const fs::path path = store.ValuePath("Token");
  auto bytes = Read(path);
  // Flipping one bit guarantees that the bytes differ while the length stays the same.
  bytes[bytes.size() - 1] ^= 0x01;
  WriteFileAtomically(path, bytes, 0600);

  engine::ScopedLogCapture log;
  EXPECT_FALSE(store.Get("Token").has_value());
  auto errors = log->Texts(engine::LogType::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], HasSubstr("Protected value 'Token' failed its integrity check"));
  EXPECT_THAT(errors[0], Not(HasSubstr(std::string(kSecret))));
  ASSERT_EQ(SideFiles().size(), 1u);
  EXPECT_EQ(Read(SideFiles()[0]), bytes) << "kept byte for byte";
  EXPECT_FALSE(fs::exists(path));

  // A new value and a second broken one never replace the first side file.
  store.Set("Token", "fresh");
  WriteFileAtomically(path, "garbage", 0600);
  // No Get runs between the damage and this Set, so Set itself has to move the broken file aside
  // before writing.
  store.Set("Token", "newer");
  EXPECT_EQ(store.Get("Token"), "newer");
  auto sides = SideFiles();
  ASSERT_EQ(sides.size(), 2u);
  EXPECT_EQ(Read(sides[0]), bytes);
  EXPECT_EQ(Read(sides[1]), "garbage");
}

TEST_F(ProtectedStoreTest, AValueMovedUnderAnotherNameOrKeyFailsItsCheck) {
  ProtectedStore store(folder_);
  store.Set("Token", kSecret);
  // The copied bytes are intact and written under the same key; only the name differs, so the
  // check must cover the name.
  fs::copy_file(store.ValuePath("Token"), store.ValuePath("Other"));
  engine::ScopedLogCapture log;
  EXPECT_FALSE(store.Get("Other").has_value());
  EXPECT_EQ(store.Get("Token"), std::string(kSecret));

  // A key file of the wrong size is kept aside and replaced; old values then
  // read as absent and are kept aside too.
  WriteFileAtomically(folder_ / ProtectedStore::KeyFileName, "short", 0600);
  ProtectedStore rekeyed(folder_);
  EXPECT_TRUE(fs::exists(folder_ / (std::string(ProtectedStore::KeyFileName) + ".invalid")));
  EXPECT_FALSE(rekeyed.Get("Token").has_value());
  // The capture spans both stores: one error for "Other", one for the key file and one for "Token"
  // under the new key.
  EXPECT_EQ(log->Texts(engine::LogType::Error).size(), 3u);
}

TEST_F(ProtectedStoreTest, PlainPreferencesMoveOnceAndAStoredValueWins) {
  ProtectedStore store(folder_);
  JsonFilePreferences preferences(folder_);
  preferences.SetString("Token", kSecret);
  preferences.SetString("AppleUserId", "plain-apple");
  preferences.SetInt("ReloadCount", 3);
  preferences.Save();
  store.Set("AppleUserId", "already-protected");

  const std::string_view names[] = {"Token", "AppleUserId", "Missing"};
  // "Token" and "AppleUserId" count, although the latter keeps its stored value; "Missing" does
  // not.
  EXPECT_EQ(MovePreferencesToProtectedStore(preferences, store, names), 2u);
  EXPECT_EQ(store.Get("Token"), std::string(kSecret));
  EXPECT_EQ(store.Get("AppleUserId"), "already-protected");
  EXPECT_FALSE(preferences.HasKey("Token"));
  EXPECT_EQ(preferences.GetInt("ReloadCount"), 3);
  // Save() put the secret in this file earlier, so the move must also have rewritten the file.
  EXPECT_THAT(Read(preferences.FilePath()), Not(HasSubstr(std::string(kSecret))));

  MemoryPreferences untouched;
  EXPECT_EQ(MovePreferencesToProtectedStore(untouched, store, names), 0u);
  // With nothing to move, the preferences are not saved at all.
  EXPECT_EQ(untouched.SaveCount(), 0);
}

TEST_F(ProtectedStoreTest, ConcurrentReadersAndWriters) {
  ProtectedStore store(folder_);
  // Set before the threads start, so a reader that finds no value has caught a replacement
  // halfway.
  store.Set("Token", "v0");
  std::atomic<int> bad{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 20; ++i) {
        // Threads 0 and 2 write and threads 1 and 3 read, 20 times each.
        if (t % 2 == 0) {
          store.Set("Token", "v" + std::to_string(i));
        } else if (!store.Get("Token").has_value()) {
          ++bad;
        }
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(bad.load(), 0);
  // A side file here would mean that a reader or writer took a good value for a broken one.
  EXPECT_TRUE(SideFiles().empty());
}

}  // namespace
}  // namespace platform::storage
