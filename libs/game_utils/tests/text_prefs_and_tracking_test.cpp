/*
 * Covers three small helpers: text fixes for strings and letters, boolean preferences with a
 * caller-held cache, and stopwatch samples that log and are collected. The preference test swaps
 * in a store that counts its accesses, so it can tell a cached answer from a real one. The
 * stopwatch test masks the digits of its log lines, because elapsed times differ from run to run.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <optional>
#include <string>

#include "libs/serializer/enum_family.h"
#include "libs/game_utils/prefs_utils.h"
#include "libs/game_utils/stop_watch_util.h"
#include "libs/game_utils/string_extensions.h"
#include "platform/engine/log_console.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/system/exceptions.h"

namespace Quellbay::Testing {
ORV_ENUM(LureKind, uint8_t, "Quellbay.Testing", None = 0, Lure = 1, Bait = 2, Rare = 3, Max = 200)
ORV_DEFINE_ENUMS(LureKind)
}  // namespace Quellbay::Testing

namespace Quellbay::Utils {
namespace {

using Testing::LureKind;

TEST(TextHelpers, StringExtensionsFixesNamesAndLetters) {
  // The input holds a backslash followed by a letter, not control characters. A doubled backslash
  // is no escape: of the two before the final n, the first stays and the second forms a newline
  // with it.
  EXPECT_EQ(StringExtensions::FixSpecialCharacters("a\\nb\\tc\\rd\\\\n"), "a\nb\tc\rd\\\n");
  EXPECT_EQ(StringExtensions::FixSpecialCharacters(std::nullopt), "null");
  EXPECT_EQ(StringExtensions::FixSpecialCharacters(std::optional<std::string>()), "null");
  EXPECT_EQ(StringExtensions::ToShortTypeName("Orvendal.Common.ItemRarity"), "ItemRarity");
  EXPECT_EQ(StringExtensions::ToShortTypeName("Plain"), "Plain");
  EXPECT_EQ(StringExtensions::ToShortTypeName(LureKind::Bait), "Bait");
  EXPECT_EQ(StringExtensions::ToLetter(0), "A");
  EXPECT_EQ(StringExtensions::ToLetter(25), "Z");
  // The fraction is cut off: 1.9 becomes 1, and 65 + 1 is "B". In the same way -65.5 becomes -65
  // and gives character 0, which needs the sized constructor because a "\0" literal would compare
  // as empty.
  EXPECT_EQ(StringExtensions::ToLetter(1.9f), "B");
  EXPECT_EQ(StringExtensions::ToLetter(-65.5f), std::string(1, '\0'));
  EXPECT_EQ(StringExtensions::ToLetter(std::nanf("")), std::string(1, '\0'));
  EXPECT_EQ(StringExtensions::ToLetter(INT32_MAX), "@");  // 65 + max wraps to 64
  // The sum is 0xD800, a lone surrogate that UTF-8 cannot encode, so the replacement character
  // U+FFFD comes out as three bytes.
  EXPECT_EQ(StringExtensions::ToLetter(0xD800 - 65), "\xEF\xBF\xBD");
}

// Counts integer reads and writes and forwards them to the memory store. `reads` is mutable
// because GetInt is const.
struct CountingPreferences final : platform::storage::MemoryPreferences {
  mutable int reads = 0;
  int writes = 0;
  int GetInt(std::string_view key, int defaultValue) const override {
    ++reads;
    return MemoryPreferences::GetInt(key, defaultValue);
  }
  void SetInt(std::string_view key, int value) override {
    ++writes;
    MemoryPreferences::SetInt(key, value);
  }
};

TEST(PrefsUtils, CacheSavesReadsAndRepeatedWrites) {
  using Prefs::PrefsUtils;
  auto store = std::make_shared<CountingPreferences>();
  platform::storage::ScopedPreferences scope(store);
  std::optional<bool> cache;
  EXPECT_TRUE(PrefsUtils::GetPrefsBool("sound", cache, true));
  // The default was returned but not written to the store.
  EXPECT_FALSE(store->HasKey("sound"));
  EXPECT_EQ(store->reads, 1);

  std::optional<bool> other;
  PrefsUtils::SetPrefsBool("music", other, false);
  // The cache already holds false, so this repeated write never reaches the store.
  PrefsUtils::SetPrefsBool("music", other, false);
  EXPECT_EQ(store->writes, 1);
  // A false is stored as the integer 0. The default of 7 would show up if the key were missing.
  EXPECT_EQ(store->GetInt("music", 7), 0);
  EXPECT_FALSE(PrefsUtils::GetPrefsBool("music", other, true));
  EXPECT_EQ(store->reads, 2);  // only the direct read above
  PrefsUtils::SetPrefsBool("music", other, true);
  EXPECT_EQ(store->writes, 2);
}

// Elapsed times vary: each run of digits becomes "#".
std::string WithoutNumbers(const std::string& text) {
  std::string out;
  for (char c : text) {
    // Adds a "#" only if the output does not already end in one, so "12 ms" becomes "# ms". The
    // cast is needed because isdigit is undefined for negative char values.
    if (!std::isdigit(static_cast<unsigned char>(c))) out += c;
    else if (out.empty() || out.back() != '#') out += '#';
  }
  return out;
}

TEST(StopWatchUtil, SamplesLogAndAreCollected) {
  using Tracking::StopWatchUtil;
  platform::engine::ScopedLogCapture log;
  // The collected samples outlive a single stopwatch, so earlier ones are dropped to keep the
  // summary below exact.
  StopWatchUtil::AllLogs().clear();
  StopWatchUtil::Sample("Boot").StopAndLog();
  {
    // With false the watch is not started, so StopAndLog throws until Start has been called.
    StopWatchUtil sample("Load [StopWatchUtil]", false);
    EXPECT_THROW(sample.StopAndLog(), platform::InvalidOperationException);
    sample.Start();
    sample.Dispose();
  }
  StopWatchUtil::LogAllMessages();
  const auto lines = log->Texts(platform::engine::LogType::Log);
  // One line each for Boot and Load, where Dispose logged the sample, and one for the summary.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(WithoutNumbers(lines[0]), "[StopWatchUtil] Boot, # ms");
  // The tag is removed from the sample's own name, which leaves the space before the comma in
  // "Load , ".
  EXPECT_EQ(WithoutNumbers(lines[2]), "[StopWatchUtil]\n Boot, # ms\n Load , # ms\n");
}

}  // namespace
}  // namespace Quellbay::Utils
