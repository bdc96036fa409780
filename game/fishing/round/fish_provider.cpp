/*
 * Answers fish questions from the hardcoded schedule table by scanning its rows on every call,
 * keeping no state of its own. Lookups by catch count share one helper that returns null and one
 * that throws, and the row found is converted to the model the caller asked for.
 */
#include "game/fishing/round/fish_provider.h"

#include "platform/system/exceptions.h"
#include "shared_model/enums/fishing_configs.h"
#include "shared_model/storage/fish_tables_4.h"
#include "shared_model/storage/table_lookups.h"

namespace game::fishing {

namespace Grids = Common::Storage::GridStorageItems;
using player_state::FishExtension;

namespace {

// When several rows carry the same count, the first in table order wins.
const Grids::HardcodeFishingSchedulerGRSI* RowOfCount(int32_t successfulFishings) {
  for (const auto& [key, row] : Grids::HardcodeFishingSchedulerGSI::Instance()->Values())
    if (row->SuccessFishingNumber() == successfulFishings) return row.get();
  return nullptr;
}

const Grids::HardcodeFishingSchedulerGRSI& RequiredRowOfCount(int32_t successfulFishings) {
  const auto* row = RowOfCount(successfulFishings);
  if (!row) throw platform::KeyNotFoundException("Sequence contains no matching element");
  return *row;
}

}  // namespace

bool FishProvider::HasWithSuccessfulFishings(int32_t successfulFishings) const {
  // The switch is tested first, so the table is not scanned while it is off.
  return Grids::FishingConfigsExt::Value(Common::Base::Types::Enums::FishingConfigs::UseHardcodeFishing) > 0 &&
         RowOfCount(successfulFishings) != nullptr;
}

player_state::Fish FishProvider::GetFishById(int16_t id) const {
  for (const auto& [key, row] : Grids::HardcodeFishingSchedulerGSI::Instance()->Values())
    if (key == id) return FishExtension::ToFishModel(*row);
  throw platform::KeyNotFoundException("Sequence contains no matching element");
}

player_state::Fish FishProvider::GetFishBySuccessfulFishings(int32_t successfulFishings) const {
  return FishExtension::ToFishModel(RequiredRowOfCount(successfulFishings));
}

player_state::FishStats FishProvider::GetFishStatsBySuccessfulFishings(int32_t successfulFishings) const {
  return FishExtension::ToStats(RequiredRowOfCount(successfulFishings));
}

}  // namespace game::fishing
