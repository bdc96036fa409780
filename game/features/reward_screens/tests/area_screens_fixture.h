#pragma once
// The area selector and the new-area announcement as the location scene runs
// them, by hand: a balance store with the test's areas, a real inventory fed
// at start-up, the real boosters service, location change and area rewards
// over the loopback server, the popup service over the real machinery (the
// generic popup included), the view entries, and the shipped layouts of both
// popups. The unlock progress is a fixed double; loads and page switches are
// recorded.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/features/cards/boosters/boosters_service.h"
#include "game/features/cards/boosters/boosters_settings.h"
#include "game/features/cards/boosters/networking_boosters_handler.h"
#include "game/features/reward_screens/areas/area_button_view.h"
#include "game/features/reward_screens/areas/area_screens_installers.h"
#include "game/features/reward_screens/areas/area_selector_data.h"
#include "game/features/reward_screens/areas/area_selector_presenter.h"
#include "game/features/reward_screens/areas/area_selector_view.h"
#include "game/features/reward_screens/areas/new_area_rewards_popup.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/networking/feature_network_handlers.h"
#include "game/networking/testing/counting_game_session.h"
#include "game/networking/testing/game_network.h"
#include "game/player_state/area_rewards.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/player_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/area_progression/area_unlock_progress_service_face.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/measurement_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/services/location_loading/location_dependencies_loader.h"
#include "game/services/location_loading/screen_location_loader.h"
#include "game/ui/cards/card_menu_shared_data.h"
#include "game/ui/popups/generic_popup.h"
#include "game/ui/testing/screens_test_rig.h"
#include "game/ui/view_entry_systems.h"
#include "libs/foundation/capturing_log_writer.h"
#include "libs/game_utils/scene_components.h"
#include "platform/assets/addressables.h"
#include "platform/async/error_sink.h"
#include "platform/engine/main_thread_queue.h"
#include "platform/testing/fixture.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"
#include "shared_model/protocol/request_and_response/equipment_records.h"

namespace game::features::reward_screens::testing {

namespace ps = ::game::player_state;
namespace ll = ::game::services::location_loading;
namespace ap = ::game::services::area_progression;
namespace RAR = ::Common::Protocol::RequestAndResponse;
using json = nlohmann::json;
using ItemType = ::Common::Base::Types::Enums::ItemType;
using ResourcesItemDTO = ::Common::Protocol::Data::ResourcesItemDTO;
using Code = ::Common::Protocol::CustomOperationCode;
using Orvendal::Logger::CapturingLogWriter;

// One area row: its stars and whether it is built.
struct Area {
  int16_t id;
  int32_t stars;
  bool implemented = true;
};

// The progress of every button on the way is the stars given; last area when told.
class FixedProgress final : public ap::IAreaUnlockProgressService {
 public:
  ap::AreaUnlockProgressModel GetAreaUnlockProgress() const override { return GetAreaUnlockProgress(0); }
  ap::AreaUnlockProgressModel GetAreaUnlockProgress(int32_t stars) const override {
    ap::AreaUnlockProgressModel model;
    model.IsLastArea = lastArea;
    if (!lastArea) model.ProgressFrom = stars;
    return model;
  }
  int32_t GetBonus() const override { return 0; }
  int32_t GetBonus(int32_t) const override { return 0; }
  bool lastArea = false;
};

class RecordingLoader final : public ll::IScreenLocationLoaderStrategy {
 public:
  startup::ProgressStatePtr LoadLevel(int32_t levelId, std::function<void()>, bool checkLevel) override {
    loads.push_back("load " + std::to_string(levelId) + (checkLevel ? " checked" : ""));
    return nullptr;
  }
  startup::ProgressStatePtr LoadLevelDependencies(int32_t levelId, std::function<void()> onComplete) override {
    loads.push_back("download " + std::to_string(levelId));
    afterDownload = std::move(onComplete);
    return nullptr;
  }
  std::vector<std::string> loads;
  std::function<void()> afterDownload;
};

class RecordingScreens final : public ui::IScreensModel {
 public:
  void ActivatePage(ui::ScreenPageType page) override { pages.push_back(ui::ToString(page)); }
  void RemovePage(ui::ScreenPageType) override {}
  std::vector<std::string> pages;
};

// The far area's scene is still to be downloaded; every other one is on the device.
class Scenes final : public ll::ILocationSceneProvider {
 public:
  std::string GetLocationSceneName(int32_t locationId) const override { return locationId == far ? "far" : "near"; }
  int32_t far = 3;
};
class FishPaths final : public ll::IFishPathGetter {
 public:
  std::string GetPrefabPath(const ll::FishLoadData& data) const override { return "Fishes/" + std::to_string(data.FishId); }
};
class NoGenericPopups final : public services::dynamic_assets::IGenericPopupNavigator {
 public:
  std::shared_ptr<services::dynamic_assets::IShownGenericPopup> SetupAndShowGenericPopup(
      services::dynamic_assets::GenericPopupRequest) override {
    return nullptr;
  }
};

class AreaScreensTest : public services::balancing::testing::BalancingTest {
 protected:
  using Type = ps::BoosterTypeEnum;

  void SetUp() override {
    BalancingTest::SetUp();
    gameLog = CapturingLogWriter::InstallGlobal(Orvendal::Logger::LogLevel::All);
    platform::async::SetErrorSink([this](const std::exception_ptr& error) { unhandled.push_back(error); });
    platform::assets::Addressables::Initialize(platform::test_data::Fixture("catalog"));
  }
  void TearDown() override {
    presenter.reset();
    rewardsPresenter.reset();
    for (const auto& object : objects)
      if (object && !object->IsDestroyed()) platform::engine::Object::Destroy(object.get());
    net.engine.Step();
    platform::async::SetErrorSink({});
    Orvendal::Logger::Log::SetLogger(nullptr);
    BalancingTest::TearDown();
  }

  // The store with `areas` in this order, an inventory holding `items` (the
  // player in area 1 unless they say otherwise), the selector built and
  // initialised and the announcement's presenter.
  void Build(const std::vector<Area>& areas, std::vector<ResourcesItemDTO> items) {
    json rows = json::array();
    for (const auto& area : areas)
      rows.push_back({{"key", std::to_string(area.id)},
                      {"values",
                       {{"Name", {{"EN", "Area " + std::to_string(area.id)}}},
                        {"SpriteId", "area_" + std::to_string(area.id)},
                        {"IsImplemented", area.implemented},
                        {"Stars", area.stars}}}});
    json tables = {{"LocationGSI", json{{"rows", rows}}}};
    tables.update(extraTables);
    Load(tables);
    facade = Facade();
    appEvents_->OnStorageSynced.Trigger();
    itemConsts = std::make_shared<ps::ItemConsts>(appEvents_, facade);
    localisation = std::make_shared<services::localisation::LocalisationDataProvider>(
        itemConsts, std::make_shared<services::localisation::StorageLocalisationProvider>(), facade,
        std::make_shared<services::localisation::MeasurementProvider>(), facade);
    inventory = std::make_shared<ps::UserInventory>(
        net.binding, facade, std::make_shared<ps::CustomFishValidator>(itemConsts), appEvents_,
        std::make_shared<platform::async::CancellationTokenSource>(),
        std::shared_ptr<platform::engine::IMainThreadRunner>(std::shared_ptr<void>(), &net.engine.MainThread()));
    bool hasLocation = false;
    for (const auto& item : items)
      hasLocation |= item.StorageItemId.ItemType == ItemType::Personal && item.StorageItemId.ItemId == static_cast<int16_t>(ps::PersonalItemType::CurrentLocation);
    if (!hasLocation) items.push_back(Personal(ps::PersonalItemType::CurrentLocation, 1));
    inventory->UserResourcesItemsGot(std::optional<std::vector<ResourcesItemDTO>>(items));
    playerState = std::make_shared<ps::PlayerStateModel>(inventory, nullptr, nullptr);
    boosters = std::make_shared<cards::BoostersService>(
        std::make_shared<cards::BoostersSettings>(std::vector<Type>{Type::Weight, Type::Chance, Type::Speed, Type::Sonar, Type::Luck}),
        inventory, std::make_shared<cards::NetworkingBoostersHandler>(net.network), appEvents_, session, [] {
          return std::vector<cards::BoosterRow>{{1, Type::Weight, "Weight"}, {2, Type::Chance, "Chance"}, {3, Type::Speed, "Speed"},
                                                {4, Type::Sonar, "Sonar"}, {5, Type::Luck, "Luck"}};
        });
    boosters->Setup(std::vector<::Common::Protocol::Data::BoosterDTO>{});
    dependencies = std::make_shared<ll::LocationDependeciesLoader>(playerState, itemConsts, scenes,
                                                                   std::make_shared<FishPaths>(), appEvents_,
                                                                   std::make_shared<NoGenericPopups>());
    hubObject = platform::engine::GameObject::Create("Hub");
    hubObject->SetActive(false);
    objects.push_back(hubObject);
    hub = hubObject->AddComponent<fishing::FishingGameInterfaceController>();

    view = BuildAreaSelectorLayout();
    objects.push_back(platform::engine::SharedOf(view->gameObject()));
    view->Construct(localisation, inventory);
    rig.popups.Provide(ui::QuellbayPopups::AreaSelector, view);
    auto genericObject = platform::engine::Instantiate(*ui::MakeGenericPopupTemplate());
    objects.push_back(genericObject);
    generic = genericObject->GetComponent<ui::GenericPopupController>();
    rig.popups.Provide(ui::QuellbayPopups::Generic, generic);

    data = std::make_shared<AreaSelectorData>();
    model = std::make_shared<AreaSelectorModel>(playerState, data);
    presenter = std::make_shared<AreaSelectorPresenter>(
        localisation, dependencies, loader, playerState, inventory, facade,
        std::make_shared<networking::LocationNetworkOperations>(net.network), progress, rig.service, boosters, model, nullptr, hub,
        screens, luresEntry, data, selectorEntry, selectorEntryData, nullptr, cardMenu);
    presenter->Initialize();

    areaRewardsData = std::make_shared<ps::AreaRewardsData>(inventory, facade);
    areaRewards = std::make_shared<ps::AreaRewardsSystem>(areaRewardsData, rewardEntry, net.network);
    areaRewardsData->InitialiseRewards();
    rewardsView = BuildNewAreaRewardsLayout();
    objects.push_back(platform::engine::SharedOf(rewardsView->gameObject()));
    rewardsPresenter = std::make_shared<NewAreaRewardsPopupPresenter>(areaRewards, localisation, nullptr, nullptr, nullptr, rewardEntry,
                                                                      selectorEntry, rewardEntryData);
    gameLog->Clear();
  }

  static ResourcesItemDTO Personal(ps::PersonalItemType item, int32_t value) {
    return {ItemType::Personal, static_cast<int16_t>(item), value};
  }
  static ResourcesItemDTO Stars(int32_t value) { return Personal(ps::PersonalItemType::Stars, value); }

  // The selector as popup 10 opens it: the model, then the start.
  void Open(bool showLures = false) {
    view->UpdateModel(ui::AreaSelectorParams{showLures});
    presenter->Start(std::make_shared<state_machine::BasicStateCallbacks>(), view);
  }
  // Opened and shown to the end, the area name's animation done.
  void OpenShown(bool showLures = false) {
    Open(showLures);
    net.engine.Step(1);
    view->_showAreaNameCompleteAnimationEvents->OnComplete();
    ASSERT_TRUE(Until([&] { return view->CanBeHidden(); }));
  }
  bool Press(int32_t areaId) {
    for (const auto& button : view->AreaButtons())
      if (button->Model()->AreaId == areaId) return button->_locationButton->Click();
    return false;
  }
  bool PressLures(int32_t areaId) {
    for (const auto& button : view->AreaButtons())
      if (button->Model()->AreaId == areaId) return button->_activeLuresButton->Click() || button->_inactiveLuresButton->Click();
    return false;
  }
  std::shared_ptr<AreaButtonView> Button(int32_t areaId) const {
    for (const auto& button : view->AreaButtons())
      if (button->Model()->AreaId == areaId) return button;
    return nullptr;
  }
  // Frames of 1/60 s until `done`, the loopback replies given real time to arrive.
  bool Until(const std::function<bool()>& done) { return TestNet::StepFramesUntil(net.engine, done); }
  std::vector<int> SentCodes() const {
    std::vector<int> codes;
    for (size_t i = 0; i < net.server.Requests().size(); ++i) codes.push_back(net.SentCode(i));
    return codes;
  }
  std::vector<std::string> Errors() const { return gameLog->Texts(CapturingLogWriter::Op::Error); }

  // Further balance tables the store is built with.
  json extraTables = json::object();
  networking::testing::LoopbackGameNetwork net;
  ui::testing::Log log;
  ui::testing::ScreensRig rig{log};
  std::shared_ptr<CapturingLogWriter> gameLog;
  std::vector<std::exception_ptr> unhandled;
  std::vector<std::shared_ptr<platform::engine::Object>> objects;

  std::shared_ptr<services::balancing::GameBalancingProvider> facade;
  std::shared_ptr<ps::ItemConsts> itemConsts;
  std::shared_ptr<services::localisation::LocalisationDataProvider> localisation;
  std::shared_ptr<ps::UserInventory> inventory;
  std::shared_ptr<ps::PlayerStateModel> playerState;
  std::shared_ptr<networking::testing::CountingGameSession> session = std::make_shared<networking::testing::CountingGameSession>();
  std::shared_ptr<cards::BoostersService> boosters;
  std::shared_ptr<ll::LocationDependeciesLoader> dependencies;
  std::shared_ptr<Scenes> scenes = std::make_shared<Scenes>();
  std::shared_ptr<RecordingLoader> loader = std::make_shared<RecordingLoader>();
  std::shared_ptr<FixedProgress> progress = std::make_shared<FixedProgress>();
  std::shared_ptr<RecordingScreens> screens = std::make_shared<RecordingScreens>();
  std::shared_ptr<ui::CardMenuSharedData> cardMenu = std::make_shared<ui::CardMenuSharedData>();
  std::shared_ptr<ui::LuresMenuViewEntryData> luresEntryData = std::make_shared<ui::LuresMenuViewEntryData>();
  std::shared_ptr<ui::LuresMenuViewEntrySystem> luresEntry = std::make_shared<ui::LuresMenuViewEntrySystem>(luresEntryData);
  std::shared_ptr<ui::AreaSelectorViewEntryData> selectorEntryData = std::make_shared<ui::AreaSelectorViewEntryData>();
  std::shared_ptr<ui::AreaSelectorViewEntrySystem> selectorEntry = std::make_shared<ui::AreaSelectorViewEntrySystem>(selectorEntryData);
  std::shared_ptr<ui::AreaRewardViewEntryData> rewardEntryData = std::make_shared<ui::AreaRewardViewEntryData>();
  std::shared_ptr<ui::AreaRewardViewEntrySystem> rewardEntry = std::make_shared<ui::AreaRewardViewEntrySystem>(rewardEntryData);
  std::shared_ptr<platform::engine::GameObject> hubObject;
  std::shared_ptr<fishing::FishingGameInterfaceController> hub;
  std::shared_ptr<AreaSelectorView> view;
  std::shared_ptr<ui::GenericPopupController> generic;
  std::shared_ptr<AreaSelectorData> data;
  std::shared_ptr<AreaSelectorModel> model;
  std::shared_ptr<AreaSelectorPresenter> presenter;
  std::shared_ptr<ps::AreaRewardsData> areaRewardsData;
  std::shared_ptr<ps::AreaRewardsSystem> areaRewards;
  std::shared_ptr<NewAreaRewardsPopupView> rewardsView;
  std::shared_ptr<NewAreaRewardsPopupPresenter> rewardsPresenter;
};

}  // namespace game::features::reward_screens::testing
