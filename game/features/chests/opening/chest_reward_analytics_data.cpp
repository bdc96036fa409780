/*
 * Counts chest openings by source and optional name, and converts the counters to and from the
 * JSON text they are saved as. The counters are a list searched from the front, so a key must
 * appear in it once at most: IncrementCounter adds a key only after finding no match, and Read
 * refuses text that repeats one.
 */
#include "game/features/chests/opening/chest_reward_analytics_data.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "platform/system/exceptions.h"

namespace game::features::chests {

using Json = nlohmann::ordered_json;

std::string SourceNameKey::ToString() const {
  return "SourceNameKey { Source = " + player_state::ToString(Source) + ", Name = " + Name.value_or("") + " }";
}

void ChestRewardAnalyticsData::IncrementCounter(player_state::ChestSource source, const std::optional<std::string>& name) {
  const SourceNameKey key{source, name};
  for (auto& [counted, count] : _counters)
    if (counted == key) {
      ++count;
      return;
    }
  // The first opening for a key starts its counter at 1; a key never counted reads as 0.
  _counters.emplace_back(key, 1);
}

int32_t ChestRewardAnalyticsData::GetSourceAndNameCounter(player_state::ChestSource source, const std::optional<std::string>& name) const {
  const SourceNameKey key{source, name};
  for (const auto& [counted, count] : _counters)
    if (counted == key) return count;
  return 0;
}

// Sums over the names: with 2 and 3 openings under two names of one source the result is 5.
int32_t ChestRewardAnalyticsData::GetSourceCounter(player_state::ChestSource source) const {
  int32_t sum = 0;
  for (const auto& [counted, count] : _counters)
    if (counted.Source == source) sum += count;
  return sum;
}

int32_t ChestRewardAnalyticsData::GetGeneralCounter() const {
  int32_t sum = 0;
  for (const auto& entry : _counters) sum += entry.second;
  return sum;
}

std::string ChestRewardCountersJson::Write(const ChestCounters& counters) {
  Json array = Json::array();
  for (const auto& [key, count] : counters) {
    Json entry = Json::object();
    entry["Key"] = Json::object();
    entry["Key"]["Source"] = static_cast<int32_t>(key.Source);
    // A missing name is written as null, so it stays distinct from an empty one.
    entry["Key"]["Name"] = key.Name ? Json(*key.Name) : Json(nullptr);
    entry["Value"] = count;
    array.push_back(std::move(entry));
  }
  return array.dump();
}

namespace {

bool IsInt32(const Json& value) {
  // A number written as 1.0 is parsed as floating point and refused, and 2147483648 is one above
  // the range.
  if (!value.is_number_integer()) return false;
  const auto number = value.get<int64_t>();
  return number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max();
}

}  // namespace

ChestCounters ChestRewardCountersJson::Read(std::string_view text) {
  const std::string invalid = "Saved data at key [" + std::string(PreferenceKey) + "] is invalid:\r\n" + std::string(text);
  // With exceptions turned off, malformed text comes back as a discarded value, so it fails with
  // the same message as a wrong shape.
  const Json parsed = Json::parse(text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_array()) throw platform::FormatException(invalid);
  ChestCounters counters;
  for (const auto& entry : parsed) {
    // Presence is checked first because operator[] on a const JSON object requires the key to
    // exist.
    if (!entry.is_object() || !entry.contains("Key") || !entry.contains("Value")) throw platform::FormatException(invalid);
    const Json& key = entry["Key"];
    if (!key.is_object() || !key.contains("Source") || !IsInt32(key["Source"]) || !IsInt32(entry["Value"]))
      throw platform::FormatException(invalid);
    SourceNameKey read{static_cast<player_state::ChestSource>(key["Source"].get<int32_t>()), std::nullopt};
    // An absent name and a null one both read as no name.
    if (key.contains("Name") && !key["Name"].is_null()) {
      if (!key["Name"].is_string()) throw platform::FormatException(invalid);
      read.Name = key["Name"].get<std::string>();
    }
    // Lookups stop at the first match, so the count of a repeated key would be left out of them.
    for (const auto& counted : counters)
      if (counted.first == read)
        throw platform::ArgumentException("An item with the same key has already been added. Key: " + read.ToString());
    counters.emplace_back(std::move(read), entry["Value"].get<int32_t>());
  }
  return counters;
}

}  // namespace game::features::chests
