#pragma once
// Keeps every bound daily challenge badge on the current challenge: place,
// points, rush duels left and rush start, and the end countdown each time a
// badge is enabled. The hub binds its badge under the hub's face, the
// screen under the badge's own class; both are fed.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/features/daily_challenge/data/daily_challenge_data.h"
#include "game/features/daily_challenge/data/daily_challenge_player_stats.h"
#include "platform/di/dependencies.h"
#include "platform/system/date_time.h"
#include "platform/system/disposable.h"

namespace game::ui {
class DailyChallengeBadgeViewBase;
}

namespace game::features::daily_challenge {

class DailyChallengeBadgeView;

class DailyChallengeBadgePresenter final : public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<IDailyChallengeData, IDailyChallengePlayerStats,
                                          platform::di::All<DailyChallengeBadgeView>,
                                          platform::di::All<ui::DailyChallengeBadgeViewBase>>;
  using Interfaces = platform::di::Contracts<platform::IDisposable>;

  // The badge's four values: place, points, rush duels left, rush start.
  struct BadgeData {
    int32_t Place = 0;
    int32_t Score = 0;
    int32_t RushDuelsLeft = 0;
    platform::DateTime RushStartTime;
    bool operator==(const BadgeData&) const = default;
  };

  DailyChallengeBadgePresenter(std::shared_ptr<IDailyChallengeData> dailyChallengeData,
                               std::shared_ptr<IDailyChallengePlayerStats> dailyChallengePlayerStats,
                               std::vector<std::shared_ptr<DailyChallengeBadgeView>> badges,
                               const std::vector<std::shared_ptr<ui::DailyChallengeBadgeViewBase>>& hubBadges);
  ~DailyChallengeBadgePresenter() override;

  void Dispose() override;

  // (0, 0, 0, the minimum date) without a valid challenge or the player's entry.
  BadgeData GetViewData(const DailyChallenge& challenge) const;

 private:
  void OnDailyChallengeUpdated(const DailyChallenge& challenge);
  void OnBadgeViewEnabled(DailyChallengeBadgeView& badge);

  const std::shared_ptr<IDailyChallengeData> _dailyChallengeData;
  const std::shared_ptr<IDailyChallengePlayerStats> _dailyChallengePlayerStats;
  std::vector<std::shared_ptr<DailyChallengeBadgeView>> _dailyChallengeBadgeViews;
  std::vector<platform::DisposablePtr> _enabledSubscriptions;
  platform::DisposablePtr _dailyChallengeDataDisposable;
};

}  // namespace game::features::daily_challenge
