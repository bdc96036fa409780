// Reads arbitrary text as the local server reads the file of
// `--event-schedule`: it never throws, and a schedule it accepts holds only
// lengths the server can run (no negative delay, durations of 1 s to 30 days,
// a rush before the end); a refused one names nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tools/local_server/event_schedule_file.h"

namespace {

constexpr int32_t kMonth = 30 * 24 * 3600;

bool Runs(const LocalServer::TimedEventLengths& lengths) {
  return lengths.DelaySeconds >= 0 && lengths.DurationSeconds >= 1 && lengths.DurationSeconds <= kMonth;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const LocalServer::ScheduleReading reading = LocalServer::ParseEventSchedule(text);
  const auto& schedule = reading.Schedule;
  if (reading.Fault) {
    if (schedule.Championship || schedule.DailyChallenge || schedule.QuestEvent) std::abort();
    return 0;
  }
  if (schedule.Championship && !Runs(*schedule.Championship)) std::abort();
  if (schedule.QuestEvent && !Runs(*schedule.QuestEvent)) std::abort();
  if (const auto& daily = schedule.DailyChallenge) {
    if (daily->DurationSeconds < 1 || daily->DurationSeconds > kMonth) std::abort();
    if (daily->RushAfterSeconds < 0 || daily->RushAfterSeconds >= daily->DurationSeconds) std::abort();
  }
  return 0;
}
