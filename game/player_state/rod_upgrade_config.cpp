/*
 * Supplies the not-set marks an override starts from, the start-power draw, and the null checks
 * that let the decorator's getters dereference both of its layers. NothingSet fills the values
 * once, in the RodUpgradeConfigData constructor, and setters later replace single marks.
 */
#include "game/player_state/rod_upgrade_config.h"

#include <limits>

#include "platform/engine/engine_random.h"
#include "platform/system/exceptions.h"

namespace game::player_state {

namespace {

constexpr int32_t NotSetInt = std::numeric_limits<int32_t>::max();
// NaN compares unequal even to itself, so == cannot find this mark; it takes a test such as
// std::isnan.
constexpr float NotSetFloat = std::numeric_limits<float>::quiet_NaN();

RodUpgradeValues NothingSet() {
  RodUpgradeValues values;
  values.Damage = values.PowerMoveDamage = values.PowerMoveCombo = NotSetInt;
  // A float added to RodUpgradeValues must join this list, or it stays 0 and overrides the
  // configuration beneath with 0.
  for (float* value : {&values.PowerEnergyGain, &values.RodPowerDecreasing, &values.MovePowerDuration,
                       &values.RodTapEnergyGain, &values.RodRotateEnergyGain, &values.RodPowerLevelToGainEnergy,
                       &values.TimeToBreakTheLine, &values.RodStartPowerMin, &values.RodStartPowerMax,
                       &values.PowerValueToBrokeLineImmediately, &values.DelayToGainPowerMoveEnergyByHold,
                       &values.RodPowerLevelToGainEnergyTAP, &values.RedZone, &values.RedZoneEnd,
                       &values.LowerLimitDamageZone, &values.UpperLimitDamageZone, &values.LowerLimitDamage,
                       &values.UpperLimitDamage})
    *value = NotSetFloat;
  return values;
}

}  // namespace

float RodUpgradeConfigExtension::GetRandomRodStartPower(const IRodUpgradeConfig& config) {
  // Each bound is resolved on its own, so one may come from an override and the other from the
  // base.
  return GetRandom(config.RodStartPowerMin(), config.RodStartPowerMax());
}

float RodUpgradeConfigExtension::GetRandom(float a, float b) { return platform::engine::Random::Range(a, b); }

RodUpgradeConfigData::RodUpgradeConfigData()
    : StoredRodUpgradeConfig(NothingSet()),
      RodModifierValues(NotSetInt, NotSetFloat, NotSetInt, NotSetInt, NotSetFloat, NotSetFloat),
      _id(NotSetInt),
      _level(NotSetInt) {}

RodUpgradeConfigDecorator::RodUpgradeConfigDecorator(ConfigPtr original, ConfigPtr overriden)
    : _overriden(std::move(overriden)) {
  if (!_overriden) throw platform::ArgumentNullException("overriden");
  SetOriginal(std::move(original));
}

void RodUpgradeConfigDecorator::SetOriginal(ConfigPtr original) {
  if (!original) throw platform::ArgumentNullException("original");
  // Reached only with a non-null pointer, so a rejected call leaves the old link in place.
  _original = std::move(original);
}

}  // namespace game::player_state
