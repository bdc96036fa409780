#pragma once
// The parts of the leaderboard list: a place slot (its number, its reward
// and the container a row sits in), the podium slot with its shine, and a
// participant row that fills itself and flies from one slot to another.
#include <cstdint>
#include <memory>
#include <string>

#include "game/features/daily_challenge/screens/daily_challenge_view_data.h"
#include "game/ui/widgets/layout_sprite_controller.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/engine/animation_curve.h"
#include "platform/engine/game_object.h"
#include "platform/engine/value_types.h"
#include "platform/system/event.h"
#include "platform/ui/tween.h"

namespace platform::async {
class CancellationTokenSource;
}
namespace platform::engine {
class RectTransform;
}
namespace platform::ui {
class Animator;
class Canvas;
class Image;
class Text;
}  // namespace platform::ui
namespace game::services::app_services {
class IVibrationSystem;
enum class HapticType : int32_t;
}  // namespace game::services::app_services
namespace game::ui {
class SimpleRodCardView;
}  // namespace game::ui

namespace game::features::daily_challenge {

class DailyChallengeListViewPlaceItemReward {
 public:
  std::shared_ptr<ui::LayoutSpriteController> _layoutSprite;
  std::shared_ptr<platform::ui::Text> _rewardsCountText;
};

class DailyChallengeListViewPlaceItem : public platform::engine::Component {
 public:
  static constexpr const char* DefaultRiseTrigger = "Rise";
  static constexpr const char* DefaultRewardTextFormat = "x{0}";

  using Dependencies = platform::di::Deps<platform::di::Optional<ui::LayoutSpriteController::ILayoutSpriteProvider>>;

  DailyChallengeListViewPlaceItem() = default;
  DailyChallengeListViewPlaceItem(const DailyChallengeListViewPlaceItem& other) = default;

  std::shared_ptr<platform::ui::Text> _place;
  std::shared_ptr<platform::ui::Animator> _animator;
  std::shared_ptr<platform::engine::RectTransform> _containerForPlayerItem;
  std::string _riseTrigger = DefaultRiseTrigger;
  std::shared_ptr<platform::ui::Canvas> _placeCanvas;
  int32_t _placeCanvasOverrideSortingValue = 0;
  DailyChallengeListViewPlaceItemReward _rewarView;
  std::string _rewardTextFormat = DefaultRewardTextFormat;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<ui::LayoutSpriteController::ILayoutSpriteProvider> rewardSprites);

  void SetPlace(std::string place);
  // Plays the arrival and lets the slot sink back among its neighbours.
  void RiseAnimation();
  void EnableSortingOverride(bool enable);
  void SetReward(const ::Common::Base::Types::Structs::ItemValue& reward);
  void ResetReward();
  const std::shared_ptr<platform::engine::RectTransform>& ContainerForPlayerItem() const {
    return _containerForPlayerItem;
  }

 protected:
  void Awake() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  // Without one the reward shows its amount only.
  bool _hasRewardSprites = false;
};

class DailyChallengeListViewPodiumPlaceItem final : public DailyChallengeListViewPlaceItem {
 public:
  DailyChallengeListViewPodiumPlaceItem() = default;
  DailyChallengeListViewPodiumPlaceItem(const DailyChallengeListViewPodiumPlaceItem& other) = default;

  // The shine shown while the player holds this place.
  std::shared_ptr<platform::engine::GameObject> _effect;

  void ToggleEffect(bool enable);
  bool EffectShown() const;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

class DailyChallengeListViewPlayerItem final : public platform::engine::Component {
 public:
  static constexpr const char* DefaultShakeTrigger = "Shake";

  struct PlayerItemAnimationParams {
    std::string AnimationTrigger;
    // `Duration` is a speed in units per second instead of a time.
    bool IsSpeedBased = false;
    float Duration = 1;
    platform::engine::AnimationCurve MoveCurve = platform::engine::AnimationCurve::Linear(0, 0, 1, 1);
    platform::engine::Vector3 MaxScale{1, 1, 1};
    // Fraction of the way to `MaxScale` over the move; ends back at 0.
    platform::engine::AnimationCurve ScaleCurve{{{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}}};
  };

  using Dependencies = platform::di::Deps<services::app_services::IVibrationSystem,
      platform::async::CancellationTokenSource>;

  DailyChallengeListViewPlayerItem() = default;
  DailyChallengeListViewPlayerItem(const DailyChallengeListViewPlayerItem& other);

  platform::Event<> OnMovementEnded;

  std::shared_ptr<platform::ui::Text> _playerName;
  std::shared_ptr<platform::ui::Text> _score;
  std::shared_ptr<platform::ui::Image> _avatar;
  std::shared_ptr<platform::ui::Image> _country;
  std::shared_ptr<ui::SimpleRodCardView> _rodCardView;
  std::shared_ptr<platform::ui::Animator> _containerAnimator;
  std::shared_ptr<platform::ui::Animator> _contentAnimator;
  std::shared_ptr<platform::engine::RectTransform> _baseRect;
  std::shared_ptr<platform::ui::Canvas> _canvas;
  int32_t _canvasOverrideSortingValue = 0;
  std::string _shakeTrigger = DefaultShakeTrigger;
  PlayerItemAnimationParams _riseAnimationParams{.AnimationTrigger = "Rise"};
  PlayerItemAnimationParams _fallAnimationParams{.AnimationTrigger = "Fall"};

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<services::app_services::IVibrationSystem> vibrationSystem,
                 std::shared_ptr<platform::async::CancellationTokenSource> globalCancellationTokenSource);

  // Texts and pictures at once; completes when the rod card has its picture.
  platform::async::Task<> UpdateData(DailyChallengeLeaderboardItem data, bool isPlayer);
  // Into `parent`'s rectangle, filling it, drawn before its siblings.
  void SetParent(platform::engine::RectTransform& parent);
  void SetParentWithoutPostion(platform::engine::RectTransform& parent);
  // Flies from where it is now into `parent`; `isUp` is the player's
  // direction, which every row moved in the same update shares.
  void MoveTo(platform::engine::RectTransform& parent, bool isUp);
  // Jumps a running move to its end without its arrival trigger or event.
  void CompleteMovement();
  bool IsMoving() const;
  // Called from the rows' animations.
  void Haptic(int32_t hapticType);

  platform::engine::RectTransform& BaseRect() const;
  bool IsPlayer() const { return _isPlayer; }

 protected:
  void Awake() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  void OnMoveArrived(bool isUp);
  void KillTweens(bool complete);

  bool _isPlayer = false;
  bool _arrivalSilenced = false;
  platform::ui::TweenPtr _moveTween;
  platform::ui::TweenPtr _scaleTween;
  std::shared_ptr<services::app_services::IVibrationSystem> _vibrationSystem;
  std::shared_ptr<platform::async::CancellationTokenSource> _globalCancellationTokenSource;
};

}  // namespace game::features::daily_challenge
