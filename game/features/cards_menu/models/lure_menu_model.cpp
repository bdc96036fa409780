/*
 * Fills a shared data object with the lures of one area, then mirrors later changes of that area's
 * live dictionary into it. InitialiseAsync picks the area and the first selection, and subscribes
 * an observer whose callbacks keep the shown cards and the selected card current. The selected id
 * and the selected card are separate values that SetSelectedLure writes together. Upgrades go to a
 * shared helper, while equipping runs here as a coroutine that ends by raising one of two closing
 * events.
 */
#include "game/features/cards_menu/models/lure_menu_model.h"

#include <utility>

#include "game/features/cards_menu/lure_upgrade_controller.h"
#include "game/fishing/hub/card_equipment_model.h"
#include "game/networking/feature_network_handlers.h"
#include "game/player_state/currency_accounting.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/player_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/location_loading/screen_location_loader.h"
#include "game/ui/cards/card_menu_shared_data.h"
#include "platform/system/exceptions.h"

namespace game::features::cards_menu {

namespace ps = game::player_state;

// Stores the collaborators and does no other work; there are no cards or selection from this model
// until InitialiseAsync runs.
LureMenuModel::LureMenuModel(std::shared_ptr<ui::CardMenuSharedData> sharedData, std::shared_ptr<LureMenuData> data,
                             std::shared_ptr<ps::ICardsUpgradeSystem> cardsUpgradeSystem,
                             std::shared_ptr<ps::ILocationLureCardsData> locationLureCardsData,
                             std::shared_ptr<ps::IEquippedLureCardsData> equippedLureCardsData,
                             std::shared_ptr<ps::PlayerStateModel> playerStateModel, std::shared_ptr<ps::UserInventory> userInventory,
                             std::shared_ptr<ps::ItemConsts> itemConsts,
                             std::shared_ptr<ps::IUpgradeCurrencyAccountingModel> currencyAccounting,
                             std::shared_ptr<fishing::CardEquipmentModel> cardEquipmentModel,
                             std::shared_ptr<ui::IAreaSelectorDataAccess> areaSelectorData,
                             std::shared_ptr<networking::LocationNetworkOperations> locationNetworkOperations,
                             std::shared_ptr<services::location_loading::IScreenLocationLoaderStrategy> locationLoader)
    : _sharedData(std::move(sharedData)),
      _data(std::move(data)),
      _cardsUpgradeSystem(std::move(cardsUpgradeSystem)),
      _locationLureCardsData(std::move(locationLureCardsData)),
      _equippedLureCardsData(std::move(equippedLureCardsData)),
      _playerStateModel(std::move(playerStateModel)),
      _userInventory(std::move(userInventory)),
      _itemConsts(std::move(itemConsts)),
      _currencyAccounting(std::move(currencyAccounting)),
      _cardEquipmentModel(std::move(cardEquipmentModel)),
      _areaSelectorData(std::move(areaSelectorData)),
      _locationNetworkOperations(std::move(locationNetworkOperations)),
      _load(std::move(locationLoader)) {}

// The observer's callbacks capture this, so they must be disposed of before the members go.
LureMenuModel::~LureMenuModel() { Dispose(); }

void LureMenuModel::SetRequestedItemId(std::optional<int16_t> lureId) { _data->SetRequestedActiveLureId(lureId); }

// The order is a priority: an explicitly requested area wins over the area of a requested lure,
// and the player's current location is the fallback. With area 4 requested and a lure of area 2,
// the result is 4.
int16_t LureMenuModel::RequestedLocation() const {
  if (const auto& area = _sharedData->RequestedActiveLocation()) return *area;
  if (const auto lureId = _data->RequestedActiveLureId()) return _itemConsts->GetFishLocation(*lureId);
  return static_cast<int16_t>(_playerStateModel->CurrentLocation());
}

platform::async::Task<void> LureMenuModel::InitialiseAsync(std::optional<platform::async::CancellationToken>) {
  // A repeated initialisation drops the old observer first; otherwise its callbacks could still
  // write the former area's cards into the data refilled below.
  Dispose();
  _data->SetLocation(RequestedLocation());
  _data->SetIsLocationUnlocked(_userInventory->IsLocationUnlocked(_data->Location()));

  const auto& areaLures = _locationLureCardsData->GetLocationLures(_data->Location());
  auto& shown = _data->LureCardsMutable();
  shown.Clear();
  for (const auto& [id, card] : areaLures.ToVector()) shown.Add(card->ItemId, card);

  // The equipped lure is considered just when no lure was requested. A requested lure that is not
  // in this area leads straight to the first card: with cards 10 and 11 shown, 10 being first, a
  // request for 12 selects 10 even if 11 is equipped.
  std::optional<int16_t> candidate = _data->RequestedActiveLureId();
  if (!candidate) {
    if (const auto& equipped = _equippedLureCardsData->EquippedLure().Value()) candidate = equipped->ItemId;
  }
  if (candidate && shown.ContainsKey(*candidate)) {
    SetSelectedLure(*candidate);
  } else if (shown.Count() > 0) {
    // An area without lures skips both branches and leaves the previous selection values as they
    // were.
    SetSelectedLure(shown.begin()->first);
  }

  _lureCardsObserver = std::make_unique<Quellbay::Utils::ReactiveDictionaryObserver<int16_t, ps::LureCardPtr>>(
      areaLures, [this](const int16_t& key, const ps::LureCardPtr& card) { AddLure(key, card); },
      [this](const int16_t& key, const ps::LureCardPtr&) { RemoveLure(key); },
      [this](const int16_t& key, const ps::LureCardPtr&, const ps::LureCardPtr& card) { ReplaceLure(key, card); });
  // The request serves one opening. It is cleared last because both RequestedLocation and the
  // candidate above read it.
  _data->SetRequestedActiveLureId(std::nullopt);
  return platform::async::Task<void>::CompletedTask();
}

// The lure must be among the shown cards, as its card is looked up by id. The id is written first,
// so code reacting to it may still find the previous card.
void LureMenuModel::SetSelectedLure(int16_t lureId) {
  _data->SelectedLureIdMutable().SetValue(lureId);
  _data->SelectedLureCardMutable().SetValue(_data->LureCardsMutable().At(lureId));
}

void LureMenuModel::AddLure(int16_t key, const ps::LureCardPtr& card) {
  _data->LureCardsMutable().Add(key, card);
  // The selection outlives a removal, so when the selected lure comes back its new record has to
  // replace the old one.
  if (card->ItemId == _data->SelectedLureId().Value()) _data->SelectedLureCardMutable().SetValue(card);
}

// Leaves the selected id and card untouched, even when the removed lure is the selected one.
void LureMenuModel::RemoveLure(int16_t key) { _data->LureCardsMutable().Remove(key); }

void LureMenuModel::ReplaceLure(int16_t key, const ps::LureCardPtr& card) {
  _data->LureCardsMutable().Set(key, card);
  // A change arrives as a new card object; without this the selection would keep pointing at the
  // replaced one.
  if (card->ItemId == _data->SelectedLureId().Value()) _data->SelectedLureCardMutable().SetValue(card);
}

// The member pointer tells the shared helper which accounting method books the spending. Nothing
// is written to the shown cards here; they change through the observer.
platform::async::Task<ps::LureCardPtr> LureMenuModel::UpgradeLureAsync(ps::LureCardPtr lure) {
  return UpgradeAndBookLureAsync(_cardsUpgradeSystem, _currencyAccounting, &ps::IUpgradeCurrencyAccountingModel::OnCardUpgradedInCardMenu,
                                 std::move(lure));
}

platform::async::Task<void> LureMenuModel::EquipLureAsync(ps::LureCardPtr lure) {
  const auto card = _data->LureCardsMutable().At(lure->ItemId);
  // Area and id are copied before the first co_await, since the data may be initialised for
  // another area while the coroutine is suspended.
  const int16_t area = _data->Location();
  const int16_t lureId = card->ItemId;
  // The comparison uses the area selector's choice, not the player state's location.
  const bool currentArea = _areaSelectorData->SelectedAreaId().Value() == area;
  if (currentArea) {
    co_await _cardEquipmentModel->SetActiveLure(lureId);
    OnCloseMenuAndExit.Invoke();
    co_return;
  }
  // The location changes before the lure is equipped. If the call throws, no closing event is
  // raised and no load starts.
  co_await _locationNetworkOperations->ChangeLocation(area);
  // Skips the equip call when this lure was already the last one equipped in that area.
  if (_userInventory->GetLastEquipedLure(area) != lureId) co_await _cardEquipmentModel->SetActiveLure(lureId);
  OnCloseMenu.Invoke();
  _load.Load(_playerStateModel->CurrentLocation());
}


void LureMenuModel::ReportInfoButtonPressed() { _userInventory->SetLureMenuVisited(false); }

// Safe to repeat: the pointer is empty after the first call. It ends the mirroring but leaves the
// shared data and a running location load alone.
void LureMenuModel::Dispose() {
  if (_lureCardsObserver) _lureCardsObserver->Dispose();
  _lureCardsObserver.reset();
}

}  // namespace game::features::cards_menu
