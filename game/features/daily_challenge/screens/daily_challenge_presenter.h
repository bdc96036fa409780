#pragma once
// Drives the daily challenge screen while it is shown: turns the current
// challenge into the leaderboard's data, animating the player's row from the
// place the screen showed last for this challenge (kept across restarts),
// ticks the end and rush countdowns, and closes the screen or starts a duel
// counted for the challenge.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/features/daily_challenge/data/daily_challenge_data.h"
#include "game/features/daily_challenge/data/daily_challenge_player_stats.h"
#include "game/features/daily_challenge/screens/daily_challenge_presenter_cache_data.h"
#include "game/features/daily_challenge/screens/daily_challenge_rush_view.h"
#include "game/features/daily_challenge/screens/daily_challenge_view.h"
#include "game/ui/popup_state.h"
#include "game/ui/view_entries.h"
#include "game/ui/view_entry_systems.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/di/kernel_interfaces.h"
#include "platform/system/disposable.h"

namespace game::networking {
class LocalPreferences;
}
namespace game::services::balancing {
class IDailyChallengeRewardBalancingProvider;
}
namespace game::ui {
class IAvatarProvider;
class IFlagProvider;
class IDuelFlowManager;
class IMainDuelTypeProvider;
}  // namespace game::ui

namespace game::features::daily_challenge {

class DailyChallengePresenter final : public ui::PopupStatePresenter<DailyChallengeView>,
                                      public platform::di::ITickable,
                                      public platform::IDisposable {
 public:
  // Where the player's row starts on a challenge the screen has not shown.
  static constexpr int32_t InvalidPlayerPlace = 50;
  static constexpr const char* CacheDailyData = "CacheDailyData";

  using Dependencies =
      platform::di::Deps<ui::IAvatarProvider, ui::IFlagProvider, IDailyChallengeData, IDailyChallengePlayerStats,
                         ui::IDuelFlowManager, ui::IMainDuelTypeProvider, DailyChallengeRushView,
                         services::balancing::IDailyChallengeRewardBalancingProvider, ui::DailyChallengeViewEntrySystem,
                         ui::DailyChallengeViewEntryData, networking::LocalPreferences>;
  using Interfaces = platform::di::Contracts<platform::di::ITickable, platform::IDisposable>;

  DailyChallengePresenter(std::shared_ptr<ui::IAvatarProvider> avatarProvider, std::shared_ptr<ui::IFlagProvider> flagProvider,
                          std::shared_ptr<IDailyChallengeData> dailyChallengeData,
                          std::shared_ptr<IDailyChallengePlayerStats> dailyChallengePlayerStats,
                          std::shared_ptr<ui::IDuelFlowManager> duelFlowManager,
                          std::shared_ptr<ui::IMainDuelTypeProvider> gameBalancingProvider,
                          std::shared_ptr<DailyChallengeRushView> rushView,
                          std::shared_ptr<services::balancing::IDailyChallengeRewardBalancingProvider> rewardBalancingProvider,
                          std::shared_ptr<ui::DailyChallengeViewEntrySystem> viewEntrySystem,
                          std::shared_ptr<ui::DailyChallengeViewEntryData> viewEntryData,
                          std::shared_ptr<networking::LocalPreferences> preferences);
  ~DailyChallengePresenter() override;

  using PopupStatePresenter::Start;
  void Start(std::shared_ptr<state_machine::BasicStateCallbacks> callbacks, std::shared_ptr<DailyChallengeView> popup) override;
  void Exit() override;
  void Tick() override;
  void Dispose() override;
  void Hide(bool skipAnimation);

  // None without a valid challenge or the player's entry. Stores the place
  // shown now as the next start.
  std::shared_ptr<const DailyChallengeViewData> PrepareViewData(const DailyChallenge& challenge);
  std::vector<DailyChallengeRewardItem> PrepareRewards(const DailyChallenge& challenge);
  // None without the player's entry.
  std::optional<DailyChallengeRushMechanicData> PrepareRushData(const DailyChallenge& challenge);
  DailyChallengeLeaderboardItem PreparePlayerViewData(const PlayerScore& score, int32_t place) const;

  // The duel's start, until it has begun.
  const platform::async::Task<void>& DuelStart() const { return _duelStart; }

 private:
  void HandleDailyChallengeRequest(const ui::DailyChallengeViewEntryState& state);
  void DailyChallengeDataUpdated(const DailyChallenge& challenge);
  void CloseButtonPressedHandler();
  void DuelButtonPressedHandler();
  void UpdateViewsData();
  bool ViewShown() const;
  // The stored cache; the one in memory when nothing usable is stored.
  DailyChallengePresenterCacheData StoredCache() const;
  void RemoveViewSubscriptions();

  const std::shared_ptr<ui::IAvatarProvider> _avatarProvider;
  const std::shared_ptr<ui::IFlagProvider> _flagProvider;
  const std::shared_ptr<IDailyChallengeData> _dailyChallengeData;
  const std::shared_ptr<IDailyChallengePlayerStats> _dailyChallengePlayerStats;
  const std::shared_ptr<ui::IDuelFlowManager> _duelFlowManager;
  const std::shared_ptr<ui::IMainDuelTypeProvider> _gameBalancingProvider;
  const std::shared_ptr<DailyChallengeRushView> _rushView;
  const std::shared_ptr<services::balancing::IDailyChallengeRewardBalancingProvider> _rewardBalancingProvider;
  const std::shared_ptr<ui::DailyChallengeViewEntrySystem> _viewEntrySystem;
  const std::shared_ptr<networking::LocalPreferences> _preferences;

  DailyChallengePresenterCacheData _cacheData;
  bool _rushTimerActive = false;
  std::vector<platform::DisposablePtr> _subscriptions;
  std::vector<platform::DisposablePtr> _viewSubscriptions;
  platform::async::Task<void> _duelStart;
};

}  // namespace game::features::daily_challenge
