/*
 * Declares the two strategies for the ready state: one runs the whole stay, the other only
 * switches the interface for a duel. Both derive from BaseGameState with the same callbacks type,
 * but the first is driven through Start and Exit, the second through Entry and Exit. The first
 * keeps three kinds of state: collaborators held for its lifetime, handles that Start fills and
 * Exit clears, and token sources that bound the asynchronous part of an entry.
 */
#pragma once
// The hub of the fishing screen: the player stands on the shore with the rod
// ready and the main interface shown. Every round starts here and every menu
// of the main screen opens from here; each entry runs its checks (a retry,
// a quest event's request, rewards to claim, a shop category) and, unless
// one of them leads away or the state is left first, sets the rod up once
// it has loaded. The duel companion adds the duel's own interface.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/state_machine/base_game_state.h"
#include "game/state_machine/state_callbacks.h"
#include "game/fishing/states/booster_panel_faces.h"
#include "game/ui/duel_faces.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"
#include "game/fishing/rod/game_rod_interfaces.h"

namespace game::fishing {
// A declaration is enough here, since this header only holds shared pointers to the type; the
// source file includes the definitions.
class IAreaSelectorModel;
}  // namespace game::fishing
namespace game::fishing::radar {
class ITargetSplashModel;
}  // namespace game::fishing::radar
namespace game::player_state {
class IEquippedLureCardsData;
class FishingStateModel;
class DuelStateModel;
}  // namespace game::player_state
namespace game::services::balancing {
class IMenuBalancingProvider;
}
namespace game::startup {
class AppEventsData;
}
namespace game::ui {
class FreeChestTimerButtonView;
class IChestSlotsReopenRequest;
class IChestsSlotsPanel;
class IFreeChestPresenter;
class IShopModel;
class ResourcesModelViewController;
class IQbPopupNavigator;
template <class T>
class IPopupToIdBinder;
// The fixed underlying type lets the enum be declared without its values. It has to match the one
// in the definition.
enum class QuellbayPopups : int32_t;
class IScreensModel;
class AreaSelectorViewEntrySystem;
class AreaRewardViewEntrySystem;
class DailyChallengeViewEntrySystem;
class PlayerSettingsViewEntrySystem;
class ChestSlotsViewEntrySystem;
class LuresMenuViewEntrySystem;
class QuestEventsViewEntrySystem;
class QuestEventsRewardsViewEntrySystem;
class RodSelectorViewEntrySystem;
class RodSelectorViewEntryData;
class QuestEventsViewEntryData;
}  // namespace game::ui

namespace game::fishing {

class IQuestEventsState;

class FishingGameInterfaceController;

// The three small mechanics are defined in ready_to_fishing_mechanics.h and reached only through
// these interfaces.
class IReadyToFishingInterfaceShow;
class IReadyToFishingHookSetup;
class IReadyToFishingRodSetup;

// One object can serve many entries: Start attaches fresh handles and creates a fresh entry token
// source, and Exit releases the handles and cancels the source.
class ReadyToFishingGameStateStrategy final
    : public state_machine::BaseGameState<state_machine::ReadyToFishingStateCallbacks>,
      public platform::IDisposable {
 public:
  using Interfaces = platform::di::Contracts<platform::IDisposable>;

  // The order of the parameters is repeated in the definition and in the type list of
  // ORV_DI_DEFINE_CONSTRUCTION. The global token must not be null, since Start reads it without a
  // test.
  ReadyToFishingGameStateStrategy(
      std::shared_ptr<fishing::FishingGameInterfaceController> gameInterfaceController,
      std::shared_ptr<IGameRodProvider> rodProvider, std::shared_ptr<ui::IShopModel> shopModel,
      std::shared_ptr<player_state::FishingStateModel> fishingStateModel,
      std::shared_ptr<ui::IDuelFlowManager> duelFlowManager,
      std::shared_ptr<ui::ResourcesModelViewController> resourcesModelViewController,
      std::shared_ptr<::game::fishing::IBoostersSlotsViewController> boostersSlotsViewController,
      std::shared_ptr<ui::IDuelPopupService> duelPopupService, std::shared_ptr<ui::IQbPopupNavigator> popupService,
      std::shared_ptr<ui::IPopupToIdBinder<ui::QuellbayPopups>> openPopups,
      std::shared_ptr<IReadyToFishingInterfaceShow> readyToFishingInterfaceShow,
      std::shared_ptr<IReadyToFishingHookSetup> hookSetup, std::shared_ptr<IReadyToFishingRodSetup> rodSetup,
      std::shared_ptr<ui::FreeChestTimerButtonView> freeChestTimerButtonView,
      std::shared_ptr<ui::IFreeChestPresenter> freeChestPresenter,
      std::shared_ptr<ui::IChestsSlotsPanel> chestSlotsViewController,
      std::shared_ptr<ui::IChestSlotsReopenRequest> chestSlotsReopenRequest,
      std::shared_ptr<services::balancing::IMenuBalancingProvider> gameBalancingProvider,
      std::shared_ptr<startup::AppEventsData> appEventsData, std::shared_ptr<ui::IScreensModel> screensModel,
      std::shared_ptr<IAreaSelectorModel> areaSelectorModel,
      std::shared_ptr<ui::IDuelUnlockStates> duelUnlockStates,
      std::shared_ptr<player_state::DuelStateModel> duelStateModel,
      std::shared_ptr<ui::IDuelInterfaceController> duelInterfaceController,
      std::shared_ptr<ui::AreaSelectorViewEntrySystem> areaSelectorViewEntrySystem,
      std::shared_ptr<ui::AreaRewardViewEntrySystem> areaRewardViewEntrySystem,
      std::shared_ptr<ui::DailyChallengeViewEntrySystem> dailyChallengeViewEntrySystem,
      std::shared_ptr<ui::PlayerSettingsViewEntrySystem> playerSettingsViewEntrySystem,
      std::shared_ptr<ui::ChestSlotsViewEntrySystem> chestSlotsViewEntrySystem,
      std::shared_ptr<ui::LuresMenuViewEntrySystem> luresMenuViewEntrySystem,
      std::shared_ptr<ui::QuestEventsViewEntrySystem> questEventsViewEntrySystem,
      std::shared_ptr<ui::QuestEventsRewardsViewEntrySystem> questEventsRewardsViewEntrySystem,
      std::shared_ptr<ui::RodSelectorViewEntrySystem> rodSelectorViewEntrySystem,
      std::shared_ptr<ui::RodSelectorViewEntryData> rodSelectorViewEntryData,
      std::shared_ptr<ui::QuestEventsViewEntryData> questEventsViewEntryData,
      std::shared_ptr<radar::ITargetSplashModel> radarTargetSplash,
      std::shared_ptr<fishing::IQuestEventsState> questEventsSystemData,
      std::shared_ptr<player_state::IEquippedLureCardsData> equippedLureCardsData,
      std::shared_ptr<platform::async::CancellationTokenSource> globalToken);
  // Also ends the wait for the rod, which Exit and Dispose leave running.
  ~ReadyToFishingGameStateStrategy() override;

  // Expects an earlier entry to have been closed by Exit or Dispose; otherwise its handlers stay
  // attached beside the new ones. The state may already have been left through the callbacks when
  // this returns.
  void Start(std::shared_ptr<state_machine::ReadyToFishingStateCallbacks> callbacks) override;
  // Closes the rod selector, the interface and popups besides releasing what Start attached. A
  // wait for the rod still under way goes on and refreshes the button states when it ends.
  void Exit() override;
  // Only the deinitialisation of the exit.
  void Dispose() override;

 private:
  void StartGame();
  // Each of the six checks returns true when something else claims the entry, which keeps
  // FinishEntry from setting up the rod. A true result does not prove that the state was left: a
  // retry during a finished duel returns true although StartGame does nothing.
  bool RetryCheck();
  bool FishingRequestedCheck();
  // The one check without side effects, hence const.
  bool QuestEventTransitionCheck() const;
  bool ClaimCheck();
  bool ShopCheck();
  bool ChestSlotsReopenCheck();
  // The token is taken by value. A reference would point to a temporary that is gone once the call
  // in Start ends, while the coroutine still waits.
  platform::async::Task<> FinishEntry(bool exitRequested, platform::async::CancellationToken entryToken);
  void SubscribeHandlers();
  // Used in Deinitialise and also when the location scene starts to unload, which can come before
  // the exit.
  void RemoveHandlers();
  void Deinitialise();
  void FeatureRod(const std::shared_ptr<IGameRod>& rod, bool enabled);
  void RodSelectorChanged(bool enabled);
  void OpenShop();
  void TryShowQueuedDuelPopup();

  // From here to the global token, the fields are set in the constructor and not replaced
  // afterwards. They are initialised in the order declared here, which the constructor's list
  // follows.
  std::shared_ptr<fishing::FishingGameInterfaceController> _gameInterfaceController;
  std::shared_ptr<IGameRodProvider> _rodProvider;
  std::shared_ptr<ui::IShopModel> _shopModel;
  std::shared_ptr<player_state::FishingStateModel> _fishingStateModel;
  std::shared_ptr<ui::IDuelFlowManager> _duelFlowManager;
  std::shared_ptr<ui::ResourcesModelViewController> _resourcesModelViewController;
  std::shared_ptr<::game::fishing::IBoostersSlotsViewController> _boostersSlotsViewController;
  std::shared_ptr<ui::IDuelPopupService> _duelPopupService;
  std::shared_ptr<ui::IQbPopupNavigator> _popupService;
  // Used only on exit, to close a chest hint; popups are shown through _popupService.
  std::shared_ptr<ui::IPopupToIdBinder<ui::QuellbayPopups>> _openPopups;
  std::shared_ptr<IReadyToFishingInterfaceShow> _readyToFishingInterfaceShow;
  std::shared_ptr<IReadyToFishingHookSetup> _hookSetup;
  std::shared_ptr<IReadyToFishingRodSetup> _rodSetup;
  std::shared_ptr<ui::FreeChestTimerButtonView> _freeChestTimerButtonView;
  std::shared_ptr<ui::IFreeChestPresenter> _freeChestPresenter;
  std::shared_ptr<ui::IChestsSlotsPanel> _chestSlotsViewController;
  std::shared_ptr<ui::IChestSlotsReopenRequest> _chestSlotsReopenRequest;
  std::shared_ptr<services::balancing::IMenuBalancingProvider> _gameBalancingProvider;
  std::shared_ptr<startup::AppEventsData> _appEventsData;
  std::shared_ptr<ui::IScreensModel> _screensModel;
  std::shared_ptr<IAreaSelectorModel> _areaSelectorModel;
  std::shared_ptr<ui::IDuelUnlockStates> _duelUnlockStates;
  // Answers three different questions: CurrentDuelState decides whether StartGame may leave,
  // IsInDuel holds back the area reward, and IsDuelUiActive decides who handles the rod selector.
  std::shared_ptr<player_state::DuelStateModel> _duelStateModel;
  std::shared_ptr<ui::IDuelInterfaceController> _duelInterfaceController;
  std::shared_ptr<ui::AreaSelectorViewEntrySystem> _areaSelectorViewEntrySystem;
  std::shared_ptr<ui::AreaRewardViewEntrySystem> _areaRewardViewEntrySystem;
  std::shared_ptr<ui::DailyChallengeViewEntrySystem> _dailyChallengeViewEntrySystem;
  std::shared_ptr<ui::PlayerSettingsViewEntrySystem> _playerSettingsViewEntrySystem;
  std::shared_ptr<ui::ChestSlotsViewEntrySystem> _chestSlotsViewEntrySystem;
  std::shared_ptr<ui::LuresMenuViewEntrySystem> _luresMenuViewEntrySystem;
  std::shared_ptr<ui::QuestEventsViewEntrySystem> _questEventsViewEntrySystem;
  std::shared_ptr<ui::QuestEventsRewardsViewEntrySystem> _questEventsRewardsViewEntrySystem;
  std::shared_ptr<ui::RodSelectorViewEntrySystem> _rodSelectorViewEntrySystem;
  std::shared_ptr<ui::RodSelectorViewEntryData> _rodSelectorViewEntryData;
  // Holds the destination that the quest event view asked for; whether rewards can be claimed
  // comes from _questEventsSystemData.
  std::shared_ptr<ui::QuestEventsViewEntryData> _questEventsViewEntryData;
  std::shared_ptr<radar::ITargetSplashModel> _radarTargetSplash;
  std::shared_ptr<fishing::IQuestEventsState> _questEventsSystemData;
  std::shared_ptr<player_state::IEquippedLureCardsData> _equippedLureCardsData;
  // Parent of both token sources below, so cancelling it ends the entry and the wait together.
  // This class only links to it and does not cancel it.
  std::shared_ptr<platform::async::CancellationTokenSource> _globalToken;

  // Belongs to one entry: replaced by Start and cancelled by Deinitialise. Null before the first
  // Start.
  std::unique_ptr<platform::async::CancellationTokenSource> _stateEntryTokenSource;
  // Bounds the wait for the rod, not the entry: cancelled by the next FinishEntry or by the
  // destructor.
  std::unique_ptr<platform::async::CancellationTokenSource> _localToken;
  // Null means not subscribed. They stay out of _handlers because the unloading of the location
  // releases the last three but keeps the first.
  platform::DisposablePtr _questEventSub, _lureSubscription, _rodSelectorSubscription, _rodProviderSubscription;
  // Handles that are released together, whatever event they belong to.
  std::vector<platform::DisposablePtr> _handlers;
  // Kept apart from _handlers because a press releases its own handler alone. Null after that
  // press and after RemoveHandlers.
  platform::DisposablePtr _mainDuelHandler, _secondaryDuelHandler;
  // Carries no data. FinishEntry watches it through a weak pointer, so this must stay the only
  // lasting strong one, or the coroutine would miss that the object is gone.
  std::shared_ptr<char> _alive = std::make_shared<char>();
};

// Holds no handles or tokens, so there is nothing to release between entries.
class ReadyToFishingDuelStateStrategy final
    : public state_machine::BaseGameState<state_machine::ReadyToFishingStateCallbacks> {
 public:
  ReadyToFishingDuelStateStrategy(std::shared_ptr<ui::IDuelInterfaceController> duelUI,
                                  std::shared_ptr<ui::ResourcesModelViewController> resourcesModelViewController,
                                  std::shared_ptr<fishing::FishingGameInterfaceController> fishingGameInterfaceController,
                                  std::shared_ptr<ui::IChestsSlotsPanel> chestsSlots);
  // Works without the callbacks and waits for nothing; the interface calls are made one after
  // another.
  void Entry() override;
  void Exit() override;

 private:
  // The only one of the four that Exit works on; the other three are used by Entry alone.
  std::shared_ptr<ui::IDuelInterfaceController> _duelUI;
  std::shared_ptr<ui::ResourcesModelViewController> _resourcesModelViewController;
  std::shared_ptr<fishing::FishingGameInterfaceController> _fishingGameInterfaceController;
  std::shared_ptr<ui::IChestsSlotsPanel> _chestsSlots;
};

}  // namespace game::fishing

// Each declaration has its ORV_DI_DEFINE_CONSTRUCTION in the source file. The names are written in
// full because these lines stand outside the namespaces.
ORV_DI_DECLARE_CONSTRUCTION(::game::fishing::ReadyToFishingGameStateStrategy);
ORV_DI_DECLARE_CONSTRUCTION(::game::fishing::ReadyToFishingDuelStateStrategy);
