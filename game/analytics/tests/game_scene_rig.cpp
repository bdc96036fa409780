/*
 * Builds the application-side objects that a scene's analytics listen to and read, using small
 * fixed-value fakes where the real class would need live data. The constructor creates the objects
 * in dependency order, seeds the player's state, then gathers the interface pointers in faces and
 * calls Record. After that the tests drive the rig through short helpers that raise an event or
 * change the state, and read the results back as plain strings. The concrete fields and faces
 * point at the same objects, so a change made through one is seen through the other.
 */
#include "game/analytics/tests/game_scene_rig.h"

#include <map>
#include <utility>

#include "game/analytics/collections/collection_events_data.h"
#include "game/analytics/lure_menu/lure_menu_events.h"
#include "game/analytics/screen_flow/player_screen_flow_manager.h"
#include "game/features/cards_menu/data/cards_menu_data.h"
#include "game/features/chests/chests_network_handler.h"
#include "game/features/chests/chests_service.h"
#include "game/features/collections/fish_card/fish_demonstration_view.h"
#include "game/features/collections/fish_collections_data.h"
#include "game/features/duels/flow/duel_state_callbacks.h"
#include "game/features/duels/invitations/duel_popup_service.h"
#include "game/features/duels/session/duel_manager.h"
#include "game/fishing/hub/profile_screen_presenter.h"
#include "game/fishing/hub/settings_popup_presenter.h"
#include "game/fishing/rod/game_rod_interfaces.h"
#include "game/fishing/states/bait_throwing_game_strategy.h"
#include "game/fishing/states/fishing_state_settings.h"
#include "game/fishing/states/unsuccessful_fishing_strategy.h"
#include "game/networking/api_protocol.h"
#include "game/networking/global_config.h"
#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/currency_accounting.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/fishing_configs.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/locations_data.h"
#include "game/player_state/player_state_model.h"
#include "game/player_state/testing/boosters.h"
#include "game/player_state/testing/fake_duel_participant_model.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/player_state/testing/rod_cards.h"
#include "game/player_state/user_inventory.h"
#include "game/services/analytics/analytics_service.h"
#include "game/services/analytics/fishing_analytics_faces.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/performance/quality_switchers.h"
#include "game/ui/testing/popup_test_support.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/log_console.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"

namespace game::analytics::scene_testing {

namespace an = services::analytics;
namespace sm = state_machine;
using ::Common::Base::Types::Enums::ItemType;
using ::Common::Base::Types::Enums::PersonalItemType;

// Rod is public so that the rig can change the equipped rod, while code under test gets the
// read-only interface. It holds null until the constructor's body sets rod 9, so the models built
// in the initializer list first see no rod.
class RigEquippedRod final : public player_state::IEquippedRodCardsData {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<player_state::RodCardPtr>& EquippedRod() const override {
    return Rod;
  }
  platform::reactive::ReactiveProperty<player_state::RodCardPtr> Rod{nullptr};
};

class RigCardsSystem final : public player_state::ICardsSystem {
 public:
  // Completes without loading anything; the lures known are those the rig puts in the map.
  platform::async::Task<void> FetchCards() override { co_return; }
  // An id that is not in the map gives null rather than an error. With the rig's default state, 12
  // finds a card and 13 gives null.
  player_state::LureCardPtr GetLureCardById(int16_t lureId) override {
    auto found = lures.find(lureId);
    return found == lures.end() ? nullptr : found->second;
  }
  // Only ItemId is looked at. An id of another item type with ItemId 12 would therefore also
  // return lure 12.
  player_state::LureCardPtr GetLureData(const ::Common::Base::Types::Structs::ItemTypeItemId& id) override {
    return GetLureCardById(id.ItemId);
  }
  std::map<int16_t, player_state::LureCardPtr> lures;
};

// Only the retry price carries a value. The speeds, taps and times are zero, so a test that
// depends on them has to supply its own numbers here.
class RigFishingProcessConfig final : public player_state::IFishingProcessConfig {
 public:
  explicit RigFishingProcessConfig(int32_t retryPrice) : _retryPrice(retryPrice) {}
  int32_t ThrowRetryPrice() const override { return _retryPrice; }
  float PassiveFishMoveSpeed() const override { return 0; }
  float AggressiveFishMoveSpeed() const override { return 0; }
  float FishVerticalSpeedMultiplier() const override { return 0; }
  int32_t MaxTaps() const override { return 0; }
  float TapWindow() const override { return 0; }
  float IdlePlayingTime() const override { return 0; }
  float SwitchToNextStateTime() const override { return 0; }
  float BasePoints() const override { return 0; }

 private:
  int32_t _retryPrice;
};

// The retry costs 15 hard.
class RigFishingProcess final : public services::balancing::IFishingProcessBalancingProvider {
 public:
  std::shared_ptr<const player_state::IFishingProcessConfig> FishingProcessConfig() const override {
    // A new config is made on each call, so callers may compare the price but not the pointer.
    return std::make_shared<RigFishingProcessConfig>(15);
  }
  std::shared_ptr<const services::balancing::IFishTensionBehavioursConfig> GetRandomFishTensionBehavioursConfig()
      const override {
    // There is no tension behaviour to draw from, so code that reaches this call has to cope with
    // null.
    return nullptr;
  }
};

// A constant, so that an event carrying the probability has a value the tests can predict.
class RigRadar final : public an::IRadarProbabilityData {
 public:
  float LastProbability() const override { return 0.5f; }
};

class RigPullMeasurements final : public an::IFinishFishingAnalyticsTrackerData {
 public:
  int32_t PowerMoveActivations() const override { return 0; }
  float EnergySum() const override { return 0; }
};

// The property is a member because CurrentRod returns a reference, which must stay valid after the
// call. Its rod stays null: the constructor hands this provider to the unsuccessful-fishing
// strategy and keeps no pointer through which to set one.
class RigRodProvider final : public fishing::IGameRodProvider {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<std::shared_ptr<fishing::IGameRod>>& CurrentRod() const override {
    return rod;
  }
  platform::reactive::ReactiveProperty<std::shared_ptr<fishing::IGameRod>> rod{nullptr};
};

// The card's buttons and its end of show, raised by the tests.
class FishDemonstrationViewStandIn final : public features::collections::IFishDemonstrationView {
 public:
  // The accessors return references to the members below, so a handler subscribed through the
  // interface is reached when the rig raises the member directly.
  platform::Event<>& OnNextFishClicked() override { return next; }
  platform::Event<>& OnPreviousFishClicked() override { return previous; }
  platform::Event<>& OnClaimClicked() override { return claim; }
  platform::Event<>& OnGoToLureClicked() override { return goToLure; }
  platform::Event<>& OnCloseClicked() override { return close; }
  ui::PopupCallback& OnShow() override { return shown; }
  int32_t MaxStars() const override { return 3; }
  int32_t SortingOrder() const override { return 0; }
  platform::engine::RectTransform* GetRewardIconRectTransform() const override { return nullptr; }
  // The setters drop what they are given. A test can learn what the card raises, but not what was
  // shown on it.
  void SetViewData(const features::collections::FishDemonstrationViewData&) override {}
  void SetButton(bool, const std::optional<std::string>&) override {}
  void ToggleClaimInteractability(bool) override {}

  platform::Event<> next, previous, claim, goToLure, close;
  ui::PopupCallback shown;
};


// Members are initialized in the order the header declares them, whatever the order of this list.
// Several initializers use earlier members: fishingState takes tension, duelState takes player,
// and duelPopups takes both states. Moving a declaration in the header can thus pass on a pointer
// that is not yet set. Many collaborators are null, so the presenters and services serve as
// sources of notifications; a test that calls into their other behaviour must first supply what it
// uses.
GameSceneRig::GameSceneRig()
    : preferences(std::make_unique<platform::storage::ScopedPreferences>(
          std::make_shared<platform::storage::MemoryPreferences>())),
      analyticsService(std::make_shared<an::AnalyticsService>(bus)),
      equippedLure(std::make_shared<player_state::testing::FakeEquippedLureCardsData>()),
      equippedRod(std::make_shared<RigEquippedRod>()),
      cards(std::make_shared<RigCardsSystem>()),
      boosters(std::make_shared<player_state::testing::FakeBoostersService>()),
      player(std::make_shared<player_state::testing::FakeDuelParticipantModel>(1)),
      duelState(std::make_shared<player_state::DuelStateModel>(
          player, std::make_shared<player_state::testing::FakeDuelParticipantModel>(2), scene.rules)),
      playerState(std::make_shared<player_state::PlayerStateModel>(scene.inventory, equippedRod, equippedLure)),
      tension(std::make_shared<player_state::TensionData>()),
      fishingState(std::make_shared<player_state::FishingStateModel>(scene.inventory, equippedRod, scene.rules, nullptr,
                                                                     tension, nullptr)),
      locations(std::make_shared<player_state::LocationsData>()),
      fishingProcess(std::make_shared<RigFishingProcess>()),
      radar(std::make_shared<RigRadar>()),
      pull(std::make_shared<RigPullMeasurements>()),
      readyToFishing(std::make_shared<sm::BaseGameState<sm::ReadyToFishingStateCallbacks>>()),
      baitThrowing(std::make_shared<sm::BaseGameState<sm::BaitThrowingGameCallbacks>>()),
      baitThrowingAnalytics(std::make_shared<fishing::BaitThrowingGameAnalyticStrategy>(
          std::make_shared<fishing::BaitThrowingGameSettings>())),
      startCast(std::make_shared<sm::BaseGameState<sm::CastingStateCallbacks>>()),
      pulling(std::make_shared<sm::BaseGameState<sm::PullingStateCallbacks>>()),
      successfulFishing(std::make_shared<sm::BaseGameState<sm::BasicStateCallbacks>>()),
      settingsPresenter(std::make_shared<fishing::SettingsPopupPresenter>(nullptr, nullptr, nullptr, nullptr, nullptr,
                                                                         nullptr, nullptr, nullptr, nullptr, nullptr,
                                                                         nullptr, nullptr, nullptr)),
      profilePresenter(
          std::make_shared<fishing::ProfileScreenPresenter>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)),
      matchmaking(std::make_shared<sm::BaseGameState<features::duels::MatchmakingStateCallbacks>>()),
      lureSelection(std::make_shared<sm::BaseGameState<features::duels::LureSelectionStateCallbacks>>()),
      duelResult(std::make_shared<sm::BaseGameState<features::duels::DuelResultStateCallbacks>>()),
      duelPopups(std::make_shared<features::duels::DuelPopupService>(duelState, nullptr, fishingState, nullptr,
                                                                      scene.appEvents)),
      chests(std::make_shared<features::chests::ChestsService>(scene.inventory, scene.host, nullptr, nullptr, nullptr,
                                                                nullptr, nullptr)),
      fishCard(std::make_shared<FishDemonstrationViewStandIn>()),
      fishCollections(std::make_shared<features::collections::FishCollectionsData>()),
      rodsMenuVData(std::make_shared<features::cards_menu::RodsMenuVData>()),
      lureMenuEvents(std::make_shared<LureMenuEventsData>()),
      collectionEvents(std::make_shared<collections::CollectionEventsData>()),
      screenFlow(std::make_shared<PlayerScreenFlowManager>()) {
  // Only the rod provider is filled in; the other collaborators keep their defaults. The strategy
  // is created in the body because this struct has to be prepared first.
  fishing::UnsuccessfulFishingStrategy::Collaborators unsuccessful;
  unsuccessful.rodProvider = std::make_shared<RigRodProvider>();
  unsuccessfulFishing = std::make_shared<fishing::UnsuccessfulFishingStrategy>(unsuccessful);

  MakeViews();

  // The player's state the models read: area 3, 40 stars, lure 12 and rod 9.
  scene.appEvents->OnStorageSynced.Trigger();
  // The area is held in two places: the inventory, written here, and LocationsData, set to 3
  // further down. Both have to agree for the models to see one area.
  TravelTo(3);
  SetStars(40);
  // One card object serves both as the entry for id 12 and as the equipped lure, so a lookup by id
  // and the equipped property return the same pointer.
  auto lure = player_state::testing::MakeLureCard(12, 3);
  cards->lures[12] = lure;
  equippedLure->Lure.SetValue(lure);
  player_state::testing::RodSteps steps;
  // Each of the four rod parts gets one default step, so none of the lists is empty when the card
  // is made. The steps are moved into the card and must not be reused afterwards.
  steps.Pole.emplace_back();
  steps.Reel.emplace_back();
  steps.Handle.emplace_back();
  steps.Line.emplace_back();
  auto rod = player_state::testing::MakeRodCard(9, std::move(steps));
  equippedRod->Rod.SetValue(rod);
  // The rods menu selects the same rod that is equipped, so both sources name rod 9.
  rodsMenuVData->SelectedItemData().SetValue(rod);
  locations->MutableCurrentLocation().SetValue(3);
  // The values are matched to the fields of Faces by position, so a field added or moved in the
  // header needs the same change here. The conversions to interface pointers need the full fake
  // classes, which the header only forward-declares. Assigning a new object to a concrete field
  // later would leave the old one in faces.
  faces = Faces{equippedLure, equippedRod, cards, boosters, tension, locations, scene.balancing, fishingProcess,
                radar, pull, fishCard, fishCollections};
  Record();
}

void GameSceneRig::FishCardShown() { fishCard->shown(); }
void GameSceneRig::FishCardClosed() { fishCard->close(); }
void GameSceneRig::FishCardToLure() { fishCard->goToLure(); }

// Offers a collection of one area, always 3, holding just the given fish. The data goes in before
// the ids, and the area before the fish, so each selection refers to something already present.
// SelectFish(21), for example, hands over area 3 with fish 21 and then selects 3 and 21.
void GameSceneRig::SelectFish(int16_t fishId) {
  features::collections::CollectionsLocationData area;
  area.ID = 3;
  features::collections::CollectionsFishData fish;
  fish.ID = fishId;
  // This is the count-and-value constructor: one copy of fish, not a list of two elements.
  area.FishData = std::make_shared<const std::vector<features::collections::CollectionsFishData>>(1, fish);
  fishCollections->UpdateCollectionsData({area});
  fishCollections->UpdateCurrentLocation(3);
  fishCollections->UpdateCurrentFish(fishId);
}

// The duel id and the lure are set before the state turns to Started, so a handler that reacts to
// the state finds both. Lure 12 is the one the constructor registered, so looking up its card
// succeeds.
void GameSceneRig::EnterDuel() {
  duelState->DuelId = 77;
  player->selectedLureId.SetValue(12);
  duelState->CurrentDuelState.SetValue(player_state::DuelStateEnum::Started);
  // The engine is stepped here so that the delayed duel flag is already on when the helper
  // returns.
  scene.engine.Step(2);
}

void GameSceneRig::SetStars(int32_t stars) {
  scene.inventory->UpdateItemCount(player_state::UserInventory::PersonalId(PersonalItemType::Stars), stars);
}

// The location number itself is stored as the item's count: TravelTo(3) writes 3. LocationsData is
// not touched, so a test whose code reads the area from there must set it as well.
void GameSceneRig::TravelTo(int32_t location) {
  scene.inventory->UpdateItemCount(player_state::UserInventory::PersonalId(PersonalItemType::CurrentLocation), location);
}

// Repeated visits are kept, so two rounds give four names. The list is a copy, and a test can hold
// on to it while further screens are recorded.
Strings GameSceneRig::Screens() const {
  Strings names;
  for (const auto& screen : screenFlow->ScreensBacklog()) names.push_back(screen.Name);
  return names;
}

std::string GameSceneRig::CurrentScreen() const {
  auto current = screenFlow->GetCurrentScreen();
  // The flow may have no current screen, so the pointer is checked before its name is read.
  return current ? current->Name : "";
}

// Selects warnings only; an error in the engine log does not appear here, so an empty result says
// nothing about errors.
Strings GameSceneRig::EngineWarnings() const { return scene.engineLog->Texts(platform::engine::LogType::Warning); }

}  // namespace game::analytics::scene_testing
