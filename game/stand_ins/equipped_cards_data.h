#pragma once
// The equipped rod and lure cards, until the card system exists: only what
// the player state reads of them.
#include <cstdint>
#include <memory>

#include "platform/reactive/reactive_property.h"

namespace game::stand_ins {

struct RodCardData {
  int16_t ItemId = 0;
};

struct LureCardData {
  int16_t ItemId = 0;
  int32_t IntLevel = 0;
};

class EquippedRodCardsData {
 public:
  // Null while no rod is equipped.
  platform::reactive::ReactiveProperty<std::shared_ptr<const RodCardData>> EquippedRod{nullptr};
};

class EquippedLureCardsData {
 public:
  platform::reactive::ReactiveProperty<std::shared_ptr<const LureCardData>> EquippedLure{nullptr};
};

}  // namespace game::stand_ins
