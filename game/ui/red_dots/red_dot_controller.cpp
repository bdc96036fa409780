/*
 * Shows a badge on an interface element, fades it in and out, shakes the element, and recycles
 * badges through a pool. The service spawns a dot, parents it to the element and gives it a model;
 * that starts the animation controller, which runs one routine at a time through the coroutine
 * manager. The shake turns the parent element, not the dot alone, so stopping or disabling must
 * put the element's rotation back. The service tracks its dots by weak pointers and returns them
 * to the pool one by one or all together when the location scene starts unloading.
 */
#include "game/ui/red_dots/red_dot_controller.h"

#include <algorithm>
#include <string>

#include "game/ui/toolkit/ui_utils.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/log_console.h"

namespace game::ui {

namespace engine = platform::engine;
using platform::ui::Tweens;

namespace {
constexpr const char* kSuspicious = "suspicious IRedDotController instance type";
}

// ---- RedDotAnimationController ----

RedDotAnimationController::RedDotAnimationController(std::shared_ptr<platform::ui::CanvasGroup> canvasGroup,
                                                     std::shared_ptr<const RedDotControllerSettings> settings,
                                                     std::shared_ptr<CoroutineManager> coroutineManager)
    : _canvasGroup(std::move(canvasGroup)),
      _settings(std::move(settings)),
      _coroutineManager(std::move(coroutineManager)) {}

RedDotAnimationController::~RedDotAnimationController() {
  // The shake's completion refers to this controller.
  if (_shakeTween) _shakeTween->Kill(false);
  // The routines use this controller's members while suspended, so a running one must not outlast
  // it.
  if (_animationRoutine && HostAlive()) _coroutineManager->TerminateCoroutine(_animationRoutine);
}

void RedDotAnimationController::Run(engine::Routine routine, std::function<void()> onComplete) {
  _animationRoutine = _coroutineManager->RunCoroutine(std::move(routine), [this, onComplete = std::move(onComplete)] {
    // The handle is cleared before the callback, so a callback that calls Stop, as Deactivate does
    // after a hide, finds nothing to terminate, and one that starts a new run is not overwritten.
    _animationRoutine = {};
    if (onComplete) onComplete();
  });
}

void RedDotAnimationController::Appear(std::function<void()> onComplete) {
  // Stop puts a shaken parent back before its rotation is read below; in the other order a tilt
  // from the middle of a shake would become the new origin.
  Stop();
  if (ParentAlive()) _shakeOrigin = _parent->rotation();
  Run(AppearThenShake(), std::move(onComplete));
}

void RedDotAnimationController::Hide(std::function<void()> onComplete) {
  Stop();
  Run(HideRoutine(), std::move(onComplete));
}

void RedDotAnimationController::Shake() {
  if (_model && _model->ShakeType != RedDotAnimatingShakeType::Manual) {
    engine::EngineLog::LogWarning("This red dot is not set to manual. Skipping the manual shake");
    return;
  }
  // Stop also clears _isAnimating; with the flag left set, ShakeAnimation would return at once and
  // the request would be lost.
  Stop();
  Run(ShakeAnimation(), nullptr);
}

void RedDotAnimationController::Stop() {
  if (!_animationRoutine) return;
  _isAnimating = false;
  if (HostAlive()) _coroutineManager->TerminateCoroutine(_animationRoutine);
  _animationRoutine = {};
  ResetRotation();
}

engine::Routine RedDotAnimationController::AppearThenShake() {
  co_yield AppearRoutine();
  co_yield ShakeRoutine();
}

engine::Routine RedDotAnimationController::AppearRoutine() {
  co_yield engine::WaitUntil{[this] { return !_isAnimating; }};
  _isAnimating = true;
  if (_canvasGroup && !_canvasGroup->IsDestroyed()) {
    _canvasGroup->SetAlpha(0);
    Tweens::Fade(*_canvasGroup, 1, _settings->AppearDuration);
  }
  // The fade goes on by itself; the dot only counts as busy for this frame.
  co_yield nullptr;
  _isAnimating = false;
}

engine::Routine RedDotAnimationController::ShakeRoutine() {
  if (IsManual()) co_return;
  // A dot that is not manual shakes once even with ShakeLoop off, as the setting is read after the
  // pause. With a ShakeDuration of 0.5 and a ShakePause of 2, looped shakes start about 2.5
  // seconds apart.
  do {
    co_yield ShakeAnimation();
    co_yield engine::WaitForSeconds{_settings->ShakePause};
  } while (_settings->ShakeLoop);
}

engine::Routine RedDotAnimationController::ShakeAnimation() {
  if (_isAnimating) co_return;
  _isAnimating = true;
  if (ParentAlive()) {
    // Earlier tweens on the parent are completed first, so the shake starts from their end state
    // and does not compete with them for the rotation.
    Tweens::Kill(*_parent, true);
    _shakeTween = Tweens::ShakeRotation(*_parent, _settings->ShakeDuration, {0, 0, _settings->RotateShakeStrength},
                                        _settings->RotateVibrato, 90, true);
    if (_settings->RotateEase) _shakeTween->SetEase(_settings->RotateEase);
    _shakeTween->OnComplete([this] {
      _shakeTween = nullptr;
      ResetRotation();
      _isAnimating = false;
    });
  }
  // The tween runs by itself; waiting for the same time keeps the loop's pause from starting
  // during the shake.
  co_yield engine::WaitForSeconds{_settings->ShakeDuration};
}

engine::Routine RedDotAnimationController::HideRoutine() {
  _isAnimating = true;
  if (_canvasGroup && !_canvasGroup->IsDestroyed()) Tweens::Fade(*_canvasGroup, 0, _settings->DisappearDuration);
  // The wait holds back the completion callback, which deactivates the object, until the fade has
  // had its time.
  co_yield engine::WaitForSeconds{_settings->DisappearDuration};
  _isAnimating = false;
}

void RedDotAnimationController::ResetRotation() {
  // Completing the shake below calls back here; once is enough.
  if (_resetting || !_shakeOrigin || !ParentAlive()) return;
  _resetting = true;
  // Killing with completion runs the shake's OnComplete, so it must come before the rotation is
  // written. On the path from Stop, that callback re-enters this method, returns at the _resetting
  // check and then clears _isAnimating.
  Tweens::Kill(*_parent, true);
  _shakeTween = nullptr;
  _parent->SetRotation(*_shakeOrigin);
  _resetting = false;
}

// ---- RedDotController ----

RedDotController::RedDotController(const RedDotController& other)
    : Component(other),
      _canvasGroup(other._canvasGroup),
      _amount(other._amount),
      _regularDot(other._regularDot),
      _largeDot(other._largeDot),
      _settings(other._settings),
      _coroutineManager(other._coroutineManager) {}

// The copy constructor takes over the source's references; remapping turns them to the clone's own
// children. Settings and coroutine manager stay shared.
void RedDotController::OnCloned(const engine::CloneMap& map) {
  map.Remap(_canvasGroup);
  map.Remap(_amount);
  map.Remap(_regularDot);
  map.Remap(_largeDot);
}

void RedDotController::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &RedDotController::Construct, container, arguments);
}

void RedDotController::Construct(std::shared_ptr<const RedDotControllerSettings> settings,
                                 std::shared_ptr<CoroutineManager> coroutineManager) {
  _settings = std::move(settings);
  _coroutineManager = std::move(coroutineManager);
  _rectTransform = HasOwner() ? gameObject().GetComponent<engine::RectTransform>().get() : nullptr;
  // The controller receives the _canvasGroup held at this moment, so a clone has to be remapped
  // before it is injected, or it would fade its template's group. Until then _animation is null,
  // which the other methods check for.
  _animation = std::make_unique<RedDotAnimationController>(_canvasGroup, _settings, _coroutineManager);
}

void RedDotController::Parent(engine::RectTransform* parent, engine::Vector2 delta) {
  _parent = parent;
  if (_animation) _animation->SetParent(parent);
  // This is the local rotation, which OnDisable restores; the animation controller keeps a world
  // rotation of its own, taken at each Appear.
  if (parent) _originalParentRotation = parent->localRotation();
  transform().SetParent(parent, false);
  transform().SetLocalPosition({delta.x, delta.y, 0});
}

void RedDotController::UpdateModel(std::shared_ptr<RedDotModel> model) {
  _model = std::move(model);
  if (_animation) _animation->AssignData(_model);
  Show();
}

void RedDotController::Show() {
  // Exactly one of the two dots is on for any amount. No model counts as -1 and, like 1, gives the
  // regular dot without text; 2 gives the large dot with the text "2".
  const int32_t amount = _model ? _model->Amount : -1;
  if (_largeDot) _largeDot->SetActive(amount > 1);
  if (_regularDot) _regularDot->SetActive(amount < 2);
  if (_amount) _amount->SetText(amount >= 2 ? std::to_string(amount) : std::string());
  Activate();
  if (_animation) _animation->Appear(nullptr);
  _shown = true;
}

void RedDotController::Hide(bool skipAnimation) {
  if (skipAnimation || !_animation) {
    Deactivate();
  } else {
    // A weak pointer lets the dot be destroyed during the fade; the callback then does nothing.
    // Meanwhile _shown is already false, so TriggerShake is ignored although the object is still
    // active.
    auto self = std::weak_ptr<engine::Object>(shared_from_this());
    _animation->Hide([this, self] {
      const auto alive = self.lock();
      if (alive && !alive->IsDestroyed()) Deactivate();
    });
  }
  _shown = false;
}

void RedDotController::Activate() {
  gameObject().SetActive(true);
  _shown = true;
}

void RedDotController::Deactivate() {
  gameObject().SetActive(false);
  if (_animation) _animation->Stop();
  _shown = false;
}

void RedDotController::TriggerShake() {
  if (_shown && _animation) _animation->Shake();
}

void RedDotController::OnDisable() {
  // Stop may complete a shake and write the parent's rotation, so the saved local rotation is
  // written after it.
  if (_animation) _animation->Stop();
  // A shake must never leave the element tilted.
  if (_parent && !_parent->IsDestroyed()) _parent->SetLocalRotation(_originalParentRotation);
}

// ---- pools ----

void RedDotControllerPool::OnCreated(RedDotController& dot) {
  dot.gameObject().SetActive(false);
  if (_parent) dot.transform().SetParent(_parent, false);
}

void RedDotControllerPool::OnSpawned(RedDotController& dot) { dot.gameObject().SetActive(true); }

void RedDotControllerPool::OnDespawned(RedDotController& dot) {
  // A dot sits under the element it marks and can be destroyed with it, so there may be nothing
  // left to park.
  if (dot.IsDestroyed() || !dot.HasOwner()) return;
  dot.gameObject().SetActive(false);
  // Moving the dot back under the pool's parent keeps it from being destroyed with the element it
  // marked.
  if (_parent) dot.transform().SetParent(_parent, false);
}

std::shared_ptr<IRedDotController> IRedDotControllerPoolDecorator::Spawn() {
  auto dot = _pool->Spawn();
  dot->_spawned = true;
  return dot;
}

void IRedDotControllerPoolDecorator::Despawn(const std::shared_ptr<IRedDotController>& dot) {
  auto typed = std::dynamic_pointer_cast<RedDotController>(dot);
  // Null, a dot of another class and a destroyed dot all end here with the same error line.
  if (!typed || typed->IsDestroyed()) {
    engine::EngineLog::LogError(kSuspicious);
    return;
  }
  // The flag lets a dot go back once per Spawn; a second Despawn returns silently and the pool
  // never sees it.
  if (!typed->_spawned) return;
  typed->_spawned = false;
  _pool->Despawn(typed);
}

void IRedDotControllerPoolDecorator::DespawnUntyped(const std::shared_ptr<engine::Object>& item) {
  auto typed = std::dynamic_pointer_cast<RedDotController>(item);
  if (typed) typed->_spawned = false;
  _pool->Despawn(typed);
}

// ---- RedDotService ----

RedDotService::RedDotService(std::shared_ptr<IRedDotControllerPoolDecorator> memoryPool,
                             platform::Event<>& onLocationSceneUnloadingStart)
    : _memoryPool(std::move(memoryPool)),
      _unloadSubscription(onLocationSceneUnloadingStart.Add([this] { DespawnAll(); })) {}

void RedDotService::Dispose() {
  // The handler captures this service, so it must be removed before the service goes. Dots still
  // on screen stay there.
  if (_unloadSubscription) std::exchange(_unloadSubscription, nullptr)->Dispose();
}

std::shared_ptr<IRedDotController> RedDotService::MarkObject(std::shared_ptr<RedDotModel> model,
                                                             engine::RectTransform* container, engine::Vector2 delta) {
  auto dot = DotSpawnAndTrack();
  // Parent must come before UpdateModel: the model starts the appearance, which reads the parent's
  // rotation as the origin for shakes.
  dot->Parent(container, delta);
  dot->UpdateModel(std::move(model));
  return dot;
}

std::shared_ptr<IRedDotController> RedDotService::DotSpawnAndTrack() {
  auto dot = _memoryPool->Spawn();
  _spawnedItems.push_back(dot);
  return dot;
}

void RedDotService::DotDespawn(const std::shared_ptr<IRedDotController>& dot) {
  _memoryPool->Despawn(dot);
  std::erase_if(_spawnedItems, [&](const std::weak_ptr<IRedDotController>& item) {
    const auto held = item.lock();
    return held == dot;
  });
}

void RedDotService::DespawnAll() {
  // The list is emptied before the loop, so nothing done while despawning can change the list
  // being walked. An entry whose dot is gone locks to null and gives an error line.
  auto items = std::exchange(_spawnedItems, {});
  for (const auto& item : items) _memoryPool->Despawn(item.lock());
}

// ---- IRedDotServiceUtils ----

std::shared_ptr<IRedDotController> IRedDotServiceUtils::MarkRectTransform(IRedDotService& redDotService,
                                                                          engine::RectTransform* rect,
                                                                          std::optional<engine::Vector2> delta,
                                                                          std::optional<engine::Vector2> origin,
                                                                          std::shared_ptr<RedDotModel> model) {
  // Screens not built yet hand over no rectangle: the dot then sits at the delta.
  engine::Vector2 corner{};
  if (rect) {
    const auto bounds = UiUtils::GetBounds(*rect);
    const auto far = bounds.center + bounds.extents();
    corner = {far.x, far.y};
  }
  // The origin runs from 0 to 1 across the rect. For bounds of 100 by 40 centred on zero the
  // corner is (50, 20): origin (1, 1) keeps it, (0.5, 0.5) gives (0, 0) and (0, 0) gives (-50,
  // -20). The delta is added afterwards and so is not scaled.
  if (origin) corner = {corner.x * (2 * origin->x - 1), corner.y * (2 * origin->y - 1)};
  if (delta) corner = {corner.x + delta->x, corner.y + delta->y};
  // A dot marked without a model is not manual: it shakes by itself, and TriggerShake on it only
  // logs a warning.
  if (!model) model = std::make_shared<RedDotModel>(RedDotAnimatingShakeType::Loop);
  return redDotService.MarkObject(std::move(model), rect, corner);
}

}  // namespace game::ui
