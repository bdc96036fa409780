/*
 * Turns two key presses into an edited copy of the current challenge, which goes back through the
 * same writer it was read from.
 */
#include "game/features/daily_challenge/screens/daily_challenge_view_mock_data_tester.h"

#if ORV_DEVELOPER_TOOLS
#include "game/features/daily_challenge/data/daily_challenge_data.h"
#include "game/features/daily_challenge/data/daily_challenge_player_stats.h"
#include "platform/engine/input.h"

namespace game::features::daily_challenge {

void DailyChallengeViewMockDataTester::Init(std::shared_ptr<IDailyChallengeDataWriter> writer,
                                            std::shared_ptr<IDailyChallengePlayerStats> playerStats) {
  _writer = std::move(writer);
  _playerStats = std::move(playerStats);
}

void DailyChallengeViewMockDataTester::Update() {
  using platform::engine::Input;
  using platform::engine::KeyCode;
  if (Input::GetKeyDown(KeyCode::I)) UpdateUserPoints(PointsStep);
  if (Input::GetKeyDown(KeyCode::K)) UpdateUserPoints(-PointsStep);
}

void DailyChallengeViewMockDataTester::UpdateUserPoints(int32_t delta) {
  // Until Init has supplied both parts, a key press does nothing.
  if (!_writer || !_playerStats) return;
  const DailyChallenge challenge = _writer->DailyChallenge().Value();
  const auto stats = _playerStats->GetPlayerStats(challenge);
  // Without an entry for the player there is nothing to change.
  if (!stats) return;
  // The whole entry is copied and just its points change, so 250 points become 150 after K.
  PlayerScore score = stats->Score;
  score.Score += delta;
  _writer->SetDailyChallenge(challenge.SetScore(score, true));
}

}  // namespace game::features::daily_challenge
#endif
