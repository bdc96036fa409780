#pragma once
// Stand-ins for the rods and boosters of the cards
// subsystem, which replaces them with its own. They only exist to be bound, unless start-up calls them.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "game/stand_ins/recording_bindings.h"
#include "game/stand_ins/recording_startup_services.h"
#include "platform/di/di_container.h"
#include "platform/di/factory.h"
#include "platform/di/memory_pool.h"
#include "platform/reactive/reactive_collection.h"
#include "platform/reactive/reactive_dictionary.h"
#include "platform/system/disposable.h"
#include "shared_model/enums/item_type.h"

namespace game::stand_ins {

class IRodsNetworkHandler {
 public:
  virtual ~IRodsNetworkHandler() = default;
};
class RodsNetworkHandler final : public IRodsNetworkHandler {
 public:
  using Interfaces = platform::di::Contracts<IRodsNetworkHandler>;
};
// The rods that deserve a red dot: newly unlocked ones not yet shown, and
// ones with an affordable upgrade. Empty until the card system fills them.
class RodCardsRedDotSystem final {
 public:
  platform::reactive::ReactiveCollection<int16_t> NewUnlockedRods;
  platform::reactive::ReactiveCollection<int16_t> UpgradeableRods;
};
class RodCardsData final {};
class LocationRodCardsData final : public platform::IDisposable {
 public:
  void Dispose() override {}
};
class BestRodCardsData final : public platform::IDisposable {
 public:
  void Dispose() override {}
};
class UpgradeableRodsData final {};
class RodCardDataFactory final {};
class RodPartsVisualSettings final {};

}  // namespace game::stand_ins
