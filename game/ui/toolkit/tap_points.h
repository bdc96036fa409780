/*
 * Declares the markers, their pool and controller, and the class that joins arrows, shadow, input
 * lock and markers into one guided tap. Elements are held through weak pointers, so pointing at
 * one does not keep it alive, while controllers and markers are held strongly.
 * TutorialScreenDimmingMechanics reports its progress through events and leaves the drawing to the
 * controllers it is given.
 */
#pragma once
// Tap-point markers kept on elements, and the guided-tap dimming: one
// element stays tappable through the input lock; a tap beside it dims the
// screen around it for a while.
#include <memory>
#include <vector>

#include "game/ui/toolkit/highlight_arrows.h"
#include "game/ui/view_controllers.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/di/dependencies.h"
#include "platform/di/memory_pool.h"
#include "platform/engine/transform.h"
#include "platform/system/event.h"

namespace game::ui {

// Declared only, as shared pointers can hold them without the full types; the source file includes
// both headers.
class InputLockController;
class ShadowsUiHighlightController;

class TapPointHighlight final : public BaseViewController {
 public:
  // Replaces the earlier target; the position follows at the next LateUpdate.
  void SetTarget(const std::shared_ptr<platform::engine::Transform>& target) { _target = target; }

 protected:
  void LateUpdate() override;

 private:
  std::weak_ptr<platform::engine::Transform> _target;
};

// On an element whose marker should sit elsewhere than its centre.
class PointHighlightHolder final : public platform::engine::Component {
 public:
  std::shared_ptr<platform::engine::RectTransform> Point;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(Point); }
};

// Adds no despawn step of its own, so the controller hides each marker before giving it back.
class TapPointsPool : public platform::di::MemoryPool<TapPointHighlight> {};

class TapPointHighlightController final : public BaseViewController {
 public:
  // Must run before the first ShowPoint with an element, which spawns from this pool.
  void Construct(std::shared_ptr<TapPointsPool> pool) { _pool = std::move(pool); }
  void ShowPoint(const std::shared_ptr<platform::engine::RectTransform>& rect);
  void HidePoint(const platform::engine::RectTransform& rect);
  void HideAllPoints();
  // Includes markers whose element has since been destroyed.
  int PointCount() const { return static_cast<int>(_activePoints.size()); }

 private:
  struct Entry {
    std::weak_ptr<platform::engine::RectTransform> element;
    std::shared_ptr<TapPointHighlight> point;
  };
  std::shared_ptr<TapPointsPool> _pool;
  std::vector<Entry> _activePoints;
};

// Start begins the guidance and Stop ends it; between them the screen switches between waiting for
// a miss and being dimmed.
class TutorialScreenDimmingMechanics final {
 public:
  // How long one dimming lasts before OnTimerEnd, counted again from each HighlightTargetByShadow
  // that finds its target.
  static constexpr float ShadowTime = 2;

  TutorialScreenDimmingMechanics(std::shared_ptr<ArrowsUiHighlightController> arrows,
                                 std::shared_ptr<ShadowsUiHighlightController> shadows,
                                 std::shared_ptr<InputLockController> inputLock,
                                 std::shared_ptr<TapPointHighlightController> tapPoints,
                                 std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager);
  ~TutorialScreenDimmingMechanics();

  platform::Event<> Dimmed;
  // Raised by the timer only. A Stop during dimming raises Stopped without it.
  platform::Event<> Undimmed;
  // Raised inside Stop when the shadow was not showing, otherwise when the shadow closes, so
  // listeners should be added before calling Stop.
  platform::Event<> Stopped;

  void Start(const std::shared_ptr<platform::engine::RectTransform>& target, ArrowPosition arrowPosition,
             bool showArrowImmediately, bool showPoint, bool applyRotation);
  void Stop(bool skipAnimation);
  void Lock();
  // Dims around the target now, as an outside tap does.
  void HighlightTargetByShadow();

 private:
  void Subscribe();
  void Unsubscribe();
  void OnOuterClick();
  void OnTimerEnd();

  std::shared_ptr<ArrowsUiHighlightController> _arrowsUiHighlightController;
  std::shared_ptr<ShadowsUiHighlightController> _shadowsUiHighlightController;
  std::shared_ptr<InputLockController> _inputLockController;
  std::shared_ptr<TapPointHighlightController> _tapPointHighlightController;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;
  std::weak_ptr<platform::engine::RectTransform> _target;
  platform::engine::RoutineHandle _shadowTimerRoutine;
  ArrowPosition _arrowPosition = ArrowPosition::Up;
  bool _showArrowImmediately = false;
  platform::DisposablePtr _outerClick;
  // The wait for the shadow's close after Stop; null when none is pending.
  platform::DisposablePtr _stoppedWait;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game::ui

ORV_DI_DECLARE_CONSTRUCTION(::game::ui::TutorialScreenDimmingMechanics);
