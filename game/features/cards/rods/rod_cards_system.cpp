/*
 * Turns the start-up rod list, the inventory's rod of each area, its current area and the server's
 * deltas into changed copies of the card records. The callbacks are synchronous, so each starts a
 * coroutine nobody awaits, which queues at the gate, looks a record up, copies it with the change
 * and stores it. InitialiseRodsAsync has to fill the cards first: deltas wait for it and for the
 * storage sync, while area changes need no wait because it reads the area entries itself. The
 * three player operations write no card; their effects come back through the same callbacks.
 */
#include "game/features/cards/rods/rod_cards_system.h"

#include <map>

#include "game/networking/api_protocol.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/balancing_families.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/async/frame_awaitables.h"
#include "platform/engine/log_console.h"
#include "platform/system/format.h"

namespace game::features::cards {

namespace Enums = ::Common::Base::Types::Enums;
using ItemTypeItemId = ::Common::Base::Types::Structs::ItemTypeItemId;
using player_state::RodStatisticsData;

namespace {

void LogError(const std::string& text) { platform::engine::EngineLog::LogError(text); }

RodStatisticsData StatisticsOf(const ::Common::Protocol::Data::RodStatisticDTO& dto) {
  return {dto.BestCaughtFishId, dto.BestFishStars, dto.BestFishPoint, dto.BestFishWeight, dto.TotalFishCaught};
}

// The type comes from the server and may lie outside the enum. The check relies on Power being the
// lowest value and Combo the highest: a type added after Combo is refused until the bound moves.
bool KnownType(Enums::RodParameterType type) { return type >= Enums::RodParameterType::Power && type <= Enums::RodParameterType::Combo; }

}  // namespace

RodCardsSystem::RodCardsSystem(std::shared_ptr<RodCardsData> rodCardsData,
                               std::shared_ptr<services::balancing::IRodBalancingProvider> rods,
                               std::shared_ptr<RodCardDataFactory> factory, std::shared_ptr<IRodsNetworkHandler> network,
                               std::shared_ptr<player_state::UserInventory> inventory,
                               std::shared_ptr<networking::ApiOperationHandlerBinding> binding,
                               std::shared_ptr<startup::AppEventsData> appEvents,
                               std::shared_ptr<platform::async::CancellationTokenSource> lifetime)
    : _rodCardsData(std::move(rodCardsData)),
      _rods(std::move(rods)),
      _factory(std::move(factory)),
      _network(std::move(network)),
      _inventory(std::move(inventory)),
      _binding(std::move(binding)),
      _appEvents(std::move(appEvents)),
      _lifetime(std::move(lifetime)),
      _deltaHook(this, &RodCardsSystem::ApplyDeltaLater) {
  // In these entries Id is the area and Value the rod: rod 12 equipped in area 3 is Id 3, Value
  // 12.
  _locationRodTracker = std::make_unique<Quellbay::Utils::ReactiveDictionaryObserver<ItemTypeItemId, ItemValue>>(
      *_inventory->GetReactiveTypeDictionary(Enums::ItemType::LocationRod),
      [this](const ItemTypeItemId&, const ItemValue& value) { Run(OnLocationRodAdded(value)); },
      [this](const ItemTypeItemId&, const ItemValue& value) { Run(OnLocationRodRemoved(value)); },
      [this](const ItemTypeItemId&, const ItemValue& oldValue, const ItemValue& newValue) {
        Run(OnLocationRodReplaced(oldValue, newValue));
      });
  _currentArea = _inventory->GetReactive(
      ItemTypeItemId(Enums::ItemType::Personal, static_cast<int16_t>(Enums::PersonalItemType::CurrentLocation)));
  _currentAreaSubscription =
      _currentArea->Subscribe([this](const ItemValue& value) { Run(OnCurrentAreaChanged(static_cast<int16_t>(value.Value))); });
  _binding->PostProcessHandlerSubscribe(_deltaHook);
}

// The destructor calls this again after an explicit Dispose, hence the flag. The callbacks hold
// this, so every subscription made by the constructor has to end here.
void RodCardsSystem::Dispose() {
  if (_disposed) return;
  _disposed = true;
  _disposal.Cancel();
  if (_locationRodTracker) _locationRodTracker->Dispose();
  if (_currentAreaSubscription) _currentAreaSubscription->Dispose();
  _binding->PostProcessHandlerUnsubscribe(_deltaHook);
}

void RodCardsSystem::Run(platform::async::Task<> task) { task.Forget(); }

template <class Pass>
platform::async::Task<> RodCardsSystem::UnderGate(Pass pass) {
  co_await _gate.WaitAsync();
  // Kept so that Release runs before the failure reaches the awaiting handler. The gate admits one
  // pass, so a throw that skipped Release would leave every later pass waiting.
  std::exception_ptr failure;
  try {
    pass();
  } catch (...) {
    failure = std::current_exception();
  }
  _gate.Release();
  if (failure) std::rethrow_exception(failure);
}

int16_t RodCardsSystem::CurrentArea() const {
  // With no value yet the area is 0, and a rod counts as equipped only if its set holds 0.
  return _currentArea->HasValue() ? static_cast<int16_t>(_currentArea->Value().Value) : int16_t{0};
}

RodCardPtr RodCardsSystem::WithArea(const RodCardData& rod, int16_t area, bool add, int16_t current) const {
  return rod.With([&](RodCardData& copy) {
    if (add)
      copy.EquippedLocationsId.insert(area);
    else
      copy.EquippedLocationsId.erase(area);
    // Computed after the set has changed. A rod in areas {1, 3} with current area 3 that loses 3
    // keeps {1} and is no longer Equipped; losing 1 instead leaves it Equipped.
    copy.Equipped = copy.EquippedLocationsId.count(current) != 0;
  });
}

// Builds the cards in a local vector and hands them over in one Initialise call. The index maps a
// rod id to its position: ids 10, 12 and 15 get 0, 1 and 2, so the player's record for 12 rewrites
// order[1]. Without user rods only the area marks are added to the factory's cards.
platform::async::Task<> RodCardsSystem::InitialiseRodsAsync(const std::optional<std::vector<RodInfoDTO>>& userRods) {
  const auto rods = userRods.value_or(std::vector<RodInfoDTO>{});
  co_await UnderGate([this, &rods] {
    std::vector<RodCardPtr> order;
    std::map<int16_t, size_t> index;
    for (const auto& id : _rods->GetRodIds()) {
      index[id.ItemId] = order.size();
      order.push_back(_factory->SetupCard(id.ItemId));
    }
    for (const auto& info : rods) {
      const auto found = index.find(info.Id);
      if (found == index.end()) {
        LogError(platform::FormatText("User rod {0} is not a default rod", info.Id));
        continue;
      }
      order[found->second] = order[found->second]->With([&info](RodCardData& rod) {
        rod.Favorite = info.IsFavourite;
        for (const auto type : {Enums::RodParameterType::BoosterBonus, Enums::RodParameterType::Speed,
                                Enums::RodParameterType::Combo, Enums::RodParameterType::Power}) {
          const uint8_t* level = info.RodParameters ? info.RodParameters->Find(type) : nullptr;
          // One incomplete server record must not stop start-up: the part stays at level 1.
          if (!level) {
            LogError(platform::FormatText("User rod {0} has no level of {1}", info.Id, Enums::ToString(type)));
            continue;
          }
          rod.LevelOf(type) = *level;
        }
        rod.ItemLocked = false;
        rod.RodStatistics = info.RodStatistic ? std::optional(StatisticsOf(*info.RodStatistic)) : std::nullopt;
      });
    }
    const int16_t current = CurrentArea();
    _inventory->GetReactiveTypeDictionary(Enums::ItemType::LocationRod)->ForEach([&](const ItemTypeItemId&, const ItemValue& value) {
      const auto found = index.find(static_cast<int16_t>(value.Value));
      if (found == index.end()) {
        LogError(platform::FormatText("Equipped rod {0} is not a user rod", value.Value));
        return;
      }
      // Extends the card an earlier entry may have left: with current area 3, rod 12 met in area 1
      // and then 3 goes from {1}, not equipped, to {1, 3}, equipped.
      order[found->second] = WithArea(*order[found->second], value.Id, true, current);
    });
    _rodCardsData->Initialise(order);
    // Set last, since waiting deltas go ahead on this flag and need the filled cards; if the pass
    // throws earlier it stays false.
    _initialised = true;
  });
}

platform::async::Task<> RodCardsSystem::OnCurrentAreaChanged(int16_t area) {
  co_await UnderGate([this, area] {
    // ToVector gives a separate list to walk, as each turn stores a record back into the same
    // collection.
    for (const auto& [id, rod] : _rodCardsData->Rods().ToVector())
      _rodCardsData->AddOrUpdateRod(rod->With([area](RodCardData& copy) { copy.Equipped = copy.EquippedLocationsId.count(area) != 0; }));
  });
}

// The current area is read inside the pass, after any wait at the gate, so Equipped follows its
// value at that moment. An id without a card changes nothing.
platform::async::Task<> RodCardsSystem::OnLocationRodAdded(ItemValue value) {
  co_await UnderGate([this, value] {
    if (const auto* rod = Find(static_cast<int16_t>(value.Value)))
      _rodCardsData->AddOrUpdateRod(WithArea(**rod, value.Id, true, CurrentArea()));
  });
}

platform::async::Task<> RodCardsSystem::OnLocationRodRemoved(ItemValue value) {
  co_await UnderGate([this, value] {
    if (const auto* rod = Find(static_cast<int16_t>(value.Value)))
      _rodCardsData->AddOrUpdateRod(WithArea(**rod, value.Id, false, CurrentArea()));
  });
}

// Moves the area between cards: area 3 going from rod 10 to rod 12 leaves rod 10's set and enters
// rod 12's. Both steps share one pass, so no other pass sees the area in neither set.
platform::async::Task<> RodCardsSystem::OnLocationRodReplaced(ItemValue oldValue, ItemValue newValue) {
  co_await UnderGate([this, oldValue, newValue] {
    if (oldValue == newValue) return;
    const auto* oldRod = Find(static_cast<int16_t>(oldValue.Value));
    const auto* newRod = Find(static_cast<int16_t>(newValue.Value));
    if (!oldRod || !newRod) return;
    const int16_t current = CurrentArea();
    const auto taken = WithArea(**oldRod, oldValue.Id, false, current);
    _rodCardsData->AddOrUpdateRod(taken);
    // The same rod for the area again: the record just stored is the one to extend.
    const auto& target = taken->ItemId == (*newRod)->ItemId ? taken : *newRod;
    _rodCardsData->AddOrUpdateRod(WithArea(*target, newValue.Id, true, current));
  });
}

void RodCardsSystem::ApplyDeltaLater(const ChangePropertiesDTO& delta) {
  if (!delta.IsChanged()) return;
  Run(OnDelta(delta));
}

// Takes the delta by value, because the hook has only a reference and this coroutine may still be
// waiting when the hook returns.
platform::async::Task<> RodCardsSystem::OnDelta(ChangePropertiesDTO delta) {
  if (!_appEvents->OnStorageSynced.Triggered() || !_initialised) {
    const auto until = platform::async::CancellationTokenSource::CreateLinkedTokenSource({_lifetime->Token(), _disposal.Token()});
    co_await platform::async::WaitUntil([this] { return _appEvents->OnStorageSynced.Triggered() && _initialised; },
                                        platform::async::FramePhase::Update, until.Token());
  }
  co_await UnderGate([this, &delta] { ApplyDelta(delta); });
}

// Looks each record up afresh, because every store replaces the one before: a rod unlocked in the
// first loop is found unlocked when the second sets its part level. An absent list counts as
// empty.
void RodCardsSystem::ApplyDelta(const ChangePropertiesDTO& delta) {
  for (const auto* list : {&delta.RodsAdded, &delta.RodsChanged})
    for (const auto& dto : list->value_or(std::vector<::Common::Protocol::Data::RodDTO>{})) {
      const auto* rod = Find(dto.Id);
      if (!rod) {
        LogError(platform::FormatText("User rod {0} is not a default rod", dto.Id));
        continue;
      }
      _rodCardsData->AddOrUpdateRod((*rod)->With([&dto](RodCardData& copy) {
        copy.ItemLocked = false;
        copy.Favorite = dto.IsFavourite;
      }));
    }
  for (const auto* list : {&delta.RodParametersAdded, &delta.RodParametersChanged})
    for (const auto& dto : list->value_or(std::vector<::Common::Protocol::Data::RodParameterDTO>{})) {
      const auto* rod = Find(dto.RodId);
      if (!rod) continue;
      // A part this client does not know is skipped; the rest of the delta still applies.
      if (!KnownType(dto.Type)) {
        LogError(platform::FormatText("Rod {0} has no part of type {1}", dto.RodId, static_cast<int32_t>(dto.Type)));
        continue;
      }
      // Step is the new level itself, not an increment: level 3 with Step 4 becomes 4, and
      // applying it twice gives the same.
      _rodCardsData->AddOrUpdateRod((*rod)->With([&dto](RodCardData& copy) { copy.LevelOf(dto.Type) = dto.Step; }));
    }
  for (const auto* list : {&delta.RodStatisticsAdded, &delta.RodStatisticsChanged})
    for (const auto& dto : list->value_or(std::vector<::Common::Protocol::Data::RodStatisticDTO>{})) {
      const auto* rod = Find(dto.RodId);
      if (!rod) continue;
      _rodCardsData->AddOrUpdateRod((*rod)->With([&dto](RodCardData& copy) { copy.RodStatistics = StatisticsOf(dto); }));
    }
}

platform::async::Task<> RodCardsSystem::EquipRodAsync(int16_t rodId) {
  auto request = _network->EquipRod(rodId);
  // Raised without waiting for the answer, so it tells subscribers that an equip was asked for,
  // not that it was accepted.
  RodEquipped(rodId);
  co_await std::move(request);
}

// Completing normally does not prove a new level, since a refusal for the price ends the same way;
// the card changes when a delta brings the level.
platform::async::Task<> RodCardsSystem::UpgradeRodPartAsync(int16_t rodId, Enums::RodParameterType part) {
  co_await _network->UpgradeRodPart(rodId, part);
}

platform::async::Task<> RodCardsSystem::SetRodFavoriteStatusAsync(int16_t rodId, bool isFavorite) {
  co_await _network->SetRodFavoriteStatus(rodId, isFavorite);
}

}  // namespace game::features::cards
