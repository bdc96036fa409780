#include "tools/local_server/starting_state.h"

#include <algorithm>
#include <optional>

#include "shared_model/storage/config_tables_1.h"
#include "shared_model/storage/item_tables_1.h"
#include "shared_model/storage/item_tables_2.h"
#include "shared_model/storage/rod_tables_1.h"
#include "shared_model/storage/rod_tables_2.h"
#include "shared_model/storage/shop_tables_1.h"
#include "tools/local_server/chest_rules.h"
#include "tools/local_server/collection_rules.h"

namespace LocalServer {

namespace Grids = Common::Storage::GridStorageItems;
namespace Enums = Common::Base::Types::Enums;

namespace {

template <class Table>
uint8_t FirstLevel(int16_t rod) {
  std::optional<uint8_t> first;
  for (const auto& [key, row] : Table::Instance()->Values())
    if (key.Id == rod && (!first || key.Level < *first)) first = key.Level;
  return first.value_or(uint8_t{1});
}

// The first chest of type Tutorial in key order; 0 when there is none.
int16_t StarterChest() {
  std::optional<int16_t> first;
  for (const auto& [key, row] : Grids::Chest::ChestGSI::Instance()->Values())
    if (row->Type() == Enums::ChestTypeEnum::Tutorial && (!first || key.ItemId < *first)) first = key.ItemId;
  return first.value_or(int16_t{0});
}

}  // namespace

Data::RodInfoDTO StartingRod(int16_t rodId) {
  Data::RodInfoDTO info;
  info.Id = rodId;
  info.RodParameters.emplace();
  // Each part starts at its table's first level for the rod (1 when the
  // table has none): the client keys its part rows by these levels.
  info.RodParameters->try_emplace(Enums::RodParameterType::Power, FirstLevel<Grids::RodParameters::RodPowerUpgradeGSI>(rodId));
  info.RodParameters->try_emplace(Enums::RodParameterType::Speed, FirstLevel<Grids::RodParameters::RodSpeedUpgradeGSI>(rodId));
  info.RodParameters->try_emplace(Enums::RodParameterType::BoosterBonus,
                                  FirstLevel<Grids::RodParameters::RodBoosterBonusUpgradeGSI>(rodId));
  info.RodParameters->try_emplace(Enums::RodParameterType::Combo, FirstLevel<Grids::RodParameters::RodComboUpgradeGSI>(rodId));
  return info;
}

void FillStartingState(PlayerState& state, int32_t now) {
  (void)now;  // what is timed counts from the creation
  state.ResourcesItems.emplace();
  int16_t rod = 0;
  const auto defaults = Grids::DefaultResourcesItemDGSI::Instance();
  for (const auto& key : defaults->Keys()) {
    const auto row = defaults->Get(key);
    if (!row) continue;
    state.ResourcesItems->emplace_back(key, row->DefaultValue());
    if (key.ItemType == Enums::ItemType::Personal && key.ItemId == static_cast<int16_t>(Enums::PersonalItemType::SelectedRod))
      rod = static_cast<int16_t>(row->DefaultValue());
  }

  // Every area the player can make current has its equipped rod: the client
  // shows the rod of the current area and has none to show otherwise.
  if (rod != 0)
    for (const auto& id : Common::Storage::GridStorageItems::Location::LocationGSI::Instance()->Keys()) {
      std::shared_ptr<Common::Storage::GridStorageItems::Location::LocationGRSI> row;
      if (!Common::Storage::GridStorageItems::Location::LocationGSI::Instance()->TryGet(id, row) || !row ||
          !row->IsImplemented())
        continue;
      const Common::Base::Types::Structs::ItemTypeItemId key(Enums::ItemType::LocationRod, id);
      const bool held = std::any_of(state.ResourcesItems->begin(), state.ResourcesItems->end(),
                                    [&](const auto& item) { return item.StorageItemId == key; });
      if (!held) state.ResourcesItems->emplace_back(key, rod);
    }

  state.Rods.emplace();
  if (rod != 0) state.Rods->push_back(StartingRod(rod));

  // Slots count from 1: index 0 names a chest that found no free slot. The
  // starter chest unlocks from the creation and is never waiting for a tap.
  state.Slots.emplace();
  const auto config = Grids::GlobalConfigGSI::Value();
  const int32_t slots = config ? config->ChestsSlotsCount() : 0;
  for (int32_t i = 1; i <= slots && i < 256; ++i) state.Slots->push_back(NewChest(static_cast<uint8_t>(i), 0, 0));
  if (const int16_t starter = StarterChest(); starter != 0 && !state.Slots->empty()) {
    Data::ChestSlotDTO& first = state.Slots->front();
    first = NewChest(1, starter, state.CreatedAt);
    first.AvailableAt = state.CreatedAt + OwnDuration(first);
  }
  ItemChanges items(state);
  OfferNextFreeChest(state, items, state.CreatedAt);

  // The starting stars stand on the track like earned ones: each step they
  // reach waits to be claimed.
  const int32_t stars = items.Value(Enums::ItemType::Personal, static_cast<int16_t>(Enums::PersonalItemType::Stars)).value_or(0);
  Common::Protocol::Data::ChangePropertiesDTO unsent;
  MarkStarSteps(state, items, std::nullopt, stars, unsent);

  state.PurchasedShopItems.emplace();
  const auto shop = Grids::ShopConfigGSI::Instance();
  for (const auto& key : shop->Keys())
    state.PurchasedShopItems->push_back({key.Type, key.Index, 0, 0});
}

}  // namespace LocalServer
