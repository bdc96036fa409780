#pragma once
// The player's challenge points and rush progress as the server keeps them
// in the inventory. A change of either is held until the end of its frame
// and then both are handed on together, points first, so that a reply that
// changes both reaches the daily challenge as one consistent pair.
#include <cstdint>
#include <memory>

#include "game/features/daily_challenge/trackers/daily_challenge_tracker_faces.h"
#include "game/player_state/user_inventory.h"
#include "platform/di/dependencies.h"

namespace Quellbay::Utils {
template <class T1, class T2>
class DoubleBufferedReactiveProperty;
}

namespace game::features::daily_challenge {

class InventoryPlayerDailyChallengeScoreTracker final : public IPlayerDailyChallengeScoreTracker {
 public:
  using Dependencies = platform::di::Deps<player_state::IUserInventoryReader>;
  using Interfaces = platform::di::Contracts<IPlayerDailyChallengeScoreTracker>;

  explicit InventoryPlayerDailyChallengeScoreTracker(std::shared_ptr<player_state::IUserInventoryReader> inventory);
  ~InventoryPlayerDailyChallengeScoreTracker() override;

  const platform::reactive::IReadOnlyReactiveProperty<int32_t>& PlayerScore() const override { return *_playerScore; }
  const platform::reactive::IReadOnlyReactiveProperty<int32_t>& PlayerRushStreak() const override { return *_playerRushStreak; }
  platform::async::Task<void> Initialise() override;

 private:
  using Buffer = Quellbay::Utils::DoubleBufferedReactiveProperty<player_state::ItemValue, player_state::ItemValue>;

  const std::shared_ptr<player_state::ItemValueView> _points;
  const std::shared_ptr<player_state::ItemValueView> _rushProgress;
  std::unique_ptr<Buffer> _buffer;
  std::unique_ptr<platform::reactive::ReadOnlyReactiveProperty<int32_t>> _playerScore;
  std::unique_ptr<platform::reactive::ReadOnlyReactiveProperty<int32_t>> _playerRushStreak;
};

}  // namespace game::features::daily_challenge
