/*
 * Implements scene components driven by the frame loop or by events, next to helpers that keep and
 * restore state. The animation and frame-rate components hold counters between calls and act when
 * a count or a state changes. The layout snapshot and the sorting override save values first and
 * write them back later, so saving has to come before changing. Debug commands pass through one
 * static instance, which must be awake before a command is added.
 */
#include "libs/game_utils/scene_components.h"

#include "platform/async/frame_awaitables.h"
#include "platform/engine/application.h"
#include "platform/engine/time.h"
#include "platform/system/format.h"

namespace Quellbay::Utils {

void AnimationEventsAggregator::Awake() {
  for (const auto& events : _animationEvents)
    if (events) _subscriptions.push_back(events->Complete.Add([this] { OnElementComplete(); }));
}

// Completions are counted, not told apart. With three listed elements the third call sets the flag
// and runs the callback; later calls count past three and do nothing until Reset returns the count
// to zero.
void AnimationEventsAggregator::OnElementComplete() {
  ++_elementsShown;
  if (_elementsShown != static_cast<int>(_animationEvents.size())) return;
  _isAllEventsFired = true;
  if (_onAllAnimationComplete) _onAllAnimationComplete();
}

void AnimatorStateListener::Subscribe(int32_t nameHash, std::function<void()> callback) {
  if (!_listeners.emplace(nameHash, std::move(callback)).second)
    throw platform::ArgumentException("An item with the same key has already been added. Key: " + std::to_string(nameHash));
}

void AnimatorStateListener::Update() {
  const int32_t state = _animator->GetCurrentAnimatorStateInfo(0).shortNameHash;
  // Staying in a state calls nothing. The remembered hash starts at 0, so the first state seen
  // with another hash counts as entered, and a callback subscribed while its state is already
  // current waits for the next entry.
  if (state == _lasState) return;
  _lasState = state;
  auto it = _listeners.find(state);
  if (it != _listeners.end() && it->second) it->second();
}

void FpsCounterOverlay::Update() {
  // Counts down between samples while summing frame times; the rates change when the countdown has
  // run out.
  if (_currentFrame >= 1) {
    --_currentFrame;
    _deltaTimeSum += engine::Time::deltaTime();
    return;
  }
  _currentFrame = FramesPeriod;
  const double now = engine::Time::realtimeSinceStartup();
  const double elapsedMs = _stopwatchStart < 0 ? 0.0 : std::floor((now - _stopwatchStart) * 1000.0);
  _stopwatchStart = now;
  // Average seconds per frame, inverted: 400 ms over a period of 20 is 0.02 s, which gives 50.
  _lastFps = 1.0f / (static_cast<float>(elapsedMs) / 1000.0f / static_cast<float>(FramesPeriod));
  _lastDeltaTimeFps = 1.0f / (_deltaTimeSum / static_cast<float>(FramesPeriod));
  _deltaTimeSum = 0;
}

std::string FpsCounterOverlay::GuiText() const {
  const platform::FormatArg args[] = {_lastFps, _lastDeltaTimeFps, engine::Application::version()};
  return platform::FormatComposite(" StopwatchFps:{0:0.##} Fps:{1:0.##} Build:{2}", args);
}

void FpsCounterOverlay::LateUpdate() {
  if (output) output->SetText(GuiText());
}

// The rectangle is shared, not copied, and must not be null, since its layout is read at once.
UiRectMemento::UiRectMemento(std::shared_ptr<engine::RectTransform> cloneFrom) : _uiRect(std::move(cloneFrom)) {
  localScale = _uiRect->localScale();
  pivot = _uiRect->pivot();
  anchoredPosition = _uiRect->anchoredPosition();
  anchorMin = _uiRect->anchorMin();
  anchorMax = _uiRect->anchorMax();
  sizeDelta = _uiRect->sizeDelta();
  localEulerAngles = _uiRect->localEulerAngles();
}

void UiRectMemento::ResetToDefault() {
  _uiRect->SetLocalScale(localScale);
  _uiRect->SetPivot(pivot);
  _uiRect->SetAnchoredPosition(anchoredPosition);
  _uiRect->SetAnchorMin(anchorMin);
  _uiRect->SetAnchorMax(anchorMax);
  _uiRect->SetSizeDelta(sizeDelta);
  _uiRect->SetLocalEulerAngles(localEulerAngles);
}

platform::async::Task<> ScrollViewExtensions::SnapToY(std::shared_ptr<ui::ScrollRect> scrollView,
                                                      engine::Vector3 target, int delayScroll, float scrollTime,
                                                      engine::AnimationCurve ease) {
  co_await platform::async::Delay(delayScroll);
  // Positions are read after the delay, so movement during the wait is taken into account.
  auto& view = scrollView->transform();
  const auto content = scrollView->content;
  const engine::Vector3 contentLocal = view.InverseTransformPoint(content->position());
  const engine::Vector3 targetLocal = view.InverseTransformPoint(target);
  // Both points are in the view's local space. With the content at y 0 and the target at y -300,
  // the content is sent to y 300; x stays at the content's own local value.
  ui::Tweens::AnchorPos(*content, {contentLocal.x, contentLocal.y - targetLocal.y}, scrollTime)->SetEase(ease);
  // Clears leftover scroll inertia, which would otherwise push the content while the tween moves
  // it.
  scrollView->SetVelocity({});
}

SharedDebugDrawing* SharedDebugDrawing::_instance = nullptr;

void SharedDebugDrawing::AddCommand(std::function<void()> command) {
  if (!_instance) throw platform::NullReferenceException("Object reference not set to an instance of an object.");
  _instance->_commandsPool.push(std::move(command));
}

void SharedDebugDrawing::OnDrawGizmos() {
  // A command queued by a running command still runs in this pass. Each one leaves the queue
  // before its call, so one that throws is not run again.
  while (!_commandsPool.empty()) {
    auto command = std::move(_commandsPool.front());
    _commandsPool.pop();
    if (command) command();
  }
}

void SortingOrderOverrider::OverrideSortingOrder(int order) {
  // A second override keeps what the first one found, so the removal puts
  // the object back as it was before both.
  if (!_sortingOverriden) {
    _canvas = GetComponent<ui::Canvas>();
    _graphicRaycaster = GetComponent<ui::GraphicRaycaster>();
    // Decides how the removal works: a canvas found here gets its old values back, an added one is
    // destroyed.
    _hadCanvas = _canvas != nullptr;
    if (!_hadCanvas) {
      _canvas = AddComponent<ui::Canvas>();
      _graphicRaycaster = AddComponent<ui::GraphicRaycaster>();
    } else {
      _originalOverrideSorting = _canvas->overrideSorting();
      _originalSortingOrder = _canvas->sortingOrder();
    }
  }
  _canvas->SetOverrideSorting(true);
  _canvas->SetSortingOrder(order);
  _sortingOverriden = true;
}

void SortingOrderOverrider::RemoveSortingOrderOverride() {
  if (!_sortingOverriden) return;
  if (_hadCanvas) {
    _canvas->SetOverrideSorting(_originalOverrideSorting);
    _canvas->SetSortingOrder(_originalSortingOrder);
  } else {
    // Components are destroyed in the reverse order of their addition, skipping those already
    // destroyed elsewhere.
    if (EngineNullable(_graphicRaycaster)) engine::Object::Destroy(_graphicRaycaster);
    if (EngineNullable(_canvas)) engine::Object::Destroy(_canvas);
    _canvas = nullptr;
    _graphicRaycaster = nullptr;
  }
  _sortingOverriden = false;
}

std::string SceneObjectUtils::GetFullScenePath(const engine::GameObject& object) {
  std::string path = object.name();
  // Walks upwards and prepends, so Button under Panel under Root becomes "Root/Panel/Button".
  for (const engine::GameObject* o = object.Parent(); o; o = o->Parent()) path = o->name() + "/" + path;
  return path;
}

void CompositeDisposable::Dispose() {
  if (!_disposables) return;
  // The sequence is asked again on every call. A null element throws after those before it have
  // been disposed.
  for (const auto& disposable : _disposables()) {
    if (!disposable) throw platform::NullReferenceException("Object reference not set to an instance of an object.");
    disposable->Dispose();
  }
}

namespace {
class TweenDisposable final : public platform::IDisposable {
 public:
  explicit TweenDisposable(ui::TweenPtr tween) : _tween(std::move(tween)) {}
  void Dispose() override {
    if (_tween) _tween->Kill(false);
  }

 private:
  ui::TweenPtr _tween;
};
}  // namespace

CompositeDisposable CompositeDisposableExtensions::ToCompositeDisposable(
    std::shared_ptr<const std::vector<ui::TweenPtr>> tweens) {
  // The closure shares the list, so tweens its owner adds before the disposal are killed too; a
  // null list gives an empty sequence.
  return CompositeDisposable([tweens = std::move(tweens)] {
    std::vector<DisposablePtr> out;
    if (tweens)
      for (const auto& tween : *tweens) out.push_back(std::make_shared<TweenDisposable>(tween));
    return out;
  });
}

CompositeDisposable CompositeDisposableExtensions::ToCompositeDisposable(std::vector<ui::TweenPtr> tweens) {
  return ToCompositeDisposable(std::make_shared<const std::vector<ui::TweenPtr>>(std::move(tweens)));
}

}  // namespace Quellbay::Utils
