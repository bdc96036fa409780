#pragma once
// The daily challenge badge on the duel result screens, until its own view
// is built: it keeps what it is told without animating.
#include <memory>
#include <optional>

#include "game/ui/daily_challenge_faces.h"
#include "game/ui/hub_faces.h"
#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_property.h"

namespace game::startup {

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

}  // namespace game::startup
