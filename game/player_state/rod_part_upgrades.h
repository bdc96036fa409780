#pragma once
// The upgrade steps of a rod's four parts, as the rod cards hold them (one
// list per part, indexed by the part's level), and the rod's short
// description. Immutable values; a copy under another rod comes from WithRodId.
#include <concepts>
#include <cstdint>
#include <string>
#include <vector>

#include "libs/serializer/collection_types.h"
#include "shared_model/enums/item_type.h"
#include "shared_model/structs/item_keys.h"

namespace game::player_state {

struct RodPartData {
  int16_t RodId = 0;
  // The level.
  int16_t Step = 0;
  std::vector<::Common::Base::Types::Structs::ItemValue> Price;
  float DisplayValue = 0;
  // The fraction of the part's bar the step fills.
  float NormalizedDisplayValue = 0;
  bool operator==(const RodPartData&) const = default;
};

struct RodPoleUpgrade : RodPartData {
  float PowerValue = 0;
  bool operator==(const RodPoleUpgrade&) const = default;
};

struct RodHandleUpgrade : RodPartData {
  Orvendal::Types::Dictionary<::Common::Base::Types::Enums::BoosterTypeEnum, float> BoosterEffects;
  bool operator==(const RodHandleUpgrade&) const = default;
};

struct RodReelUpgrade : RodPartData {
  int32_t Damage = 0;
  float CastSpeedCoefficient = 0;
  float PullSpeedCoefficient = 0;
  bool operator==(const RodReelUpgrade&) const = default;
};

struct RodLineUpgrade : RodPartData {
  // Fractions (0.35 for 35 percent).
  float LowerLimitDamagePercent = 0;
  float UpperLimitDamagePercent = 0;
  bool operator==(const RodLineUpgrade&) const = default;
};

template <std::derived_from<RodPartData> Step>
Step WithRodId(Step step, int16_t rodId) {
  step.RodId = rodId;
  return step;
}

struct RodInformation {
  int16_t RodId = 0;
  std::string Name;
  std::string IconPath;
  ::Common::Base::Types::Enums::ItemRarity Rarity{};
  bool operator==(const RodInformation&) const = default;
};

}  // namespace game::player_state
