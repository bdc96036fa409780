/*
 * Turns the text of a schedule file into event lengths, or into one fault that names the first
 * member found wrong. ParseEventSchedule hands a known event to Timed or Daily, which check its
 * object through a Feature and read the lengths from it. A check that fails throws a Refused,
 * which ParseEventSchedule catches and answers with the fault alone. ReadEventSchedule puts the
 * file access in front and reports trouble there in the same form.
 */
#include "tools/local_server/event_schedule_file.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/storage/atomic_file.h"
#include "platform/system/exceptions.h"

namespace LocalServer {

namespace {

using nlohmann::json;

// 2592000 seconds, so a duration that passes the check fits int32_t.
constexpr int64_t kLongestDuration = 30 * 24 * 3600;
// Far more than any schedule file needs.
constexpr size_t kMaxFileBytes = 64 * 1024;

// A refusal carried out of the member checks.
struct Refused {
  ScheduleFault Fault;
};

[[noreturn]] void Refuse(std::string member, std::string reason) { throw Refused{{std::move(member), std::move(reason)}}; }

class Feature {
 public:
  // Unknown members are looked for before any length is read, so "DelaySecond" is reported as an
  // unknown member and not as a missing "DelaySeconds".
  Feature(const std::string& name, const json& value, std::initializer_list<const char*> members) : name_(name), value_(value) {
    if (!value.is_object()) Refuse(name, "not an object");
    for (const auto& [key, unused] : value.items()) {
      bool known = false;
      for (const char* member : members) known = known || key == member;
      if (!known) Refuse(Path(key), "unknown member");
    }
  }

  std::string Path(const std::string& member) const { return name_ + "." + member; }

  // Whole seconds, saturated at int64's ends so a huge value stays out of range.
  int64_t Seconds(const char* member) const {
    const auto found = value_.find(member);
    if (found == value_.end()) Refuse(Path(member), "missing");
    // The JSON library keeps parsed non-negative integers as unsigned, so they are taken here and
    // negative ones go on to the last return. 3600.0 is held as floating point and is refused.
    if (found->is_number_unsigned()) {
      const auto value = found->get<uint64_t>();
      return value > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? std::numeric_limits<int64_t>::max()
                                                                                : static_cast<int64_t>(value);
    }
    if (!found->is_number_integer()) Refuse(Path(member), "not a whole number of seconds");
    return found->get<int64_t>();
  }

  // A delay past the game clock's last second starts nothing sooner than that second.
  int32_t Delay(const char* member) const {
    const int64_t seconds = Seconds(member);
    if (seconds < 0) Refuse(Path(member), "negative");
    return static_cast<int32_t>(std::min<int64_t>(seconds, std::numeric_limits<int32_t>::max()));
  }

  int32_t Duration(const char* member) const {
    const int64_t seconds = Seconds(member);
    if (seconds < 1 || seconds > kLongestDuration) Refuse(Path(member), "outside 1 s to 30 days");
    return static_cast<int32_t>(seconds);
  }

 private:
  std::string name_;
  // Borrowed from the parsed document, which has to outlive the Feature.
  const json& value_;
};

TimedEventLengths Timed(const std::string& name, const json& value) {
  const Feature feature(name, value, {"DelaySeconds", "DurationSeconds"});
  return {feature.Delay("DelaySeconds"), feature.Duration("DurationSeconds")};
}

DailyChallengeLengths Daily(const std::string& name, const json& value) {
  const Feature feature(name, value, {"DurationSeconds", "RushAfterSeconds"});
  const DailyChallengeLengths lengths{feature.Duration("DurationSeconds"), feature.Delay("RushAfterSeconds")};
  // Compared after Delay has capped the value; the cap lies far above the longest duration, so a
  // huge rush time is still refused here. Equal lengths, such as 3600 and 3600, are refused too.
  if (lengths.RushAfterSeconds >= lengths.DurationSeconds) Refuse(feature.Path("RushAfterSeconds"), "at or after the end");
  return lengths;
}

}  // namespace

ScheduleReading ParseEventSchedule(std::string_view text) {
  // The last argument turns exceptions off; malformed text comes back as a discarded value.
  const json document = json::parse(text, nullptr, false);
  if (document.is_discarded()) return {{}, ScheduleFault{"", "not JSON"}};
  if (!document.is_object()) return {{}, ScheduleFault{"", "not a JSON object"}};
  ScheduleReading reading;
  try {
    for (const auto& [name, value] : document.items()) {
      if (name == "Championship")
        reading.Schedule.Championship = Timed(name, value);
      else if (name == "DailyChallenge")
        reading.Schedule.DailyChallenge = Daily(name, value);
      else if (name == "QuestEvent")
        reading.Schedule.QuestEvent = Timed(name, value);
      else
        Refuse(name, "unknown member");
    }
  } catch (const Refused& refused) {
    // A fresh reading goes out, so events stored before the refusal are dropped with the old one.
    return {{}, refused.Fault};
  }
  return reading;
}

ScheduleReading ReadEventSchedule(const std::filesystem::path& file) {
  std::optional<std::string> text;
  try {
    text = platform::storage::ReadFileIfExists(file, kMaxFileBytes);
  } catch (const platform::IOException&) {
  }
  // A missing file and a failed read both arrive here without a text.
  if (!text) return {{}, ScheduleFault{"", "cannot be read"}};
  return ParseEventSchedule(*text);
}

std::string ScheduleFaultLine(const std::string& file, const ScheduleFault& fault) {
  return "local_server: " + file + ": " + (fault.Member.empty() ? "" : fault.Member + ": ") + fault.Reason;
}

}  // namespace LocalServer
