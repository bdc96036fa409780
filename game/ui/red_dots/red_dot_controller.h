#pragma once
// One red dot: its fades, the shake of the element it sits on, the pooled dot
// component, the pool that presents dot components as dot controllers, and
// the service that hands dots out and takes every one back when a location
// scene starts unloading.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/ui/red_dots/red_dot_interfaces.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/di/memory_pool.h"
#include "platform/engine/game_object.h"
#include "platform/engine/routine.h"
#include "platform/engine/transform.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"
#include "platform/ui/tween.h"
#include "platform/ui/widgets.h"

namespace game::ui {

// Runs the animations of one dot. Loop dots shake by themselves after they
// appear; Manual dots only when asked.
class RedDotAnimationController final : public IRedDotAnimationController {
 public:
  using CoroutineManager = Quellbay::Utils::CoroutineManager;

  RedDotAnimationController(std::shared_ptr<platform::ui::CanvasGroup> canvasGroup,
                            std::shared_ptr<const RedDotControllerSettings> settings,
                            std::shared_ptr<CoroutineManager> coroutineManager);
  ~RedDotAnimationController() override;
  RedDotAnimationController(const RedDotAnimationController&) = delete;
  RedDotAnimationController& operator=(const RedDotAnimationController&) = delete;

  bool IsAnimating() const override { return _isAnimating; }
  void SetParent(platform::engine::RectTransform* parent) override { _parent = parent; }
  platform::engine::RectTransform* Parent() const { return _parent; }
  void Appear(std::function<void()> onComplete) override;
  void Hide(std::function<void()> onComplete) override;
  void Shake() override;
  void Stop() override;
  void AssignData(std::shared_ptr<RedDotModel> model) override { _model = std::move(model); }
  void ClearData() override { _model = nullptr; }

 private:
  bool IsManual() const { return !_model || _model->ShakeType == RedDotAnimatingShakeType::Manual; }
  bool HostAlive() const { return _coroutineManager && !_coroutineManager->IsDestroyed(); }
  bool ParentAlive() const { return _parent && !_parent->IsDestroyed(); }
  void Run(platform::engine::Routine routine, std::function<void()> onComplete);
  platform::engine::Routine AppearRoutine();
  platform::engine::Routine ShakeRoutine();
  platform::engine::Routine ShakeAnimation();
  platform::engine::Routine HideRoutine();
  platform::engine::Routine AppearThenShake();
  void ResetRotation();

  std::shared_ptr<RedDotModel> _model;
  std::shared_ptr<platform::ui::CanvasGroup> _canvasGroup;
  std::shared_ptr<const RedDotControllerSettings> _settings;
  std::shared_ptr<CoroutineManager> _coroutineManager;
  platform::engine::RoutineHandle _animationRoutine;
  std::optional<platform::engine::Quaternion> _shakeOrigin;
  bool _isAnimating = false;
  platform::engine::RectTransform* _parent = nullptr;
  platform::ui::TweenPtr _shakeTween;
  bool _resetting = false;
};

// The dot component of the dot template.
class RedDotController final : public platform::engine::Component, public IRedDotController {
 public:
  using CoroutineManager = Quellbay::Utils::CoroutineManager;

  RedDotController() = default;
  RedDotController(const RedDotController& other);

  // Template wiring.
  std::shared_ptr<platform::ui::CanvasGroup> _canvasGroup;
  std::shared_ptr<platform::ui::Text> _amount;
  std::shared_ptr<platform::engine::GameObject> _regularDot;
  std::shared_ptr<platform::engine::GameObject> _largeDot;

  void Construct(std::shared_ptr<const RedDotControllerSettings> settings, std::shared_ptr<CoroutineManager> coroutineManager);

  bool Shown() const override { return _shown; }
  bool IsAnimating() const override { return _animation && _animation->IsAnimating(); }
  void Parent(platform::engine::RectTransform* parent, platform::engine::Vector2 delta) override;
  void UpdateModel(std::shared_ptr<RedDotModel> model) override;
  void Show() override;
  void Hide(bool skipAnimation) override;
  void Activate() override;
  void Deactivate() override;
  void TriggerShake() override;

  const std::shared_ptr<RedDotModel>& Model() const { return _model; }
  platform::engine::RectTransform* AttachedTo() const { return _parent; }
  // Set while the dot is out of the pool.
  bool _spawned = false;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
  void OnDisable() override;

 private:
  std::shared_ptr<RedDotModel> _model;
  std::shared_ptr<const RedDotControllerSettings> _settings;
  std::shared_ptr<CoroutineManager> _coroutineManager;
  platform::engine::RectTransform* _rectTransform = nullptr;
  platform::engine::RectTransform* _parent = nullptr;
  platform::engine::Quaternion _originalParentRotation;
  std::unique_ptr<RedDotAnimationController> _animation;
  bool _shown = false;
};

// The pool of dot components: a taken dot is active, a returned one inactive
// under the pool's parent.
class RedDotControllerPool : public platform::di::MemoryPool<RedDotController> {
 public:
  void SetParent(platform::engine::Transform* parent) { _parent = parent; }

 protected:
  void OnCreated(RedDotController& dot) override;
  void OnSpawned(RedDotController& dot) override;
  void OnDespawned(RedDotController& dot) override;

 private:
  platform::engine::Transform* _parent = nullptr;
};

// The dot component pool seen as a pool of dot controllers. A second return
// of a dot is ignored; a foreign or vanished one is logged.
class IRedDotControllerPoolDecorator final : public platform::di::IMemoryPool {
 public:
  explicit IRedDotControllerPoolDecorator(std::shared_ptr<RedDotControllerPool> pool) : _pool(std::move(pool)) {}

  std::shared_ptr<IRedDotController> Spawn();
  void Despawn(const std::shared_ptr<IRedDotController>& dot);
  // Returns it whatever its mark says.
  void DespawnUntyped(const std::shared_ptr<platform::engine::Object>& item);

  std::size_t NumTotal() const override { return _pool->NumTotal(); }
  std::size_t NumActive() const override { return _pool->NumActive(); }
  std::size_t NumInactive() const override { return _pool->NumInactive(); }
  void ExpandBy(std::size_t count) override { _pool->ExpandBy(count); }
  void Clear() override { _pool->Clear(); }

 private:
  std::shared_ptr<RedDotControllerPool> _pool;
};

class RedDotService final : public IRedDotService, public platform::IDisposable {
 public:
  RedDotService(std::shared_ptr<IRedDotControllerPoolDecorator> memoryPool, platform::Event<>& onLocationSceneUnloadingStart);
  ~RedDotService() override { Dispose(); }

  std::shared_ptr<IRedDotController> MarkObject(std::shared_ptr<RedDotModel> model, platform::engine::RectTransform* container,
                                                platform::engine::Vector2 delta) override;
  std::shared_ptr<IRedDotController> DotSpawnAndTrack() override;
  void DotDespawn(const std::shared_ptr<IRedDotController>& dot) override;
  // Every dot handed out goes back; a dot destroyed with its element is
  // logged by the pool and dropped.
  void DespawnAll();
  std::size_t SpawnedCount() const { return _spawnedItems.size(); }
  void Dispose() override;

 private:
  std::shared_ptr<IRedDotControllerPoolDecorator> _memoryPool;
  // Weak: a dot belongs to its element's object tree while it is out.
  std::vector<std::weak_ptr<IRedDotController>> _spawnedItems;
  platform::DisposablePtr _unloadSubscription;
};

}  // namespace game::ui
