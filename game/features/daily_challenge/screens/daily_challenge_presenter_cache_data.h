#pragma once
// What the daily challenge screen remembers of the challenge it showed last:
// its id and the player's place then, also stored across restarts, and the
// rewards beside the places, kept in memory only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/features/daily_challenge/screens/daily_challenge_view_data.h"

namespace game::features::daily_challenge {

struct DailyChallengePresenterCacheData {
  int64_t ChallengeId = -1;
  int32_t PreviousPlayerPlace = 50;
  std::vector<DailyChallengeRewardItem> Rewards;

  // {"ChallengeId":5,"PreviousPlayerPlace":7}: the two numbers in that order, no spaces.
  std::string ToJson() const;
  // None, with the reason, unless `text` is an object with both numbers.
  static std::optional<DailyChallengePresenterCacheData> FromJson(std::string_view text, std::string* error = nullptr);
};

}  // namespace game::features::daily_challenge
