/*
 * Offers one asynchronous entry, Initialise, beside disposal and a static id helper, and keeps the
 * rest of the work private. A DailyChallenge record passes by value from step to step, while the
 * rivals themselves live on in _bots between steps. Changes to the player's points, duel streak
 * and profile, and the passing of time, enter as separate updates behind the _updates lock, so
 * that none starts from a state another is still replacing. An id packs day and time into decimal
 * groups: day 70 at 08:05:09 gives 70080509, and the year takes no part in it.
 */
#pragma once
// Runs the daily leaderboard on the client: loads the challenge, makes one
// simulated rival per server rival, lets them gain points over time and
// answer the player's points, publishes each new state once the server has
// taken the rivals' changed scores, and moves on to the next challenge when
// this one is over.
#include <memory>
#include <vector>

#include "game/features/daily_challenge/daily_challenge_records.h"
#include "platform/async/async_semaphore.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::networking {
class IUserData;
class IGameSessionSystem;
}  // namespace game::networking
namespace game::player_state {
class UserInventory;
}

namespace game::features::daily_challenge {

class IDailyChallengeDataWriter;
// The forward declaration is enough to name the type in a std::unique_ptr member, but code that
// destroys or resets such a pointer needs the full class.
class IDailyChallengeBot;
class IDailyChallengeBotFactory;
class IPlayerDailyChallengeScoreTracker;
class IDuelTracker;
class IScreenTracker;
class IDailyChallengeCompletedTracker;
class IDailyChallengeScheduler;
class IDailyChallengePlayerInfoBlock;
class DailyChallengeScoreReporter;
class DailyChallengeLoader;

class IDailyChallengeSystem {
 public:
  virtual ~IDailyChallengeSystem() = default;
  // Loads the current challenge and publishes its first state.
  virtual platform::async::Task<void> Initialise() = 0;
};

class DailyChallengeSystem final : public IDailyChallengeSystem, public platform::IDisposable {
 public:
  using Dependencies =
      platform::di::Deps<IDailyChallengeDataWriter, IDailyChallengeBotFactory, IPlayerDailyChallengeScoreTracker, IDuelTracker,
                         IScreenTracker, IDailyChallengeCompletedTracker, IDailyChallengeScheduler, networking::IUserData,
                         player_state::UserInventory, IDailyChallengePlayerInfoBlock, networking::IGameSessionSystem,
                         DailyChallengeScoreReporter, DailyChallengeLoader>;
  using Interfaces = platform::di::Contracts<IDailyChallengeSystem, platform::IDisposable>;

  // The parameters stand in the same order as the types in Dependencies; a service added to one
  // list belongs at the same place in the other.
  DailyChallengeSystem(std::shared_ptr<IDailyChallengeDataWriter> dailyChallengeDataWriter,
                       std::shared_ptr<IDailyChallengeBotFactory> dailyChallengeBotFactory,
                       std::shared_ptr<IPlayerDailyChallengeScoreTracker> playerDailyChallengeScoreTracker,
                       std::shared_ptr<IDuelTracker> duelTracker, std::shared_ptr<IScreenTracker> screenTracker,
                       std::shared_ptr<IDailyChallengeCompletedTracker> completedTracker,
                       std::shared_ptr<IDailyChallengeScheduler> dailyChallengeScheduler, std::shared_ptr<networking::IUserData> userData,
                       std::shared_ptr<player_state::UserInventory> inventory,
                       std::shared_ptr<IDailyChallengePlayerInfoBlock> playerInfoBlock,
                       std::shared_ptr<networking::IGameSessionSystem> gameSession,
                       std::shared_ptr<DailyChallengeScoreReporter> reporter,
                       std::shared_ptr<DailyChallengeLoader> dailyChallengeLoader);
  // Declared here without a body because _bots owns objects of a type that is incomplete in this
  // header: the destructor has to be defined where IDailyChallengeBot is complete.
  ~DailyChallengeSystem() override;

  platform::async::Task<void> Initialise() override;
  void Dispose() override;

  // DayOfYear × 1000000 + Hour × 10000 + Minute × 100 + Second of the start.
  static int64_t GenerateId(const platform::DateTime& startedAt);

 private:
  DailyChallenge GetDailyChallengeData(const DailyChallengeConfiguration& configuration) const;
  void GenerateBots(const DailyChallengeConfiguration& configuration);
  DailyChallenge ReadBots(DailyChallenge challenge) const;
  // Not const, unlike ReadBots, so this is the step that may change _bots as well as the record it
  // returns.
  DailyChallenge SimulateScores(DailyChallenge challenge);
  PlayerScore GetPlayerScore() const;
  int32_t GetRushDuelsStreak(const DailyChallenge& challenge) const;
  platform::async::Task<void> UpdateDailyChallengeValue(DailyChallenge challenge);

  // One update after initialisation: waits for the updates before it, then
  // starts from what they published.
  template <class Step>
  platform::async::Task<void> Update(Step step);
  // Returns void, as do the next three, so a caller gets no task to await and can't tell from the
  // return when the new state is out.
  void UpdatePlayerScore(int32_t playerScore);
  void UpdateRushDuelsStreak(int32_t rushStreak);
  void UpdateTemporalScores(bool one);
  void UpdatePlayerInfo(const UserInfoBlock& info);
  platform::async::Task<void> CheckFinishedState(bool isFinished);

  const std::shared_ptr<IDailyChallengeDataWriter> _dailyChallengeDataWriter;
  const std::shared_ptr<IDailyChallengeBotFactory> _dailyChallengeBotFactory;
  const std::shared_ptr<IPlayerDailyChallengeScoreTracker> _playerDailyChallengeScoreTracker;
  const std::shared_ptr<IDuelTracker> _duelTracker;
  const std::shared_ptr<IScreenTracker> _screenTracker;
  const std::shared_ptr<IDailyChallengeCompletedTracker> _completedTracker;
  const std::shared_ptr<IDailyChallengeScheduler> _dailyChallengeScheduler;
  const std::shared_ptr<networking::IUserData> _userData;
  const std::shared_ptr<player_state::UserInventory> _inventory;
  const std::shared_ptr<IDailyChallengePlayerInfoBlock> _playerInfoBlock;
  const std::shared_ptr<networking::IGameSessionSystem> _gameSession;
  const std::shared_ptr<DailyChallengeScoreReporter> _reporter;
  const std::shared_ptr<DailyChallengeLoader> _dailyChallengeLoader;

  // A plain bool like the flag after it, not an atomic one, so neither may be written on one
  // thread while another reads it.
  bool _initialised = false;
  bool _publishingFirstState = false;
  platform::async::AsyncLock _updates;
  platform::DisposablePtr _scheduleHandler;
  platform::DisposablePtr _numberHandler;
  // Members are destroyed in reverse order of declaration, so these and the two handlers go before
  // the _updates lock and the services above them. Keep them below whatever their callbacks use.
  std::vector<platform::DisposablePtr> _subscriptions;
  std::vector<std::unique_ptr<IDailyChallengeBot>> _bots;
};

}  // namespace game::features::daily_challenge
