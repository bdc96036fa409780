#pragma once
// Stand-ins for the rods and boosters of the cards
// subsystem, which replaces them with its own. They only exist to be bound, unless start-up calls them.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "game/stand_ins/equipped_cards_data.h"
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

// The boosters' effects through the equipped rod's handle.
class IRodBoostersService {
 public:
  virtual ~IRodBoostersService() = default;
  // The booster table's effect value times the handle's factor, only while
  // the booster is active and the handle has a factor for it.
  virtual bool TryGetTotalBoosterEffect(::Common::Base::Types::Enums::BoosterTypeEnum boosterType, float& value) const = 0;
  // The handle's factor; false with no rod equipped or no factor for the type.
  virtual bool TryGetBoosterEffect(::Common::Base::Types::Enums::BoosterTypeEnum boosterType, float& effect) const = 0;
};
// Until the rods and boosters land: the composition root sets the three
// readers (the equipped rod's handle factor, the booster's activation and its
// table value, none without a row); unset, no booster has an effect.
class RodsBoostersService final : public IRodBoostersService {
 public:
  using Interfaces = platform::di::Contracts<IRodBoostersService>;
  using BoosterType = ::Common::Base::Types::Enums::BoosterTypeEnum;
  std::function<std::optional<float>(BoosterType)> HandleEffectOf;
  std::function<bool(BoosterType)> IsActivated;
  std::function<std::optional<float>(BoosterType)> EffectValueOf;

  bool TryGetTotalBoosterEffect(BoosterType boosterType, float& value) const override {
    float effect = 0;
    if (!IsActivated || !EffectValueOf || !IsActivated(boosterType) || !TryGetBoosterEffect(boosterType, effect)) return false;
    const auto boosterValue = EffectValueOf(boosterType);
    if (!boosterValue) return false;
    value = *boosterValue * effect;
    return true;
  }
  bool TryGetBoosterEffect(BoosterType boosterType, float& effect) const override {
    const auto found = HandleEffectOf ? HandleEffectOf(boosterType) : std::nullopt;
    if (!found) return false;
    effect = *found;
    return true;
  }
};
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
class BoostersSettings final {};

class BoostersServicesInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override { BindRecording<BoostersService, RecordingBoostersService>(Container()); }
};

}  // namespace game::stand_ins
