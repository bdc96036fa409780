/*
 * Answers each rod query from one local settings asset or from the wrapped provider. Every method
 * defined here asks Overridden() anew and caches nothing, so flipping the switch takes effect at
 * the next call. On the overridden path the wrapped provider is not consulted, so a rod id it does
 * not know still gets an answer. Whole step lists go through CopiesUnder and single steps through
 * CopyAt, which keeps the four rod parts consistent.
 */
#include "game/services/balancing/rod_balancing_scriptable_obj_provider_decorator.h"

#include "platform/system/exceptions.h"

namespace game::services::balancing {

namespace {

// A new step type needs a WithRodId that accepts it, declared ahead of this template, because a
// qualified call is not found later through its argument. Order is kept, so index 2 here is the
// step CopyAt returns for 2.
template <class Step>
std::vector<Step> CopiesUnder(const std::vector<Step>& steps, int16_t rodId) {
  std::vector<Step> copies;
  copies.reserve(steps.size());
  for (const Step& step : steps) copies.push_back(player_state::WithRodId(step, rodId));
  return copies;
}

template <class Step>
Step CopyAt(const std::vector<Step>& steps, int16_t rodId, int32_t step) {
  // Steps count from 0: with three steps, 0 to 2 pass while 3 and -1 throw, and an empty list
  // refuses every step. The sign is tested first so that the cast to size_t only sees non-negative
  // values.
  if (step < 0 || static_cast<size_t>(step) >= steps.size()) throw platform::IndexOutOfRangeException();
  return player_state::WithRodId(steps[static_cast<size_t>(step)], rodId);
}

}  // namespace

// The asset's rod is returned as it is, not relabelled under rodId as the upgrade steps are, so do
// not rely on the result to identify the rod asked for.
RodConfigPtr RodBalancingScriptableObjProviderDecorator::GetRodBalancing(int32_t rodId) const {
  if (Overridden()) return _rodUpgradeLocalSettings->RodConfig();
  return _original->GetRodBalancing(rodId);
}

RodUpgradeConfigPtr RodBalancingScriptableObjProviderDecorator::GetRodUpgradeBalancing(int32_t rodId, int32_t rodReelLevel,
                                                                                      int32_t rodLineLevel) const {
  if (Overridden()) return _rodUpgradeLocalSettings->RodUpgradeConfig();
  return _original->GetRodUpgradeBalancing(rodId, rodReelLevel, rodLineLevel);
}

// Makes the same RodUpgradeConfig() call as GetRodUpgradeBalancing when overridden, and rodLevel
// has no effect there.
RodUpgradeConfigPtr RodBalancingScriptableObjProviderDecorator::GetRodUpgradeModificationBalancing(int32_t rodId,
                                                                                                  int32_t rodLevel) const {
  if (Overridden()) return _rodUpgradeLocalSettings->RodUpgradeConfig();
  return _original->GetRodUpgradeModificationBalancing(rodId, rodLevel);
}

std::vector<RodPoleUpgrade> RodBalancingScriptableObjProviderDecorator::GetRodPoleUpgrades(int16_t rodId) const {
  if (Overridden()) return CopiesUnder(_rodUpgradeLocalSettings->PoleUpgrades(), rodId);
  return _original->GetRodPoleUpgrades(rodId);
}

RodPoleUpgrade RodBalancingScriptableObjProviderDecorator::GetRodPoleUpgradeAtStep(int16_t rodId, int32_t step) const {
  if (Overridden()) return CopyAt(_rodUpgradeLocalSettings->PoleUpgrades(), rodId, step);
  return _original->GetRodPoleUpgradeAtStep(rodId, step);
}

std::vector<RodHandleUpgrade> RodBalancingScriptableObjProviderDecorator::GetRodHandleUpgrades(int16_t rodId) const {
  if (Overridden()) return CopiesUnder(_rodUpgradeLocalSettings->HandleUpgrades(), rodId);
  return _original->GetRodHandleUpgrades(rodId);
}

RodHandleUpgrade RodBalancingScriptableObjProviderDecorator::GetRodHandleUpgradeAtStep(int16_t rodId, int32_t step) const {
  if (Overridden()) return CopyAt(_rodUpgradeLocalSettings->HandleUpgrades(), rodId, step);
  return _original->GetRodHandleUpgradeAtStep(rodId, step);
}

std::vector<RodReelUpgrade> RodBalancingScriptableObjProviderDecorator::GetRodReelUpgrades(int16_t rodId) const {
  if (Overridden()) return CopiesUnder(_rodUpgradeLocalSettings->ReelUpgrades(), rodId);
  return _original->GetRodReelUpgrades(rodId);
}

RodReelUpgrade RodBalancingScriptableObjProviderDecorator::GetRodReelUpgradeAtStep(int16_t rodId, int32_t step) const {
  if (Overridden()) return CopyAt(_rodUpgradeLocalSettings->ReelUpgrades(), rodId, step);
  return _original->GetRodReelUpgradeAtStep(rodId, step);
}

std::vector<RodLineUpgrade> RodBalancingScriptableObjProviderDecorator::GetRodLineUpgrades(int16_t rodId) const {
  if (Overridden()) return CopiesUnder(_rodUpgradeLocalSettings->LineUpgrades(), rodId);
  return _original->GetRodLineUpgrades(rodId);
}

// Each part is checked against its own list: with five pole steps and three line steps in the
// asset, step 4 is valid for the pole but throws here.
RodLineUpgrade RodBalancingScriptableObjProviderDecorator::GetRodLineUpgradeAtStep(int16_t rodId, int32_t step) const {
  if (Overridden()) return CopyAt(_rodUpgradeLocalSettings->LineUpgrades(), rodId, step);
  return _original->GetRodLineUpgradeAtStep(rodId, step);
}

}  // namespace game::services::balancing
