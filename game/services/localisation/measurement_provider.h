#pragma once
// Fish weights (grams) and lengths (centimetres) as display texts in the
// player's unit system, metric or imperial: the preference "pp_use_metric",
// by default the device region's own system. Each system is a fixed object
// with its coefficients, unit suffixes and the culture of its numbers, so a
// weight reads "1,23Kg" or "2.20Lbs" whatever the device's culture.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/di/dependencies.h"
#include "platform/system/culture.h"

namespace game::services::localisation {

class IMeasurementSystem {
 public:
  virtual ~IMeasurementSystem() = default;
  virtual const platform::Culture& CultureInfo() const = 0;
  // Display units per gram.
  virtual float WeightCoefficient() const = 0;
  virtual std::string_view WeightKey() const = 0;
  // Lower-rank units per centimetre.
  virtual float LengthLowerRankCoefficient() const = 0;
  // Lower-rank units per higher-rank unit.
  virtual float LengthHigherRankCoefficient() const = 0;
  virtual std::string_view LengthLowerRankKey() const = 0;
  virtual std::string_view LengthHigherRankKey() const = 0;
};

// Kilograms, metres and centimetres, numbers with a decimal comma.
class MetricSystemProvider final : public IMeasurementSystem {
 public:
  const platform::Culture& CultureInfo() const override;
  float WeightCoefficient() const override { return 0.001f; }
  std::string_view WeightKey() const override { return "Kg"; }
  float LengthLowerRankCoefficient() const override { return 1.0f; }
  float LengthHigherRankCoefficient() const override { return 100.0f; }
  std::string_view LengthLowerRankKey() const override { return "cm"; }
  std::string_view LengthHigherRankKey() const override { return "m"; }
};

// Pounds, feet and inches, numbers with a decimal point.
class ImperialMeasurementsProvider final : public IMeasurementSystem {
 public:
  const platform::Culture& CultureInfo() const override;
  float WeightCoefficient() const override { return 0.0022046226f; }
  std::string_view WeightKey() const override { return "Lbs"; }
  float LengthLowerRankCoefficient() const override { return 0.39370078f; }
  float LengthHigherRankCoefficient() const override { return 12.0f; }
  std::string_view LengthLowerRankKey() const override { return "\""; }
  std::string_view LengthHigherRankKey() const override { return "'"; }
};

enum class MeasurementRank : int32_t { Auto = 0, LowerOnly = 1, HigherOnly = 2, Both = 3 };

// `format` places the number text ({0}) and the unit ({1}); empty or blank
// gives "{0}{1}". Without `digits` a number has two decimals; with them,
// about that many significant digits (ClampTotalDigits).
class IMeasurementProvider {
 public:
  virtual ~IMeasurementProvider() = default;
  virtual bool UseMetric() const = 0;
  virtual void SetUseMetric(bool value) = 0;
  virtual std::string GetWeight(float weightInGrams, std::optional<int32_t> digits, std::string_view format) const = 0;
  virtual std::string GetWeight(float weightInGramsMin, std::optional<float> weightInGramsMax, std::optional<int32_t> digits,
                                std::string_view format) const = 0;
  virtual std::string GetLength(float lenghtInCm, std::optional<int32_t> digits, std::string_view format) const = 0;
  virtual std::string GetRankedLength(float lengthInCm, int32_t digits, MeasurementRank rank) const = 0;
  virtual std::shared_ptr<const IMeasurementSystem> GetCurrentSystem() const = 0;
};

// Main thread only.
class MeasurementProvider final : public IMeasurementProvider {
 public:
  using Interfaces = platform::di::Contracts<IMeasurementProvider>;
  static constexpr std::string_view PP_USE_METRIC = "pp_use_metric";
  // The snapping limits of a ranked length's higher-rank fraction.
  static constexpr float RemainderMaxValue = 0.999f;
  static constexpr float RemainderMinValue = 0.001f;

  MeasurementProvider();

  bool UseMetric() const override { return _useMetric; }
  // Stores the choice as 1 or 0 and switches the system.
  void SetUseMetric(bool value) override;
  std::string GetWeight(float weightInGrams, std::optional<int32_t> digits, std::string_view format) const override;
  std::string GetWeight(float weightInGramsMin, std::optional<float> weightInGramsMax, std::optional<int32_t> digits,
                        std::string_view format) const override;
  std::string GetLength(float lenghtInCm, std::optional<int32_t> digits, std::string_view format) const override;
  // Metres and centimetres (feet and inches) by `rank`; a higher-rank
  // fraction within 0.001 of a whole unit snaps to it.
  std::string GetRankedLength(float lengthInCm, int32_t digits, MeasurementRank rank) const override;
  std::shared_ptr<const IMeasurementSystem> GetCurrentSystem() const override { return _currentSystem; }

  // The first `digits` + 1 characters of the number with `digits` − 1
  // decimals, or all but the last `digits` when the text is at least twice
  // that long; characters are cut, never rounded again. Below 2 digits the
  // number has no decimals and the cut stops at the text's end.
  static std::string ClampTotalDigits(float value, int32_t digits, const platform::Culture& culture);

 private:
  void ChangeSystem(bool isMetric);

  bool _useMetric = true;
  std::shared_ptr<const IMeasurementSystem> _currentSystem;
};

}  // namespace game::services::localisation
