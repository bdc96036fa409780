/*
 * Drives the bots from scheduler events and from the player's published score. Both inputs pass
 * through UpdateBots, which asks each bot for a new score, collects the ones that changed, starts
 * their upload and hands them to the scores system. A flag set by the start event and cleared by
 * the finish event gates that shared path, so input outside the run changes no bot.
 */
#include "game/features/championship/systems/championship_bots_system.h"

#include <exception>
#include <utility>

#include "game/features/championship/systems/championship_bots.h"
#include "game/features/championship/systems/championship_scheduling_system.h"
#include "libs/foundation/log.h"
#include "libs/game_utils/time_formatter.h"
#include "platform/system/exceptions.h"

namespace game::features::championship {

using Orvendal::Logger::Log;

ChampionshipBotsSystem::ChampionshipBotsSystem(std::shared_ptr<IChampionshipData> championshipData,
                                               std::shared_ptr<IChampionshipPlayerScoreData> playerScoreData,
                                               std::shared_ptr<IChampionshipSchedulingSystem> scheduler,
                                               std::shared_ptr<IChampionshipScoresSystem> scoresSystem,
                                               std::shared_ptr<IChampionshipNetworkHandler> networkHandler)
    : _championshipData(std::move(championshipData)),
      _playerScoreData(std::move(playerScoreData)),
      _scheduler(std::move(scheduler)),
      _scoresSystem(std::move(scoresSystem)),
      _networkHandler(std::move(networkHandler)) {}

// The delegates must name the same object and methods as in InitialiseBots to match what was added
// there. InitialiseBots also calls this before its first subscription, so removing an absent
// handler has to be harmless.
void ChampionshipBotsSystem::Unsubscribe() {
  _scheduler->ChampionshipStartEvent -= platform::Action(this, &ChampionshipBotsSystem::StartBots);
  _scheduler->ChampionshipFinishEvent -= platform::Action(this, &ChampionshipBotsSystem::FinishBots);
  _scheduler->ChampionshipTickEvent -= platform::Delegate<void(float)>(this, &ChampionshipBotsSystem::UpdateBotsOnTimer);
  // The field is emptied before Dispose runs, so a nested or later call finds null and does not
  // dispose the subscription twice.
  if (_playerScoreSubscription) std::exchange(_playerScoreSubscription, nullptr)->Dispose();
}

// Dropping the old subscriptions first keeps a second call from registering the handlers twice,
// which would step the bots twice per tick.
void ChampionshipBotsSystem::InitialiseBots(std::vector<std::shared_ptr<ChampionshipBotBase>> bots) {
  Unsubscribe();
  _bots = std::move(bots);
  // Cleared before subscribing, so a score delivered during Subscribe does not move the new bots.
  // They stay still until the next start event, which therefore has to come after this call.
  _acceptUpdates = false;
  _playerScoreSubscription = _playerScoreData->PlayerScore().Subscribe(
      [this](const std::optional<ChampionshipScore>& playerScore) { OnPlayerScoreChanged(playerScore); });
  _scheduler->ChampionshipStartEvent += platform::Action(this, &ChampionshipBotsSystem::StartBots);
  _scheduler->ChampionshipFinishEvent += platform::Action(this, &ChampionshipBotsSystem::FinishBots);
  _scheduler->ChampionshipTickEvent += platform::Delegate<void(float)>(this, &ChampionshipBotsSystem::UpdateBotsOnTimer);
}

// Shared by both inputs; `step` returns true when it changed the bot it was given. Both
// instantiations are in this source file, so the template's body can stay here.
template <class Step>
void ChampionshipBotsSystem::UpdateBots(Step&& step) {
  if (!_acceptUpdates) return;
  std::vector<BotScoreLookup> changed;
  // A copy: publishing the scores may hand the system new bots.
  const auto bots = _bots;
  for (const auto& bot : bots) {
    // The try sits inside the loop, so a bot that throws is logged and left out while the
    // remaining bots are still stepped.
    try {
      if (step(*bot)) changed.emplace_back(bot->BotNumber(), bot->Score());
    } catch (...) {
      Log::Error(std::current_exception());
    }
  }
  // `changed` is passed by value, so the upload owns its own copy and the scores system still
  // receives the full list. With no changes the upload ends at once, but the scores system is
  // called all the same, with an empty list.
  UploadScores(_championshipData, _networkHandler, changed).Forget();
  _scoresSystem->UpdateBotsScores(changed);
}

void ChampionshipBotsSystem::UpdateBotsOnTimer(float time) {
  UpdateBots([time](ChampionshipBotBase& bot) { return bot.UpdateOnTime(time); });
}

void ChampionshipBotsSystem::UpdateBotsOnPlayerScore(int32_t playerScore, float time) {
  UpdateBots([playerScore, time](ChampionshipBotBase& bot) { return bot.UpdateOnPlayerScore(playerScore, time); });
}

void ChampionshipBotsSystem::OnPlayerScoreChanged(const std::optional<ChampionshipScore>& playerScore) {
  if (!playerScore) return;
  // The progress goes along because a hunter that replies stores it as its update time. Its next
  // tick then searches from there and no longer sees steps that lie before the reply.
  UpdateBotsOnPlayerScore(playerScore->Score, GetCurrentChampionshipTimeProgress());
}

float ChampionshipBotsSystem::GetCurrentChampionshipTimeProgress() const {
  const OptionalChampionship championship = _championshipData->CurrentChampionship().Value();
  // Without a championship there is no run to measure, so progress counts as 0.
  if (!championship) return 0.0f;
  return static_cast<float>(ChampionshipProgressAt(championship->ChampionshipInfo, Quellbay::Utils::CustomDateTimeUtils::Now()));
}

// A static coroutine whose arguments are held by value: its frame keeps the data, the handler and
// the scores alive even if the system is destroyed while the request is pending.
platform::async::Task<void> ChampionshipBotsSystem::UploadScores(std::shared_ptr<IChampionshipData> championshipData,
                                                                 std::shared_ptr<IChampionshipNetworkHandler> networkHandler,
                                                                 std::vector<BotScoreLookup> scoresUpdated) {
  if (scoresUpdated.empty()) co_return;
  // The task is forgotten by its caller, so failures have to be handled here. The missing
  // championship is thrown inside the try and reaches the log the same way as a failed request.
  try {
    const OptionalChampionship championship = championshipData->CurrentChampionship().Value();
    if (!championship) throw platform::InvalidOperationException("No current championship to upload the bot scores of");
    co_await networkHandler->UpdateChampionshipBotsAsync(championship->EventId, std::move(scoresUpdated));
  } catch (...) {
    Log::Error(std::current_exception());
  }
}

// Unsubscribing comes before the bots are dropped, so no event is left that would step an emptied
// system.
void ChampionshipBotsSystem::Dispose() {
  Unsubscribe();
  _bots.clear();
}

}  // namespace game::features::championship
