// The rods tab's model and view system over the real rod cards, rods system
// and boosters service: the opening's selection, the live array, the button
// flags, browsing, and what each rod action sends, logs and returns.
#include "game/features/cards_menu/models/rod_menu_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/features/cards/boosters/boosters_service.h"
#include "game/features/cards/boosters/boosters_settings.h"
#include "game/features/cards/rod_card_data_factory.h"
#include "game/features/cards/rod_card_sets.h"
#include "game/features/cards/rods/rod_cards_system.h"
#include "game/features/cards_menu/item3d/arrows_navigation.h"
#include "game/features/cards_menu/models/rods_menu_v_system.h"
#include "platform/engine/game_object.h"
#include "game/networking/api_protocol.h"
#include "game/networking/feature_network_handlers.h"
#include "game/networking/testing/counting_game_session.h"
#include "game/networking/testing/scripted_network.h"
#include "game/player_state/locations_data.h"
#include "game/player_state/player_state_model.h"
#include "game/player_state/testing/player_state_test.h"
#include "game/player_state/testing/rod_cards.h"
#include "game/services/balancing/testing/no_rods.h"
#include "game/services/location_loading/screen_location_loader.h"
#include "game/ui/cards/card_menu_shared_data.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/protocol_client/operation_exception.h"
#include "platform/engine/log_console.h"
#include "shared_model/protocol/custom_error_code.h"
#include "shared_model/protocol/data/change_properties_dto.h"
#include "shared_model/protocol/request_and_response/fishing_records.h"

namespace game::features::cards_menu {
namespace {

namespace ps = game::player_state;
namespace RAR = ::Common::Protocol::RequestAndResponse;
using networking::testing::EventLog;
using networking::testing::ScriptedNetwork;
using OperationException = Orvendal::Protocol::CustomOperations::OperationException<>;
using Code = ::Common::Protocol::CustomErrorCode;
using ps::ItemType;
using ps::PersonalItemType;
using platform::engine::LogType;
using Type = ps::BoosterTypeEnum;

class SettableEquippedRod final : public ps::IEquippedRodCardsData {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<ps::RodCardPtr>& EquippedRod() const override { return rod; }
  platform::reactive::ReactiveProperty<ps::RodCardPtr> rod{nullptr};
};

class NoEquippedLure final : public ps::IEquippedLureCardsData {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<ps::LureCardPtr>& EquippedLure() const override { return lure; }
  platform::reactive::ReactiveProperty<ps::LureCardPtr> lure{nullptr};
};

class FixedLocations final : public ps::ILocationsData {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<int16_t>& CurrentLocation() const override { return location; }
  int16_t PreviousLocation() const override { return 0; }
  platform::reactive::ReactiveProperty<int16_t> location{1};
};

// Writes each rod request into the log; the next failure, when set, is thrown
// instead of answering, and a held request waits for the test.
class ScriptedRods final : public cards::IRodsNetworkHandler {
 public:
  explicit ScriptedRods(std::shared_ptr<EventLog> log) : _log(std::move(log)) {}
  platform::async::Task<std::vector<::Common::Protocol::Data::RodInfoDTO>> GetUserRodsAsync() override { co_return {}; }
  platform::async::Task<> UpgradeRodPart(int16_t rodId, RodParameterType type) override {
    return Answer("RodParameterUpgrade " + std::to_string(rodId) + " " + std::to_string(static_cast<int>(type)));
  }
  platform::async::Task<> EquipRod(int16_t rodId) override { return Answer("RodSelect " + std::to_string(rodId)); }
  platform::async::Task<> SetRodFavoriteStatus(int16_t rodId, bool isFavorite) override {
    return Answer("FavoriteRodDeclare " + std::to_string(rodId) + (isFavorite ? " on" : " off"));
  }
  std::exception_ptr failure;
  std::optional<platform::async::TaskCompletionSource<void>> held;

 private:
  platform::async::Task<> Answer(std::string line) {
    _log->push_back(std::move(line));
    if (held) co_await held->Task();
    if (auto error = std::exchange(failure, nullptr)) std::rethrow_exception(error);
  }
  std::shared_ptr<EventLog> _log;
};

class ScriptedBoosters final : public cards::NetworkingBoostersHandler {
 public:
  explicit ScriptedBoosters(std::shared_ptr<EventLog> log) : NetworkingBoostersHandler(nullptr), _log(std::move(log)) {}
  platform::async::Task<std::shared_ptr<BoosterDTO>> BoosterDeactivate(int16_t id) override {
    _log->push_back("BoosterDeactivate " + std::to_string(id));
    co_return std::make_shared<BoosterDTO>();
  }

 private:
  std::shared_ptr<EventLog> _log;
};

class HeldLoader final : public services::location_loading::IScreenLocationLoaderStrategy {
 public:
  startup::ProgressStatePtr LoadLevel(int32_t levelId, std::function<void()> onComplete, bool) override {
    loads.push_back(levelId);
    completions.push_back(std::move(onComplete));
    return nullptr;
  }
  startup::ProgressStatePtr LoadLevelDependencies(int32_t, std::function<void()>) override { return nullptr; }
  std::vector<int32_t> loads;
  std::vector<std::function<void()>> completions;
};

ps::RodCardPtr Rod(int16_t id, ps::LocationIdSet areas, bool equipped = false, bool locked = false) {
  return ps::testing::MakeRodCard(id, {}, std::move(areas))->With([&](ps::RodCardData& rod) {
    rod.Equipped = equipped;
    rod.ItemLocked = locked;
  });
}

class RodMenuModelTest : public ps::testing::PlayerStateTest {
 protected:
  RodMenuModelTest() {
    inventory = MakeInventory();
    appEvents->OnStorageSynced.Trigger();
    SetPersonal(PersonalItemType::CurrentLocation, 1);
    for (const auto& rod : {Rod(1, {1, 2}), Rod(2, {2}), Rod(3, {1}), Rod(4, {1})}) rods->AddOrUpdateRod(rod);
    system = std::make_shared<cards::RodCardsSystem>(
        rods, std::make_shared<services::balancing::testing::NoRods>(),
        std::make_shared<cards::RodCardDataFactory>(inventory, nullptr, nullptr, nullptr), rodRequests, inventory,
        std::make_shared<networking::ApiOperationHandlerBinding>(), appEvents, lifetime);
    boosters = std::make_shared<cards::BoostersService>(
        std::make_shared<cards::BoostersSettings>(std::vector<Type>{Type::Weight, Type::Chance, Type::Speed, Type::Sonar, Type::Luck}),
        inventory, std::make_shared<ScriptedBoosters>(log), appEvents, std::make_shared<networking::testing::CountingGameSession>(),
        [] {
          return std::vector<cards::BoosterRow>{
              {1, Type::Weight, "Weight"}, {2, Type::Chance, "Chance"}, {3, Type::Speed, "Speed"}, {4, Type::Sonar, "Sonar"}, {5, Type::Luck, "Luck"}};
        });
    boosters->Setup(std::vector<::Common::Protocol::Data::BoosterDTO>{});
    player = std::make_shared<ps::PlayerStateModel>(inventory, equipped, std::make_shared<NoEquippedLure>());
    model = std::make_shared<RodMenuModel>(shared, data, rods, areaRods, equipped, system, boosters, player, inventory, locations,
                                           std::make_shared<networking::LocationNetworkOperations>(network.Network()), loader);
    vSystem = std::make_shared<RodsMenuVSystem>(vData, data, model, rods, system, lifetime);
  }
  ~RodMenuModelTest() override {
    vSystem.reset();
    model.reset();
  }

  void SetItem(ItemType type, int16_t id, int32_t value) {
    ps::ChangePropertiesDTO delta;
    delta.ResourcesItemsChanged = std::vector<ps::ResourcesItemDTO>{{type, id, value}};
    Respond(delta);
  }
  void SetPersonal(PersonalItemType item, int32_t value) { SetItem(ItemType::Personal, static_cast<int16_t>(item), value); }
  // An opening as the rods tab's root presenter runs it.
  void Open() {
    vSystem->NewView();
    Complete(model->InitialiseAsync());
    vSystem->SetRodIdAndData(data->SelectedRodLocalId().Value(), data->Cards().Value().at(data->SelectedRodLocalId().Value()));
  }
  template <class T>
  T Complete(const platform::async::Task<T>& task) {
    for (int i = 0; i < 20 && !task.IsCompleted(); ++i) engine.Step();
    EXPECT_TRUE(task.IsCompleted());
    return task.Result();
  }
  std::vector<int16_t> Shown() const {
    std::vector<int16_t> ids;
    for (const auto& rod : data->Cards().Value()) ids.push_back(rod->ItemId);
    return ids;
  }
  int16_t Selected() const { return vData->SelectedItemData().Value() ? vData->SelectedItemData().Value()->ItemId : -1; }
  std::vector<std::string> ErrorLines() const { return engineLog->Texts(LogType::Error); }

  std::shared_ptr<EventLog> log = std::make_shared<EventLog>();
  std::shared_ptr<ui::CardMenuSharedData> shared = std::make_shared<ui::CardMenuSharedData>();
  std::shared_ptr<RodsMenuData> data = std::make_shared<RodsMenuData>();
  std::shared_ptr<RodsMenuVData> vData = std::make_shared<RodsMenuVData>();
  std::shared_ptr<cards::RodCardsData> rods = std::make_shared<cards::RodCardsData>();
  std::shared_ptr<FixedLocations> locations = std::make_shared<FixedLocations>();
  std::shared_ptr<cards::LocationRodCardsData> areaRods = std::make_shared<cards::LocationRodCardsData>(rods, locations);
  std::shared_ptr<SettableEquippedRod> equipped = std::make_shared<SettableEquippedRod>();
  std::shared_ptr<ScriptedRods> rodRequests = std::make_shared<ScriptedRods>(log);
  std::shared_ptr<platform::async::CancellationTokenSource> lifetime = std::make_shared<platform::async::CancellationTokenSource>();
  std::shared_ptr<HeldLoader> loader = std::make_shared<HeldLoader>();
  ScriptedNetwork network{log};
  std::shared_ptr<cards::RodCardsSystem> system;
  std::shared_ptr<cards::BoostersService> boosters;
  std::shared_ptr<ps::PlayerStateModel> player;
  std::shared_ptr<RodMenuModel> model;
  std::shared_ptr<RodsMenuVSystem> vSystem;
};

TEST_F(RodMenuModelTest, AnOpeningSelectsTheRequestedRodWhenShownElseTheEquippedElseTheFirst) {
  struct Row {
    const char* what;
    std::optional<int16_t> area;
    std::optional<int16_t> requested;
    int16_t equippedRod;
    int16_t selected;
  };
  const Row rows[] = {
      {"the requested rod shown", std::nullopt, 4, 3, 4},
      {"the requested rod of another area: the first", std::nullopt, 2, 3, 1},
      {"no request: the equipped rod", std::nullopt, std::nullopt, 3, 3},
      {"the equipped rod not shown: the first", 2, std::nullopt, 3, 1},
      {"a requested area's rod", 2, 2, 3, 2},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    shared->ResetRequestedLocation();
    if (row.area) shared->SetRequestedLocation(*row.area);
    equipped->rod.SetValue(*rods->Rods().Find(row.equippedRod));
    model->SetRequestedItemId(row.requested);
    Open();
    EXPECT_EQ(Selected(), row.selected);
    EXPECT_EQ(vData->SelectedItemIndex().Value(), data->SelectedRodLocalId().Value());
    EXPECT_FALSE(data->RequestedActiveRodId().has_value());
  }
}

TEST_F(RodMenuModelTest, TheSamePositionIsAnnouncedAgain) {
  Open();
  int heard = 0;
  const auto subscription = data->SelectedRodLocalId().Subscribe([&](int32_t) { ++heard; });
  model->ResetSelectedRodId();
  EXPECT_EQ(heard, 2) << "the greeting, then the repeated position";
}

TEST_F(RodMenuModelTest, ARebuiltRodReplacesItsEntryAndTheSelectionWithBothFlags) {
  Open();
  EXPECT_EQ(Shown(), (std::vector<int16_t>{1, 3, 4}));
  vSystem->SelectNext();
  ASSERT_EQ(Selected(), 3);
  EXPECT_TRUE(vData->EquipButtonLocked().Value());
  rods->AddOrUpdateRod(Rod(3, {1}, true));
  EXPECT_TRUE(data->Cards().Value()[1]->Equipped);
  EXPECT_TRUE(vData->SelectedItemData().Value()->Equipped);
  EXPECT_FALSE(vData->EquipButtonLocked().Value()) << "the equipped rod cannot be equipped";
  EXPECT_TRUE(vData->FavoriteButtonLocked().Value());
  rods->AddOrUpdateRod(Rod(3, {1}, false, true));
  EXPECT_FALSE(vData->EquipButtonLocked().Value());
  EXPECT_FALSE(vData->FavoriteButtonLocked().Value()) << "a locked rod";

  rods->AddOrUpdateRod(Rod(5, {1}));
  EXPECT_EQ(Shown(), (std::vector<int16_t>{1, 3, 4, 5}));
  rods->RemoveRod(1);
  EXPECT_EQ(Shown(), (std::vector<int16_t>{3, 4, 5}));
  EXPECT_EQ(data->SelectedRodLocalId().Value(), 0) << "the live updates leave the model's position";
}

TEST_F(RodMenuModelTest, ARodOfALockedAreaCannotBeEquipped) {
  shared->SetRequestedLocation(2);
  Open();
  EXPECT_FALSE(data->IsLocationUnlocked());
  EXPECT_FALSE(vData->EquipButtonLocked().Value());
  EXPECT_TRUE(vData->FavoriteButtonLocked().Value());
}

TEST_F(RodMenuModelTest, BrowsingStopsAtBothEnds) {
  Open();
  vSystem->SelectPrev();
  EXPECT_EQ(Selected(), 1);
  vSystem->SelectNext();
  vSystem->SelectNext();
  EXPECT_EQ(Selected(), 4);
  vSystem->SelectNext();
  EXPECT_EQ(Selected(), 4);
  EXPECT_EQ(vData->SelectedItemIndex().Value(), 2);
}

TEST_F(RodMenuModelTest, ARunningActionLocksBothButtonsUntilItEnds) {
  Open();
  vSystem->SelectNext();
  rodRequests->held.emplace();
  vSystem->FavoriteCurrentRod(true);
  EXPECT_FALSE(vData->EquipButtonLocked().Value());
  EXPECT_FALSE(vData->FavoriteButtonLocked().Value());
  rodRequests->held->SetResult();
  rodRequests->held.reset();
  for (int i = 0; i < 5; ++i) engine.Step();
  EXPECT_TRUE(vData->EquipButtonLocked().Value());
  EXPECT_TRUE(vData->FavoriteButtonLocked().Value());
  EXPECT_EQ(*log, (EventLog{"FavoriteRodDeclare 3 on"}));
}

TEST_F(RodMenuModelTest, EquippingARodSwitchesTheChanceBoosterOffFirstInEitherArea) {
  SetItem(ItemType::Boosters, 2, 1);
  boosters->Setup(std::vector<::Common::Protocol::Data::BoosterDTO>{{2, 50}});
  Open();
  vSystem->SelectNext();
  int exited = 0, closed = 0;
  const auto a = model->OnCloseMenuAndExit.Add([&] { ++exited; });
  const auto b = model->OnCloseMenu.Add([&] { ++closed; });
  Complete(model->EquipRodAsync(3));
  EXPECT_EQ(*log, (EventLog{"BoosterDeactivate 2", "RodSelect 3"}));
  EXPECT_EQ(exited, 1);
  EXPECT_EQ(closed, 0);
  EXPECT_TRUE(loader->loads.empty());
}

TEST_F(RodMenuModelTest, EquippingARodOfAnotherAreaChangesTheAreaAndLoadsOnce) {
  SetItem(ItemType::Boosters, 2, 1);
  boosters->Setup(std::vector<::Common::Protocol::Data::BoosterDTO>{{2, 50}});
  SetItem(ItemType::LocationRod, 2, 1);
  shared->SetRequestedLocation(2);
  Open();
  int closed = 0;
  const auto subscription = model->OnCloseMenu.Add([&] { ++closed; });
  network.Push({ScriptedNetwork::Ok(RAR::LocationChangeResponse{}), ScriptedNetwork::Ok(RAR::LocationChangeResponse{})});
  SetPersonal(PersonalItemType::CurrentLocation, 2);
  Complete(model->EquipRodAsync(2));
  ASSERT_EQ(log->size(), 3u) << ::testing::PrintToString(*log);
  EXPECT_EQ((*log)[0], "BoosterDeactivate 2") << "the booster goes off before the area changes";
  EXPECT_EQ((*log)[1].rfind("send", 0), 0u);
  EXPECT_EQ((*log)[2], "RodSelect 2");
  Complete(model->EquipRodAsync(1));
  EXPECT_EQ(std::count(log->begin(), log->end(), "RodSelect 1"), 0) << "rod 1 is already area 2's last";
  EXPECT_EQ(closed, 2);
  EXPECT_EQ(loader->loads, (std::vector<int32_t>{2})) << "one load while the first runs";
}

TEST_F(RodMenuModelTest, ARodThePlayerDoesNotOwnIsNotAvailable) {
  Open();
  auto task = model->EquipRodAsync(9);
  ASSERT_TRUE(task.IsCompleted());
  try {
    task.Result();
    ADD_FAILURE() << "the equip fails";
  } catch (const platform::KeyNotFoundException& e) {
    EXPECT_STREQ(e.what(), "Rod #9 is not available");
  }
  EXPECT_TRUE(log->empty());
}

TEST_F(RodMenuModelTest, APartUpgradeReportsItsOutcome) {
  std::vector<RodParameterType> upgraded;
  const auto subscription = model->RodParameterUpgraded.Add([&](RodParameterType type) { upgraded.push_back(type); });
  EXPECT_TRUE(Complete(model->UpgradeRodPartAsync(3, RodParameterType::Speed)));
  EXPECT_EQ(upgraded, (std::vector<RodParameterType>{RodParameterType::Speed}));

  rodRequests->failure = std::make_exception_ptr(OperationException("CantSpendItem", static_cast<int16_t>(Code::CantSpendItem)));
  EXPECT_FALSE(Complete(model->UpgradeRodPartAsync(3, RodParameterType::Power)));
  EXPECT_TRUE(ErrorLines().empty()) << "a refusal for lack of currency is no error: " << ::testing::PrintToString(ErrorLines());

  rodRequests->failure = std::make_exception_ptr(platform::OperationCanceledException());
  EXPECT_FALSE(Complete(model->UpgradeRodPartAsync(3, RodParameterType::Power)));
  ASSERT_EQ(ErrorLines().size(), 1u);
  EXPECT_EQ(ErrorLines()[0].rfind("[RodsMenuModel] UpgradeRodPartAsync Fail! error: ", 0), 0u) << ErrorLines()[0];

  rodRequests->failure = std::make_exception_ptr(OperationException("refused", static_cast<int16_t>(Code::ThrowNotFound)));
  auto other = model->UpgradeRodPartAsync(3, RodParameterType::Power);
  for (int i = 0; i < 5 && !other.IsCompleted(); ++i) engine.Step();
  EXPECT_THROW(other.Result(), OperationException) << "another code passes on";
  EXPECT_EQ(upgraded.size(), 1u);
}

TEST_F(RodMenuModelTest, AFailedFavouriteDeclarationReturnsFalseWithItsLine) {
  EXPECT_TRUE(Complete(model->SetRodFavoriteStatusAsync(4, true)));
  rodRequests->failure = std::make_exception_ptr(OperationException("refused", static_cast<int16_t>(Code::ThrowNotFound)));
  EXPECT_FALSE(Complete(model->SetRodFavoriteStatusAsync(4, false)));
  ASSERT_EQ(ErrorLines().size(), 1u);
  EXPECT_EQ(ErrorLines()[0].rfind("[RodsMenuModel] SetRodFavoriteStatusAsync Fail! error: ", 0), 0u) << ErrorLines()[0];
}

TEST_F(RodMenuModelTest, TheArrowsStepThroughTheRodsAndShowOnlyInHiddenMode) {
  auto object = platform::engine::GameObject::Create("Arrows");
  object->SetActive(false);
  auto arrows = object->AddComponent<ArrowsNavigationView>();
  arrows->_buttonLeft = platform::engine::GameObject::Create("Left")->AddComponent<platform::ui::Button>();
  arrows->_buttonRight = platform::engine::GameObject::Create("Right")->AddComponent<platform::ui::Button>();
  object->SetActive(true);
  ArrowNavigationPresenter presenter(vSystem, vData);
  Open();
  // The arrows are a part of the rods tab's root view.
  auto root = platform::engine::GameObject::Create("RodsRoot")->AddComponent<ArrowsNavigationView>();
  static_cast<ui::IRootViewTracker&>(presenter).Track(root);
  static_cast<ui::IPresenter&>(presenter).SetView(arrows);
  for (int i = 0; i < 5; ++i) engine.Step();
  EXPECT_FALSE(object->activeSelf()) << "hidden mode is off at an opening";
  vSystem->ToggleHiddenMode(true);
  for (int i = 0; i < 5; ++i) engine.Step();
  EXPECT_TRUE(object->activeSelf());

  arrows->_buttonRight->Click();
  arrows->_buttonRight->Click();
  EXPECT_EQ(Selected(), 4);
  arrows->_buttonRight->Click();
  EXPECT_EQ(Selected(), 4) << "the right arrow on the last rod does nothing";
  arrows->_buttonLeft->Click();
  EXPECT_EQ(Selected(), 3);
  vSystem->ToggleHiddenMode(false);
  for (int i = 0; i < 5; ++i) engine.Step();
  EXPECT_FALSE(object->activeSelf());
}

}  // namespace
}  // namespace game::features::cards_menu
