#pragma once
// When the server's timed events run, on the game clock (seconds since
// 2000-01-01 UTC, a midnight, so a day's hours are the clock modulo a day).
// Each event has a function of its own here giving its times at a second;
// the balance tables hold what they depend on, read on every call, unless
// the server's schedule names the event's lengths.
#include <cstdint>
#include <optional>

namespace LocalServer {

struct TimedEventLengths {
  int32_t DelaySeconds = 0;
  int32_t DurationSeconds = 0;
};

struct DailyChallengeLengths {
  int32_t DurationSeconds = 0;
  // From the challenge's start.
  int32_t RushAfterSeconds = 0;
};

// Lengths replacing the tables' for the events it names; an event it leaves
// out keeps its table's.
struct EventSchedule {
  std::optional<TimedEventLengths> Championship;
  std::optional<DailyChallengeLengths> DailyChallenge;
  std::optional<TimedEventLengths> QuestEvent;
};

struct DailyChallengeTimes {
  int32_t StartedAt = 0;
  int32_t FinishedAt = 0;
  int32_t RushActivatedAt = 0;
};

// A daily challenge runs for a day from the restart hour (UTC) of the
// challenge table's row, its rush from the row's delay after its start.
// The challenge running at `now`.
DailyChallengeTimes DailyChallengeAt(int32_t now);
// The challenge a player starts at `now`: the running one, or the one after
// it when the running one ends within the hour; with the schedule's lengths,
// one starting at `now`.
DailyChallengeTimes NextDailyChallenge(int32_t now, const EventSchedule& schedule);

struct ChampionshipTimes {
  int32_t StartedAt = 0;
  int32_t FinishedAt = 0;
};

// A championship created at `createdAt` starts its event row's delay later
// and runs for the row's duration (or the schedule's); none for an event
// without a row.
std::optional<ChampionshipTimes> ChampionshipCreatedAt(uint8_t eventId, int32_t createdAt, const EventSchedule& schedule);

struct QuestEventTimes {
  int32_t StartDate = 0;
  int32_t FinishDate = 0;
};

// A quest event created at `createdAt` starts its row's delay later and runs
// for the row's duration (or the schedule's); none for an event without a row.
std::optional<QuestEventTimes> QuestEventCreatedAt(uint8_t eventId, int32_t createdAt, const EventSchedule& schedule);

}  // namespace LocalServer
