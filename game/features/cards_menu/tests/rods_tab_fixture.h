#pragma once
// The rods tab's model and view system over the real rod cards, rods system
// and boosters service, with scripted rod requests, boosters, area changes
// and loads: rods 1 (areas 1, 2), 2 (area 2), 3 and 4 (area 1), the player in
// area 1.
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
#include "game/features/cards_menu/models/rod_menu_model.h"
#include "game/features/cards_menu/models/rods_menu_v_system.h"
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
#include "platform/engine/log_console.h"
#include "shared_model/protocol/data/change_properties_dto.h"

namespace game::features::cards_menu::rods_testing {

namespace ps = game::player_state;
using networking::testing::EventLog;
using networking::testing::ScriptedNetwork;
using ps::ItemType;
using ps::PersonalItemType;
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

inline ps::RodCardPtr Rod(int16_t id, ps::LocationIdSet areas, bool equipped = false, bool locked = false) {
  return ps::testing::MakeRodCard(id, {}, std::move(areas))->With([&](ps::RodCardData& rod) {
    rod.Equipped = equipped;
    rod.ItemLocked = locked;
  });
}

class RodsTabTest : public ps::testing::PlayerStateTest {
 protected:
  RodsTabTest() {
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
  ~RodsTabTest() override {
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
  std::vector<std::string> ErrorLines() const { return engineLog->Texts(platform::engine::LogType::Error); }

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

}  // namespace game::features::cards_menu::rods_testing
