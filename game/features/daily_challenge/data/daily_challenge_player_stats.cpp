/*
 * Finds the local player's entry in a challenge's score map and pairs it with the place worked out
 * from all scores. Each lookup reads the map afresh; the one stored result is the snapshot,
 * replaced when the duel tracker reports true. A challenge without scores, or without this player,
 * gives an empty optional and a warning, so callers must test the result.
 */
#include "game/features/daily_challenge/data/daily_challenge_player_stats.h"

#include <string>
#include <vector>

#include "game/features/daily_challenge/trackers/daily_challenge_tracker_faces.h"
#include "game/networking/local_user_data.h"
#include "libs/foundation/log.h"
#include "shared_model/shared_rules.h"

namespace game::features::daily_challenge {

using Orvendal::Logger::Log;

DailyChallengePlayerStats::DailyChallengePlayerStats(std::shared_ptr<networking::IUserData> userData,
                                                     std::shared_ptr<IDailyChallengeData> data,
                                                     std::shared_ptr<IDuelTracker> duelTracker)
    : _userData(std::move(userData)), _data(std::move(data)) {
  _duelSubscription = duelTracker->IsInDuel().Subscribe([this](bool inDuel) {
    // The false at a duel's end is ignored, which keeps the earlier values readable afterwards. A
    // failed lookup at the start still overwrites the snapshot, with an empty one.
    if (inDuel) _cachedPlayerStats = GetCurrentPlayerStats();
  });
}

DailyChallengePlayerStats::~DailyChallengePlayerStats() {
  // The callback holds a bare this, so it has to be cut off before the members go.
  if (_duelSubscription) _duelSubscription->Dispose();
}

std::optional<DailyChallengePlayerStatsContainer> DailyChallengePlayerStats::GetCurrentPlayerStats() const {
  return GetPlayerStats(_data->DailyChallenge().Value());
}

std::optional<DailyChallengePlayerStatsContainer> DailyChallengePlayerStats::GetPlayerStats(const DailyChallenge& challenge) const {
  if (!challenge.Scores) {
    Log::Warn("Daily Challenge has no scores");
    return std::nullopt;
  }
  const int64_t userId = _userData->UserId().Value();
  const auto found = challenge.Scores->find(userId);
  if (found == challenge.Scores->end()) {
    std::string scores;
    for (const auto& [id, score] : *challenge.Scores) {
      if (!scores.empty()) scores += ", ";
      scores += std::to_string(id) + " \xE2\x86\x92 " + score.ToString();
    }
    Log::Warn("Could not find player score among scores; player id:{0}, scores:{1}", userId, scores);
    return std::nullopt;
  }
  return DailyChallengePlayerStatsContainer{found->second, GetPlace(*challenge.Scores, found->second.Score)};
}

int32_t DailyChallengePlayerStats::GetPlace(const PlayerScores& scores, int32_t playerScore) {
  std::vector<int32_t> points;
  points.reserve(scores.size());
  // The player's own score is in the list too: for 50, 40, 40, 10 and a player at 40, three
  // entries reach at least 40.
  for (const auto& [id, score] : scores) points.push_back(score.Score);
  return ::Common::Logic::Helpers::LeaderboardHelper::GetUserPlaceInLeaderboard(points, playerScore);
}

}  // namespace game::features::daily_challenge
