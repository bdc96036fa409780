#pragma once
// Preference saves held over a burst of writes. Settings each set and saved
// in one go (the player's settings applied at start-up) would each replace
// the file atomically, two fsyncs a save; held, they are one replace.
#include <functional>

#include "platform/storage/preferences.h"

namespace platform::storage {

// Runs `work` with preference saves held on this thread: a store's Save()
// inside it only marks the store, and each marked store is saved once when
// the outermost hold ends, also when `work` throws (that exception is the one
// that leaves; a save failing then goes to the log).
void SaveOnceAfter(const std::function<void()>& work);

// For a store's Save(): true while this thread holds saves, the store being
// saved when the hold ends.
bool HoldSave(IPreferences& store);

}  // namespace platform::storage
