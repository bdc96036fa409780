// Reads arbitrary text as the daily challenge screen reads its stored last
// place: it never throws, and what it accepts it writes back to text that
// reads as the same challenge and place.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/features/daily_challenge/screens/daily_challenge_presenter_cache_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using game::features::daily_challenge::DailyChallengePresenterCacheData;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto read = DailyChallengePresenterCacheData::FromJson(text);
  if (!read) return 0;
  const auto again = DailyChallengePresenterCacheData::FromJson(read->ToJson());
  if (!again || again->ChallengeId != read->ChallengeId || again->PreviousPlayerPlace != read->PreviousPlayerPlace)
    std::abort();
  return 0;
}
