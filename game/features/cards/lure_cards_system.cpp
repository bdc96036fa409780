/*
 * Keeps one stored record per lure in step with the player's inventory. FetchCards builds the
 * records, lets the upgrade system act on them when the config asks for it, and only then
 * subscribes to later changes. Those changes come from upgrades, card amounts, lure items,
 * equipped lures and best catches. They lead to UpdateLureCard, which drops a record equal to the
 * stored one; apart from upgrade announcements, which bring their own record, the factory rebuilds
 * it first. GetLureData is the shared lookup and falls back to the default lure's card.
 */
#include "game/features/cards/lure_cards_system.h"

#include "game/features/cards/lure_card_data_factory.h"
#include "game/features/cards/lure_card_sets.h"
#include "game/networking/global_config.h"
#include "game/player_state/inventory_trackers.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/reactive_dictionary_observer.h"
#include "platform/async/frame_awaitables.h"
#include "platform/engine/log_console.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"
#include "shared_model/storage/item_tables_2.h"

namespace game::features::cards {

namespace Grids = ::Common::Storage::GridStorageItems;
namespace Enums = ::Common::Base::Types::Enums;
using Enums::ItemType;
using platform::async::Task;
using InventoryObserver = Quellbay::Utils::ReactiveDictionaryObserver<ItemTypeItemId, ItemValue>;

LureCardsSystem::LureCardsSystem(std::shared_ptr<LureCardsData> lureCardsData,
                                 std::shared_ptr<LureCardDataFactory> lureCardDataFactory,
                                 std::shared_ptr<player_state::IInventoryCardsTracker> inventoryCardsTracker,
                                 std::shared_ptr<player_state::UserInventory> userInventory,
                                 std::shared_ptr<startup::AppEventsData> appEventsData,
                                 std::shared_ptr<player_state::ICardsUpgradeSystem> cardsUpgradeSystem,
                                 std::shared_ptr<networking::IGlobalConfigBalancingProvider> globalConfig,
                                 std::shared_ptr<services::balancing::GameBalancingProvider> gameBalancingProvider)
    : _lureCardsData(std::move(lureCardsData)),
      _factory(std::move(lureCardDataFactory)),
      _cardsTracker(std::move(inventoryCardsTracker)),
      _userInventory(std::move(userInventory)),
      _appEventsData(std::move(appEventsData)),
      _cardsUpgradeSystem(std::move(cardsUpgradeSystem)),
      _globalConfig(std::move(globalConfig)),
      _balancing(std::move(gameBalancingProvider)) {
  // The returned subscription is not kept and Dispose does not end it, so the callback may arrive
  // after this object is gone. The weak token is captured by value and tested before `this` is
  // touched.
  _appEventsData->OnInventorySynced.SubscribeOrCall(
      [this, alive = std::weak_ptr<int>(_alive)] {
        if (!alive.expired()) OnInventorySynced();
      },
      true);
}

// The best-catch subscription is held apart from _subscriptions, so Dispose leaves it running and
// it ends here.
LureCardsSystem::~LureCardsSystem() {
  Dispose();
  if (_bestFishes) _bestFishes->Dispose();
}

// Subscribing comes last, so the bulk upgrade is settled by the explicit rebuild and not by the
// handlers. Each run adds another set of listeners, so a second run without Dispose in between
// would handle every change twice.
Task<void> LureCardsSystem::FetchCards() {
  std::vector<LureCardPtr> cards;
  for (const auto& lure : _balancing->GetLureIds()) cards.push_back(_factory->SetupCard(lure.ItemId));
  _lureCardsData->Initialise(cards);
  if (_globalConfig->GlobalConfig()->LureCardAutoUpgrade()) {
    // Collected into a separate vector because Refresh writes to the dictionary, which must not
    // change while it is being walked, and because the upgrade check takes the whole list at once.
    std::vector<LureCardPtr> all;
    _lureCardsData->Lures().ForEach([&all](const int16_t&, const LureCardPtr& card) { all.push_back(card); });
    co_await _cardsUpgradeSystem->CheckMultipleLureCardsForAutoUpgradeAsync(all);
    // The upgrade announcements came before anything listened, so the stored
    // records would still show the unlocked lures locked: each is rebuilt
    // from the inventory the replies have changed.
    for (const auto& card : all) Refresh(card);
  }
  Subscribe();
}

// Inherits the fallback of GetLureData: an unknown lure id gives the default card and a logged
// warning, not null.
LureCardPtr LureCardsSystem::GetLureCardById(int16_t lureId) { return GetLureData(ItemTypeItemId(ItemType::Lure, lureId)); }

// True means only that the card table has a row, not that the row is a lure: a rod card gives type
// Rod and other kinds give None. Callers therefore have to test the returned type as well. On
// false, `lure` is left as it was.
bool LureCardsSystem::TryGetLureOfCard(const ItemTypeItemId& card, ItemTypeItemId& lure) const {
  std::shared_ptr<Grids::CardGRSI> row;
  if (!Grids::CardGSI::Instance()->TryGet(card, row)) return false;
  if (row->CardType() != Enums::CardType::Lure) {
    // A rod card: the lookup below refuses it.
    lure = ItemTypeItemId(row->CardType() == Enums::CardType::Rod ? ItemType::Rod : ItemType::None, row->ItemId());
    return true;
  }
  lure = ItemTypeItemId(ItemType::Lure, row->ItemId());
  return true;
}

LureCardPtr LureCardsSystem::GetLureData(const ItemTypeItemId& id) {
  // Worked on as a copy, so that the warning below can still name the id the caller asked for
  // after a card id has been translated to its lure.
  ItemTypeItemId item = id;
  bool known = true;
  if (item.ItemType == ItemType::Card) known = TryGetLureOfCard(id, item);
  if (known && item.ItemType == ItemType::Rod) throw platform::InvalidOperationException("Rods were separated from cards system");
  // Lure and fish ids are looked up under the same key, so fish 12 finds the record of lure 12. An
  // unknown card id keeps its Card type, fails this test and goes on to the fallback.
  if (known && (item.ItemType == ItemType::Lure || item.ItemType == ItemType::Fish))
    if (const LureCardPtr* found = _lureCardsData->Lures().Find(item.ItemId)) return *found;

  platform::engine::EngineLog::LogWarning(platform::FormatText(
      "[{0}] Could not find a card with id {1}", LogTag,
      platform::FormatText("{0},{1}", Orvendal::EnumToString(id.ItemType), id.ItemId)));
  if (const LureCardPtr* fallback = _lureCardsData->Lures().Find(DefaultLureId)) return *fallback;
  // Before the cards are built: a card of the default lure, not stored.
  return _factory->SetupCard(DefaultLureId);
}

void LureCardsSystem::Subscribe() {
  // An upgraded card arrives as a finished record, so it is stored without another pass through
  // the factory.
  _subscriptions.push_back(
      _cardsUpgradeSystem->OnCardLureUpgraded.Add([this](const LureCardPtr& card) { UpdateLureCard(card); }));

  _subscriptions.push_back(_cardsTracker->CardAmount().Subscribe([this](const ItemValue& value) {
    ItemTypeItemId lure;
    // Rod cards share this amount stream. They are dropped here because OnCardAmountChanged throws
    // for a card that is not a lure.
    if (!TryGetLureOfCard(ItemTypeItemId(value.Type, value.Id), lure) || lure.ItemType != ItemType::Lure) return;
    OnCardAmountChanged(value).Forget();
  }));

  auto lures = _userInventory->GetReactiveTypeDictionary(ItemType::Lure);
  // Goes through GetLureData, so a lure without a stored record refreshes the default card instead
  // of failing.
  const auto refreshLure = [this](const ItemTypeItemId& key) { Refresh(GetLureData(ItemTypeItemId(ItemType::Lure, key.ItemId))); };
  // The missing second handler is the removal one: a lure that leaves the inventory triggers no
  // rebuild.
  auto lureObserver = std::make_shared<InventoryObserver>(
      *lures, [refreshLure](const ItemTypeItemId& key, const ItemValue&) { refreshLure(key); }, nullptr,
      [refreshLure](const ItemTypeItemId& key, const ItemValue&, const ItemValue&) { refreshLure(key); });

  auto locationLures = _userInventory->GetReactiveTypeDictionary(ItemType::LocationLure);
  // Here the item's value, not its id, names the equipped lure. Searching the dictionary directly
  // avoids the default-card fallback, so a value that matches no lure is ignored without a
  // warning.
  const auto stored = [this](int32_t lureId) { return _lureCardsData->Lures().Find(static_cast<int16_t>(lureId)); };
  auto locationObserver = std::make_shared<InventoryObserver>(
      *locationLures,
      [this, stored](const ItemTypeItemId&, const ItemValue& value) {
        if (const auto* card = stored(value.Value)) Refresh(*card);
      },
      nullptr,
      [this, stored](const ItemTypeItemId&, const ItemValue& oldValue, const ItemValue& newValue) {
        const auto* oldCard = stored(oldValue.Value);
        const auto* newCard = stored(newValue.Value);
        if (!oldCard || !newCard) return;
        // Copies: the first refresh may replace the entry the pointer names.
        const LureCardPtr previous = *oldCard, next = *newCard;
        // Both ends of a swap need a rebuild, since one lure stops being equipped and the other
        // starts. A value going from 3 to 7 refreshes lure 3, then lure 7.
        Refresh(previous);
        Refresh(next);
      });
  _subscriptions.push_back(lureObserver);
  _subscriptions.push_back(locationObserver);
  // The observers were given plain references to these dictionaries, so the shared pointers are
  // kept here for as long as the observers run.
  _keptSources.push_back(lures);
  _keptSources.push_back(locationLures);
}

void LureCardsSystem::OnInventorySynced() {
  // Catches with storage id 0 are skipped; looking one up would otherwise fall through to the
  // default card whenever no record has that key.
  _bestFishes = _userInventory->OnNewBestFishesCaught.Add([this](const std::vector<player_state::UserFishDTO>& fishes) {
    for (const auto& fish : fishes)
      if (fish.FishStorageId != 0) Refresh(GetLureData(ItemTypeItemId(ItemType::Lure, fish.FishStorageId)));
  });
}

Task<void> LureCardsSystem::OnCardAmountChanged(ItemValue cardValue) {
  // Taken before the first suspension, because after a resume `this` may already be destroyed and
  // _alive could not be read. The value parameter likewise lives in the coroutine, not in the
  // notification that started it.
  const std::weak_ptr<int> alive = _alive;
  co_await platform::async::NextFrame();
  if (alive.expired()) co_return;
  ItemTypeItemId lure;
  if (!TryGetLureOfCard(ItemTypeItemId(cardValue.Type, cardValue.Id), lure) || lure.ItemType != ItemType::Lure)
    throw platform::InvalidOperationException(
        platform::FormatText("Item {{ {0} }} related to card {{ {1} }} is not a Lure", lure.ItemId,
                             platform::FormatText("{0},{1},{2}", Orvendal::EnumToString(cardValue.Type), cardValue.Id, cardValue.Value)));
  // Built after the frame's wait, so it reflects the inventory as it stands now and not at the
  // moment of the notification.
  auto card = _factory->ActualizeCardData(*GetLureData(lure));
  if (_globalConfig->GlobalConfig()->LureCardAutoUpgrade()) {
    co_await _cardsUpgradeSystem->CheckLureCardForAutoUpgradeAsync(card);
    // The upgrade check is a second suspension and needs its own test. The record is then rebuilt,
    // because an upgrade may have changed the inventory it was made from.
    if (alive.expired()) co_return;
    card = _factory->ActualizeCardData(*card);
  }
  UpdateLureCard(card);
}

void LureCardsSystem::Refresh(const LureCardPtr& card) { UpdateLureCard(_factory->ActualizeCardData(*card)); }

void LureCardsSystem::UpdateLureCard(const LureCardPtr& card) {
  const LureCardPtr* stored = _lureCardsData->Lures().Find(card->ItemId);
  // Compares contents, not pointers, as a rebuilt record may be a different object with the same
  // data. Without this, each refresh would write to the dictionary even when nothing had changed.
  if (stored && **stored == *card) return;
  _lureCardsData->AddOrUpdateLure(card);
}

void LureCardsSystem::Dispose() {
  // Observers are disposed and released before _keptSources, so none of them outlives the
  // dictionary it refers to. Clearing the list also makes the destructor's later call harmless.
  for (auto& subscription : _subscriptions)
    if (subscription) subscription->Dispose();
  _subscriptions.clear();
  _keptSources.clear();
}

}  // namespace game::features::cards
