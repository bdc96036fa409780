#pragma once
// Small components and helpers over the scene and UI objects.
#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/async/task.h"
#include "platform/engine/animation_curve.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"
#include "platform/ui/animator.h"
#include "platform/ui/tween.h"
#include "platform/ui/widgets.h"

namespace Quellbay::Utils {

namespace engine = platform::engine;
namespace ui = platform::ui;
using platform::DisposablePtr;

// Raises Complete when an animation clip calls OnComplete.
class AnimationEvents : public engine::Component, public ui::IAnimationEventReceiver {
 public:
  AnimationEvents() = default;
  // A copy (Instantiate) starts without listeners.
  AnimationEvents(const AnimationEvents& other) : engine::Component(other) {}
  platform::Event<> Complete;
  void OnComplete() {
    if (Complete.HasSubscribers()) Complete();
  }
  void OnAnimationEvent(std::string_view functionName) override {
    if (functionName == "OnComplete") OnComplete();
  }
};

// One callback once every listed AnimationEvents has completed.
class AnimationEventsAggregator : public engine::Component {
 public:
  // Editor-set; read when the component wakes.
  std::vector<std::shared_ptr<AnimationEvents>> _animationEvents;

  bool IsAllEventsFired() const { return _isAllEventsFired; }
  void Initialize(std::function<void()> onAllAnimationComplete) { _onAllAnimationComplete = std::move(onAllAnimationComplete); }
  void Reset() {
    _elementsShown = 0;
    _isAllEventsFired = false;
  }

 protected:
  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override {
    for (auto& events : _animationEvents) map.Remap(events);
  }

 private:
  void OnElementComplete();
  bool _isAllEventsFired = false;
  int _elementsShown = 0;
  std::function<void()> _onAllAnimationComplete;
  std::vector<DisposablePtr> _subscriptions;
};

class AnimatorStateKeeper : public engine::Component {
 public:
  std::shared_ptr<ui::Animator> _animator;

 protected:
  void Awake() override {
    if (_animator) _animator->keepAnimatorStateOnDisable = true;
  }
  void OnCloned(const engine::CloneMap& map) override { map.Remap(_animator); }
};

// Calls a state's callback each time the animator's layer 0 enters it.
class AnimatorStateListener : public engine::Component {
 public:
  std::shared_ptr<ui::Animator> _animator;
  // ArgumentException when `nameHash` has a callback already.
  void Subscribe(int32_t nameHash, std::function<void()> callback);

 protected:
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override { map.Remap(_animator); }

 private:
  std::unordered_map<int32_t, std::function<void()>> _listeners;
  int32_t _lasState = 0;
};

class DestroyCallbackTrigger : public engine::Component {
 public:
  std::function<void()> DestroyCallback;

 protected:
  void OnDestroy() override {
    if (DestroyCallback) DestroyCallback();
  }
};

// Two frame-rate measures and the build version. The stopwatch runs on the
// real-time clock of the frame loop; the text goes to `output` each frame.
class FpsCounterOverlay : public engine::Component {
 public:
  int FramesPeriod = 20;
  std::shared_ptr<ui::Text> output;

  float LastFps() const { return _lastFps; }
  float LastDeltaTimeFps() const { return _lastDeltaTimeFps; }
  // " StopwatchFps:{0:0.##} Fps:{1:0.##} Build:{2}"
  std::string GuiText() const;

 protected:
  void Update() override;
  void LateUpdate() override;

 private:
  int _currentFrame = 0;
  double _stopwatchStart = -1;
  float _lastFps = 0;
  float _lastDeltaTimeFps = 0;
  float _deltaTimeSum = 0;
};

// A snapshot of a UI rectangle's layout that can be put back.
class UiRectMemento {
 public:
  explicit UiRectMemento(std::shared_ptr<engine::RectTransform> cloneFrom);
  void ResetToDefault();
  const std::shared_ptr<engine::RectTransform>& UiRect() const { return _uiRect; }

 private:
  std::shared_ptr<engine::RectTransform> _uiRect;
  engine::Vector3 localScale;
  engine::Vector2 pivot, anchoredPosition, anchorMin, anchorMax, sizeDelta;
  engine::Vector3 localEulerAngles;
};

class ScrollViewExtensions {
 public:
  // Scrolls so that the world point `target` comes into view: waits
  // `delayScroll` ms of game time, starts the content tween and returns
  // without waiting for it.
  static platform::async::Task<> SnapToY(std::shared_ptr<ui::ScrollRect> scrollView, engine::Vector3 target,
                                         int delayScroll, float scrollTime, engine::AnimationCurve ease);
};

// Debug drawing commands queued for a pass that only an editor runs.
class SharedDebugDrawing : public engine::Component {
 public:
  static void AddCommand(std::function<void()> command);
  static SharedDebugDrawing* Instance() { return _instance; }
  // The debug-drawing pass: runs the queued commands in order, then clears.
  void OnDrawGizmos();

 protected:
  void Awake() override { _instance = this; }

 private:
  static SharedDebugDrawing* _instance;
  std::queue<std::function<void()>> _commandsPool;
};

class TransformDebugger : public engine::Component {};

// Draws its object above others for a while through a forced canvas order.
class SortingOrderOverrider : public engine::Component {
 public:
  void OverrideSortingOrder(int order);
  void RemoveSortingOrderOverride();

 private:
  std::shared_ptr<ui::Canvas> _canvas;
  std::shared_ptr<ui::GraphicRaycaster> _graphicRaycaster;
  bool _sortingOverriden = false;
  bool _hadCanvas = false;
  bool _originalOverrideSorting = false;
  int _originalSortingOrder = 0;
};

// An invisible area that reports drags in its rectangle.
class UiPointerArea : public ui::Graphic,
                      public ui::IBeginDragHandler,
                      public ui::IDragHandler,
                      public ui::IEndDragHandler {
 public:
  platform::Event<ui::PointerEventData&> OnDragHappen;
  platform::Event<ui::PointerEventData&> OnDragBegin;
  platform::Event<ui::PointerEventData&> OnDragEnd;

  void OnBeginDrag(ui::PointerEventData& data) override {
    if (OnDragBegin.HasSubscribers()) OnDragBegin(data);
  }
  void OnDrag(ui::PointerEventData& data) override {
    if (OnDragHappen.HasSubscribers()) OnDragHappen(data);
  }
  void OnEndDrag(ui::PointerEventData& data) override {
    if (OnDragEnd.HasSubscribers()) OnDragEnd(data);
  }
};

class SceneObjectUtils {
 public:
  // Names from the root down, joined by "/".
  static std::string GetFullScenePath(const engine::GameObject& object);
  static std::string GetFullScenePath(const engine::Component& component) {
    return GetFullScenePath(component.gameObject());
  }
  // The nearest T on the parents (the object itself is not searched); the
  // object must have a parent.
  template <class T>
  static std::shared_ptr<T> GetComponentInParentsRecursive(const engine::GameObject& object) {
    const engine::GameObject* parent = object.Parent();
    if (!parent) throw platform::NullReferenceException("Object reference not set to an instance of an object.");
    return parent->GetComponentInParent<T>();
  }
};

// A destroyed engine object reads as null.
template <class T>
std::shared_ptr<T> EngineNullable(const std::shared_ptr<T>& target) {
  if (!target) return nullptr;
  if constexpr (std::is_base_of_v<engine::Object, T>) {
    if (target->IsDestroyed()) return nullptr;
  } else if (auto* object = dynamic_cast<const engine::Object*>(target.get())) {
    if (object->IsDestroyed()) return nullptr;
  }
  return target;
}
template <class T>
T* EngineNullable(T* target) {
  if (!target) return nullptr;
  if (auto* object = dynamic_cast<const engine::Object*>(target))
    if (object->IsDestroyed()) return nullptr;
  return target;
}

// Disposes a sequence of disposables, read anew on each Dispose. Unlike the
// platform's composite it holds no list of its own.
class CompositeDisposable final : public platform::IDisposable {
 public:
  using Sequence = std::function<std::vector<DisposablePtr>()>;
  explicit CompositeDisposable(Sequence sequence) : _disposables(std::move(sequence)) {}
  explicit CompositeDisposable(std::vector<DisposablePtr> disposables)
      : _disposables([d = std::move(disposables)] { return d; }) {}
  // The elements must not be null.
  void Dispose() override;

 private:
  Sequence _disposables;
};

class CompositeDisposableExtensions {
 public:
  // Each disposal kills the tweens (without completing them); a null tween
  // is skipped. The list is read when the composite is disposed.
  static CompositeDisposable ToCompositeDisposable(std::shared_ptr<const std::vector<ui::TweenPtr>> tweens);
  static CompositeDisposable ToCompositeDisposable(std::vector<ui::TweenPtr> tweens);
};

}  // namespace Quellbay::Utils
