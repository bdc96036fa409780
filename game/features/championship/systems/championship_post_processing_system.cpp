/*
 * Routes the championship changes found in a server state delta to the systems that own them. The
 * binding calls PostProcessHandler, which looks at five optional lists in turn and skips one that
 * is absent or empty. The finish time goes to the finish system, bot points and fish statistics to
 * the scores system, and achievements to the rewards system. Initialise and Dispose register and
 * withdraw one handler object, with _subscribed keeping the two calls paired.
 */
#include "game/features/championship/systems/championship_post_processing_system.h"

#include <utility>
#include <vector>

#include "libs/foundation/custom_date.h"
#include "libs/foundation/log.h"
#include "shared_model/protocol/data/change_properties_dto.h"

namespace game::features::championship {

using Orvendal::Common::CustomDate;
using Orvendal::Logger::Log;

ChampionshipPostProcessingSystem::ChampionshipPostProcessingSystem(
    std::shared_ptr<networking::ApiOperationHandlerBinding> apiOperationHandlerBinding,
    std::shared_ptr<IChampionshipFinishSystem> finishSystem, std::shared_ptr<IChampionshipScoresSystem> scoresSystem,
    std::shared_ptr<IChampionshipRewardsSystem> rewardsSystem)
    : _apiOperationHandlerBinding(std::move(apiOperationHandlerBinding)),
      _finishSystem(std::move(finishSystem)),
      _scoresSystem(std::move(scoresSystem)),
      _rewardsSystem(std::move(rewardsSystem)),
      _postProcess(this, &ChampionshipPostProcessingSystem::PostProcessHandler) {}

ChampionshipPostProcessingSystem::~ChampionshipPostProcessingSystem() { Dispose(); }

void ChampionshipPostProcessingSystem::Initialise() {
  // Repeated calls are ignored, so a single unsubscribe is enough to undo the registration.
  if (_subscribed) return;
  _apiOperationHandlerBinding->PostProcessHandlerSubscribe(_postProcess);
  _subscribed = true;
}

void ChampionshipPostProcessingSystem::Dispose() {
  if (!_subscribed) return;
  _apiOperationHandlerBinding->PostProcessHandlerUnsubscribe(_postProcess);
  _subscribed = false;
}

void ChampionshipPostProcessingSystem::PostProcessHandler(const networking::ChangePropertiesDTO& delta) {
  if (!delta.IsChanged()) return;
  if (delta.ChampionshipEventChanged && !delta.ChampionshipEventChanged->empty()) {
    // Only the first entry is read, since there is a single current championship whose finish time
    // can be moved.
    const auto& changed = delta.ChampionshipEventChanged->front();
    Log::Debug("ProcessChampionshipEvent id: {0}, finish time: {1}", changed.ChampionshipEventStorageId, changed.FinishTime);
    _finishSystem->SetChampionshipFinishTime(CustomDate::DateTimeFromSeconds(changed.FinishTime));
  }
  if (delta.ChampionshipBotPointsChanged && !delta.ChampionshipBotPointsChanged->empty()) {
    // Unlike the event list, every entry counts here; the scores system gets them in a single
    // call.
    std::vector<BotScoreLookup> pairs;
    pairs.reserve(delta.ChampionshipBotPointsChanged->size());
    for (const auto& bot : *delta.ChampionshipBotPointsChanged) pairs.emplace_back(bot.BotNumber, bot.Points);
    _scoresSystem->UpdateBotsScores(pairs);
  }
  if (delta.ChampionshipTargetFishesChanged && !delta.ChampionshipTargetFishesChanged->empty()) {
    std::vector<ChampionshipFishStats> stats;
    stats.reserve(delta.ChampionshipTargetFishesChanged->size());
    for (const auto& fish : *delta.ChampionshipTargetFishesChanged) stats.push_back({fish.TargetFishId, fish.UserMaxFishPoints});
    _scoresSystem->UpdatePlayerFishesStats(stats);
  }
  if (delta.ChampionshipAchievementsAdded && !delta.ChampionshipAchievementsAdded->empty()) {
    const auto& added = delta.ChampionshipAchievementsAdded->front();
    // Publishing the result during post-processing is what lets FinishCurrentChampionship find it
    // after its request and keep the championship.
    _rewardsSystem->SetAvailableReward(added.ChampionshipIdPlace, added.UserLeaderboardPoints);
  }
  if (delta.ChampionshipAchievementDeleted && !delta.ChampionshipAchievementDeleted->empty()) {
    // The result goes before the championship: if the clearing turns the status Empty, the local
    // trigger would stop at a result still held. Coming last, a deletion also wins over an
    // achievement added in the same delta.
    _rewardsSystem->RemoveAvailableReward();
    _finishSystem->RemoveCompletedChampionship();
  }
}

}  // namespace game::features::championship
