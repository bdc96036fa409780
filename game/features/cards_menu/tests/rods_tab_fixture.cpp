/*
 * Builds the world the rods tab tests run in, from inventory up to view system, and offers short
 * helpers to drive and read it. The constructor works in dependency order: state first, then the
 * services that read it, then the model that takes those services, then the view system that takes
 * the model. Scripted rod and booster requests write to one shared event log, so a test can check
 * their order relative to each other. Tests change items through server-style deltas, run an
 * opening to completion, and then read back the shown rods, the selection and the error log.
 */
#include "game/features/cards_menu/tests/rods_tab_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/features/cards/boosters/boosters_service.h"
#include "game/features/cards/boosters/boosters_settings.h"
#include "game/features/cards/rod_card_data_factory.h"
#include "game/features/cards/rods/rod_cards_system.h"
#include "game/features/cards_menu/models/rod_menu_model.h"
#include "game/networking/api_protocol.h"
#include "game/networking/feature_network_handlers.h"
#include "game/networking/testing/counting_game_session.h"
#include "game/player_state/player_state_model.h"
#include "game/services/balancing/testing/no_rods.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/engine/log_console.h"
#include "shared_model/protocol/data/change_properties_dto.h"

namespace game::features::cards_menu::rods_testing {
namespace {

using BoosterType = ps::BoosterTypeEnum;

// Stays at null unless something assigns the property, so the player state sees no equipped lure.
class NoEquippedRodsTabLure final : public ps::IEquippedLureCardsData {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<ps::LureCardPtr>& EquippedLure() const override { return lure; }
  platform::reactive::ReactiveProperty<ps::LureCardPtr> lure{nullptr};
};

class ScriptedRodsTabBoosters final : public cards::NetworkingBoostersHandler {
 public:
  // The base receives a null pointer, so only calls overridden here can be answered without it.
  explicit ScriptedRodsTabBoosters(std::shared_ptr<EventLog> log) : NetworkingBoostersHandler(nullptr), _log(std::move(log)) {}
  platform::async::Task<std::shared_ptr<BoosterDTO>> BoosterDeactivate(int16_t id) override {
    _log->push_back("BoosterDeactivate " + std::to_string(id));
    co_return std::make_shared<BoosterDTO>();
  }

 private:
  std::shared_ptr<EventLog> _log;
};

}  // namespace

ScriptedRods::ScriptedRods(std::shared_ptr<EventLog> log) : _log(std::move(log)) {}

platform::async::Task<std::vector<::Common::Protocol::Data::RodInfoDTO>> ScriptedRods::GetUserRodsAsync() { co_return {}; }

// The part type is logged as its number: rod 2 with a type of value 1 gives "RodParameterUpgrade 2
// 1".
platform::async::Task<> ScriptedRods::UpgradeRodPart(int16_t rodId, ::Common::Base::Types::Enums::RodParameterType type) {
  return Answer("RodParameterUpgrade " + std::to_string(rodId) + " " + std::to_string(static_cast<int>(type)));
}

platform::async::Task<> ScriptedRods::EquipRod(int16_t rodId) { return Answer("RodSelect " + std::to_string(rodId)); }

platform::async::Task<> ScriptedRods::SetRodFavoriteStatus(int16_t rodId, bool isFavorite) {
  return Answer("FavoriteRodDeclare " + std::to_string(rodId) + (isFavorite ? " on" : " off"));
}

// The line is taken by value because the coroutine may outlive its caller's string. Logging comes
// first, so a held request is already visible in the log. The failure is read after the hold ends,
// so a test can still set it while the request waits; the exchange clears it, so one failure hits
// one request and the following one succeeds.
platform::async::Task<> ScriptedRods::Answer(std::string line) {
  _log->push_back(std::move(line));
  if (held) co_await held->Task();
  if (auto error = std::exchange(failure, nullptr)) std::rethrow_exception(error);
}

RodsTabTest::RodsTabTest() {
  inventory = MakeInventory();
  // Raised once the inventory exists but before the rods system and the boosters service are
  // built.
  appEvents->OnStorageSynced.Trigger();
  // Matches the starting value of FixedLocations. The two are separate sources, so a test that
  // changes the area must consider both.
  SetPersonal(PersonalItemType::CurrentLocation, 1);
  // In area 1 this leaves rods 1, 3 and 4, with rod 2 outside it. None is equipped or locked.
  for (const auto& rod : {Rod(1, {1, 2}), Rod(2, {2}), Rod(3, {1}), Rod(4, {1})}) rods->AddOrUpdateRod(rod);
  system = std::make_shared<cards::RodCardsSystem>(
      rods, std::make_shared<services::balancing::testing::NoRods>(),
      std::make_shared<cards::RodCardDataFactory>(inventory, nullptr, nullptr, nullptr), rodRequests, inventory,
      std::make_shared<networking::ApiOperationHandlerBinding>(), appEvents, lifetime);
  boosters = std::make_shared<cards::BoostersService>(
      std::make_shared<cards::BoostersSettings>(
          std::vector<BoosterType>{BoosterType::Weight, BoosterType::Chance, BoosterType::Speed, BoosterType::Sonar, BoosterType::Luck}),
      inventory, std::make_shared<ScriptedRodsTabBoosters>(log), appEvents, std::make_shared<networking::testing::CountingGameSession>(),
      [] {
        // Row ids run from 1 in the order of the settings list above, so a deactivation of id 4
        // (Sonar) is logged as "BoosterDeactivate 4".
        return std::vector<cards::BoosterRow>{{1, BoosterType::Weight, "Weight"},
                                              {2, BoosterType::Chance, "Chance"},
                                              {3, BoosterType::Speed, "Speed"},
                                              {4, BoosterType::Sonar, "Sonar"},
                                              {5, BoosterType::Luck, "Luck"}};
      });
  // Starts with no boosters, before the model is given the service.
  boosters->Setup(std::vector<::Common::Protocol::Data::BoosterDTO>{});
  player = std::make_shared<ps::PlayerStateModel>(inventory, equipped, std::make_shared<NoEquippedRodsTabLure>());
  model = std::make_shared<RodMenuModel>(shared, data, rods, areaRods, equipped, system, boosters, player, inventory, locations,
                                         std::make_shared<networking::LocationNetworkOperations>(network.Network()), loader);
  vSystem = std::make_shared<RodsMenuVSystem>(vData, data, model, rods, system, lifetime);
}

// The view system was given the model, so it is released first. Doing both here lets them go while
// the other members are still alive.
RodsTabTest::~RodsTabTest() {
  vSystem.reset();
  model.reset();
}

void RodsTabTest::SetItem(ItemType type, int16_t id, int32_t value) {
  ps::ChangePropertiesDTO delta;
  delta.ResourcesItemsChanged = std::vector<ps::ResourcesItemDTO>{{type, id, value}};
  Respond(delta);
}

void RodsTabTest::SetPersonal(PersonalItemType item, int32_t value) { SetItem(ItemType::Personal, static_cast<int16_t>(item), value); }

// The order matters: the card list and selected index are read only after initialisation has
// completed. The selected local id is a position in that list, not a rod's ItemId, and at() throws
// when it is out of range, as with an empty list.
void RodsTabTest::Open() {
  vSystem->NewView();
  Complete(model->InitialiseAsync());
  vSystem->SetRodIdAndData(data->SelectedRodLocalId().Value(), data->Cards().Value().at(data->SelectedRodLocalId().Value()));
}

std::vector<int16_t> RodsTabTest::Shown() const {
  std::vector<int16_t> ids;
  for (const auto& rod : data->Cards().Value()) ids.push_back(rod->ItemId);
  return ids;
}

// Gives -1 when nothing is selected, which cannot clash with the fixture's rod ids 1 to 4.
int16_t RodsTabTest::Selected() const { return vData->SelectedItemData().Value() ? vData->SelectedItemData().Value()->ItemId : -1; }

std::vector<std::string> RodsTabTest::ErrorLines() const { return engineLog->Texts(platform::engine::LogType::Error); }

}  // namespace game::features::cards_menu::rods_testing
