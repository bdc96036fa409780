#pragma once
// The analytics observer of a location scene. It follows the round's states,
// the duel screens, the menus and popups of the scene, and so tells the
// screen flow which screen the player is on, publishes the scene's own
// events (the round's start and end, the rod's throw, its favourite and
// hide toggles, the paid retry and the interface taps), and hands the
// lure-menu and collection families their records.
//
// Every subscription is a handle it owns, the handlers it puts on a shown
// popup included: the scene's end or Dispose, whichever comes first,
// releases them all, so a reloaded scene hears each notification once.
// Main thread.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/fishing/strategy_ids.h"
#include "game/services/analytics/fishing_event_models.h"
#include "game/services/analytics/interface_event_models.h"
#include "game/services/analytics/item_event_models.h"
#include "game/state_machine/base_game_state.h"
#include "game/state_machine/state_callbacks.h"
#include "game/ui/popup_ids.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::startup {
class AppEventsData;
}
namespace game::player_state {
class DuelStateModel;
class FishingStateModel;
class IGameBalancingProvider;
class PlayerStateModel;
class UserInventory;
}  // namespace game::player_state
namespace game::services::analytics {
class AnalyticsService;
}
namespace game::services::balancing {
class IFishingProcessBalancingProvider;
}
namespace game::services::performance {
class ISceneDestroyNotifier;
}
namespace game::fishing {
class BaitThrowingGameAnalyticStrategy;
class FishingGameInterfaceController;
class ProfileScreenPresenter;
class SettingsPopupPresenter;
class UnsuccessfulFishingStrategy;
}  // namespace game::fishing
namespace game::ui {
class DuelTutorialScreenController;
class ExpTutorialScreenController;
class IPopup;
class IQbPopupService;
class SettingsPopup;
class StarTutorialScreenController;
}  // namespace game::ui
namespace game::features::cards_menu {
class LuresMenuView;
class RodsMenuVData;
class RodsRootView;
}  // namespace game::features::cards_menu
namespace game::features::chests {
class ChestsService;
}
namespace game::features::collections {
class IFishCollectionsData;
class IFishDemonstrationView;
}  // namespace game::features::collections
namespace game::features::duels {
class DuelPopupService;
class DuelResultStateCallbacks;
class LureSelectionStateCallbacks;
class MatchmakingStateCallbacks;
}  // namespace game::features::duels
namespace game::features::reward_screens {
class AreaSelectorView;
}
namespace game::features::shop {
class OfferPackDetailsWindow;
class ShopInterfaceController;
}  // namespace game::features::shop

namespace game::analytics::collections {
class CollectionEventsData;
}

namespace game::analytics {

class LureMenuEventsData;
class PlayerScreenFlowManager;

class GameSceneAnalyticsConfigurator final : public platform::IDisposable {
 public:
  template <class TCallbacks>
  using Strategy = std::shared_ptr<state_machine::BaseGameState<TCallbacks>>;
  template <class TCallbacks, platform::di::FixedString Name>
  using StrategyId = platform::di::Id<state_machine::BaseGameState<TCallbacks>, Name>;

  // What it follows and feeds, in the order the container hands them over.
  struct Collaborators {
    std::shared_ptr<startup::AppEventsData> appEventsData;
    std::shared_ptr<services::performance::ISceneDestroyNotifier> sceneController;
    std::shared_ptr<services::analytics::AnalyticsService> analyticsService;
    std::shared_ptr<player_state::PlayerStateModel> playerStateModel;
    std::shared_ptr<player_state::FishingStateModel> fishingStateModel;
    std::shared_ptr<player_state::DuelStateModel> duelStateModel;
    std::shared_ptr<player_state::UserInventory> userInventory;
    // The stars an area needs.
    std::shared_ptr<player_state::IGameBalancingProvider> gameBalancingProvider;
    // The retry's price.
    std::shared_ptr<services::balancing::IFishingProcessBalancingProvider> fishingProcessBalancing;
    Strategy<state_machine::ReadyToFishingStateCallbacks> readyToFishingStrategy;
    Strategy<state_machine::BaitThrowingGameCallbacks> baitThrowingGameStrategy;
    std::shared_ptr<fishing::BaitThrowingGameAnalyticStrategy> baitThrowingGameAnalyticStrategy;
    Strategy<state_machine::CastingStateCallbacks> startCastStrategy;
    Strategy<state_machine::BasicStateCallbacks> successfulFishingStrategy;
    std::shared_ptr<fishing::UnsuccessfulFishingStrategy> unsuccessfulFishingStrategy;
    std::shared_ptr<fishing::SettingsPopupPresenter> settingsPopupPresenter;
    std::shared_ptr<fishing::ProfileScreenPresenter> profileScreenPresenter;
    std::shared_ptr<fishing::FishingGameInterfaceController> fishingGameInterfaceController;
    std::shared_ptr<features::shop::ShopInterfaceController> shopInterfaceController;
    std::shared_ptr<features::shop::OfferPackDetailsWindow> offerPackDetailsWindow;
    Strategy<features::duels::MatchmakingStateCallbacks> matchmakingState;
    Strategy<features::duels::LureSelectionStateCallbacks> lureSelectionState;
    Strategy<features::duels::DuelResultStateCallbacks> duelResultState;
    std::shared_ptr<features::duels::DuelPopupService> duelPopupService;
    std::shared_ptr<features::chests::ChestsService> chestsService;
    std::shared_ptr<ui::ExpTutorialScreenController> expTutorialScreen;
    std::shared_ptr<ui::StarTutorialScreenController> starTutorialScreen;
    std::shared_ptr<ui::DuelTutorialScreenController> duelTutorialScreen;
    std::shared_ptr<ui::IQbPopupService> popupService;
    std::shared_ptr<features::collections::IFishDemonstrationView> fishDemonstrationView;
    std::shared_ptr<features::collections::IFishCollectionsData> fishCollectionsData;
    std::shared_ptr<features::cards_menu::RodsMenuVData> rodsMenuVData;
    std::shared_ptr<LureMenuEventsData> lureMenuEventsData;
    std::shared_ptr<collections::CollectionEventsData> collectionEventsData;
    std::shared_ptr<PlayerScreenFlowManager> playerScreenFlowManager;
    std::shared_ptr<services::analytics::FishingStartAnalyticModel::Factory> fishingStartFactory;
    std::shared_ptr<services::analytics::FinishFishingAnalyticModel::Factory> finishFishingFactory;
    std::shared_ptr<services::analytics::RodThrowedAnalyticModel::Factory> rodThrowedFactory;
    std::shared_ptr<services::analytics::RodHideUiAnalyticsModel::Factory> rodHideUiFactory;
    std::shared_ptr<services::analytics::RodFavoriteAnalyticsModel::Factory> rodFavoriteFactory;
    std::shared_ptr<services::analytics::ShopOpenedAnalyticModel::Factory> shopOpenedFactory;
    std::shared_ptr<services::analytics::OffersButtonAnalyticModel::Factory> offersButtonFactory;
    std::shared_ptr<services::analytics::ShopItemPreviewAnalyticModel::Factory> shopItemPreviewFactory;
    std::shared_ptr<services::analytics::ShopTabOpenedAnalyticModel::Factory> shopTabOpenedFactory;
    std::shared_ptr<services::analytics::GraphicsButtonTapAnalyticModel::Factory> graphicsButtonTapFactory;
    std::shared_ptr<services::analytics::MeasureTapAnalyticModel::Factory> measureTapFactory;
    std::shared_ptr<services::analytics::MusicButtonTapAnalyticModel::Factory> musicButtonTapFactory;
    std::shared_ptr<services::analytics::SoundsButtonTapAnalyticModel::Factory> soundsButtonTapFactory;
    std::shared_ptr<services::analytics::LockedAreaTappedAnalyticModel::Factory> lockedAreaTappedFactory;
    std::shared_ptr<services::analytics::FishModelSwipeAnalyticModel::Factory> fishModelSwipeFactory;
    std::shared_ptr<services::analytics::FishInfoTapAnalyticModel::Factory> fishInfoTapFactory;
  };

  explicit GameSceneAnalyticsConfigurator(Collaborators collaborators);
  template <class... A>
    requires(sizeof...(A) == 51)
  explicit GameSceneAnalyticsConfigurator(A... a) : GameSceneAnalyticsConfigurator(Collaborators{std::move(a)...}) {}
  ~GameSceneAnalyticsConfigurator() override { Dispose(); }
  GameSceneAnalyticsConfigurator(const GameSceneAnalyticsConfigurator&) = delete;
  GameSceneAnalyticsConfigurator& operator=(const GameSceneAnalyticsConfigurator&) = delete;

  void Dispose() override;

 private:
  // Each showing of a popup attaches afresh; the start of its hide takes
  // that showing's handlers off again.
  std::shared_ptr<platform::CompositeDisposable> AttachTo(ui::QuellbayPopups popup);
  void ListenToPopups();
  void OnSettingsShown(const std::shared_ptr<ui::SettingsPopup>& view);
  void OnAreaSelectorShown(const std::shared_ptr<features::reward_screens::AreaSelectorView>& view);
  void OnLuresMenuShown(const std::shared_ptr<features::cards_menu::LuresMenuView>& view);
  void OnRodsMenuShown(const std::shared_ptr<features::cards_menu::RodsRootView>& view);

  void SubscribeRound();
  void SubscribeMenus();
  void SubscribeScreens();

  // `duel` in a duel, `ordinary` otherwise, as the duel state says now.
  std::string InDuel(const char* duel, const char* ordinary) const;
  void NextScreen(const std::string& screen);
  std::optional<std::string> SourceScreenName() const;
  void OnLocationButtonPressed(int32_t areaId);
  void OnRetryClicked();
  void AddFishCardClose(const char* exitType);

  template <class TModel>
  void Fire(const std::shared_ptr<TModel>& model);

  Collaborators _c;
  platform::CompositeDisposable _subscriptions;
  std::map<ui::QuellbayPopups, std::shared_ptr<platform::CompositeDisposable>> _attached;
};

}  // namespace game::analytics

// Its list, in the order of Collaborators, is stated in its source.
ORV_DI_DECLARE_CONSTRUCTION(::game::analytics::GameSceneAnalyticsConfigurator);
