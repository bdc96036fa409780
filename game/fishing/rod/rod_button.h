#pragma once
// A button glued to a point of the rod: every frame the rod's slot point is
// projected from the scene camera onto the interface canvas and published,
// and once per effect period the view is asked for an attention effect.
// Nothing installs it yet; it is ready for a rod-anchored button.
#include <memory>

#include "platform/di/dependencies.h"
#include "platform/di/di_container.h"
#include "platform/engine/game_object.h"
#include "platform/engine/routine.h"
#include "platform/engine/value_types.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"

namespace platform::engine {
class Camera;
class Transform;
}  // namespace platform::engine
namespace platform::ui {
class Canvas;
}
namespace Quellbay::Utils {
class CoroutineManager;
}
namespace game::services::balancing {
class IRodButtonSettings;
}
namespace game::fishing::radar {
class ITimer;
}

namespace game::fishing {

using platform::engine::Vector3;

class IRodButtonData {
 public:
  virtual ~IRodButtonData() = default;
  virtual const platform::reactive::IReadOnlyReactiveProperty<Vector3>& WorldCanvasPosition() const = 0;
};

class IRodButtonMutableData {
 public:
  virtual ~IRodButtonMutableData() = default;
  virtual platform::reactive::IReactiveProperty<Vector3>& MutableWorldCanvasPosition() = 0;
};

class RodButtonData final : public IRodButtonData, public IRodButtonMutableData {
 public:
  using Interfaces = platform::di::Contracts<IRodButtonData, IRodButtonMutableData>;
  const platform::reactive::IReadOnlyReactiveProperty<Vector3>& WorldCanvasPosition() const override { return _position; }
  platform::reactive::IReactiveProperty<Vector3>& MutableWorldCanvasPosition() override { return _position; }

 private:
  platform::reactive::ReactiveProperty<Vector3> _position;
};

class IRodButtonModel {
 public:
  virtual ~IRodButtonModel() = default;
  virtual void Start() = 0;
  virtual void Stop() = 0;
};

class IRodButtonEvents {
 public:
  virtual ~IRodButtonEvents() = default;
  platform::Event<> OnEffectRequested;
};

// The rod's point the button sits on, set in the editor.
class RodButtonSlotProvider final : public platform::engine::Component {
 public:
  platform::engine::Transform* _point = nullptr;
  Vector3 Point() const;
};

class IAbsoluteCanvasPositionProvider {
 public:
  virtual ~IAbsoluteCanvasPositionProvider() = default;
  virtual Vector3 GetAbsoluteCanvasPosition(Vector3 worldPosition) const = 0;
};

class AbsoluteCanvasPositionProvider final : public IAbsoluteCanvasPositionProvider {
 public:
  using Dependencies = platform::di::Deps<platform::engine::Camera, platform::ui::Canvas>;
  using Interfaces = platform::di::Contracts<IAbsoluteCanvasPositionProvider>;
  AbsoluteCanvasPositionProvider(std::shared_ptr<platform::engine::Camera> camera, std::shared_ptr<platform::ui::Canvas> canvas)
      : _camera(std::move(camera)), _canvas(std::move(canvas)) {}
  // Off the camera's view the point lands off the canvas, as it is.
  Vector3 GetAbsoluteCanvasPosition(Vector3 worldPosition) const override;

 private:
  std::shared_ptr<platform::engine::Camera> _camera;
  std::shared_ptr<platform::ui::Canvas> _canvas;
};

class RodButtonModel final : public IRodButtonModel, public IRodButtonEvents, public platform::IDisposable {
 public:
  using Dependencies =
      platform::di::Deps<IRodButtonMutableData, platform::di::DiContainer, services::balancing::IRodButtonSettings, radar::ITimer,
                         IAbsoluteCanvasPositionProvider, Quellbay::Utils::CoroutineManager>;
  using Interfaces = platform::di::Contracts<IRodButtonModel, IRodButtonEvents, platform::IDisposable>;

  RodButtonModel(std::shared_ptr<IRodButtonMutableData> data, platform::di::DiContainer& container,
                 std::shared_ptr<services::balancing::IRodButtonSettings> settings, std::shared_ptr<radar::ITimer> timer,
                 std::shared_ptr<IAbsoluteCanvasPositionProvider> canvasPositionProvider,
                 std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager);
  ~RodButtonModel() override;

  // Restarts the routine and the timer when running already.
  void Start() override;
  void Stop() override;
  void Dispose() override { Stop(); }
  bool Running() const { return static_cast<bool>(_updateRoutine); }

 private:
  platform::engine::Routine UpdateRoutine();
  void OnTimeIsUp();

  std::shared_ptr<IRodButtonMutableData> _data;
  platform::di::DiContainer& _container;
  std::shared_ptr<RodButtonSlotProvider> _slotProvider;
  std::shared_ptr<services::balancing::IRodButtonSettings> _settings;
  std::shared_ptr<radar::ITimer> _timer;
  std::shared_ptr<IAbsoluteCanvasPositionProvider> _canvasPositionProvider;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;
  platform::engine::RoutineHandle _updateRoutine;
  platform::DisposablePtr _effectHandler;
};

// The model's faces from a sub-container of its own (the model, the
// engine-time timer and the canvas projection), the data in the installing
// container.
class RodButtonInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::fishing
