#pragma once
// "The" preference store that game code reaches without a container: the
// composition root installs the file-backed store, tests install a fake.
#include <memory>

#include "platform/storage/preferences.h"

namespace platform::storage {

class PreferencesHolder {
 public:
  // Throws InvalidOperationException when no store is installed, so a start-up
  // that forgot it fails loudly instead of keeping preferences nowhere.
  static IPreferences& Current();
  static void Install(std::shared_ptr<IPreferences> preferences);
};

// Installs a store for the lifetime of a scope (tests).
class ScopedPreferences {
 public:
  explicit ScopedPreferences(std::shared_ptr<IPreferences> preferences) {
    PreferencesHolder::Install(std::move(preferences));
  }
  ~ScopedPreferences() { PreferencesHolder::Install(nullptr); }
  ScopedPreferences(const ScopedPreferences&) = delete;
  ScopedPreferences& operator=(const ScopedPreferences&) = delete;
};

}  // namespace platform::storage
