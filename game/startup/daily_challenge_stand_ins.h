#pragma once
// The daily challenge as the duel result screens read it, until the daily
// challenge binds its own: no challenge runs, so the player has no entry,
// and the badge keeps what it is told without animating.
#include <memory>
#include <optional>

#include "game/ui/daily_challenge_faces.h"
#include "game/ui/hub_faces.h"
#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_property.h"

namespace game::startup {

class DailyChallengePlayerStatsStandIn final : public ui::IDailyChallengePlayerStats {
 public:
  using Dependencies = platform::di::Deps<>;
  std::optional<ui::DailyChallengePlayerStatsContainer> CachedPlayerStats() const override { return std::nullopt; }
  std::optional<ui::DailyChallengePlayerStatsContainer> GetCurrentPlayerStats() const override { return std::nullopt; }
};

class DailyChallengeDataStandIn final : public ui::IDailyChallengeData {
 public:
  using Dependencies = platform::di::Deps<>;
  const platform::reactive::IReadOnlyReactiveProperty<std::shared_ptr<const ui::DailyChallengeInfo>>& DailyChallenge()
      const override {
    return _challenge;
  }

 private:
  platform::reactive::ReactiveProperty<std::shared_ptr<const ui::DailyChallengeInfo>> _challenge{nullptr};
};

class DailyChallengePlaceTweenStandIn final : public ui::IDailyChallengeViewPlaceTween {
 public:
  // No roll to wait for.
  void SetPlacePosition(int32_t, int32_t) override { CounterCompleted(); }
};

// Put on the badge's place; its animator is made on first use.
class DailyChallengeBadgeStandIn : public ui::DailyChallengeBadgeViewBase {
 public:
  void UpdateData(int32_t place, int32_t score, int32_t, int64_t, std::optional<ui::ViewVariant> forcedVariant) override;
  void UpdateScore(int32_t score, bool) override { Score = score; }
  void UpdateCachedScore(int32_t score) override { CachedScore = score; }
  ui::ViewVariant ViewVariantType() const override { return Variant; }
  std::shared_ptr<platform::engine::Transform> ScorePoint() const override;
  std::shared_ptr<platform::ui::Animator> Animator() const override;
  ui::IDailyChallengeViewPlaceTween& DailyChallengeViewPlaceTween() override { return _tween; }

  int32_t Place = 0;
  int32_t Score = 0;
  int32_t CachedScore = 0;
  ui::ViewVariant Variant = ui::ViewVariant::Long;

 private:
  DailyChallengePlaceTweenStandIn _tween;
};

// Until the daily challenge exists nothing arms a lesson but a call here:
// an armed lesson is ready, a disarmed one is not.
class DailyChallengeTutorialSystemStandIn final : public ui::IDailyChallengeTutorialData, public ui::IDailyChallengeTutorialSystem {
 public:
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<ui::IDailyChallengeTutorialData, ui::IDailyChallengeTutorialSystem>;
  const platform::reactive::IReadOnlyReactiveProperty<bool>& IsRushMechanicStartTutorialReady() const override {
    return _startReady;
  }
  const platform::reactive::IReadOnlyReactiveProperty<bool>& IsRushMechanicVictoryTutorialReady() const override {
    return _victoryReady;
  }
  void ArmRushMechanicStartTutorial() override { _startReady.SetValue(true); }
  void ArmRushMechanicVictoryTutorial() override { _victoryReady.SetValue(true); }
  void DisarmRushMechanicStartTutorial() override { _startReady.SetValue(false); }
  void DisarmRushMechanicVictoryTutorial() override { _victoryReady.SetValue(false); }

 private:
  platform::reactive::ReactiveProperty<bool> _startReady{false};
  platform::reactive::ReactiveProperty<bool> _victoryReady{false};
};

}  // namespace game::startup
