#pragma once
// The combo of the pulling fight: per rod and line level the increase per
// well-done zone, the decrease by current bonus, the activation threshold,
// the coefficient and its cap; and the points coefficient of a bonus.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/services/balancing/balancing_families.h"
#include "platform/di/dependencies.h"

namespace game::services::balancing {

class IComboValuesConfig {
 public:
  virtual ~IComboValuesConfig() = default;
  virtual int16_t DecreaseValue() const = 0;
  virtual int32_t ComboBonus() const = 0;
};

class ComboValuesConfig final : public IComboValuesConfig {
 public:
  ComboValuesConfig(int32_t comboBonus, int16_t decreaseValue) : _comboBonus(comboBonus), _decreaseValue(decreaseValue) {}
  int16_t DecreaseValue() const override { return _decreaseValue; }
  int32_t ComboBonus() const override { return _comboBonus; }

 private:
  int32_t _comboBonus;
  int16_t _decreaseValue;
};

using ComboValues = std::vector<std::shared_ptr<const IComboValuesConfig>>;
using ComboIncreaseValues = std::map<uint8_t, int16_t>;

class IComboConfig {
 public:
  virtual ~IComboConfig() = default;
  virtual float Coefficient() const = 0;
  virtual float PointsCoefficientLimit() const = 0;
  virtual int16_t BonusMin() const = 0;
  virtual int32_t FishingCountForActivation() const = 0;
  virtual int32_t MaxPossibleCombo() const = 0;
  virtual const balancing::ComboValues& ComboValues() const = 0;
  virtual const balancing::ComboIncreaseValues& ComboIncreaseValues() const = 0;
  virtual int16_t WellDoneTextId() const = 0;
  // KeyNotFoundException for a zone the well-done group lacks.
  virtual int32_t GetComboIncreaseValue(uint8_t id) const = 0;
  // The decrease of the last step whose bonus the given one reaches; 0 below
  // the first.
  virtual int32_t GetComboDecreaseValue(int32_t comboBonus) const = 0;
};

// Every value computed when it is built. The cap over the coefficient is
// truncated in single precision (an infinite quotient gives -2147483648,
// 0 over 0 gives 0).
class ComboConfig final : public IComboConfig {
 public:
  ComboConfig(uint8_t comboConfigId, int16_t wellDoneTextId);
  float Coefficient() const override { return _coefficient; }
  float PointsCoefficientLimit() const override { return _pointsCoefficientLimit; }
  int16_t BonusMin() const override { return _bonusMin; }
  int32_t FishingCountForActivation() const override { return _fishingCountForActivation; }
  int32_t MaxPossibleCombo() const override { return _maxPossibleCombo; }
  const balancing::ComboValues& ComboValues() const override { return _comboValues; }
  const balancing::ComboIncreaseValues& ComboIncreaseValues() const override { return _comboIncreaseValues; }
  int16_t WellDoneTextId() const override { return _wellDoneTextId; }
  int32_t GetComboIncreaseValue(uint8_t id) const override;
  int32_t GetComboDecreaseValue(int32_t comboBonus) const override;

 private:
  float _coefficient;
  float _pointsCoefficientLimit;
  int16_t _bonusMin;
  int32_t _fishingCountForActivation;
  int32_t _maxPossibleCombo;
  balancing::ComboValues _comboValues;
  balancing::ComboIncreaseValues _comboIncreaseValues;
  int16_t _wellDoneTextId;
};

class ComboBalancingStorageProvider final : public IComboBalancingProvider {
 public:
  using Interfaces = platform::di::Contracts<IComboBalancingProvider>;
  // The rod's combo configuration selects the coefficients and the decrease
  // steps; the line level's row gives only the well-done group. New each call.
  std::shared_ptr<const IComboConfig> GetComboConfig(int32_t rodId, int32_t rodLineLevel) const override;
  // 1 + coefficient x bonus in double precision, capped at the limit.
  double CalculateComboCoefficient(int32_t comboBonus, int32_t rodId) const override;
};

}  // namespace game::services::balancing
