#pragma once
// The daily challenge badge: the player's place as a rolling number, the
// points, the rush duels left, the time to the end and, while the player is
// first, the fire that lights once the rush window opens. One of three
// layouts shows at a time.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/ui/daily_challenge_faces.h"
#include "game/ui/hub_faces.h"
#include "platform/engine/routine.h"
#include "platform/system/date_time.h"
#include "platform/system/event.h"

namespace platform::ui {
class Text;
}
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::ui {
class PointsVfxController;
class TimerView;
}  // namespace game::ui

namespace game::features::daily_challenge {

class DailyChallengeViewPlaceTween;

// One layout's points and rush duels.
class DailyChallengePlayerPlaceView final : public platform::engine::Component {
 public:
  DailyChallengePlayerPlaceView() = default;
  DailyChallengePlayerPlaceView(const DailyChallengePlayerPlaceView& other);

  void UpdateData(int32_t score, const std::string& streak);
  // With the counter the number counts from the cached value over a second.
  void SetScore(int32_t score, bool withCounter);
  void SetStreak(const std::string& streak);
  void CachedScore(int32_t score);
  const std::shared_ptr<platform::engine::Transform>& ScorePoint() const { return _scorePoint; }

  std::shared_ptr<platform::engine::Transform> _scorePoint;
  std::shared_ptr<platform::ui::Text> _playerScore;
  // A layout may have none.
  std::shared_ptr<platform::ui::Text> _playerStreak;
  std::string _playerScoreFormat = "{0}";
  std::shared_ptr<ui::PointsVfxController> _pointsVfxController;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

class DailyChallengeBadgeView final : public ui::DailyChallengeBadgeViewBase {
 public:
  using ViewVariant = ui::ViewVariant;

  DailyChallengeBadgeView() = default;
  DailyChallengeBadgeView(const DailyChallengeBadgeView& other);
  ~DailyChallengeBadgeView() override;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation);

  // Raised with the badge each time it is enabled, before its rush check starts.
  platform::Event<DailyChallengeBadgeView&> ViewEnabled;

  // The variant: the forced one, else Medium below first place and Long at
  // it; a Short badge stays Short.
  void UpdateData(int32_t place, int32_t score, int32_t streak, platform::DateTime rushStartTime,
                  std::optional<ViewVariant> forceVariant);
  // `rushStartTime` in game-clock seconds.
  void UpdateData(int32_t place, int32_t score, int32_t streak, int64_t rushStartTime,
                  std::optional<ViewVariant> forcedVariant) override;
  void UpdateDcEndTimer(platform::DateTime endAt);
  void UpdateScore(int32_t score, bool withCounter) override;
  void UpdateCachedScore(int32_t score) override;
  void ChangeViewVariant(ViewVariant variant);
  void DisableAllVariants();
  void SetVisibility(bool visible);

  ViewVariant ViewVariantType() const override { return _viewVariant; }
  std::shared_ptr<platform::ui::Animator> Animator() const override { return _animator; }
  ui::IDailyChallengeViewPlaceTween& DailyChallengeViewPlaceTween() override;
  // ArgumentOutOfRangeException for a variant outside the three.
  const std::shared_ptr<DailyChallengePlayerPlaceView>& CurrentPlaceView() const;
  std::shared_ptr<platform::engine::Transform> ScorePoint() const override;
  bool RushCheckRunning() const { return _rushTimerRoutine.IsRunning(); }

  ViewVariant _viewVariant = ViewVariant::Long;
  std::shared_ptr<DailyChallengePlayerPlaceView> playerPlaceLongView;
  std::shared_ptr<DailyChallengePlayerPlaceView> playerPlaceMediumView;
  std::shared_ptr<DailyChallengePlayerPlaceView> playerPlaceShortView;
  std::shared_ptr<daily_challenge::DailyChallengeViewPlaceTween> _dailyChallengeViewPlaceTween;
  std::shared_ptr<platform::engine::GameObject> _fireFXEnable;
  std::shared_ptr<platform::engine::GameObject> _fireFXDisable;
  std::shared_ptr<platform::ui::Animator> _animator;
  std::shared_ptr<ui::TimerView> _timer;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  platform::engine::Routine RushTimer(platform::DateTime rushTime);

  platform::engine::RoutineHandle _rushTimerRoutine;
  platform::DateTime _rushTime;
};

}  // namespace game::features::daily_challenge
