#pragma once
// The player's entry and place in a challenge, and the snapshot of it taken
// at each duel start that the duel result screens show as "before".
#include <memory>
#include <optional>

#include "game/features/daily_challenge/data/daily_challenge_data.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::networking {
class IUserData;
}

namespace game::features::daily_challenge {

class IDuelTracker;

class IDailyChallengePlayerStats {
 public:
  virtual ~IDailyChallengePlayerStats() = default;
  virtual std::optional<DailyChallengePlayerStatsContainer> CachedPlayerStats() const = 0;
  virtual std::optional<DailyChallengePlayerStatsContainer> GetCurrentPlayerStats() const = 0;
  virtual std::optional<DailyChallengePlayerStatsContainer> GetPlayerStats(const DailyChallenge& challenge) const = 0;
};

class DailyChallengePlayerStats final : public IDailyChallengePlayerStats {
 public:
  using Dependencies = platform::di::Deps<networking::IUserData, IDailyChallengeData, IDuelTracker>;
  using Interfaces = platform::di::Contracts<IDailyChallengePlayerStats>;
  DailyChallengePlayerStats(std::shared_ptr<networking::IUserData> userData, std::shared_ptr<IDailyChallengeData> data,
                            std::shared_ptr<IDuelTracker> duelTracker);
  ~DailyChallengePlayerStats() override;

  std::optional<DailyChallengePlayerStatsContainer> CachedPlayerStats() const override { return _cachedPlayerStats; }
  std::optional<DailyChallengePlayerStatsContainer> GetCurrentPlayerStats() const override;
  std::optional<DailyChallengePlayerStatsContainer> GetPlayerStats(const DailyChallenge& challenge) const override;

  // The number of entries whose score is at least the player's.
  static int32_t GetPlace(const PlayerScores& scores, int32_t playerScore);

 private:
  const std::shared_ptr<networking::IUserData> _userData;
  const std::shared_ptr<IDailyChallengeData> _data;
  std::optional<DailyChallengePlayerStatsContainer> _cachedPlayerStats;
  platform::DisposablePtr _duelSubscription;
};

}  // namespace game::features::daily_challenge
