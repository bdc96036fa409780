/*
 * Passes a fight's tuning through one read-only interface, so a reader need not know whether a
 * configuration is stored or layered. Stored configurations answer from a plain struct of values;
 * RodUpgradeConfigData starts that struct with everything not set and lets setters fill it in. A
 * decorator pairs such an override with the configuration beneath and chooses between the two on
 * every getter call, keeping no result. Layers are shared by pointer, so setting a value or
 * relinking a decorator reaches every holder without a notification.
 */
#pragma once
// The per-level tuning of a pulling fight, how a situation overrides a few of
// its values for a while, and the random start-power draw over it.
//
// An override answers a value unless it masks it: a list by leaving it null,
// a number by holding 100000000 or more (an integer compared as a float), NaN
// or positive infinity. Overrides nest: the newest answers what it sets, an
// older one what the newer leave, the base configuration the rest.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "libs/game_utils/base_decorator.h"
#include "shared_model/structs/item_keys.h"

namespace game::player_state {

using OptionalItemValues = std::optional<std::vector<::Common::Base::Types::Structs::ItemValue>>;

// A new value has to be added in parallel places: a field in RodUpgradeValues, a getter in
// StoredRodUpgradeConfig and in the decorator, and a setter in RodUpgradeConfigData if overrides
// may change it. A number also needs its not-set mark in NothingSet. The compiler reports a
// forgotten getter, because the class stays abstract, but it does not report a forgotten mark.
class IRodUpgradeConfig {
 public:
  virtual ~IRodUpgradeConfig() = default;
  // For the two lists null and empty differ: null leaves the answer to the configuration beneath,
  // while an empty list is an answer in itself. Both getters return by value, so each read copies
  // the list and the caller may keep or change its copy.
  virtual OptionalItemValues UpgradePrice() const = 0;
  virtual OptionalItemValues Rewards() const = 0;
  virtual int32_t Damage() const = 0;
  virtual float PowerEnergyGain() const = 0;
  virtual int32_t PowerMoveDamage() const = 0;
  virtual float RodPowerDecreasing() const = 0;
  virtual float MovePowerDuration() const = 0;
  virtual float RodTapEnergyGain() const = 0;
  virtual float RodRotateEnergyGain() const = 0;
  virtual float RodPowerLevelToGainEnergy() const = 0;
  virtual float TimeToBreakTheLine() const = 0;
  virtual float RodStartPowerMin() const = 0;
  virtual float RodStartPowerMax() const = 0;
  virtual float PowerValueToBrokeLineImmediately() const = 0;
  virtual float DelayToGainPowerMoveEnergyByHold() const = 0;
  virtual float RodPowerLevelToGainEnergyTAP() const = 0;
  virtual float RedZone() const = 0;
  virtual float RedZoneEnd() const = 0;
  virtual float LowerLimitDamageZone() const = 0;
  virtual float UpperLimitDamageZone() const = 0;
  virtual float LowerLimitDamage() const = 0;
  virtual float UpperLimitDamage() const = 0;
  virtual int32_t PowerMoveCombo() const = 0;
};

struct RodUpgradeConfigExtension {
  // Uniform between the configuration's start-power bounds, both included.
  static float GetRandomRodStartPower(const IRodUpgradeConfig& config);
  // Takes bare bounds, for a draw that has no configuration behind it.
  static float GetRandom(float a, float b);
};

// Every value of an upgrade configuration, as a configuration holds it.
struct RodUpgradeValues {
  // The lists start null, which already means not set, so NothingSet leaves them alone.
  OptionalItemValues UpgradePrice;
  OptionalItemValues Rewards;
  // The numbers default to 0, which is a real value and not a mask. A struct left at its defaults
  // and used as an override would answer Damage with 0 even over a base of 30.
  int32_t Damage = 0;
  float PowerEnergyGain = 0;
  int32_t PowerMoveDamage = 0;
  float RodPowerDecreasing = 0;
  float MovePowerDuration = 0;
  float RodTapEnergyGain = 0;
  float RodRotateEnergyGain = 0;
  float RodPowerLevelToGainEnergy = 0;
  float TimeToBreakTheLine = 0;
  float RodStartPowerMin = 0;
  float RodStartPowerMax = 0;
  float PowerValueToBrokeLineImmediately = 0;
  float DelayToGainPowerMoveEnergyByHold = 0;
  float RodPowerLevelToGainEnergyTAP = 0;
  float RedZone = 0;
  float RedZoneEnd = 0;
  float LowerLimitDamageZone = 0;
  float UpperLimitDamageZone = 0;
  float LowerLimitDamage = 0;
  float UpperLimitDamage = 0;
  int32_t PowerMoveCombo = 0;
};

// A configuration that answers from the values it holds.
class StoredRodUpgradeConfig : public IRodUpgradeConfig {
 public:
  // These getters return what is stored, masks included. A fresh RodUpgradeConfigData read
  // directly gives 2147483647 for Damage and NaN for RedZone; only a decorator replaces those with
  // the value beneath. Code that calculates with the values should therefore read the decorator
  // and not the bare override.
  OptionalItemValues UpgradePrice() const override { return _values.UpgradePrice; }
  OptionalItemValues Rewards() const override { return _values.Rewards; }
  int32_t Damage() const override { return _values.Damage; }
  float PowerEnergyGain() const override { return _values.PowerEnergyGain; }
  int32_t PowerMoveDamage() const override { return _values.PowerMoveDamage; }
  float RodPowerDecreasing() const override { return _values.RodPowerDecreasing; }
  float MovePowerDuration() const override { return _values.MovePowerDuration; }
  float RodTapEnergyGain() const override { return _values.RodTapEnergyGain; }
  float RodRotateEnergyGain() const override { return _values.RodRotateEnergyGain; }
  float RodPowerLevelToGainEnergy() const override { return _values.RodPowerLevelToGainEnergy; }
  float TimeToBreakTheLine() const override { return _values.TimeToBreakTheLine; }
  float RodStartPowerMin() const override { return _values.RodStartPowerMin; }
  float RodStartPowerMax() const override { return _values.RodStartPowerMax; }
  float PowerValueToBrokeLineImmediately() const override { return _values.PowerValueToBrokeLineImmediately; }
  float DelayToGainPowerMoveEnergyByHold() const override { return _values.DelayToGainPowerMoveEnergyByHold; }
  float RodPowerLevelToGainEnergyTAP() const override { return _values.RodPowerLevelToGainEnergyTAP; }
  float RedZone() const override { return _values.RedZone; }
  float RedZoneEnd() const override { return _values.RedZoneEnd; }
  float LowerLimitDamageZone() const override { return _values.LowerLimitDamageZone; }
  float UpperLimitDamageZone() const override { return _values.UpperLimitDamageZone; }
  float LowerLimitDamage() const override { return _values.LowerLimitDamage; }
  float UpperLimitDamage() const override { return _values.UpperLimitDamage; }
  int32_t PowerMoveCombo() const override { return _values.PowerMoveCombo; }

 protected:
  // Protected, so a derived class has to decide what the values start from.
  explicit StoredRodUpgradeConfig(RodUpgradeValues values) : _values(std::move(values)) {}
  // Open to derived classes because the setters of RodUpgradeConfigData write straight into it.
  RodUpgradeValues _values;
};

// The values of a rod modifier beyond a fight's tuning, on the modifier's
// own classes only.
class RodModifierValues {
 public:
  // None of these six is in IRodUpgradeConfig, so a decorator neither forwards nor layers them.
  // They are read from the modifier object itself, where an unset one comes back as its mark,
  // 2147483647 or NaN, and the reader has to test for that.
  int32_t BreakingPoint() const { return _breakingPoint; }
  float CollectionItemChance() const { return _collectionItemChance; }
  int32_t Luck() const { return _luck; }
  int32_t AutoCatchChance() const { return _autoCatchChance; }
  float RodRotatePowerIncrease() const { return _rodRotatePowerIncrease; }
  float RodTapPowerIncrease() const { return _rodTapPowerIncrease; }

 protected:
  // Keep the argument order when calling this: luck and autoCatchChance share a type, as do the
  // two power increases, so swapped arguments would still compile.
  RodModifierValues(int32_t breakingPoint, float collectionItemChance, int32_t luck, int32_t autoCatchChance,
                    float rodRotatePowerIncrease, float rodTapPowerIncrease)
      : _breakingPoint(breakingPoint),
        _collectionItemChance(collectionItemChance),
        _luck(luck),
        _autoCatchChance(autoCatchChance),
        _rodRotatePowerIncrease(rodRotatePowerIncrease),
        _rodTapPowerIncrease(rodTapPowerIncrease) {}

  int32_t _breakingPoint;
  float _collectionItemChance;
  int32_t _luck;
  int32_t _autoCatchChance;
  float _rodRotatePowerIncrease;
  float _rodTapPowerIncrease;
};

// A plain override: every value starts not set (integers at 2147483647,
// floats NaN, lists null) and so answers nothing until it is set. Changes
// show at the next read through any decorator that wraps it. PowerMoveCombo
// cannot be set, so it always comes from the configuration underneath.
class RodUpgradeConfigData final : public StoredRodUpgradeConfig, public RodModifierValues {
 public:
  // Must mark the modifier values, the id and the level itself, since NothingSet covers just the
  // tuning values.
  RodUpgradeConfigData();

  // Like the modifier values, the id and level belong to this object alone. Code that holds only a
  // decorator cannot ask for them through the interface.
  int32_t Id() const { return _id; }
  int32_t Level() const { return _level; }

  void SetId(int32_t value) { _id = value; }
  void SetLevel(int32_t value) { _level = value; }
  void SetBreakingPoint(int32_t value) { _breakingPoint = value; }
  void SetCollectionItemChance(float value) { _collectionItemChance = value; }
  void SetLuck(int32_t value) { _luck = value; }
  void SetAutoCatchChance(int32_t value) { _autoCatchChance = value; }
  void SetRodRotatePowerIncrease(float value) { _rodRotatePowerIncrease = value; }
  void SetRodTapPowerIncrease(float value) { _rodTapPowerIncrease = value; }
  // A value can be withdrawn again by storing its mark: std::nullopt for a list, 2147483647 for an
  // integer, NaN for a float. The next read through a decorator then falls back to the
  // configuration beneath.
  void SetUpgradePrice(OptionalItemValues value) { _values.UpgradePrice = std::move(value); }
  void SetRewards(OptionalItemValues value) { _values.Rewards = std::move(value); }
  // No range is checked here, so a number large enough to be a mask is stored but never answers:
  // SetDamage(150000000) over a base of 30 still reads as 30 through a decorator. The comparison
  // as a float also rounds. Floats just below 100000000 are 8 apart, so 99999999 becomes 100000000
  // and is masked as well.
  void SetDamage(int32_t value) { _values.Damage = value; }
  void SetPowerEnergyGain(float value) { _values.PowerEnergyGain = value; }
  void SetPowerMoveDamage(int32_t value) { _values.PowerMoveDamage = value; }
  void SetRodPowerDecreasing(float value) { _values.RodPowerDecreasing = value; }
  void SetMovePowerDuration(float value) { _values.MovePowerDuration = value; }
  void SetRodTapEnergyGain(float value) { _values.RodTapEnergyGain = value; }
  void SetRodRotateEnergyGain(float value) { _values.RodRotateEnergyGain = value; }
  void SetRodPowerLevelToGainEnergy(float value) { _values.RodPowerLevelToGainEnergy = value; }
  void SetTimeToBreakTheLine(float value) { _values.TimeToBreakTheLine = value; }
  // Minimum and maximum are masked separately. Setting only the minimum to 0.3 over a base range
  // of 0.2 to 0.5 gives a draw from 0.3 to 0.5, so a new minimum has to fit the maximum that will
  // be in force with it. The same holds for the other paired limits below.
  void SetRodStartPowerMin(float value) { _values.RodStartPowerMin = value; }
  void SetRodStartPowerMax(float value) { _values.RodStartPowerMax = value; }
  void SetPowerValueToBrokeLineImmediately(float value) { _values.PowerValueToBrokeLineImmediately = value; }
  void SetDelayToGainPowerMoveEnergyByHold(float value) { _values.DelayToGainPowerMoveEnergyByHold = value; }
  void SetRodPowerLevelToGainEnergyTAP(float value) { _values.RodPowerLevelToGainEnergyTAP = value; }
  void SetRedZone(float value) { _values.RedZone = value; }
  void SetRedZoneEnd(float value) { _values.RedZoneEnd = value; }
  void SetLowerLimitDamageZone(float value) { _values.LowerLimitDamageZone = value; }
  void SetUpperLimitDamageZone(float value) { _values.UpperLimitDamageZone = value; }
  void SetLowerLimitDamage(float value) { _values.LowerLimitDamage = value; }
  void SetUpperLimitDamage(float value) { _values.UpperLimitDamage = value; }

 private:
  int32_t _id;
  int32_t _level;
};

// Answers each value from the override unless the override masks it, and
// from the wrapped configuration then. Neither is copied: a later change to
// either shows at the next read. The wrapped configuration may itself be a
// decorator; its owner relinks a chain through SetOriginal when an inner
// override is withdrawn.
class RodUpgradeConfigDecorator final : public Quellbay::Utils::BaseDecorator, public IRodUpgradeConfig {
 public:
  using ConfigPtr = std::shared_ptr<const IRodUpgradeConfig>;
  // Both are required (ArgumentNullException).
  RodUpgradeConfigDecorator(ConfigPtr original, ConfigPtr overriden);

  // Returns a reference to the member, so it shows the new link after SetOriginal; copy the
  // pointer to keep the old one.
  const ConfigPtr& Original() const { return _original; }
  // Throws ArgumentNullException on null. To withdraw an inner override, pass the inner
  // decorator's Original() to the outer one: the pointer is taken by value, so the configuration
  // beneath stays alive even if the inner decorator is destroyed by the relink. The chain must
  // never lead back to this decorator, or each getter would call itself without end.
  void SetOriginal(ConfigPtr original);
  const ConfigPtr& Overriden() const { return _overriden; }

  // The override goes first and the wrapped configuration second in every getter here; exchanging
  // them would let the base win. Both arguments are evaluated before the choice, so a read walks
  // the whole chain beneath even when the newest override answers, and for lists it copies each
  // layer's list.
  OptionalItemValues UpgradePrice() const override { return CheckNullable(_overriden->UpgradePrice(), _original->UpgradePrice()); }
  OptionalItemValues Rewards() const override { return CheckNullable(_overriden->Rewards(), _original->Rewards()); }
  // Take a base with Damage 30 and RedZone 0.5, an inner override setting Damage to 50 and an
  // outer one setting RedZone to 0.7. The outer override holds 2147483647 for Damage, so the inner
  // decorator is used and gives 50, while RedZone gives 0.7 at once. After the outer decorator is
  // relinked to the base, Damage reads 30 and RedZone stays 0.7.
  int32_t Damage() const override { return CheckInt(_overriden->Damage(), _original->Damage()); }
  float PowerEnergyGain() const override { return CheckFloat(_overriden->PowerEnergyGain(), _original->PowerEnergyGain()); }
  int32_t PowerMoveDamage() const override { return CheckInt(_overriden->PowerMoveDamage(), _original->PowerMoveDamage()); }
  float RodPowerDecreasing() const override {
    return CheckFloat(_overriden->RodPowerDecreasing(), _original->RodPowerDecreasing());
  }
  float MovePowerDuration() const override {
    return CheckFloat(_overriden->MovePowerDuration(), _original->MovePowerDuration());
  }
  float RodTapEnergyGain() const override { return CheckFloat(_overriden->RodTapEnergyGain(), _original->RodTapEnergyGain()); }
  float RodRotateEnergyGain() const override {
    return CheckFloat(_overriden->RodRotateEnergyGain(), _original->RodRotateEnergyGain());
  }
  float RodPowerLevelToGainEnergy() const override {
    return CheckFloat(_overriden->RodPowerLevelToGainEnergy(), _original->RodPowerLevelToGainEnergy());
  }
  float TimeToBreakTheLine() const override {
    return CheckFloat(_overriden->TimeToBreakTheLine(), _original->TimeToBreakTheLine());
  }
  float RodStartPowerMin() const override { return CheckFloat(_overriden->RodStartPowerMin(), _original->RodStartPowerMin()); }
  float RodStartPowerMax() const override { return CheckFloat(_overriden->RodStartPowerMax(), _original->RodStartPowerMax()); }
  float PowerValueToBrokeLineImmediately() const override {
    return CheckFloat(_overriden->PowerValueToBrokeLineImmediately(), _original->PowerValueToBrokeLineImmediately());
  }
  float DelayToGainPowerMoveEnergyByHold() const override {
    return CheckFloat(_overriden->DelayToGainPowerMoveEnergyByHold(), _original->DelayToGainPowerMoveEnergyByHold());
  }
  float RodPowerLevelToGainEnergyTAP() const override {
    return CheckFloat(_overriden->RodPowerLevelToGainEnergyTAP(), _original->RodPowerLevelToGainEnergyTAP());
  }
  float RedZone() const override { return CheckFloat(_overriden->RedZone(), _original->RedZone()); }
  float RedZoneEnd() const override { return CheckFloat(_overriden->RedZoneEnd(), _original->RedZoneEnd()); }
  float LowerLimitDamageZone() const override {
    return CheckFloat(_overriden->LowerLimitDamageZone(), _original->LowerLimitDamageZone());
  }
  float UpperLimitDamageZone() const override {
    return CheckFloat(_overriden->UpperLimitDamageZone(), _original->UpperLimitDamageZone());
  }
  float LowerLimitDamage() const override { return CheckFloat(_overriden->LowerLimitDamage(), _original->LowerLimitDamage()); }
  float UpperLimitDamage() const override { return CheckFloat(_overriden->UpperLimitDamage(), _original->UpperLimitDamage()); }
  // Still checked like the rest, because the override may be another kind of IRodUpgradeConfig
  // that does hold a value here.
  int32_t PowerMoveCombo() const override { return CheckInt(_overriden->PowerMoveCombo(), _original->PowerMoveCombo()); }

 private:
  // Never null once the constructor has finished, since it and later relinks both go through
  // SetOriginal; the getters rely on this and do not check.
  ConfigPtr _original;
  // Checked once in the constructor and given no setter, so a different override needs a new
  // decorator. The pointer is to const: values are changed through the owner's own pointer to the
  // override.
  ConfigPtr _overriden;
};

}  // namespace game::player_state
