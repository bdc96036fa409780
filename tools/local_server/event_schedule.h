#pragma once
// When the server's timed events run, on the game clock (seconds since
// 2000-01-01 UTC, a midnight, so a day's hours are the clock modulo a day).
// Each event has a function of its own here giving its times at a second;
// the balance tables hold what they depend on, read on every call.
#include <cstdint>

namespace LocalServer {

struct DailyChallengeTimes {
  int32_t StartedAt = 0;
  int32_t FinishedAt = 0;
  int32_t RushActivatedAt = 0;
};

// A daily challenge runs for a day from the restart hour (UTC) of the
// challenge table's row, its rush from the row's delay after its start.
// The challenge running at `now`.
DailyChallengeTimes DailyChallengeAt(int32_t now);
// The challenge a player starts at `now`: the running one, or the one after
// it when the running one ends within the hour.
DailyChallengeTimes NextDailyChallenge(int32_t now);

}  // namespace LocalServer
