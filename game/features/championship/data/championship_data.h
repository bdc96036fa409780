/*
 * Holds the feature's state as a chain of reactive properties behind interfaces. Writers go
 * through IChampionshipData; the bot and player holders each project one part of its current
 * championship, and the leaderboard holder depends on those two and not on the championship
 * itself. Readers get read-only properties, so values change through the holders' own methods. The
 * status is a stored result of the clock and has to be re-evaluated as time passes, while reward
 * availability is worked out at each request.
 */
#pragma once
// The championship's published state: the current championship with its
// status and the unclaimed place reward, the bots' scores and the player's
// entry taken from it, and the ranked leaderboard with the player's place.
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include "game/features/championship/championship_records.h"
#include "game/fishing/states/championship_reward_face.h"
#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/disposable.h"

namespace game::features::championship {

using OptionalChampionship = std::optional<Championship>;
using OptionalResult = std::optional<ChampionshipResult>;
using LeaderboardList = std::shared_ptr<const std::vector<ChampionshipScore>>;

class IChampionshipData {
 public:
  virtual ~IChampionshipData() = default;
  virtual const platform::reactive::IReadOnlyReactiveProperty<OptionalChampionship>& CurrentChampionship() const = 0;
  virtual const platform::reactive::IReadOnlyReactiveProperty<ChampionshipStatus>& CurrentChampionshipStatus() const = 0;
  virtual const platform::reactive::IReadOnlyReactiveProperty<OptionalResult>& ChampionshipResult() const = 0;
  // Publishes the championship, then its status.
  virtual void SetCurrentChampionship(OptionalChampionship championship) = 0;
  // Recomputes the status from the stored championship and the present time, leaving the
  // championship itself alone. Call it when the start or the finish may have passed.
  virtual void EvaluateChampionshipStatus() = 0;
  // Replaces the waiting result; an empty optional clears it, after which no reward is available.
  virtual void SetChampionshipResult(OptionalResult result) = 0;
  virtual bool ChampionshipStartingInProgress() const = 0;
};

// Works on the interface, so the rule needs no knowledge of the concrete holder, which uses it for
// its own RewardAvailable.
class IChampionshipDataUtils {
 public:
  // A result waits and carries a reward.
  static bool RewardAvailable(const IChampionshipData& data);
};

// One object serves both the championship's own readers and the fishing side's reward face, so the
// two answer from the same result.
class ChampionshipData final : public IChampionshipData, public fishing::IChampionshipRewardFace, public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<IChampionshipData, fishing::IChampionshipRewardFace, platform::IDisposable>;

  const platform::reactive::IReadOnlyReactiveProperty<OptionalChampionship>& CurrentChampionship() const override { return _current; }
  const platform::reactive::IReadOnlyReactiveProperty<ChampionshipStatus>& CurrentChampionshipStatus() const override {
    return _status;
  }
  const platform::reactive::IReadOnlyReactiveProperty<OptionalResult>& ChampionshipResult() const override { return _result; }
  void SetCurrentChampionship(OptionalChampionship championship) override;
  void EvaluateChampionshipStatus() override;
  void SetChampionshipResult(OptionalResult result) override { _result.SetValue(std::move(result)); }
  bool ChampionshipStartingInProgress() const override { return _starting.load(); }
  bool RewardAvailable() const override { return IChampionshipDataUtils::RewardAvailable(*this); }

  // A start's flag, tested and set in one step from any thread: false when
  // a start was already under way.
  bool TryBeginChampionshipStart();
  // Stores without a test, so it overrides whatever is there. Whoever won
  // TryBeginChampionshipStart ends the start by passing false, on failure as well, or no later
  // start can begin.
  void SetChampionshipStartState(bool inProgress) { _starting.store(inProgress); }
  void Dispose() override;

  // At the game clock's now.
  static ChampionshipStatus StatusOf(const OptionalChampionship& championship);

 private:
  // Separate from the status: it tells that a start is being carried out, not that a championship
  // is running.
  std::atomic<bool> _starting{false};
  platform::reactive::ReactiveProperty<OptionalChampionship> _current{std::nullopt};
  // Empty is also what StatusOf gives for a missing championship, so the two defaults agree before
  // anything is set.
  platform::reactive::ReactiveProperty<ChampionshipStatus> _status{ChampionshipStatus::Empty};
  platform::reactive::ReactiveProperty<OptionalResult> _result{std::nullopt};
};

class IChampionshipBotScoresData {
 public:
  virtual ~IChampionshipBotScoresData() = default;
  // Missing while no championship runs.
  virtual const platform::reactive::IReadOnlyReactiveProperty<BotScoresPtr>& Scores() const = 0;
};

class IChampionshipPlayerScoreData {
 public:
  virtual ~IChampionshipPlayerScoreData() = default;
  // Missing without a championship, like the bots' scores.
  virtual const platform::reactive::IReadOnlyReactiveProperty<std::optional<ChampionshipScore>>& PlayerScore() const = 0;
};

class IChampionshipLeaderboardData {
 public:
  virtual ~IChampionshipLeaderboardData() = default;
  // Best first; missing when nobody is on it.
  virtual const platform::reactive::IReadOnlyReactiveProperty<LeaderboardList>& Leaderboard() const = 0;
  // Counted from one, and missing when the list is missing or holds no entry flagged as the
  // player's.
  virtual const platform::reactive::IReadOnlyReactiveProperty<std::optional<int32_t>>& PlayerPosition() const = 0;
};

// Passes on the championship's score pointer and does not copy the map behind it.
class ChampionshipBotScoresData final : public IChampionshipBotScoresData, public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<IChampionshipData>;
  using Interfaces = platform::di::Contracts<IChampionshipBotScoresData, platform::IDisposable>;
  explicit ChampionshipBotScoresData(std::shared_ptr<IChampionshipData> data);
  // The subscription's callback writes to _scores through this, so it must be cut off before the
  // members go.
  ~ChampionshipBotScoresData() override { Dispose(); }
  const platform::reactive::IReadOnlyReactiveProperty<BotScoresPtr>& Scores() const override { return _scores; }
  void Dispose() override;

 private:
  platform::reactive::ReactiveProperty<BotScoresPtr> _scores{nullptr};
  platform::DisposablePtr _subscription;
};

// Unlike the bots' scores, the player's entry is held by value, so it stays readable after the
// championship it came from is replaced.
class ChampionshipPlayerScoreData final : public IChampionshipPlayerScoreData, public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<IChampionshipData>;
  using Interfaces = platform::di::Contracts<IChampionshipPlayerScoreData, platform::IDisposable>;
  explicit ChampionshipPlayerScoreData(std::shared_ptr<IChampionshipData> data);
  ~ChampionshipPlayerScoreData() override { Dispose(); }
  const platform::reactive::IReadOnlyReactiveProperty<std::optional<ChampionshipScore>>& PlayerScore() const override {
    return _playerScore;
  }
  void Dispose() override;

 private:
  platform::reactive::ReactiveProperty<std::optional<ChampionshipScore>> _playerScore{std::nullopt};
  platform::DisposablePtr _subscription;
};

// Keeps both sources for its whole life: a change in one is ranked together with the other's
// current value, which has to be read at that moment.
class ChampionshipLeaderboardData final : public IChampionshipLeaderboardData, public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<IChampionshipBotScoresData, IChampionshipPlayerScoreData>;
  using Interfaces = platform::di::Contracts<IChampionshipLeaderboardData, platform::IDisposable>;
  ChampionshipLeaderboardData(std::shared_ptr<IChampionshipBotScoresData> bots, std::shared_ptr<IChampionshipPlayerScoreData> player);
  ~ChampionshipLeaderboardData() override { Dispose(); }
  const platform::reactive::IReadOnlyReactiveProperty<LeaderboardList>& Leaderboard() const override { return _leaderboard; }
  const platform::reactive::IReadOnlyReactiveProperty<std::optional<int32_t>>& PlayerPosition() const override { return _position; }
  void Dispose() override;

  // Depends on its arguments alone and touches no published state, so it can be called without a
  // holder. Either argument may be missing.
  static LeaderboardList Rank(const BotScoresPtr& bots, const std::optional<ChampionshipScore>& player);

 private:
  // The one place that writes the list and the place, which keeps the place derived from the list
  // it is published with.
  void Publish(const BotScoresPtr& bots, const std::optional<ChampionshipScore>& player);

  const std::shared_ptr<IChampionshipBotScoresData> _bots;
  const std::shared_ptr<IChampionshipPlayerScoreData> _player;
  platform::reactive::ReactiveProperty<LeaderboardList> _leaderboard{nullptr};
  // Derived from _leaderboard in Publish; setting it elsewhere would let the two disagree.
  platform::reactive::ReactiveProperty<std::optional<int32_t>> _position{std::nullopt};
  // Holds the subscriptions to both sources, so that one Dispose ends them together.
  platform::CompositeDisposable _subscriptions;
};

}  // namespace game::features::championship
