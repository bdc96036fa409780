#include "tools/local_server/event_schedule.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "shared_model/storage/event_tables_1.h"
#include "shared_model/storage/event_tables_3.h"

namespace LocalServer {

namespace {

namespace Configs = Common::Storage::GridStorageItems::Configs;

constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 24 * kHour;

int32_t Clamped(int64_t seconds) {
  return static_cast<int32_t>(std::clamp<int64_t>(seconds, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Hours of a table as whole seconds, to the nearest.
int64_t HoursInSeconds(float hours) {
  const double seconds = std::round(static_cast<double>(hours) * kHour);
  return std::isfinite(seconds) ? static_cast<int64_t>(std::clamp(seconds, -1e12, 1e12)) : 0;
}

DailyChallengeTimes StartingAt(int64_t start) {
  const auto config = Configs::DailyChallengeConfigGSI::Value();
  const int64_t rushDelay = config ? config->DailyChallengeRushDelayInHours() : 0;
  return {Clamped(start), Clamped(start + kDay), Clamped(start + rushDelay * kHour)};
}

}  // namespace

DailyChallengeTimes DailyChallengeAt(int32_t now) {
  const auto config = Configs::DailyChallengeConfigGSI::Value();
  const int64_t restart = (config ? config->DailyChallengeRestartHour() : 0) % 24 * kHour;
  const int64_t sinceRestart = ((int64_t{now} - restart) % kDay + kDay) % kDay;
  return StartingAt(int64_t{now} - sinceRestart);
}

DailyChallengeTimes NextDailyChallenge(int32_t now) {
  const DailyChallengeTimes running = DailyChallengeAt(now);
  if (int64_t{running.FinishedAt} - now >= kHour) return running;
  return StartingAt(running.FinishedAt);
}

std::optional<ChampionshipTimes> ChampionshipCreatedAt(uint8_t eventId, int32_t createdAt) {
  std::shared_ptr<Common::Storage::GridStorageItems::ChampionshipEvents::ChampionshipEventGRSI> row;
  if (!Common::Storage::GridStorageItems::ChampionshipEvents::ChampionshipEventGSI::Instance()->TryGet(Common::Base::Types::Structs::ChampionshipEventId(eventId), row) || !row)
    return std::nullopt;
  const int64_t start = int64_t{createdAt} + HoursInSeconds(row->DelayToStartInHours());
  return ChampionshipTimes{Clamped(start), Clamped(start + HoursInSeconds(row->DurationInHours()))};
}

std::optional<QuestEventTimes> QuestEventCreatedAt(uint8_t eventId, int32_t createdAt) {
  std::shared_ptr<Common::Storage::GridStorageItems::QuestEvents::QuestEventGRSI> row;
  if (!Common::Storage::GridStorageItems::QuestEvents::QuestEventGSI::Instance()->TryGet(eventId, row) || !row) return std::nullopt;
  const int64_t start = int64_t{createdAt} + HoursInSeconds(row->DelayToStartInHours());
  return QuestEventTimes{Clamped(start), Clamped(start + HoursInSeconds(row->DurationInHours()))};
}

}  // namespace LocalServer
