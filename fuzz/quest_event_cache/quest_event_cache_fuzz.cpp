// Reads arbitrary text as the quest events screen reads the stored progress
// the player last saw: it never throws, and what it accepts it writes back
// to text that reads as the same cache and writes the same again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/features/quest_events/cache/quest_event_cache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using game::features::quest_events::QuestEventCache;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto read = QuestEventCache::FromJson(text);
  if (!read) return 0;
  const std::string written = read->ToJson();
  const auto again = QuestEventCache::FromJson(written);
  if (!again || *again != *read || again->ToJson() != written) std::abort();
  return 0;
}
