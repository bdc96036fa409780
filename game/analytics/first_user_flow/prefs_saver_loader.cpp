/*
 * Keeps funnel steps in the application's current preference store, fetched anew on each call;
 * Save leaves out HasValue, which Load derives again.
 */
#include "game/analytics/first_user_flow/prefs_saver_loader.h"

#include "platform/storage/preferences_holder.h"

namespace game::analytics::first_user_flow {

using platform::storage::PreferencesHolder;

void PrefsSaverLoader::Save(const FirstUserFlowRecord& record) { PreferencesHolder::Current().SetInt(record.Key, record.Value); }

platform::async::Task<FirstUserFlowRecord> PrefsSaverLoader::Load(const std::string& key) {
  const auto& preferences = PreferencesHolder::Current();
  FirstUserFlowRecord record{key, 0, false};
  // A stored 0 loads as (key, 0, true); only HasValue tells it from a missing key.
  if (preferences.HasKey(key)) record = {key, preferences.GetInt(key), true};
  return platform::async::Task<FirstUserFlowRecord>::FromResult(std::move(record));
}

}  // namespace game::analytics::first_user_flow
