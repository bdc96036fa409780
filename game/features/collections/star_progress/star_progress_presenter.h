#pragma once
// The star progress screen's presenter. Each time the screen is reported
// shown it composes the track from the rewards data and has the view draw
// it, shows the resources bar above the screen with its plus buttons leading
// to the shop, and reports the current stars as viewed once the bar has
// started to fill. A step's claim goes through the rewards model; when the
// server grants it while the screen is open, the entry shows claimed and the
// reward arrives: currencies fly to the bar, a card flies off and the
// current lure card pops up, a chest goes to the chest opening, boosters fly
// into the boosters strip. A grant that arrives while the screen is closed
// changes nothing on screen.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/features/collections/star_progress/star_progress_view_data.h"
#include "game/services/balancing/star_progress_animation_config.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"
#include "shared_model/structs/item_keys.h"

namespace game::player_state {
class IChestRewardModel;
class IChestRewardModelEvents;
class IGameRulesBalancing;
}  // namespace game::player_state
namespace game::services::balancing {
class IUserStarProgressionStep;
}
namespace game::services::collection_rewards {
class ICollectionRewardsData;
class ICollectionRewardsModel;
}  // namespace game::services::collection_rewards
namespace game::ui {
class IUiItemsFlyMechanicsService;
class ResourcesModelViewController;
class StarProgressViewEntryData;
struct ShopCategory;
struct StarProgressViewEntryState;
}  // namespace game::ui
namespace game::fishing {
class CurrentLureCardView;
}
namespace game::features::cards {
class BoostersStatusView;
}
namespace game::features::shop {
class ShopMenuPageSystem;
}

namespace game::features::collections {
class FishCollectionsPageSystem;
}

namespace game::features::collections::star_progress {

class StarProgressView;

class StarProgressPresenter final : public platform::IDisposable {
 public:
  using StarsProgressStepState = star_progress::StarsProgressStepState;
  using StarProgressStepViewData = star_progress::StarProgressStepViewData;
  using StarProgressViewData = star_progress::StarProgressViewData;
  using ItemValue = ::Common::Base::Types::Structs::ItemValue;
  using Steps = std::vector<std::shared_ptr<const services::balancing::IUserStarProgressionStep>>;

  // The application-lifetime cancellation source is the container's
  // CancellationTokenSource.
  using Dependencies = platform::di::Deps<
      services::collection_rewards::ICollectionRewardsModel, services::collection_rewards::ICollectionRewardsData,
      ui::ResourcesModelViewController, StarProgressView, ui::IUiItemsFlyMechanicsService, ui::StarProgressViewEntryData,
      FishCollectionsPageSystem, player_state::IChestRewardModel, player_state::IChestRewardModelEvents,
      fishing::CurrentLureCardView, cards::BoostersStatusView, platform::async::CancellationTokenSource,
      services::balancing::StarProgressAnimationConfig, shop::ShopMenuPageSystem, player_state::IGameRulesBalancing>;
  using Interfaces = platform::di::Contracts<platform::IDisposable>;

  StarProgressPresenter(std::shared_ptr<services::collection_rewards::ICollectionRewardsModel> collectionRewardsModel,
                        std::shared_ptr<services::collection_rewards::ICollectionRewardsData> collectionRewardsData,
                        std::shared_ptr<ui::ResourcesModelViewController> resourcesModelViewController,
                        std::shared_ptr<StarProgressView> view,
                        std::shared_ptr<ui::IUiItemsFlyMechanicsService> uiItemsFlyMechanicsService,
                        std::shared_ptr<ui::StarProgressViewEntryData> viewEntryData,
                        std::shared_ptr<FishCollectionsPageSystem> fishCollectionsPageSystem,
                        std::shared_ptr<player_state::IChestRewardModel> chestRewardModel,
                        std::shared_ptr<player_state::IChestRewardModelEvents> chestRewardModelEvents,
                        std::shared_ptr<fishing::CurrentLureCardView> currentLureCardView,
                        std::shared_ptr<cards::BoostersStatusView> boosterStatus,
                        std::shared_ptr<platform::async::CancellationTokenSource> appLifetime,
                        std::shared_ptr<services::balancing::StarProgressAnimationConfig> animationConfig,
                        std::shared_ptr<shop::ShopMenuPageSystem> shopMenuPageSystem,
                        std::shared_ptr<player_state::IGameRulesBalancing> gameBalancingProvider);
  ~StarProgressPresenter() override;
  StarProgressPresenter(const StarProgressPresenter&) = delete;
  StarProgressPresenter& operator=(const StarProgressPresenter&) = delete;

  // Entry k of the track for a player at `currentStarStep`; entry 0 is the
  // start. The tutorials read the same rule.
  static StarsProgressStepState StepState(int32_t stepId, int32_t currentStarStep,
                                          const services::collection_rewards::ICollectionRewardsData& data);
  // The N + 1 entries for the N steps.
  static StarProgressViewData Compose(const Steps& steps, const services::collection_rewards::ICollectionRewardsData& data,
                                      const services::collection_rewards::ICollectionRewardsModel& model);

  void ClaimStepReward(int32_t stepId);
  void OnStepRewardClaimed(int32_t stepId, const std::vector<ItemValue>& rewards);
  const StarProgressViewData& ViewData() const { return _viewData; }
  bool IsActive() const { return _isActive; }
  // Chest hand-overs still waiting for the chest opening to report its claim.
  size_t WaitingChests() const { return _chestClaimedHandlers.size(); }
  void Dispose() override;

 private:
  platform::async::Task<> OnViewEntryStateChange(ui::StarProgressViewEntryState state);
  platform::async::Task<> SetViewDataAsync();
  void ShowResourcesBar();
  void ConnectPlusButtons();
  void FlyCurrency(int32_t stepId, const ItemValue& reward);
  void ReceiveLureOrRod(int32_t stepId);
  void ReceiveChest(const std::vector<ItemValue>& rewards);
  void OnChestRewardClaimed(const platform::DisposablePtr* handler);
  void ReceiveBoosters(int32_t stepId, const ItemValue& reward);
  // The current lure card pops up above the screen for its delay; its
  // sorting override goes when it has closed.
  static platform::async::Task<> ShowCurrentLureCardAsync(std::shared_ptr<fishing::CurrentLureCardView> card,
                                                         int32_t aboveSortingOrder, float secondsBeforeHide);
  static platform::async::Task<> ShowCurrentLureCardAfterChestAsync(
      std::shared_ptr<fishing::CurrentLureCardView> card, int32_t aboveSortingOrder,
      services::balancing::StarProgressAnimationConfig delays);
  static platform::async::Task<> HideBoostersAfterAnimationAsync(std::shared_ptr<cards::BoostersStatusView> strip,
                                                                float secondsBeforeRestore,
                                                                platform::async::CancellationToken appLifetime);

  std::shared_ptr<services::collection_rewards::ICollectionRewardsModel> _collectionRewardsModel;
  std::shared_ptr<services::collection_rewards::ICollectionRewardsData> _collectionRewardsData;
  std::shared_ptr<ui::ResourcesModelViewController> _resourcesModelViewController;
  std::shared_ptr<StarProgressView> _view;
  std::shared_ptr<ui::IUiItemsFlyMechanicsService> _uiItemsFlyMechanicsService;
  std::shared_ptr<ui::StarProgressViewEntryData> _viewEntryData;
  std::shared_ptr<FishCollectionsPageSystem> _fishCollectionsPageSystem;
  std::shared_ptr<player_state::IChestRewardModel> _chestRewardModel;
  std::shared_ptr<player_state::IChestRewardModelEvents> _chestRewardModelEvents;
  std::shared_ptr<fishing::CurrentLureCardView> _currentLureCardView;
  std::shared_ptr<cards::BoostersStatusView> _boosterStatus;
  std::shared_ptr<platform::async::CancellationTokenSource> _appLifetime;
  std::shared_ptr<services::balancing::StarProgressAnimationConfig> _animationConfig;
  std::shared_ptr<shop::ShopMenuPageSystem> _shopMenuPageSystem;
  std::shared_ptr<player_state::IGameRulesBalancing> _gameBalancingProvider;

  StarProgressViewData _viewData;
  bool _isActive = false;
  bool _StepsSet = false;
  platform::DisposablePtr _subscription;
  platform::DisposablePtr _exitSubscription;
  platform::DisposablePtr _progressShownSubscription;
  platform::DisposablePtr _claimClickSubscription;
  platform::DisposablePtr _claimedSubscription;
  platform::DisposablePtr _plusButtonSubscription;
  // One per chest handed over; each goes at the next claim the chest
  // opening reports.
  std::vector<std::unique_ptr<platform::DisposablePtr>> _chestClaimedHandlers;
  // Counts openings and closings: an opening closed while its data was being
  // applied neither activates the screen nor connects the plus buttons.
  uint64_t _opening = 0;
  // Cancels the loading of the data applied last.
  std::unique_ptr<platform::async::CancellationTokenSource> _cancellationTokenSource;
  // Ends a data application still under way when the presenter is disposed.
  platform::async::CancellationTokenSource _lifetime;
};

}  // namespace game::features::collections::star_progress
