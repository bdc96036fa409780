/*
 * Places tap markers on elements and runs the cycle that dims the screen when a guided tap misses.
 * Start opens a hole in the input lock and listens for outside clicks; a click brings up the
 * shadow and starts a timer, and the timer's end removes the shadow and listens again. Stop leaves
 * the cycle from either state and raises Stopped once the shadow has closed. Subscriptions and the
 * timer are held as handles, because their callbacks use the object and must be cancelled before
 * it goes.
 */
#include "game/ui/toolkit/tap_points.h"

#include <algorithm>

#include "game/ui/toolkit/input_lock.h"
#include "game/ui/toolkit/shadow_highlight.h"
#include "libs/game_utils/coroutine_utils.h"
#include "platform/di/di_container.h"
#include "platform/engine/log_console.h"

// The types after the first stand in the same order as the constructor's parameters.
ORV_DI_DEFINE_CONSTRUCTION(::game::ui::TutorialScreenDimmingMechanics, ::game::ui::ArrowsUiHighlightController,
                           ::game::ui::ShadowsUiHighlightController, ::game::ui::InputLockController,
                           ::game::ui::TapPointHighlightController, ::Quellbay::Utils::CoroutineManager);

namespace game::ui {

namespace engine = platform::engine;
using RT = engine::RectTransform;

// Once its target is gone the marker stays where it last was, until the controller hides it.
void TapPointHighlight::LateUpdate() {
  auto target = _target.lock();
  if (!target || target->IsDestroyed()) return;
  transform().SetPosition(target->position());
}

// Opens the view before looking at the element, so a null element still shows the controller
// without adding a marker. A second call for a marked element only logs.
void TapPointHighlightController::ShowPoint(const std::shared_ptr<RT>& rect) {
  BaseViewController::Show();
  if (!rect) return;
  if (std::any_of(_activePoints.begin(), _activePoints.end(), [&](const Entry& e) { return e.element.lock() == rect; })) {
    engine::EngineLog::Log("Transform already has point highlight");
    return;
  }
  auto point = _pool->Spawn();
  // A marker from the pool may still hold the target of its last use, so it gets the new one
  // before it is shown.
  point->SetTarget(rect);
  point->Show();
  _activePoints.push_back({rect, point});
}

// Taking away the last marker leaves the view open; HideAllPoints is what closes it. Entries whose
// element has been destroyed cannot match here and also wait for HideAllPoints.
void TapPointHighlightController::HidePoint(const RT& rect) {
  auto it = std::find_if(_activePoints.begin(), _activePoints.end(),
                         [&](const Entry& e) { return e.element.lock().get() == &rect; });
  if (it == _activePoints.end()) return;
  // Keeps the marker alive past the erase, which drops the entry's reference.
  auto point = it->point;
  _activePoints.erase(it);
  point->Hide(true);
  _pool->Despawn(point);
}

void TapPointHighlightController::HideAllPoints() {
  auto points = std::exchange(_activePoints, {});
  for (auto& entry : points) {
    entry.point->Hide(true);
    _pool->Despawn(entry.point);
  }
  BaseViewController::Hide(false);
}

TutorialScreenDimmingMechanics::TutorialScreenDimmingMechanics(
    std::shared_ptr<ArrowsUiHighlightController> arrows, std::shared_ptr<ShadowsUiHighlightController> shadows,
    std::shared_ptr<InputLockController> inputLock, std::shared_ptr<TapPointHighlightController> tapPoints,
    std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager)
    : _arrowsUiHighlightController(std::move(arrows)),
      _shadowsUiHighlightController(std::move(shadows)),
      _inputLockController(std::move(inputLock)),
      _tapPointHighlightController(std::move(tapPoints)),
      _coroutineManager(std::move(coroutineManager)) {}

TutorialScreenDimmingMechanics::~TutorialScreenDimmingMechanics() {
  *_alive = false;
  Unsubscribe();
  if (_stoppedWait) _stoppedWait->Dispose();
  if (_shadowTimerRoutine) _coroutineManager->TerminateCoroutine(_shadowTimerRoutine);
}

void TutorialScreenDimmingMechanics::Subscribe() {
  // Dropping the old subscription first keeps a repeated Start from answering one click twice.
  Unsubscribe();
  _outerClick = _inputLockController->OnOuterAreaClick.Add([this] { OnOuterClick(); });
}

void TutorialScreenDimmingMechanics::Unsubscribe() {
  if (_outerClick) _outerClick->Dispose();
  _outerClick = nullptr;
}

// The screen is not dimmed yet: the shadow waits for an outside click. The arrow settings are
// stored because that click may have to show the arrow later.
void TutorialScreenDimmingMechanics::Start(const std::shared_ptr<RT>& target, ArrowPosition arrowPosition,
                                           bool showArrowImmediately, bool showPoint, bool applyRotation) {
  _target = target;
  _arrowPosition = arrowPosition;
  _showArrowImmediately = showArrowImmediately;
  _inputLockController->MakeHole(target);
  if (showArrowImmediately) _arrowsUiHighlightController->HighlightUiElement(target, arrowPosition, applyRotation);
  if (showPoint) _tapPointHighlightController->ShowPoint(target);
  Subscribe();
}

void TutorialScreenDimmingMechanics::OnOuterClick() { HighlightTargetByShadow(); }

void TutorialScreenDimmingMechanics::HighlightTargetByShadow() {
  // Clicks are ignored while dimmed; OnTimerEnd subscribes again.
  Unsubscribe();
  // A direct call during dimming restarts the wait. Left running, the earlier timer would end the
  // new dimming too soon.
  if (_shadowTimerRoutine) _coroutineManager->TerminateCoroutine(_shadowTimerRoutine);
  auto target = _target.lock();
  if (!target) return;  // a gone target is absent: nothing to dim around
  _shadowsUiHighlightController->HighlightUiElement(target);
  if (!_showArrowImmediately) _arrowsUiHighlightController->HighlightUiElement(target, _arrowPosition, true);
  Dimmed();
  // The weak pointer expires with this object, so a timer that fires afterwards does not call into
  // it.
  std::weak_ptr<bool> alive = _alive;
  _shadowTimerRoutine = _coroutineManager->RunCoroutine(Quellbay::Utils::CoroutineUtils::WaitAndCall(ShadowTime, [this, alive] {
    if (alive.lock()) OnTimerEnd();
  }));
}

// Ends one dimming and arms the next. The arrow is hidden only if it came with the shadow; one
// shown by Start stays.
void TutorialScreenDimmingMechanics::OnTimerEnd() {
  _shadowTimerRoutine = {};
  Undimmed();
  _shadowsUiHighlightController->Hide(false);
  if (!_showArrowImmediately) _arrowsUiHighlightController->Hide(false);
  Subscribe();
}

void TutorialScreenDimmingMechanics::Stop(bool skipAnimation) {
  Unsubscribe();
  if (_shadowTimerRoutine) _coroutineManager->TerminateCoroutine(_shadowTimerRoutine);
  _shadowTimerRoutine = {};
  // Taken before Hide, which can close the overlay at once and change the answer.
  const bool shadowShown = _shadowsUiHighlightController->gameObject().activeSelf();
  _shadowsUiHighlightController->Hide(skipAnimation);
  _arrowsUiHighlightController->Hide(skipAnimation);
  _inputLockController->RemoveHolesAndDeactivate();
  _tapPointHighlightController->HideAllPoints();
  if (!shadowShown) {
    // The overlay closed inside the hide call, before anyone could listen.
    Stopped();
    return;
  }
  // A second Stop during the fade replaces the first listener, so one close raises Stopped once.
  if (_stoppedWait) _stoppedWait->Dispose();
  _stoppedWait = _shadowsUiHighlightController->OnClose().Add([this] {
    if (_stoppedWait) _stoppedWait->Dispose();
    _stoppedWait = nullptr;
    Stopped();
  });
}

void TutorialScreenDimmingMechanics::Lock() { _inputLockController->Activate(); }

}  // namespace game::ui
