/*
 * Caches the stored count after one read, and sends every increment through that read before
 * writing back.
 */
#include "libs/game_utils/reload_counter.h"

#include "platform/storage/preferences_holder.h"

namespace game::startup {

int32_t ReloadCounter::ReloadCount() {
  // With nothing stored the cache becomes -1, so the first ReloadHappen stores 0.
  if (reloadCount_ == UnsetCounter)
    reloadCount_ = platform::storage::PreferencesHolder::Current().GetInt(PrefsCounterEntryName, DefaultCounter);
  return reloadCount_;
}

void ReloadCounter::ReloadHappen() {
  // Wraps like the game's 32-bit counters instead of overflowing.
  reloadCount_ = static_cast<int32_t>(static_cast<uint32_t>(ReloadCount()) + 1u);
  auto& preferences = platform::storage::PreferencesHolder::Current();
  preferences.SetInt(PrefsCounterEntryName, reloadCount_);
  preferences.Save();
}

}  // namespace game::startup
