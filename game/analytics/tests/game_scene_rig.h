#pragma once
// The sources a location scene's analytics follow, built for tests over the
// tutorial's test scene: the round's strategies as bare states, the real
// presenters, views, services and popup machinery with nothing behind them
// (the tests raise their notifications), the player state the event models
// read, and the real screen flow and family records. What reaches the bus
// and the families is written down as text. Compiled once in its own unit.
#include <memory>
#include <string>
#include <vector>

#include "game/analytics/game_scene/game_scene_analytics_configurator.h"
#include "game/analytics/tests/scene_end.h"
#include "game/tutorial/testing/tutorial_test_scene.h"
#include "platform/di/signal_bus.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"

namespace platform::storage {
class ScopedPreferences;
}
namespace game::player_state {
class IBoostersService;
class ICardsSystem;
class IEquippedLureCardsData;
class IEquippedRodCardsData;
class ILocationsData;
class ITensionData;
class TensionData;
}  // namespace game::player_state
namespace game::player_state::testing {
class FakeBoostersService;
class FakeDuelParticipantModel;
class FakeEquippedLureCardsData;
}  // namespace game::player_state::testing
namespace game::player_state {
class LocationsData;
}
namespace game::services::analytics {
class IFinishFishingAnalyticsTrackerData;
class IRadarProbabilityData;
}  // namespace game::services::analytics
namespace game::ui::testing {
struct PopupRig;
}
namespace game::features::cards_menu {
class RodInfoSectionView;
}
namespace game::features::collections {
class FishCollectionsData;
class IFishCollectionsData;
class IFishDemonstrationView;
}  // namespace game::features::collections

namespace game::analytics::scene_testing {

using Strings = std::vector<std::string>;

class FishDemonstrationViewStandIn;
class RigEquippedRod;
class RigCardsSystem;
class RigFishingProcess;
class RigRadar;
class RigPullMeasurements;

class GameSceneRig {
 public:
  GameSceneRig();
  ~GameSceneRig();
  GameSceneRig(const GameSceneRig&) = delete;
  GameSceneRig& operator=(const GameSceneRig&) = delete;

  GameSceneAnalyticsConfigurator::Collaborators Collaborators(std::shared_ptr<SceneEnd> sceneEnd);
  std::shared_ptr<GameSceneAnalyticsConfigurator> MakeConfigurator(std::shared_ptr<SceneEnd> sceneEnd);
  // What the scene's analytics resolve, bound as the location scene and the
  // application container bind it, except what their installer binds.
  void BindScene(platform::di::DiContainer& container, std::shared_ptr<SceneEnd> sceneEnd);

  // Shows the popup through the popup service, as the game does; a hide
  // starts at once.
  void ShowPopup(ui::QuellbayPopups id);
  void HidePopup(ui::QuellbayPopups id);
  // The rods popup gets a container of its own serving its information section.
  void GiveRodsMenuItsSection();
  // The fish card's end of show and its two ways out; the selected fish.
  void FishCardShown();
  void FishCardClosed();
  void FishCardToLure();
  void SelectFish(int16_t fishId);
  // The duel flag turns on a frame later.
  void EnterDuel();
  void SetStars(int32_t stars);
  void TravelTo(int32_t location);

  // The screens recorded, oldest first (the flow keeps the last eight).
  Strings Screens() const;
  std::string CurrentScreen() const;
  Strings EngineWarnings() const;

  tutorial::testing::TutorialTestScene scene;
  // The fakes above as the code under test holds them.
  struct Faces {
    std::shared_ptr<player_state::IEquippedLureCardsData> equippedLure;
    std::shared_ptr<player_state::IEquippedRodCardsData> equippedRod;
    std::shared_ptr<player_state::ICardsSystem> cards;
    std::shared_ptr<player_state::IBoostersService> boosters;
    std::shared_ptr<player_state::ITensionData> tension;
    std::shared_ptr<player_state::ILocationsData> locations;
    std::shared_ptr<player_state::IGameBalancingProvider> gameBalancing;
    std::shared_ptr<services::balancing::IFishingProcessBalancingProvider> fishingProcess;
    std::shared_ptr<services::analytics::IRadarProbabilityData> radar;
    std::shared_ptr<services::analytics::IFinishFishingAnalyticsTrackerData> pull;
    std::shared_ptr<features::collections::IFishDemonstrationView> fishCard;
    std::shared_ptr<features::collections::IFishCollectionsData> fishCollections;
  };
  std::unique_ptr<platform::storage::ScopedPreferences> preferences;
  std::shared_ptr<platform::di::SignalBus> bus = std::make_shared<platform::di::SignalBus>();
  std::shared_ptr<services::analytics::AnalyticsService> analyticsService;

  std::shared_ptr<player_state::testing::FakeEquippedLureCardsData> equippedLure;
  std::shared_ptr<RigEquippedRod> equippedRod;
  std::shared_ptr<RigCardsSystem> cards;
  std::shared_ptr<player_state::testing::FakeBoostersService> boosters;
  std::shared_ptr<player_state::testing::FakeDuelParticipantModel> player;
  std::shared_ptr<player_state::DuelStateModel> duelState;
  std::shared_ptr<player_state::PlayerStateModel> playerState;
  std::shared_ptr<player_state::TensionData> tension;
  std::shared_ptr<player_state::FishingStateModel> fishingState;
  std::shared_ptr<player_state::LocationsData> locations;
  std::shared_ptr<RigFishingProcess> fishingProcess;
  std::shared_ptr<RigRadar> radar;
  std::shared_ptr<RigPullMeasurements> pull;

  GameSceneAnalyticsConfigurator::Strategy<state_machine::ReadyToFishingStateCallbacks> readyToFishing;
  GameSceneAnalyticsConfigurator::Strategy<state_machine::BaitThrowingGameCallbacks> baitThrowing;
  std::shared_ptr<fishing::BaitThrowingGameAnalyticStrategy> baitThrowingAnalytics;
  GameSceneAnalyticsConfigurator::Strategy<state_machine::CastingStateCallbacks> startCast;
  GameSceneAnalyticsConfigurator::Strategy<state_machine::PullingStateCallbacks> pulling;
  GameSceneAnalyticsConfigurator::Strategy<state_machine::BasicStateCallbacks> successfulFishing;
  std::shared_ptr<fishing::UnsuccessfulFishingStrategy> unsuccessfulFishing;
  std::shared_ptr<fishing::SettingsPopupPresenter> settingsPresenter;
  std::shared_ptr<fishing::ProfileScreenPresenter> profilePresenter;
  std::shared_ptr<fishing::FishingGameInterfaceController> fishingInterface;
  std::shared_ptr<features::shop::ShopInterfaceController> shopInterface;
  std::shared_ptr<features::shop::OfferPackDetailsWindow> offerWindow;
  GameSceneAnalyticsConfigurator::Strategy<features::duels::MatchmakingStateCallbacks> matchmaking;
  GameSceneAnalyticsConfigurator::Strategy<features::duels::LureSelectionStateCallbacks> lureSelection;
  GameSceneAnalyticsConfigurator::Strategy<features::duels::DuelResultStateCallbacks> duelResult;
  std::shared_ptr<features::duels::DuelPopupService> duelPopups;
  std::shared_ptr<features::chests::ChestsService> chests;
  std::shared_ptr<ui::ExpTutorialScreenController> expPage;
  std::shared_ptr<ui::StarTutorialScreenController> starPage;
  std::shared_ptr<ui::DuelTutorialScreenController> duelPage;
  Strings popupLog;
  std::unique_ptr<ui::testing::PopupRig> popups;
  std::shared_ptr<ui::IQbPopupService> popupService;
  std::shared_ptr<ui::SettingsPopup> settingsView;
  std::shared_ptr<features::reward_screens::AreaSelectorView> areaSelectorView;
  std::shared_ptr<features::cards_menu::LuresMenuView> luresMenuView;
  std::shared_ptr<features::cards_menu::RodsRootView> rodsMenuView;
  std::shared_ptr<features::cards_menu::RodInfoSectionView> rodInfoSection;
  std::shared_ptr<FishDemonstrationViewStandIn> fishCard;
  std::shared_ptr<features::collections::FishCollectionsData> fishCollections;
  std::shared_ptr<features::cards_menu::RodsMenuVData> rodsMenuVData;
  std::shared_ptr<LureMenuEventsData> lureMenuEvents;
  std::shared_ptr<collections::CollectionEventsData> collectionEvents;
  std::shared_ptr<PlayerScreenFlowManager> screenFlow;
  Faces faces;

  // One line per model on the bus: its event name, then what it carries.
  Strings sent;
  // One line per lure-menu or fish-card record.
  Strings records;
  // The screen flow's announced stays, "<screen> <seconds>".
  Strings steps;

 private:
  void MakeViews();
  void Record();
  std::vector<std::shared_ptr<platform::engine::GameObject>> _objects;
  platform::CompositeDisposable _subscriptions;
};

}  // namespace game::analytics::scene_testing
