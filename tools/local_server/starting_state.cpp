#include "tools/local_server/starting_state.h"

#include "shared_model/storage/config_tables_1.h"
#include "shared_model/storage/item_tables_1.h"
#include "shared_model/storage/shop_tables_1.h"

namespace LocalServer {

namespace Grids = Common::Storage::GridStorageItems;
namespace Enums = Common::Base::Types::Enums;

void FillStartingState(PlayerState& state, int32_t now) {
  (void)now;  // nothing a new player holds is timed yet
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

  state.Rods.emplace();
  if (rod != 0) {
    Data::RodInfoDTO info;
    info.Id = rod;
    info.RodParameters.emplace();
    for (const Enums::RodParameterType parameter :
         {Enums::RodParameterType::Power, Enums::RodParameterType::Speed, Enums::RodParameterType::BoosterBonus,
          Enums::RodParameterType::Combo})
      info.RodParameters->try_emplace(parameter, uint8_t{0});
    state.Rods->push_back(std::move(info));
  }

  state.Slots.emplace();
  const auto config = Grids::GlobalConfigGSI::Value();
  const int32_t slots = config ? config->ChestsSlotsCount() : 0;
  for (int32_t i = 0; i < slots && i < 256; ++i) {
    Data::ChestSlotDTO slot;
    slot.Index = static_cast<uint8_t>(i);
    state.Slots->push_back(slot);
  }

  state.PurchasedShopItems.emplace();
  const auto shop = Grids::ShopConfigGSI::Instance();
  for (const auto& key : shop->Keys())
    state.PurchasedShopItems->push_back({key.Type, key.Index, 0, 0});
}

}  // namespace LocalServer
