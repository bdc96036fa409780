#pragma once
// Bool preferences stored as the integers 1 and 0, behind a caller-held cache.
#include <optional>
#include <string_view>

namespace Quellbay::Utils::Prefs {

class PrefsUtils {
 public:
  // Reads the store only while the cache is empty.
  static bool GetPrefsBool(std::string_view key, std::optional<bool>& cache, bool defaultValue);
  // Writes the store only when the cache is empty or differs.
  static void SetPrefsBool(std::string_view key, std::optional<bool>& cache, bool value);
};

}  // namespace Quellbay::Utils::Prefs
