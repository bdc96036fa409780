#pragma once
// The schedule file of `--event-schedule`: a JSON object naming, for any of
// "Championship", "DailyChallenge" and "QuestEvent", every length of that
// event in whole seconds. The server does not start on a file that does not
// hold, so a run never goes on with lengths other than those it was given.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "tools/local_server/event_schedule.h"

namespace LocalServer {

// What is wrong with a schedule: the member ("DailyChallenge.RushAfterSeconds";
// empty for the file as a whole) and why.
struct ScheduleFault {
  std::string Member;
  std::string Reason;
};

struct ScheduleReading {
  EventSchedule Schedule;
  // Set: the schedule is refused and `Schedule` names nothing.
  std::optional<ScheduleFault> Fault;
};

ScheduleReading ParseEventSchedule(std::string_view text);
// The file's text parsed; a file that cannot be read is a fault of the whole.
ScheduleReading ReadEventSchedule(const std::filesystem::path& file);

// "local_server: <file>: <member>: <reason>", the member left out for the whole file.
std::string ScheduleFaultLine(const std::string& file, const ScheduleFault& fault);

}  // namespace LocalServer
