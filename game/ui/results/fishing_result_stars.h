#pragma once
// The animated star row of the success screen: slots left to right, a bar
// that grows along them and may light the slots it covers, and the flight of
// newly earned stars to a target. Counts and indices above the slots are
// clamped to them with a warning.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/routine.h"
#include "platform/ui/tween.h"

namespace platform::engine {
class RectTransform;
class Transform;
}  // namespace platform::engine
namespace platform::ui {
class Animator;
class CanvasGroup;
}  // namespace platform::ui

namespace Quellbay::Utils {
template <class T>
class LocalObjectsMemoryPool;
}

namespace game::ui {

class GameUiOverlay;
class TweenPosition;

class FishingResultStar final : public platform::engine::Component {
 public:
  enum class StarState : int32_t { Reached = 0, ReachedAnim = 1, Available = 2, Locked = 3 };
  static constexpr const char* NewBestStarState = "NewBestStar";
  static constexpr const char* IdleState = "Idle";

  // Set in the layout.
  std::shared_ptr<platform::engine::GameObject> _reached;
  std::shared_ptr<platform::engine::GameObject> _available;
  std::shared_ptr<platform::engine::GameObject> _locked;
  std::shared_ptr<platform::ui::Animator> _animator;

  StarState State{};

  void SetState(StarState state, bool skipAnim);
  // On layer 0 from `normalizedTime`, only while the animator's object is
  // active in the hierarchy; a hash of neither state plays nothing.
  void PlayAnim(int32_t stateHash, float normalizedTime);

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

class FishingResultStarList final : public platform::engine::Component {
 public:
  using StarState = FishingResultStar::StarState;

  FishingResultStarList() = default;
  // A copy has the layout's values, not the run-time state.
  FishingResultStarList(const FishingResultStarList& other);
  ~FishingResultStarList() override;

  // Set in the layout.
  std::vector<std::shared_ptr<FishingResultStar>> _stars;
  // Its left edge is where the first slot begins; its width is the bar.
  std::shared_ptr<platform::engine::RectTransform> _progressBar;
  std::shared_ptr<platform::ui::CanvasGroup> _progressBarGroup;
  float _progressBarHideAnimDuration = 0.3f;
  std::shared_ptr<TweenPosition> _flyStarTemplate;
  float _starsFlighlDurationDecreaser = 0.1f;
  float _delayBetweenStars = 0.1f;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<GameUiOverlay> uiOverlay);

  int32_t MaxStars() const { return static_cast<int32_t>(_stars.size()); }
  // True while earned stars fly.
  bool FlyInProgress = false;

  // Slot i: below `reached` Reached, else at or above `available` Locked,
  // else Available; animated.
  void SetStars(int32_t reached, int32_t available);
  void ResetStars();
  void ResetProgressBar();
  void EnableProgressBar();
  platform::engine::Routine MoveProgressBarFromTo(int32_t starsCountStart, int32_t starsCountEnd,
                                                  float progressToNextStar, float duration);
  // The same move, turning the slots it covers ReachedAnim.
  platform::engine::Routine MoveProgressBarFromToWithStarsHighlight(int32_t starsCountStart, int32_t starsCountEnd,
                                                                    float progressToNextStar, float duration);
  platform::engine::Routine HideProgressBar();
  // Flies slots startIndex .. endIndex - 1 to the target, each later star
  // faster by the decreaser; one whose duration would not be positive lands
  // at once.
  platform::engine::Routine MoveStars(int32_t startIndex, int32_t endIndex,
                                      std::shared_ptr<platform::engine::Transform> target,
                                      std::function<void()> onStarFlyComplete);

 protected:
  void OnDisable() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  // The width of the bar up to the right edge of `slot`.
  float WidthUpTo(int32_t slot) const;
  void SetBarWidth(float width);
  int32_t Clamped(int32_t count, const char* what) const;
  platform::ui::TweenPtr StartBarTween(int32_t starsCountStart, int32_t starsCountEnd, float progressToNextStar,
                                       float duration);
  void HighlightCoveredStars(int32_t starsCountStart, int32_t starsCountEnd);
  void ReturnFlyingStars();

  std::shared_ptr<Quellbay::Utils::LocalObjectsMemoryPool<TweenPosition>> _flyStarsPool;
  std::vector<std::shared_ptr<TweenPosition>> _flyingStars;
  std::shared_ptr<GameUiOverlay> _uiOverlay;
  platform::ui::TweenPtr _progressBarMoveTween;
};

}  // namespace game::ui
