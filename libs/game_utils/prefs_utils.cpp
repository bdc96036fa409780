#include "libs/game_utils/prefs_utils.h"

#include "platform/storage/preferences_holder.h"

namespace Quellbay::Utils::Prefs {

using platform::storage::PreferencesHolder;

bool PrefsUtils::GetPrefsBool(std::string_view key, std::optional<bool>& cache, bool defaultValue) {
  if (!cache) cache = PreferencesHolder::Current().GetInt(key, defaultValue ? 1 : 0) != 0;
  return *cache;
}

void PrefsUtils::SetPrefsBool(std::string_view key, std::optional<bool>& cache, bool value) {
  if (cache != value) PreferencesHolder::Current().SetInt(key, value ? 1 : 0);
  cache = value;
}

}  // namespace Quellbay::Utils::Prefs
