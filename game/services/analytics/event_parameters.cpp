#include "game/services/analytics/event_parameters.h"

#include "libs/foundation/log.h"
#include "platform/engine/time.h"

namespace game::services::analytics {

bool EventParameters::CheckKey(const std::optional<std::string>& key) const {
  if (key) return true;
  Orvendal::Logger::Log::Error("Key can't be null");
  return false;
}

void EventParameters::AddParam(const std::optional<std::string>& key, const std::string& value) {
  if (!CheckKey(key)) return;
  if (StringParams.erase(*key) > 0) --Count;
  StringParams.emplace(*key, value);
  ++Count;
}

void EventParameters::ReplaceNumeric(const std::string& key) {
  if (!HasNumericParam(key)) return;
  RemoveNumeric(key);
  --Count;
}

void EventParameters::AddParam(const std::optional<std::string>& key, int32_t value) {
  if (!CheckKey(key)) return;
  ReplaceNumeric(*key);
  IntParams.emplace(*key, value);
  ++Count;
}

void EventParameters::AddParam(const std::optional<std::string>& key, float value) {
  if (!CheckKey(key)) return;
  ReplaceNumeric(*key);
  FloatParams.emplace(*key, static_cast<double>(value));
  ++Count;
}

bool EventParameters::HasNumericParam(const std::string& key) const {
  return IntParams.contains(key) || FloatParams.contains(key);
}

void EventParameters::RemoveNumeric(const std::string& key) {
  if (IntParams.erase(key) > 0) return;
  FloatParams.erase(key);
}

void EventParameters::AddBoosters(const std::map<int32_t, int32_t>& countsById) {
  for (const auto& [id, count] : countsById)
    if (count > 0) AddParam("booster_" + std::to_string(id), count);
}

EventParameters AnalyticsModelWithTutorialUWMapper::GetTutorialUWParams(
    const AnalyticsModelWithUserInventory& /*model*/) {
  EventParameters parameters;
  parameters.AddParam("time_spent", static_cast<float>(platform::engine::Time::realtimeSinceStartup()));
  return parameters;
}

}  // namespace game::services::analytics
