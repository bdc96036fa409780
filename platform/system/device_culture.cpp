/*
 * Turns a POSIX locale name into a culture name, region and unit system, and holds the culture in
 * use. Current prefers an installed culture and otherwise parses the environment once, so later
 * changes to the variables have no effect.
 */
#include "platform/system/device_culture.h"

#include <cstdlib>

#include "platform/system/service_slot.h"

namespace platform {
namespace {

ServiceSlot<const DeviceCulture>& Slot() {
  static ServiceSlot<const DeviceCulture> slot;
  return slot;
}

bool IsLetters(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
  return true;
}

// Shifts ASCII letters only, so the result doesn't depend on the C locale of the process.
std::string WithCase(std::string_view text, bool upper) {
  std::string out(text);
  const char from = upper ? 'a' : 'A', to = upper ? 'A' : 'a';
  for (char& c : out)
    if (c >= from && c <= from + 25) c = static_cast<char>(c - from + to);
  return out;
}

}  // namespace

DeviceCulture DeviceCulture::FromLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier]
  const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
  if (name.empty() || name == "C" || name == "POSIX") return {};
  const size_t separator = name.find_first_of("_-");
  const std::string_view language = name.substr(0, separator);
  // This also catches an empty language, as in "_DE".
  if (!IsLetters(language)) return {};
  DeviceCulture culture;
  culture.Name = WithCase(language, false);
  if (separator != std::string_view::npos) {
    const std::string_view territory = name.substr(separator + 1);
    // Any other territory is dropped, which leaves the language alone and IsMetric true: "es_419"
    // gives "es", while "en_us" gives "en-US" and IsMetric false.
    if (territory.size() == 2 && IsLetters(territory)) {
      culture.RegionName = WithCase(territory, true);
      culture.Name += "-" + culture.RegionName;
      culture.IsMetric = IsMetricRegion(culture.RegionName);
    }
  }
  return culture;
}

DeviceCulture DeviceCulture::FromEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(variable);
    // The first non-empty variable decides even if it parses to the invariant culture: LC_ALL=C
    // hides LANG=de_DE.
    if (value && *value) return FromLocale(value);
  }
  return {};
}

bool DeviceCulture::IsMetricRegion(std::string_view regionName) {
  // Case matters: "us" would count as metric, so FromLocale has to raise the territory to upper
  // case first.
  return regionName != "US" && regionName != "LR" && regionName != "MM";
}

const DeviceCulture& DeviceCulture::Current() {
  if (const DeviceCulture* installed = Slot().Get()) return *installed;
  static const DeviceCulture environment = FromEnvironment();
  return environment;
}

void DeviceCulture::Install(std::shared_ptr<const DeviceCulture> culture) { Slot().Install(std::move(culture)); }

}  // namespace platform
