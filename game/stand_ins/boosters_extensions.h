#pragma once
// The booster flag of a booster storage id, until the boosters exist and
// replace it with their own extensions.
#include <cstdint>
#include <string>

#include "platform/system/exceptions.h"
#include "shared_model/enums/item_type.h"
#include "shared_model/structs/item_keys.h"

namespace game::stand_ins {

struct BoostersExtensions {
  // An id outside 1..15 names no flag: None, never a shift out of range.
  static ::Common::Base::Types::Enums::BoosterTypeEnum ParseAsBooster(int16_t id) {
    if (id < 1 || id > 15) return ::Common::Base::Types::Enums::BoosterTypeEnum::None;
    return static_cast<::Common::Base::Types::Enums::BoosterTypeEnum>(static_cast<int16_t>(1 << (id - 1)));
  }
};

}  // namespace game::stand_ins
