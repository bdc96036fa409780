#pragma once
// A scripted duel bot's catch, built from one row of its fish configuration
// with the shared fish formulas. The draws come in a fixed order (two for the
// fish, one for the lure percent, one for the fishing time) so the server,
// replaying the same stream, reaches the same record.
#include <cstdint>
#include <vector>

#include "shared_model/enums/shared_enums.h"
#include "shared_model/protocol/data/fishing_duel_records.h"
#include "shared_model/storage/row_interfaces.h"
#include "shared_model/structs/key_structs.h"

namespace Common::Logic::Helpers {

class BotCustomFishItemHelper {
 public:
  using BoosterTypeEnum = Base::Types::Enums::BoosterTypeEnum;

  static int16_t GetFishId(int16_t lureId, int16_t defaultFishId, float lureFishFailChance);
  static double CalculateLurePercent(int16_t botLureLevel, float lurePercentProgressMin, float lurePercentProgressMax);
  // A whole number.
  static double CalculatePoints(Base::Types::Enums::ItemRarity caughtFishRarity, int16_t locationId, double lurePercent,
                                float combo, int16_t rodId);
  static BoosterTypeEnum BotChooseBoosts(const std::vector<BoosterTypeEnum>& activeBoosters);
  static Protocol::Data::DuelRodThrowDTO CreateDuelRodThrowDTO(int64_t userId, int64_t duelId,
                                                     Base::Types::Structs::ItemLevel botLureLevel, int16_t defaultFishId,
                                                     const Storage::GridStorageItems::IDuelCustomFishGRSI& duelBotFishGRSI,
                                                     int32_t startFishingTime, int16_t rodId);
};

}  // namespace Common::Logic::Helpers
