/*
 * Compares each new challenge with the one kept from the previous call and sends the network
 * handler the entries that differ. SetInitialData must come first, because without a baseline
 * there is nothing to compare with and GetDelta throws. The baseline is shared state and is
 * touched under _lastDataLock.
 */
#include "game/features/daily_challenge/system/daily_challenge_score_reporter.h"

#include "game/features/daily_challenge/network/daily_challenge_network_handler_face.h"
#include "game/networking/local_user_data.h"
#include "libs/foundation/log.h"
#include "platform/system/exceptions.h"

namespace game::features::daily_challenge {

using Orvendal::Logger::Log;

DailyChallengeScoreReporter::DailyChallengeScoreReporter(std::shared_ptr<networking::IUserData> user,
                                                         std::shared_ptr<IDailyChallengeNetworkHandler> networkHandler)
    : _user(std::move(user)), _networkHandler(std::move(networkHandler)) {}

DailyChallengeScoreReporter::~DailyChallengeScoreReporter() = default;

// Reads "7: 450 | -" for an entry without progress.
std::string DailyChallengeScoreReporter::ScoreDelta::ToString() const {
  return std::to_string(Id) + ": " + std::to_string(Points) + " | " + (Progress ? std::to_string(*Progress) : std::string("-"));
}

void DailyChallengeScoreReporter::SetInitialData(DailyChallenge challenge) {
  const std::lock_guard lock(_lastDataLock);
  _lastDailyChallengeData = std::move(challenge);
}

std::vector<DailyChallengeScoreReporter::ScoreDelta> DailyChallengeScoreReporter::GetDelta(const DailyChallenge& challenge) {
  {
    // The baseline is replaced but never cleared, so this check still holds when the lock is taken
    // again below.
    const std::lock_guard lock(_lastDataLock);
    if (!_lastDailyChallengeData) throw platform::InvalidOperationException("Initial DailyChallenge data is not set");
  }
  const int64_t userId = _user->UserId().Value();
  std::vector<ScoreDelta> deltas;
  const std::lock_guard lock(_lastDataLock);
  // A reference into the baseline, which is why the baseline may be replaced only after the loop.
  const PlayerScores& previous = _lastDailyChallengeData->PlayerScoresMap();
  for (const auto& [id, score] : challenge.PlayerScoresMap()) {
    if (id == userId) continue;
    const auto before = previous.find(id);
    if (before != previous.end() && before->second.Score == score.Score && before->second.Progress == score.Progress) continue;
    // Carries the new total, not the difference: a rival who went from 300 to 450 is sent as 450.
    // A rival missing from the baseline is sent as well.
    deltas.push_back({score.PlayerId, score.Score, score.Progress});
  }
  _lastDailyChallengeData = challenge;
  return deltas;
}

platform::async::Task<void> DailyChallengeScoreReporter::ReportScoreChangedAsync(DailyChallenge challenge) {
  const std::vector<ScoreDelta> deltas = GetDelta(challenge);
  std::vector<::Common::Protocol::Data::DailyChallengeScoreDTO> scores;
  scores.reserve(deltas.size());
  for (const ScoreDelta& delta : deltas) scores.push_back({delta.Id, delta.Points, delta.Progress});
  co_await _networkHandler->ReportScoreChangedAsync(std::move(scores));
  // Reached once the handler has returned, so a report that throws is not logged as sent.
  std::string text;
  for (const ScoreDelta& delta : deltas) {
    if (!text.empty()) text += "\r\n\t";
    text += delta.ToString();
  }
  Log::Debug("Reported scores:\r\n\t{0}", text);
}

}  // namespace game::features::daily_challenge
