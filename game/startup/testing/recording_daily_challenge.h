#pragma once
// The daily challenge's start-up calls as start-up tests see them, each
// written to the shared call log ("DailyChallengeSystem.Initialise",
// "PlayerDailyChallengeScoreTracker.Initialise"); the player's points and
// rush progress stay 0.
#include "game/features/daily_challenge/system/daily_challenge_system.h"
#include "game/features/daily_challenge/trackers/daily_challenge_tracker_faces.h"
#include "game/startup/testing/recording.h"

namespace game::startup::testing {

class RecordingDailyChallengeSystem final : public features::daily_challenge::IDailyChallengeSystem, Recording {
 public:
  explicit RecordingDailyChallengeSystem(stand_ins::CallLogPtr log) : Recording(std::move(log), "DailyChallengeSystem") {}
  platform::async::Task<> Initialise() override { return Run("Initialise"); }
};

class RecordingDailyChallengeScoreTracker final : public features::daily_challenge::IPlayerDailyChallengeScoreTracker,
                                                  Recording {
 public:
  explicit RecordingDailyChallengeScoreTracker(stand_ins::CallLogPtr log)
      : Recording(std::move(log), "PlayerDailyChallengeScoreTracker") {}
  const platform::reactive::IReadOnlyReactiveProperty<int32_t>& PlayerScore() const override { return _zero; }
  const platform::reactive::IReadOnlyReactiveProperty<int32_t>& PlayerRushStreak() const override { return _zero; }
  platform::async::Task<> Initialise() override { return Run("Initialise"); }

 private:
  platform::reactive::ReactiveProperty<int32_t> _zero{0};
};

}  // namespace game::startup::testing
