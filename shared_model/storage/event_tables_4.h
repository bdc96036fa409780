/*
 * Declares the championship tables for rewards by place and for bot rod limits. Both use struct
 * keys, so a caller builds the whole key first and then looks up the row through Instance. Their
 * rows have a single column each.
 */
#pragma once
// Quest events, championships, the daily challenge and the battle pass. (4 of 4)
// Each table is reached through its Instance, asked of the storage on every
// call: a table kept across a store change would read a retired engine.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shared_model/storage/storage_base.h"
#include "shared_model/storage/table_families.h"

namespace Common::Storage::GridStorageItems::ChampionshipEvents {

// The place is part of the key struct, ChampionshipIdPlace, so the row itself does not say which
// place it pays.
class ChampionshipEventRewardGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(ChampionshipEventRewardGRSI, "Common.Storage.GridStorageItems.ChampionshipEvents", GridRowStorageItem,
      (Rewards, 0, "Rewards", std::vector<::Common::Base::Types::Structs::ItemValue>))
};

using ChampionshipEventRewardGSIBase = DtoDynamicGSI<::Common::Base::Types::Structs::ChampionshipIdPlace, ChampionshipEventRewardGRSI>;
class ChampionshipEventRewardGSI : public ChampionshipEventRewardGSIBase {
  ORV_STORAGE_CLASS(ChampionshipEventRewardGSI, "Common.Storage.GridStorageItems.ChampionshipEvents", ChampionshipEventRewardGSIBase)
  uint8_t GridKey() const override { return 120; }
  static const std::shared_ptr<ChampionshipEventRewardGSI>& Instance() { return Storage::GetGrid<ChampionshipEventRewardGSI>(); }
};

// Has the same RodLimits column as DailyChallengeBotRodLimitGRSI, but its table is keyed by
// ChampionshipBotStorageId instead of by bot type alone.
class ChampionshipEventRodLimitGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(ChampionshipEventRodLimitGRSI, "Common.Storage.GridStorageItems.ChampionshipEvents", GridRowStorageItem,
      (RodLimits, 0, "RodLimits", ::Orvendal::Types::Dictionary<::Common::Base::Types::Enums::ItemRarity, int16_t>))
};

using ChampionshipEventRodLimitGSIBase = DtoDynamicGSI<::Common::Base::Types::Structs::ChampionshipBotStorageId, ChampionshipEventRodLimitGRSI>;
class ChampionshipEventRodLimitGSI : public ChampionshipEventRodLimitGSIBase {
  ORV_STORAGE_CLASS(ChampionshipEventRodLimitGSI, "Common.Storage.GridStorageItems.ChampionshipEvents", ChampionshipEventRodLimitGSIBase)
  uint8_t GridKey() const override { return 121; }
  // As with the other tables, copy the returned pointer only for short use, so that a replaced
  // table is not read by mistake.
  static const std::shared_ptr<ChampionshipEventRodLimitGSI>& Instance() { return Storage::GetGrid<ChampionshipEventRodLimitGSI>(); }
};

}  // namespace Common::Storage::GridStorageItems::ChampionshipEvents
