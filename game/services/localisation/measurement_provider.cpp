/*
 * Turns grams and centimetres into display text by multiplying with the current system's
 * coefficient and formatting in that system's culture. The constructor picks the system from the
 * stored preference and SetUseMetric replaces it; the getters then read it through the shared
 * pointer, which the constructor has filled before a getter can run. Weights and plain lengths
 * share one formatting helper, while ranked lengths are split into a higher and a lower unit on
 * their own path.
 */
#include "game/services/localisation/measurement_provider.h"

#include <algorithm>
#include <cmath>

#include "game/services/balancing/balance_values.h"
#include "platform/storage/preferences_holder.h"
#include "platform/system/device_culture.h"
#include "platform/system/format.h"

namespace game::services::localisation {

namespace {

using platform::Culture;

// "F<decimals>"; none below zero.
std::string Fixed(double value, int32_t decimals, const Culture& culture) {
  return platform::FormatNumber(value, "F" + std::to_string(std::max(decimals, 0)), true, culture);
}

// An empty text finds no such character either, so it counts as blank.
bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos; }

// Both ends of a range go through the same number formatting and the unit is written once: 500 to
// 1500 grams in metric, without digits, gives "0,50-1,50Kg".
std::string FormatMeasure(float coefficient, std::string_view weightName, const Culture& culture, float valueMin,
                          std::optional<float> valueMax, std::optional<int32_t> digits, std::string_view format) {
  auto number = [&](float value) {
    return digits ? MeasurementProvider::ClampTotalDigits(value, *digits, culture) : Fixed(value, 2, culture);
  };
  std::string text = number(coefficient * valueMin);
  if (valueMax) text += "-" + number(*valueMax * coefficient);
  return platform::FormatText(IsBlank(format) ? std::string_view("{0}{1}") : format, text, weightName);
}

}  // namespace

const Culture& MetricSystemProvider::CultureInfo() const { return Culture::ForName("de-DE"); }
const Culture& ImperialMeasurementsProvider::CultureInfo() const { return Culture::ForName("en-US"); }

// The device's own system is just the fallback of the read and is not written back, so it is
// worked out again at each start until SetUseMetric stores a choice.
MeasurementProvider::MeasurementProvider() {
  const int defaultValue = platform::DeviceCulture::Current().IsMetric ? 1 : 0;
  _useMetric = platform::storage::PreferencesHolder::Current().GetInt(PP_USE_METRIC, defaultValue) != 0;
  ChangeSystem(_useMetric);
}

// Saved at once, so the choice does not depend on a later save.
void MeasurementProvider::SetUseMetric(bool value) {
  _useMetric = value;
  auto& preferences = platform::storage::PreferencesHolder::Current();
  preferences.SetInt(PP_USE_METRIC, value ? 1 : 0);
  preferences.Save();
  ChangeSystem(value);
}

// Installs a new object and leaves the old one untouched, so a pointer obtained earlier from
// GetCurrentSystem stays valid but keeps describing the former system.
void MeasurementProvider::ChangeSystem(bool isMetric) {
  if (isMetric) _currentSystem = std::make_shared<const MetricSystemProvider>();
  else _currentSystem = std::make_shared<const ImperialMeasurementsProvider>();
}

std::string MeasurementProvider::GetWeight(float weightInGrams, std::optional<int32_t> digits, std::string_view format) const {
  return GetWeight(weightInGrams, std::optional<float>(), digits, format);
}

std::string MeasurementProvider::GetWeight(float weightInGramsMin, std::optional<float> weightInGramsMax, std::optional<int32_t> digits,
                                           std::string_view format) const {
  const IMeasurementSystem& system = *_currentSystem;
  return FormatMeasure(system.WeightCoefficient(), system.WeightKey(), system.CultureInfo(), weightInGramsMin, weightInGramsMax, digits,
                       format);
}

// Stays in the lower unit however long the fish is: 183 cm reads "183,00cm", or 72.05 with the
// inch sign.
std::string MeasurementProvider::GetLength(float lenghtInCm, std::optional<int32_t> digits, std::string_view format) const {
  const IMeasurementSystem& system = *_currentSystem;
  return FormatMeasure(system.LengthLowerRankCoefficient(), system.LengthLowerRankKey(), system.CultureInfo(), lenghtInCm, std::nullopt,
                       digits, format);
}

// Metric 183 cm with 0 digits gives a quotient of 1.83, so one metre and 83 remaining: "1m 83cm"
// for Auto, "183cm" for LowerOnly, "1m" for HigherOnly.
std::string MeasurementProvider::GetRankedLength(float lengthInCm, int32_t digits, MeasurementRank rank) const {
  const IMeasurementSystem& system = *_currentSystem;
  const Culture& culture = system.CultureInfo();
  const float perHigherRank = system.LengthHigherRankCoefficient();
  float lengthLowerRank = lengthInCm * system.LengthLowerRankCoefficient();
  const float quotient = lengthLowerRank / perHigherRank;
  int32_t lengthHigherRank = balancing::BalanceValues::ToInt32(quotient);
  const float fraction = quotient - static_cast<float>(lengthHigherRank);
  // Snapping hides tiny remainders in Auto. 199.95 cm has the fraction 0.9995 and counts as 2 m;
  // 200.05 cm has 0.0005 and is cut to 200. The INT32_MAX test keeps the increment from
  // overflowing.
  if (fraction > RemainderMaxValue) lengthHigherRank += lengthHigherRank < INT32_MAX ? 1 : 0;
  else if (fraction < RemainderMinValue) lengthLowerRank = std::trunc(lengthLowerRank);
  const float remainingLowerRank = lengthLowerRank - perHigherRank * static_cast<float>(lengthHigherRank);

  auto rankText = [&](double length, std::string_view key, int32_t decimals) { return Fixed(length, decimals, culture) + std::string(key); };
  const std::string higher = rankText(lengthHigherRank, system.LengthHigherRankKey(), 0);
  const std::string lower = rankText(lengthLowerRank, system.LengthLowerRankKey(), digits);
  auto both = [&] { return higher + " " + rankText(remainingLowerRank, system.LengthLowerRankKey(), digits); };
  switch (rank) {
    case MeasurementRank::Auto:
      if (lengthHigherRank <= 0) return lower;
      // After snapping up the remainder is negative and after snapping down it is zero, so both
      // show the higher unit alone.
      return remainingLowerRank > 0 ? both() : higher;
    case MeasurementRank::LowerOnly: return lower;
    case MeasurementRank::HigherOnly: return higher;
    case MeasurementRank::Both: return both();
  }
  // Reached by a value outside the enumeration.
  return lengthHigherRank > 0 ? both() : lower;
}

std::string MeasurementProvider::ClampTotalDigits(float value, int32_t digits, const Culture& culture) {
  std::string text = Fixed(value, digits - 1, culture);
  const int64_t length = static_cast<int64_t>(text.size());
  // A long whole part is kept complete, as the cut then removes exactly the separator and the
  // decimals. With 3 digits, 12.345 is written "12,35" and cut to "12,3", while 1234.5 is written
  // "1234,50" and cut to "1234".
  const int64_t kept = length < 2 * static_cast<int64_t>(digits) ? static_cast<int64_t>(digits) + 1 : length - digits;
  // Without the clamp, resize would pad a short text with null characters.
  text.resize(static_cast<size_t>(std::clamp<int64_t>(kept, 0, length)));
  return text;
}

}  // namespace game::services::localisation
