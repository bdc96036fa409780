/*
 * Adapts the challenge's own data and player statistics to the narrower interfaces of the ui
 * namespace. The two adapters work differently: the challenge is pushed, converted at publication
 * and kept in a property, whereas the statistics are pulled and converted anew on each call. Both
 * leave out whatever the screens' records have no field for.
 */
#pragma once
// The challenge as the duel result screens read it, which come before the
// daily challenge and see only its faces in game/ui: the rush of the current
// challenge and the player's place and score.
#include <memory>
#include <optional>

#include "game/features/daily_challenge/data/daily_challenge_player_stats.h"
#include "game/ui/daily_challenge_faces.h"
#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/disposable.h"

namespace game::features::daily_challenge {

class DailyChallengeDuelData final : public ui::IDailyChallengeData {
 public:
  using Dependencies = platform::di::Deps<daily_challenge::IDailyChallengeData>;
  using Interfaces = platform::di::Contracts<ui::IDailyChallengeData>;
  explicit DailyChallengeDuelData(std::shared_ptr<daily_challenge::IDailyChallengeData> data);
  ~DailyChallengeDuelData() override;

  // The pointer inside the property is null while there is no challenge with a positive id, so
  // screens must test it before reading.
  const platform::reactive::IReadOnlyReactiveProperty<std::shared_ptr<const ui::DailyChallengeInfo>>& DailyChallenge()
      const override {
    return _info;
  }

 private:
  platform::reactive::ReactiveProperty<std::shared_ptr<const ui::DailyChallengeInfo>> _info{nullptr};
  // Kept so that the destructor can end the callback that writes _info.
  platform::DisposablePtr _subscription;
};

// Stores no statistics of its own, so it needs neither a subscription nor a destructor.
class DailyChallengeDuelStats final : public ui::IDailyChallengePlayerStats {
 public:
  using Dependencies = platform::di::Deps<daily_challenge::IDailyChallengePlayerStats>;
  using Interfaces = platform::di::Contracts<ui::IDailyChallengePlayerStats>;
  explicit DailyChallengeDuelStats(std::shared_ptr<daily_challenge::IDailyChallengePlayerStats> stats) : _stats(std::move(stats)) {}

  std::optional<ui::DailyChallengePlayerStatsContainer> CachedPlayerStats() const override { return Face(_stats->CachedPlayerStats()); }
  std::optional<ui::DailyChallengePlayerStatsContainer> GetCurrentPlayerStats() const override {
    return Face(_stats->GetCurrentPlayerStats());
  }

 private:
  // Shared by both getters, so cached and current statistics are converted alike and an absent
  // value stays absent.
  static std::optional<ui::DailyChallengePlayerStatsContainer> Face(
      const std::optional<daily_challenge::DailyChallengePlayerStatsContainer>& stats) {
    if (!stats) return std::nullopt;
    // The inner braces build the score part from the number alone: an entry with score 340 in
    // place 2 becomes {{340}, 2}, without name, avatar or progress.
    return ui::DailyChallengePlayerStatsContainer{{stats->Score.Score}, stats->Place};
  }
  const std::shared_ptr<daily_challenge::IDailyChallengePlayerStats> _stats;
};

}  // namespace game::features::daily_challenge
