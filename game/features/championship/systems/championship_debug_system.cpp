/*
 * Carries out developer commands on championships by three routes. Commands that need the server
 * or the lifecycle run as forgotten tasks wrapped in LogFailures, time changes rewrite the locally
 * held championship, and the score logging methods raise events for whoever listens. The code is
 * built only when ORV_DEVELOPER_TOOLS is on, so callers need the same condition.
 */
#include "game/features/championship/systems/championship_debug_system.h"

#if ORV_DEVELOPER_TOOLS
#include <exception>
#include <utility>

#include "game/features/championship/data/championship_data.h"
#include "game/features/championship/systems/championship_local_trigger_system.h"
#include "libs/foundation/log.h"
#include "libs/game_utils/time_formatter.h"
#include "platform/async/task.h"
#include "platform/engine/log_console.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"

namespace game::features::championship {

using Orvendal::Logger::Log;
using platform::async::Task;

namespace {

// Started here, ended in the log: nobody waits for a developer command.
template <class Start>
Task<void> LogFailures(Start start) {
  // `start` is called inside the try, so an exception thrown before its task even exists is logged
  // too. It was taken by value and lives in this coroutine's frame, which keeps its captured
  // services alive until the task ends.
  try {
    co_await start();
  } catch (...) {
    Log::Error(std::current_exception());
  }
}

}  // namespace

std::string LogEvent::ToString() const { return platform::FormatText("LogEvent {{ Timestamp = {0} }}", Timestamp); }

std::string PlayerScoreEvent::ToString() const {
  return platform::FormatText("PlayerScoreEvent {{ Timestamp = {0}, Score = {1} }}", Timestamp, Score);
}

std::string BotScoreEvent::ToString() const {
  return platform::FormatText("BotScoreEvent {{ Timestamp = {0}, Score = {1} }}", Timestamp, Score);
}

std::string BotHunterScoreEvent::ToString() const {
  return platform::FormatText("BotHunterScoreEvent {{ Timestamp = {0}, Score = {1}, HunterScoreBox = ValueRange {{ Min = {2}, Max = {3} }} }}",
                              Timestamp, Score, HunterScoreBox.Min, HunterScoreBox.Max);
}

ChampionshipDebugSystem::ChampionshipDebugSystem(std::shared_ptr<IChampionshipData> championshipData,
                                                 std::shared_ptr<IChampionshipBotScoresData> botScoresData,
                                                 std::shared_ptr<IChampionshipPlayerScoreData> playerScoreData,
                                                 std::shared_ptr<IChampionshipLeaderboardData> leaderboardData,
                                                 std::shared_ptr<IChampionshipScoresSystem> scoresSystem,
                                                 std::shared_ptr<IChampionshipLifecycleSystem> lifecycleSystem,
                                                 std::shared_ptr<ChampionshipLocalTriggerSystem> localTrigger,
                                                 std::shared_ptr<IChampionshipRewardsSystem> rewardsSystem,
                                                 std::shared_ptr<IChampionshipNetworkHandler> networkHandler)
    : _championshipData(std::move(championshipData)),
      _botScoresData(std::move(botScoresData)),
      _playerScoreData(std::move(playerScoreData)),
      _leaderboardData(std::move(leaderboardData)),
      _scoresSystem(std::move(scoresSystem)),
      _lifecycleSystem(std::move(lifecycleSystem)),
      _localTrigger(std::move(localTrigger)),
      _rewardsSystem(std::move(rewardsSystem)),
      _networkHandler(std::move(networkHandler)) {}

// The lambda captures the lifecycle pointer and not this object, so the debug system may be
// destroyed while the start is still pending.
void ChampionshipDebugSystem::StartNewChampionship(uint8_t championshipEventId) {
  LogFailures([lifecycle = _lifecycleSystem, championshipEventId] { return lifecycle->StartNewChampionshipAsync(championshipEventId); })
      .Forget();
}

void ChampionshipDebugSystem::CheatFinishChampionship(uint8_t championshipEventId) {
  LogFailures([handler = _networkHandler, championshipEventId] { return handler->CheatFinishChampionshipAsync(championshipEventId); })
      .Forget();
}

// Goes to the network handler only; no local score is touched here, so a change becomes visible
// when updated data arrives.
void ChampionshipDebugSystem::CheatSetPlayerPoints(uint8_t championshipEventId, int16_t fishId, int32_t points) {
  LogFailures([handler = _networkHandler, championshipEventId, fishId, points] {
    return handler->CheatSetPlayerPointsAsync(championshipEventId, fishId, points);
  }).Forget();
}

void ChampionshipDebugSystem::CheatClaimChampionshipReward() {
  // This lambda is itself a coroutine, and its capture lives in the lambda object, not in its own
  // frame. That works because LogFailures holds the lambda until the await is over. The wrapper
  // also gives a plain Task<void>, whatever ReceiveRewardsAsync yields.
  LogFailures([rewards = _rewardsSystem]() -> Task<void> { co_await rewards->ReceiveRewardsAsync(); }).Forget();
}

// Prints one message in either case, so a missing championship can be told from a command that
// never ran.
void ChampionshipDebugSystem::LogCurrentChampionship() const {
  const OptionalChampionship current = _championshipData->CurrentChampionship().Value();
  if (!current) {
    platform::engine::EngineLog::Log("Current championship is NULL");
    return;
  }
  platform::engine::EngineLog::Log("Current championship is:\n" + current->ToString());
}

void ChampionshipDebugSystem::SetDebugPlayerScore(int32_t /*score*/) {
  throw platform::InvalidOperationException("Can not set the score directly anymore. You have to change player fish stats instead");
}

// Changes the local championship only and sends nothing to the server. Without a current
// championship the call does nothing.
void ChampionshipDebugSystem::SetDebugChampionshipStartTime(platform::DateTime startTime) {
  const OptionalChampionship current = _championshipData->CurrentChampionship().Value();
  if (!current) return;
  // Works on a copy of the info and stores a whole new championship built by WithInfo, so the
  // value held in `current` is not edited in place. The finish time is not adjusted when the start
  // moves.
  ChampionshipInfo info = current->ChampionshipInfo;
  info.StartedAt = startTime;
  _championshipData->SetCurrentChampionship(current->WithInfo(std::move(info)));
}

// Like the start time, this is a local change and is ignored without a current championship. The
// new finish goes through WithFinishedAt instead of a direct assignment to the info.
void ChampionshipDebugSystem::SetDebugChampionshipFinishTime(platform::DateTime finishTime) {
  const OptionalChampionship current = _championshipData->CurrentChampionship().Value();
  if (!current) return;
  _championshipData->SetCurrentChampionship(current->WithInfo(current->ChampionshipInfo.WithFinishedAt(finishTime)));
}

// The id is passed on unchecked; the local trigger system decides what it means.
void ChampionshipDebugSystem::SetForcedEvent(int32_t id) { _localTrigger->SetForcedEvent(id); }

// Stores a fresh immutable copy on each call. A reader that still holds the earlier pointer keeps
// a consistent record, and the caller may change or drop `rawData` afterwards.
void ChampionshipDebugSystem::SetRawData(const ::Common::Protocol::Data::ChampionshipEventDataDTO& rawData) {
  _rawData.SetValue(std::make_shared<const ::Common::Protocol::Data::ChampionshipEventDataDTO>(rawData));
}

void ChampionshipDebugSystem::LogPlayerScore(int32_t score) {
  // Without listeners the call ends before the clock is read or an event is built, so frequent
  // score changes cost little.
  if (!OnPlayerScoreLogEvent.HasSubscribers()) return;
  PlayerScoreEvent event;
  event.Timestamp = Quellbay::Utils::CustomDateTimeUtils::Now();
  event.Score = score;
  OnPlayerScoreLogEvent.Invoke(event);
}

// Follows the same steps as the player's version but raises its own event, so a listener can tell
// the two sources apart by the event alone.
void ChampionshipDebugSystem::LogBotScore(int32_t score) {
  if (!OnBotScoreLogEvent.HasSubscribers()) return;
  BotScoreEvent event;
  event.Timestamp = Quellbay::Utils::CustomDateTimeUtils::Now();
  event.Score = score;
  OnBotScoreLogEvent.Invoke(event);
}

// Despite sharing its name with the one-argument overload, this one raises
// OnBotHunterScoreLogEvent and leaves OnPlayerScoreLogEvent alone. Listeners of the plain player
// event therefore do not see these scores.
void ChampionshipDebugSystem::LogPlayerScore(int32_t score, Quellbay::Utils::ValueRange<int32_t> hunterScoreBox) {
  if (!OnBotHunterScoreLogEvent.HasSubscribers()) return;
  BotHunterScoreEvent event;
  event.Timestamp = Quellbay::Utils::CustomDateTimeUtils::Now();
  event.Score = score;
  event.HunterScoreBox = hunterScoreBox;
  OnBotHunterScoreLogEvent.Invoke(event);
}

// The destructor calls this again after an explicit Dispose, so disposing the three reactive
// members twice has to be harmless.
void ChampionshipDebugSystem::Dispose() {
  _rawData.Dispose();
  _championshipLog.Dispose();
  _playerScoresLog.Dispose();
}

}  // namespace game::features::championship
#endif
