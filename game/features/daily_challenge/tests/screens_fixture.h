/*
 * Gives the tests a world in which time moves only when they ask. Advance() moves a fake device
 * clock and the frame driver in step, and Challenge() sets its dates relative to that clock, so
 * countdowns run predictably. The stats double finds the player's entry by the fixed id that
 * Challenge() names "Player", which ties the place to the scores given. Scoped members replace the
 * clock and preferences for the life of the fixture.
 */
#pragma once
// What the daily challenge screens' tests share: frames and the game clock
// moved together by hand, the engine and game logs captured, a root for the
// layouts, and challenges built from (participant, points) pairs with the
// player's entry found as the holders find it.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "game/features/daily_challenge/daily_challenge_records.h"
#include "game/features/daily_challenge/data/daily_challenge_player_stats.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "libs/foundation/capturing_log_writer.h"
#include "libs/game_utils/time_formatter.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log_console.h"
#include "platform/engine/transform.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/system/device_clock.h"

namespace game::features::daily_challenge::testing {

inline constexpr int64_t PlayerId = 1;
// Rivals are numbered upwards from here, so Rival + i never meets the player's id.
inline constexpr int64_t Rival = 100;

// The player's entry and place in any challenge: the place counts every
// entry with at least the player's points.
class ScoresPlayerStats final : public IDailyChallengePlayerStats {
 public:
  // Without a challenge argument there is nothing to look in, so both of these report no stats.
  // Code under test gets an answer only through GetPlayerStats().
  std::optional<DailyChallengePlayerStatsContainer> CachedPlayerStats() const override { return std::nullopt; }
  std::optional<DailyChallengePlayerStatsContainer> GetCurrentPlayerStats() const override { return std::nullopt; }
  std::optional<DailyChallengePlayerStatsContainer> GetPlayerStats(const DailyChallenge& challenge) const override {
    const auto& scores = challenge.PlayerScoresMap();
    const auto found = scores.find(PlayerId);
    // A challenge the player has not joined yields no stats rather than a last place.
    if (found == scores.end()) return std::nullopt;
    return DailyChallengePlayerStatsContainer{found->second,
                                              DailyChallengePlayerStats::GetPlace(scores, found->second.Score)};
  }
};

class ScreensFixture : public ::testing::Test {
 protected:
  using Entries = std::vector<std::pair<int64_t, int32_t>>;

  // The body runs before the members are destroyed, so objects under the root are switched off
  // while the clock, engine and logs still exist.
  ~ScreensFixture() override {
    if (root) root->SetActive(false);
  }

  static platform::DateTime Now() { return Quellbay::Utils::CustomDateTimeUtils::Now(); }

  // Frames of 1/60 s, the game clock moving with them.
  void Advance(float seconds) {
    // Rounds up to whole frames, with a small allowance for float error: 1/60 times 60 may come
    // out just above 1 and must still be one frame, not two.
    const int frames = static_cast<int>(std::ceil(seconds * 60.0f - 1e-3f));
    for (int i = 0; i < frames; ++i) {
      // Whole ticks per frame that add up to whole seconds every 60 frames.
      const int64_t step = (_frame + 1) * platform::TimeSpan::TicksPerSecond / 60 - _frame * platform::TimeSpan::TicksPerSecond / 60;
      // The counter carries on across calls, so many one-frame calls add up to the same time as
      // one long call.
      ++_frame;
      // The clock moves before the frame is stepped, so code running in that frame already reads
      // the new time.
      clock->Advance(platform::TimeSpan{step});
      engine.Step(1);
    }
  }

  DailyChallenge Challenge(int64_t id, const Entries& entries, int32_t rushDuelsStreak = 0,
                           platform::TimeSpan rushIn = platform::TimeSpan::FromHours(-1),
                           platform::TimeSpan left = platform::TimeSpan::FromHours(5)) const {
    DailyChallenge challenge = DailyChallenge::Empty();
    challenge.ChallengeId = id;
    challenge.FinishedAt = Now() + left;
    challenge.RushStartTime = Now() + rushIn;
    challenge.RushCount = 3;
    challenge.RushDuelsStreak = rushDuelsStreak;
    PlayerScores scores;
    for (const auto& [participant, points] : entries) {
      PlayerScore score;
      score.PlayerId = participant;
      score.UserInfo.Name = participant == PlayerId ? "Player" : "Rival" + std::to_string(participant);
      score.UserInfo.Avatar = static_cast<int32_t>(participant % 7);
      score.UserInfo.Flag = static_cast<int32_t>(participant % 5);
      score.Score = points;
      // Scores are keyed by participant, so if an id appears twice the later points win.
      scores[participant] = score;
    }
    challenge.Scores = std::make_shared<const PlayerScores>(std::move(scores));
    return challenge;
  }

  int64_t _frame = 0;
  std::shared_ptr<Orvendal::Logger::CapturingLogWriter> log =
      Orvendal::Logger::CapturingLogWriter::InstallGlobal(Orvendal::Logger::LogLevel::All);
  platform::engine::ScopedLogCapture engineLog;
  std::shared_ptr<platform::FakeDeviceClock> clock =
      std::make_shared<platform::FakeDeviceClock>(platform::DateTime(2026, 3, 4, 10, 0, 0));
  // Initialised from the clock above, so the clock has to be declared first.
  platform::ScopedDeviceClock scopedClock{clock};
  platform::storage::ScopedPreferences scopedPreferences{std::make_shared<platform::storage::MemoryPreferences>()};
  platform::engine::FrameDriver engine;
  std::shared_ptr<services::localisation::LocalisationDataProvider> localisation =
      std::make_shared<services::localisation::LocalisationDataProvider>(
          nullptr, std::make_shared<services::localisation::StorageLocalisationProvider>(), nullptr, nullptr, nullptr);
  std::shared_ptr<ScoresPlayerStats> stats = std::make_shared<ScoresPlayerStats>();
  std::shared_ptr<platform::engine::GameObject> root = platform::engine::GameObject::Create("Root");
};

}  // namespace game::features::daily_challenge::testing
