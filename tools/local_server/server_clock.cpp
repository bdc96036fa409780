/*
 * Gives the machine's time shifted by a setting, or one fixed second, and changes that setting
 * through text commands. The setting is read from the file at construction and guarded by the
 * mutex from then on. Command works out the next setting, writes it to the file and only then puts
 * it in memory, so a setting that could not be stored never takes effect.
 */
#include "tools/local_server/server_clock.h"

#include <charconv>
#include <optional>
#include <sstream>
#include <vector>

#include "libs/foundation/custom_date.h"
#include "platform/storage/atomic_file.h"
#include "platform/system/device_clock.h"
#include "platform/system/exceptions.h"

namespace LocalServer {

namespace {

// Ticks of 100 nanoseconds from 0001-01-01 to 1970-01-01 UTC.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
constexpr int64_t kTicksPerSecond = platform::TimeSpan::TicksPerSecond;
constexpr const char* kUsage = "error: clock | clock set <unix seconds> | clock advance <seconds>";

// Whole decimal seconds: digits only, no sign, no fraction.
std::optional<int64_t> Seconds(const std::string& text) {
  // 18 digits always fit in an int64_t, whose largest value has 19.
  if (text.empty() || text.size() > 18) return std::nullopt;
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars accepts a leading minus for signed types, so the first character is checked to
  // refuse "-5".
  if (error != std::errc() || end != text.data() + text.size() || text.front() < '0' || text.front() > '9') return std::nullopt;
  return value;
}

// C++ division rounds toward zero; this rounds down, so times before 1970 fall in the right
// second. For -7 and 2, the quotient -3 is lowered to -4.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

}  // namespace

ServerClock::ServerClock(std::filesystem::path file) : file_(std::move(file)) {
  const std::optional<std::string> text = platform::storage::ReadFileIfExists(file_, 256);
  // Without a file the default setting stays: running, 0 seconds ahead.
  if (!text) return;
  std::istringstream in(*text);
  std::string kind, value, rest;
  in >> kind >> value;
  const std::optional<int64_t> seconds = Seconds(value);
  // Accepts exactly the two words Keep writes: "runs 60" loads, while "runs", "runs -60" and "runs
  // 60 x" throw.
  if ((kind != "stands" && kind != "runs") || !seconds || (in >> rest))
    throw platform::IOException("The clock file '" + file_.string() + "' holds no clock setting");
  setting_ = {kind == "stands", *seconds};
}

// Takes the setting as a parameter and locks nothing, because Command calls it while holding the
// mutex, which is not recursive.
int64_t ServerClock::UnixSecond(const Setting& setting, int64_t machineTicks) {
  if (setting.Standing) return setting.Seconds;
  return FloorDiv(machineTicks - kUnixEpochTicks, kTicksPerSecond) + setting.Seconds;
}

int64_t ServerClock::Ticks(int64_t machineTicks) const {
  std::lock_guard lock(mutex_);
  if (setting_.Standing) return kUnixEpochTicks + setting_.Seconds * kTicksPerSecond;
  // A running clock keeps the machine's fraction of a second; only whole seconds are added.
  return machineTicks + setting_.Seconds * kTicksPerSecond;
}

int32_t ServerClock::GameNow() const {
  return Orvendal::Common::CustomDate::SecondsSinceReferenceTicksNoShift(Ticks(platform::DeviceClock::UtcNow().Ticks()));
}

void ServerClock::Keep(const Setting& setting) const {
  platform::storage::WriteFileAtomically(file_, (setting.Standing ? "stands " : "runs ") + std::to_string(setting.Seconds) + "\n",
                                         0600);
}

std::string ServerClock::Command(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  if (words.empty() || words[0] != "clock") return kUsage;
  // Held until the new setting is installed, so two commands cannot both start from the same old
  // one.
  std::lock_guard lock(mutex_);
  const int64_t now = UnixSecond(setting_, platform::DeviceClock::UtcNow().Ticks());
  if (words.size() == 1) return std::to_string(now);
  // words[2] is read only when there are at least three words: one word has already returned and
  // two give nullopt.
  const std::optional<int64_t> seconds = words.size() == 2 ? std::nullopt : Seconds(words[2]);
  if (words.size() != 3 || !seconds || (words[1] != "set" && words[1] != "advance")) return kUsage;
  Setting next = setting_;
  int64_t shown = 0;
  if (words[1] == "set") {
    if (*seconds < kFirstSecond || *seconds > kLastSecond) return kUsage;
    if (*seconds < now) return "error: the clock never goes back";
    // Setting the clock always makes it stand, even if it was running before.
    next = {true, *seconds};
    shown = *seconds;
  } else {
    shown = now + *seconds;
    if (shown > kLastSecond) return kUsage;
    // Works for both kinds of clock: a standing one moves its second, a running one its lead, so
    // 60 ahead advanced by 30 becomes 90 ahead.
    next.Seconds += *seconds;
  }
  // Can apply to an advance when the machine's own clock reads earlier than kFirstSecond.
  if (shown < kFirstSecond) return kUsage;
  try {
    Keep(next);
  } catch (const platform::Exception& e) {
    return "error: " + e.Message();
  }
  setting_ = next;
  return "ok";
}

}  // namespace LocalServer
