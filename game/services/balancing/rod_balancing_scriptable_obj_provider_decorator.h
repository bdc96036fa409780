#pragma once
// The rod provider answered from the rod rig's editor-set settings while
// their switch is on. No installer binds it: the rod family serves from its
// tables alone.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/services/balancing/balancing_families.h"

namespace game::services::balancing {

// What the decorator reads of the settings asset: the asset as a rod and as
// a fight's tuning, the switch that selects them and a step list per rod part.
class IRodUpgradeLocalSettings {
 public:
  virtual ~IRodUpgradeLocalSettings() = default;
  virtual RodConfigPtr RodConfig() const = 0;
  virtual RodUpgradeConfigPtr RodUpgradeConfig() const = 0;
  virtual bool OverrideRodConfig() const = 0;
  virtual const std::vector<RodPoleUpgrade>& PoleUpgrades() const = 0;
  virtual const std::vector<RodReelUpgrade>& ReelUpgrades() const = 0;
  virtual const std::vector<RodHandleUpgrade>& HandleUpgrades() const = 0;
  virtual const std::vector<RodLineUpgrade>& LineUpgrades() const = 0;
};

// With the switch on, every rod is the asset's rod, every level's tuning and
// modifier the asset's tuning, and every part's steps the asset's, copied
// under the rod asked for (a step is taken by its position in the asset's
// list; one past the list is IndexOutOfRangeException). The rod list, the
// rods' descriptions and the tension rule always come from the wrapped
// provider, as does everything while the switch is off.
class RodBalancingScriptableObjProviderDecorator final : public IRodBalancingProvider {
 public:
  RodBalancingScriptableObjProviderDecorator(std::shared_ptr<const IRodBalancingProvider> original,
                                             std::shared_ptr<const IRodUpgradeLocalSettings> rodUpgradeLocalSettings)
      : _rodUpgradeLocalSettings(std::move(rodUpgradeLocalSettings)), _original(std::move(original)) {}

  std::vector<ItemTypeItemId> GetRodIds() const override { return _original->GetRodIds(); }
  RodConfigPtr GetRodBalancing(int32_t rodId) const override;
  RodConfigs GetAllRods() const override { return _original->GetAllRods(); }
  RodUpgradeConfigPtr GetRodUpgradeBalancing(int32_t rodId, int32_t rodReelLevel, int32_t rodLineLevel) const override;
  RodUpgradeConfigPtr GetRodUpgradeModificationBalancing(int32_t rodId, int32_t rodLevel) const override;
  std::vector<RodPoleUpgrade> GetRodPoleUpgrades(int16_t rodId) const override;
  RodPoleUpgrade GetRodPoleUpgradeAtStep(int16_t rodId, int32_t step) const override;
  std::vector<RodHandleUpgrade> GetRodHandleUpgrades(int16_t rodId) const override;
  RodHandleUpgrade GetRodHandleUpgradeAtStep(int16_t rodId, int32_t step) const override;
  std::vector<RodReelUpgrade> GetRodReelUpgrades(int16_t rodId) const override;
  RodReelUpgrade GetRodReelUpgradeAtStep(int16_t rodId, int32_t step) const override;
  std::vector<RodLineUpgrade> GetRodLineUpgrades(int16_t rodId) const override;
  RodLineUpgrade GetRodLineUpgradeAtStep(int16_t rodId, int32_t step) const override;
  RodInformation GetRodInformation(int16_t rodId) const override { return _original->GetRodInformation(rodId); }
  bool ZeroTensionBreaksLine() const override { return _original->ZeroTensionBreaksLine(); }

 private:
  bool Overridden() const { return _rodUpgradeLocalSettings->OverrideRodConfig(); }

  std::shared_ptr<const IRodUpgradeLocalSettings> _rodUpgradeLocalSettings;
  std::shared_ptr<const IRodBalancingProvider> _original;
};

}  // namespace game::services::balancing
