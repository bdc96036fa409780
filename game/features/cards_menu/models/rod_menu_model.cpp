/*
 * Keeps the rods tab's card array in step with one area's rods and carries out the equip, upgrade
 * and favourite actions. InitialiseAsync picks the area, replaces the dictionary observer and
 * fills the array; after that the observer's callbacks edit a copy of the array and publish it
 * whole. ResetSelectedRodId turns a rod id into a position in that array, so the array has to be
 * filled first. Equipping a rod while another area is shown also changes the player's area and
 * starts a location load.
 */
#include "game/features/cards_menu/models/rod_menu_model.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "game/features/cards/boosters/boosters_service.h"
#include "game/features/cards/rod_card_sets.h"
#include "game/features/cards/rods/rod_cards_system.h"
#include "game/networking/feature_network_handlers.h"
#include "game/player_state/locations_data.h"
#include "game/player_state/player_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/location_loading/screen_location_loader.h"
#include "game/ui/cards/card_menu_shared_data.h"
#include "libs/protocol_client/operation_exception.h"
#include "platform/engine/log_console.h"
#include "platform/sdk/crash_reporter.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"
#include "shared_model/protocol/custom_error_code.h"

namespace game::features::cards_menu {

namespace ps = game::player_state;
using OperationException = Orvendal::Protocol::CustomOperations::OperationException<>;

RodMenuModel::RodMenuModel(std::shared_ptr<ui::CardMenuSharedData> sharedData, std::shared_ptr<RodsMenuData> data,
                           std::shared_ptr<cards::RodCardsData> rodCardsData,
                           std::shared_ptr<cards::LocationRodCardsData> locationRodCardsData,
                           std::shared_ptr<ps::IEquippedRodCardsData> equippedRodCardsData,
                           std::shared_ptr<cards::RodCardsSystem> rodCardsSystem,
                           std::shared_ptr<cards::BoostersService> boostersService,
                           std::shared_ptr<ps::PlayerStateModel> playerStateModel, std::shared_ptr<ps::UserInventory> userInventory,
                           std::shared_ptr<ps::ILocationsData> locationsData,
                           std::shared_ptr<networking::LocationNetworkOperations> locationNetworkOperations,
                           std::shared_ptr<services::location_loading::IScreenLocationLoaderStrategy> locationLoader)
    : _sharedData(std::move(sharedData)),
      _data(std::move(data)),
      _rodCardsData(std::move(rodCardsData)),
      _locationRodCardsData(std::move(locationRodCardsData)),
      _equippedRodCardsData(std::move(equippedRodCardsData)),
      _rodCardsSystem(std::move(rodCardsSystem)),
      _boostersService(std::move(boostersService)),
      _playerStateModel(std::move(playerStateModel)),
      _userInventory(std::move(userInventory)),
      _locationsData(std::move(locationsData)),
      _locationNetworkOperations(std::move(locationNetworkOperations)),
      _load(std::move(locationLoader)) {}

// The observer's callbacks hold a raw this, so they are cut off before the members go.
RodMenuModel::~RodMenuModel() { Dispose(); }

void RodMenuModel::SetRequestedItemId(std::optional<int16_t> rodId) { _data->SetRequestedActiveRodId(rodId); }

platform::async::Task<void> RodMenuModel::InitialiseAsync() {
  // Drops the observer of an earlier call; otherwise changes in the previous area would still edit
  // the array.
  Dispose();
  const auto& requested = _sharedData->RequestedActiveLocation();
  _data->SetLocation(requested ? *requested : static_cast<int16_t>(_playerStateModel->CurrentLocation()));
  // RodsMenuVSystem reads this flag when it works out the equip button's state.
  _data->SetIsLocationUnlocked(_userInventory->IsLocationUnlocked(_data->Location()));

  const auto& areaRods = _locationRodCardsData->GetLocationRods(_data->Location());
  _rodCardsObserver = std::make_unique<Quellbay::Utils::ReactiveDictionaryObserver<int16_t, ps::RodCardPtr>>(
      areaRods, [this](const int16_t&, const ps::RodCardPtr& rod) { AddRod(rod); },
      [this](const int16_t& rodId, const ps::RodCardPtr&) { RemoveRod(rodId); },
      [this](const int16_t& rodId, const ps::RodCardPtr&, const ps::RodCardPtr& rod) { ReplaceRod(rodId, rod); });
  std::vector<ps::RodCardPtr> cards;
  for (const auto& [id, rod] : _rodCardsObserver->EnumerateDictionary()) cards.push_back(rod);
  _data->MutableCards().SetValue(std::move(cards));
  // Needs the new array in place, and has to run before the request is cleared below, or the
  // requested rod would be lost.
  ResetSelectedRodId();
  _data->SetRequestedActiveRodId(std::nullopt);
  return platform::async::Task<void>::CompletedTask();
}

// Id 0 stands for no candidate. With card ids 12, 15, 20 and rod 15 equipped, the position is 1. A
// candidate that is not in this area's array, like an empty array, gives 0, so a reader has to
// check the position against the array size.
void RodMenuModel::ResetSelectedRodId() {
  int16_t candidate = 0;
  if (const auto requested = _data->RequestedActiveRodId()) {
    candidate = *requested;
  } else if (const auto& equipped = _equippedRodCardsData->EquippedRod().Value()) {
    candidate = equipped->ItemId;
  }
  int32_t localId = 0;
  if (candidate != 0) {
    const auto& cards = _data->Cards().Value();
    const auto found = std::find_if(cards.begin(), cards.end(), [&](const ps::RodCardPtr& rod) { return rod->ItemId == candidate; });
    if (found != cards.end()) localId = static_cast<int32_t>(found - cards.begin());
  }
  // The row's presenter rebuilds on this notification, so a repeated position still has to be
  // announced.
  _data->MutableSelectedRodLocalId().SetValueAndForceNotify(localId);
}

// Appends, so the positions of the cards already shown stay valid.
void RodMenuModel::AddRod(const ps::RodCardPtr& rod) {
  auto cards = _data->Cards().Value();
  cards.push_back(rod);
  _data->MutableCards().SetValue(std::move(cards));
}

void RodMenuModel::RemoveRod(int16_t rodId) {
  auto cards = _data->Cards().Value();
  // Searches by id because the array has its own order; an unknown id publishes nothing.
  const auto found = std::find_if(cards.begin(), cards.end(), [&](const ps::RodCardPtr& rod) { return rod->ItemId == rodId; });
  if (found == cards.end()) return;
  cards.erase(found);
  _data->MutableCards().SetValue(std::move(cards));
}

// The new card takes the old one's slot, so positions do not shift.
void RodMenuModel::ReplaceRod(int16_t rodId, const ps::RodCardPtr& rod) {
  auto cards = _data->Cards().Value();
  const auto found = std::find_if(cards.begin(), cards.end(), [&](const ps::RodCardPtr& card) { return card->ItemId == rodId; });
  if (found == cards.end()) return;
  *found = rod;
  _data->MutableCards().SetValue(std::move(cards));
}

platform::async::Task<void> RodMenuModel::EquipRodAsync(int16_t rodId) {
  const auto* rod = _rodCardsData->Rods().Find(rodId);
  if (!rod) throw platform::KeyNotFoundException(platform::FormatText("Rod #{0} is not available", rodId));
  // Area, id and the comparison are taken before the first co_await: the tab may move to another
  // area while this is suspended, and rod points at an entry of a dictionary that may change.
  const int16_t area = _data->Location();
  const int16_t id = (*rod)->ItemId;
  const bool currentArea = area == _locationsData->CurrentLocation().Value();
  co_await _boostersService->DisableChanceBoosterIfRodAsync(id);
  if (currentArea) {
    co_await _rodCardsSystem->EquipRodAsync(id);
    OnCloseMenuAndExit.Invoke();
    co_return;
  }
  // The area change is awaited before the equip, so the rod is equipped with the player already in
  // the browsed area.
  co_await _locationNetworkOperations->ChangeLocation(area);
  // Skips the request when the area's last equipped rod is already this one.
  if (_userInventory->GetLastEquipedRod(area) != id) co_await _rodCardsSystem->EquipRodAsync(id);
  OnCloseMenu.Invoke();
  // Takes the area from the player state after the change; if a load is still running, this
  // request is dropped.
  _load.Load(_playerStateModel->CurrentLocation());
}


// Failures split three ways: CantSpendItem returns false without a log entry, another
// OperationException reaches the caller, and the rest is logged, recorded and returned as false.
// The rethrow is not caught by the catch-all beside it, since handlers of one try block do not
// cover each other.
platform::async::Task<bool> RodMenuModel::UpgradeRodPartAsync(int16_t rodId, RodParameterType type) {
  std::exception_ptr failure;
  try {
    co_await _rodCardsSystem->UpgradeRodPartAsync(rodId, type);
  } catch (const OperationException& e) {
    if (e.ErrorCode() == static_cast<int16_t>(::Common::Protocol::CustomErrorCode::CantSpendItem)) co_return false;
    throw;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    platform::engine::EngineLog::LogError(platform::FormatText("{0} {1} Fail! error: {2}", LogPrefix, "UpgradeRodPartAsync", failure));
    platform::sdk::CrashReporter::Current().RecordException(failure);
    co_return false;
  }
  RodParameterUpgraded.Invoke(type);
  co_return true;
}

// Unlike the upgrade, no kind of exception is passed on: each one is logged, recorded and turned
// into false.
platform::async::Task<bool> RodMenuModel::SetRodFavoriteStatusAsync(int16_t rodId, bool isFavorite) {
  std::exception_ptr failure;
  try {
    co_await _rodCardsSystem->SetRodFavoriteStatusAsync(rodId, isFavorite);
  } catch (...) {
    failure = std::current_exception();
  }
  if (!failure) co_return true;
  platform::engine::EngineLog::LogError(
      platform::FormatText("{0} {1} Fail! error: {2}", LogPrefix, "SetRodFavoriteStatusAsync", failure));
  platform::sdk::CrashReporter::Current().RecordException(failure);
  co_return false;
}

// Can run repeatedly: InitialiseAsync, the owner and the destructor may each call it, and the
// reset makes a later call do nothing.
void RodMenuModel::Dispose() {
  if (_rodCardsObserver) _rodCardsObserver->Dispose();
  _rodCardsObserver.reset();
}

}  // namespace game::features::cards_menu
