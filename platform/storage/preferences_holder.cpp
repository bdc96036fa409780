/*
 * Keeps the one installed store in a process-wide slot and hands it out by reference, or throws
 * when the slot is empty.
 */
#include "platform/storage/preferences_holder.h"

#include "platform/system/exceptions.h"
#include "platform/system/service_slot.h"

namespace platform::storage {
namespace {
ServiceSlot<IPreferences>& Slot() {
  // Built on first use, so the order of static initialisation does not matter.
  static ServiceSlot<IPreferences> slot;
  return slot;
}
}  // namespace

IPreferences& PreferencesHolder::Current() {
  IPreferences* preferences = Slot().Get();
  if (!preferences) throw InvalidOperationException("No preference store is installed.");
  return *preferences;
}

void PreferencesHolder::Install(std::shared_ptr<IPreferences> preferences) { Slot().Install(std::move(preferences)); }

}  // namespace platform::storage
