/*
 * Keeps a canvas position in step with a point on the rod and asks for an effect at a steady
 * period. Start launches a per-frame routine, which writes the position into the shared data, and
 * a timer, which raises the effect event; Stop ends both.
 */
#include "game/fishing/rod/rod_button.h"

#include "game/fishing/radar/radar_timers.h"
#include "game/services/balancing/rod_reward/rod_button_settings.h"
#include "game/ui/widgets/canvas_extensions.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/camera.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::fishing {

// Without an assigned point the component's own position serves.
Vector3 RodButtonSlotProvider::Point() const { return _point ? _point->position() : transform().position(); }

Vector3 AbsoluteCanvasPositionProvider::GetAbsoluteCanvasPosition(Vector3 worldPosition) const {
  const Vector3 viewport = _camera->WorldToViewportPoint(worldPosition);
  // Just x and y go on; the viewport depth is dropped.
  return ui::CanvasExtensions::ViewportToCanvasWorldPoint(*_canvas, {viewport.x, viewport.y});
}

RodButtonModel::RodButtonModel(std::shared_ptr<IRodButtonMutableData> data, platform::di::DiContainer& container,
                               std::shared_ptr<services::balancing::IRodButtonSettings> settings,
                               std::shared_ptr<radar::ITimer> timer,
                               std::shared_ptr<IAbsoluteCanvasPositionProvider> canvasPositionProvider,
                               std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager)
    : _data(std::move(data)),
      _container(container),
      _settings(std::move(settings)),
      _timer(std::move(timer)),
      _canvasPositionProvider(std::move(canvasPositionProvider)),
      _coroutineManager(std::move(coroutineManager)) {}

// The routine and the timer handler both use `this`, so they must end before the object does.
RodButtonModel::~RodButtonModel() { Stop(); }

void RodButtonModel::Start() {
  // Without this, a second Start would leave two routines running and two handlers firing per
  // period.
  Stop();
  _updateRoutine = _coroutineManager->RunCoroutine(UpdateRoutine());
  _effectHandler = _timer->TimeIsUp.Add([this] { OnTimeIsUp(); });
  _timer->Start(_settings->EffectPeriod());
}

void RodButtonModel::Stop() {
  // Clearing the handle turns Running() false and makes repeated calls harmless, including one
  // before the first Start.
  if (_updateRoutine) {
    _coroutineManager->TerminateCoroutine(_updateRoutine);
    _updateRoutine = {};
  }
  if (_effectHandler) {
    _effectHandler->Dispose();
    _effectHandler = nullptr;
  }
  _timer->Stop();
}

void RodButtonModel::OnTimeIsUp() {
  OnEffectRequested();
  // The timer is started again for each period, and the period is read anew, so a changed setting
  // counts from the next round.
  _timer->Start(_settings->EffectPeriod());
}

platform::engine::Routine RodButtonModel::UpdateRoutine() {
  while (true) {
    // The rod is loaded after the scene's container is built.
    if (!_slotProvider) _slotProvider = _container.Resolve<RodButtonSlotProvider>();
    _data->MutableWorldCanvasPosition().SetValue(_canvasPositionProvider->GetAbsoluteCanvasPosition(_slotProvider->Point()));
    // Hands control back until the next frame; without it the loop would never return.
    co_yield nullptr;
  }
}

void RodButtonInstaller::InstallBindings() {
  auto& container = Container();
  container.BindInterfacesTo<RodButtonModel>()
      .FromSubContainerResolve()
      .ByMethod([](platform::di::DiContainer& sub) {
        sub.BindInterfacesAndSelfTo<RodButtonModel>().AsSingle();
        // Bound inside the sub-container, so this timer belongs to the button alone and does not
        // become the scene's ITimer.
        sub.BindInterfacesTo<radar::EngineSyncedTimer>().AsSingle();
        sub.BindInterfacesTo<AbsoluteCanvasPositionProvider>().AsSingle();
      })
      .AsCached();
  // Bound outside, so the model writes to the same data object that the scene's readers resolve.
  container.BindInterfacesTo<RodButtonData>().AsSingle();
}

}  // namespace game::fishing
