/*
 * Counts per area, with a JSON form that Init reads back, such as {"3":2} for two counts in area
 * 3.
 */
#include "game/features/cards_menu/data/card_menu_analytics_data.h"

#include <charconv>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

namespace game::features::cards_menu {

namespace {

// The whole name must be a number that fits: "12" gives 12, while "12a", "+5" and an empty name
// give nothing.
std::optional<int32_t> AreaId(const std::string& name) {
  int32_t id = 0;
  const auto* end = name.data() + name.size();
  const auto [at, error] = std::from_chars(name.data(), end, id);
  if (error != std::errc() || at != end || name.empty()) return std::nullopt;
  return id;
}

// Whole-valued floats such as 3.0 are refused too.
std::optional<int32_t> Count(const nlohmann::json& value) {
  if (!value.is_number_integer()) return std::nullopt;
  const auto count = value.get<int64_t>();
  if (count < std::numeric_limits<int32_t>::min() || count > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(count);
}

}  // namespace

int32_t CardMenuAnalyticsData::GetLocationCounter(int32_t area) const {
  const auto found = _counters.find(area);
  return found == _counters.end() ? 0 : found->second;
}

int32_t CardMenuAnalyticsData::GetGeneralCounter() const {
  int64_t sum = 0;
  for (const auto& [area, count] : _counters) sum += count;
  return static_cast<int32_t>(sum);
}

// A new area starts at zero, so its first increment gives 1.
void CardMenuAnalyticsData::IncrementCounter(int32_t area) { ++_counters[area]; }

std::string CardMenuAnalyticsData::GetJson() const {
  auto json = nlohmann::json::object();
  for (const auto& [area, count] : _counters) json[std::to_string(area)] = count;
  return json.dump();
}

// Replaces all counters or leaves none. Parsing reports errors without throwing, and the temporary
// map keeps {"1":2,"x":3} from leaving area 1 behind.
void CardMenuAnalyticsData::Init(const std::string& json) {
  _counters.clear();
  const auto parsed = nlohmann::json::parse(json, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) return;
  std::map<int32_t, int32_t> counters;
  for (const auto& [name, value] : parsed.items()) {
    const auto area = AreaId(name);
    const auto count = Count(value);
    if (!area || !count) return;
    counters[*area] = *count;
  }
  _counters = std::move(counters);
}

}  // namespace game::features::cards_menu
