#pragma once
// The phone's current culture and region, as the game reads them for numbers,
// dates and the default unit system. On this system they come from the
// process locale variables, read once; tests install their own.
#include <memory>
#include <string>
#include <string_view>

#include "platform/system/culture.h"

namespace platform {

struct DeviceCulture {
  std::string Name;        // "de-DE"; "" for the invariant culture
  std::string RegionName;  // two letters ("DE"); "" without a region
  bool IsMetric = true;    // the region's unit system; metric without a region

  // The formatting table of Name: the invariant one for a culture without a
  // table of its own ("fr-FR" writes invariant numbers).
  const Culture& Formats() const { return Culture::ForName(Name); }

  // "de_DE.UTF-8" -> "de-DE" in region "DE"; "de" -> "de" without a region;
  // "", "C" and "POSIX" (with any code set) -> the invariant culture.
  static DeviceCulture FromLocale(std::string_view locale);
  // From the first set of LC_ALL, LC_NUMERIC and LANG (an empty one is unset).
  static DeviceCulture FromEnvironment();
  // Imperial only in the United States, Liberia and Myanmar.
  static bool IsMetricRegion(std::string_view regionName);

  // The installed culture, else the environment's as read on first use.
  static const DeviceCulture& Current();
  // Installs a culture (null restores the environment's); install before
  // other threads read it.
  static void Install(std::shared_ptr<const DeviceCulture> culture);
};

// Installs a culture for the lifetime of a scope (tests).
class ScopedDeviceCulture {
 public:
  explicit ScopedDeviceCulture(DeviceCulture culture) {
    DeviceCulture::Install(std::make_shared<const DeviceCulture>(std::move(culture)));
  }
  explicit ScopedDeviceCulture(std::string_view locale) : ScopedDeviceCulture(DeviceCulture::FromLocale(locale)) {}
  ~ScopedDeviceCulture() { DeviceCulture::Install(nullptr); }
  ScopedDeviceCulture(const ScopedDeviceCulture&) = delete;
  ScopedDeviceCulture& operator=(const ScopedDeviceCulture&) = delete;
};

}  // namespace platform
