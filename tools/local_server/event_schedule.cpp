/*
 * Works out when daily challenges, championships and quest events start and finish, as seconds on
 * the game clock. Times are added up in 64 bits and narrowed to 32 only at the end. Nothing is
 * stored between calls: results depend on the arguments and the tables alone.
 */
#include "tools/local_server/event_schedule.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "shared_model/storage/event_tables_1.h"
#include "shared_model/storage/event_tables_3.h"

namespace LocalServer {

namespace {

namespace Configs = Common::Storage::GridStorageItems::Configs;

constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 24 * kHour;

// Saturates instead of wrapping, so a finish too far ahead becomes 2147483647 and not a negative
// time.
int32_t Clamped(int64_t seconds) {
  return static_cast<int32_t>(std::clamp<int64_t>(seconds, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Hours of a table as whole seconds, to the nearest.
int64_t HoursInSeconds(float hours) {
  // Rounding absorbs the float's error: 0.1 hours gives 360 seconds, though the stored value is
  // slightly off.
  const double seconds = std::round(static_cast<double>(hours) * kHour);
  // NaN and infinity become 0. The clamp keeps the cast defined and leaves room for the later
  // additions.
  return std::isfinite(seconds) ? static_cast<int64_t>(std::clamp(seconds, -1e12, 1e12)) : 0;
}

// Without a config row the rush begins together with the challenge.
DailyChallengeTimes StartingAt(int64_t start) {
  const auto config = Configs::DailyChallengeConfigGSI::Value();
  const int64_t rushDelay = config ? config->DailyChallengeRushDelayInHours() : 0;
  return {Clamped(start), Clamped(start + kDay), Clamped(start + rushDelay * kHour)};
}

// The start and finish of an event created at `createdAt`.
std::pair<int32_t, int32_t> RunFrom(int32_t createdAt, int64_t delaySeconds, int64_t durationSeconds) {
  // Created at 1000 with a delay of 3600 and a duration of 7200, an event runs from 4600 to 11800.
  const int64_t start = int64_t{createdAt} + delaySeconds;
  return {Clamped(start), Clamped(start + durationSeconds)};
}

}  // namespace

DailyChallengeTimes DailyChallengeAt(int32_t now) {
  const auto config = Configs::DailyChallengeConfigGSI::Value();
  const int64_t restart = (config ? config->DailyChallengeRestartHour() : 0) % 24 * kHour;
  // The remainder of a negative number is negative in C++, hence the added day and second modulo.
  // With now at 3600 and a restart at 21600, -18000 becomes 68400, so the challenge began at
  // -64800, the previous day's restart.
  const int64_t sinceRestart = ((int64_t{now} - restart) % kDay + kDay) % kDay;
  return StartingAt(int64_t{now} - sinceRestart);
}

DailyChallengeTimes NextDailyChallenge(int32_t now, const EventSchedule& schedule) {
  if (const auto& lengths = schedule.DailyChallenge)
    return {now, Clamped(int64_t{now} + lengths->DurationSeconds), Clamped(int64_t{now} + lengths->RushAfterSeconds)};
  const DailyChallengeTimes running = DailyChallengeAt(now);
  // Exactly 3600 seconds left still gives the running challenge; 3599 gives the next, which starts
  // the moment this one finishes.
  if (int64_t{running.FinishedAt} - now >= kHour) return running;
  return StartingAt(running.FinishedAt);
}

std::optional<ChampionshipTimes> ChampionshipCreatedAt(uint8_t eventId, int32_t createdAt, const EventSchedule& schedule) {
  std::shared_ptr<Common::Storage::GridStorageItems::ChampionshipEvents::ChampionshipEventGRSI> row;
  // The row is required even when the schedule supplies the lengths.
  if (!Common::Storage::GridStorageItems::ChampionshipEvents::ChampionshipEventGSI::Instance()->TryGet(Common::Base::Types::Structs::ChampionshipEventId(eventId), row) || !row)
    return std::nullopt;
  const auto [start, finish] = schedule.Championship
                                   ? RunFrom(createdAt, schedule.Championship->DelaySeconds, schedule.Championship->DurationSeconds)
                                   : RunFrom(createdAt, HoursInSeconds(row->DelayToStartInHours()), HoursInSeconds(row->DurationInHours()));
  return ChampionshipTimes{start, finish};
}

std::optional<QuestEventTimes> QuestEventCreatedAt(uint8_t eventId, int32_t createdAt, const EventSchedule& schedule) {
  std::shared_ptr<Common::Storage::GridStorageItems::QuestEvents::QuestEventGRSI> row;
  if (!Common::Storage::GridStorageItems::QuestEvents::QuestEventGSI::Instance()->TryGet(eventId, row) || !row) return std::nullopt;
  // The schedule replaces delay and duration together; the two sources are never mixed.
  const auto [start, finish] = schedule.QuestEvent
                                   ? RunFrom(createdAt, schedule.QuestEvent->DelaySeconds, schedule.QuestEvent->DurationSeconds)
                                   : RunFrom(createdAt, HoursInSeconds(row->DelayToStartInHours()), HoursInSeconds(row->DurationInHours()));
  return QuestEventTimes{start, finish};
}

}  // namespace LocalServer
