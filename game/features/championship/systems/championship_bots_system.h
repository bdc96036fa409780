/*
 * The system is used in a fixed order: InitialiseBots installs a set of bots and subscribes, the
 * scheduler's start and finish events open and close the gate for updates, and Dispose
 * unsubscribes and drops the bots. InitialiseBots may be called again to replace the set.
 */
#pragma once
// Steps the current championship's bots between the scheduler's start and
// finish: at every progress tick and at every change of the player's
// score. Changed scores go to the leaderboard and, not awaited, to the server.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/features/championship/data/championship_data.h"
#include "game/features/championship/systems/championship_system_faces.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::features::championship {

class ChampionshipBotsSystem final : public IChampionshipBotsSystem, public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<IChampionshipData, IChampionshipPlayerScoreData, IChampionshipSchedulingSystem,
                                          IChampionshipScoresSystem, IChampionshipNetworkHandler>;
  using Interfaces = platform::di::Contracts<IChampionshipBotsSystem, platform::IDisposable>;

  ChampionshipBotsSystem(std::shared_ptr<IChampionshipData> championshipData, std::shared_ptr<IChampionshipPlayerScoreData> playerScoreData,
                         std::shared_ptr<IChampionshipSchedulingSystem> scheduler, std::shared_ptr<IChampionshipScoresSystem> scoresSystem,
                         std::shared_ptr<IChampionshipNetworkHandler> networkHandler);
  // The handlers hold a raw pointer to this object, so they must be gone before its members are
  // destroyed.
  ~ChampionshipBotsSystem() override { Dispose(); }

  // Takes over the list and replaces the previous one. The new bots wait for a start event, even
  // if the old ones were already running.
  void InitialiseBots(std::vector<std::shared_ptr<ChampionshipBotBase>> bots) override;
  // `time` is progress through the run, on the same scale as the bots' step times. Outside the run
  // the call does nothing.
  void UpdateBotsOnTimer(float time) override;
  void UpdateBotsOnPlayerScore(int32_t playerScore, float time) override;
  void Dispose() override;

 private:
  // Only opens the gate; the bots move at the next tick or score change.
  void StartBots() { _acceptUpdates = true; }
  void FinishBots() { _acceptUpdates = false; }
  void OnPlayerScoreChanged(const std::optional<ChampionshipScore>& playerScore);
  float GetCurrentChampionshipTimeProgress() const;
  template <class Step>
  void UpdateBots(Step&& step);
  void Unsubscribe();
  // Ends without a request when the list is empty.
  static platform::async::Task<void> UploadScores(std::shared_ptr<IChampionshipData> championshipData,
                                                  std::shared_ptr<IChampionshipNetworkHandler> networkHandler,
                                                  std::vector<BotScoreLookup> scoresUpdated);

  const std::shared_ptr<IChampionshipData> _championshipData;
  const std::shared_ptr<IChampionshipPlayerScoreData> _playerScoreData;
  const std::shared_ptr<IChampionshipSchedulingSystem> _scheduler;
  const std::shared_ptr<IChampionshipScoresSystem> _scoresSystem;
  const std::shared_ptr<IChampionshipNetworkHandler> _networkHandler;
  // UpdateBots walks a copy of this list, whose shared pointers keep the bots alive if
  // InitialiseBots replaces them in the middle of an update.
  std::vector<std::shared_ptr<ChampionshipBotBase>> _bots;
  // True between the start and finish events; InitialiseBots resets it.
  bool _acceptUpdates = false;
  // Null while nothing is subscribed. Its callback captures this object, so Unsubscribe has to
  // dispose it before the object goes away.
  platform::DisposablePtr _playerScoreSubscription;
};

}  // namespace game::features::championship
