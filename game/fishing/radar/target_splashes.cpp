/*
 * Runs the splash cycle from timer to view. The model's Start stores the targets' places and
 * starts the timer; when time is up, the model raises its event and starts again. Presenters hear
 * the event, check their view's index against the stored places, and ask the view to splash at the
 * position their own kind supplies. The snapshot in the shared data object links the two sides, so
 * its order must match the views' indices.
 */
#include "game/fishing/radar/target_splashes.h"

#include "game/fishing/radar/radar_targets.h"
#include "game/fishing/radar/radar_timers.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/balancing/radar/radar_configs.h"
#include "game/fishing/scene/location_anchors.h"
#include "libs/foundation/log.h"
#include "platform/engine/engine_random.h"
#include "platform/engine/transform.h"
#include "platform/ui/render_quality.h"

namespace game::fishing::radar {

using Orvendal::Logger::Log;

TargetSplashModel::TargetSplashModel(std::shared_ptr<ITargetSplashMutableData> data,
                                     std::shared_ptr<ITargetsCollectionData> targetsData, std::shared_ptr<ITimer> timer,
                                     std::shared_ptr<services::balancing::IRadarBalancingProvider> radarBalancingProvider)
    : _data(std::move(data)),
      _targetsData(std::move(targetsData)),
      _timer(std::move(timer)),
      _config(radarBalancingProvider->GetTargetSplashConfig()) {
  _timeIsUp = _timer->TimeIsUp.Add(platform::Action([this] { Fire(); }));
}

// The timer is shared and may outlive the model, and its handler captures the model, so the
// handler is removed here.
TargetSplashModel::~TargetSplashModel() {
  Stop();
  _timeIsUp->Dispose();
}

void TargetSplashModel::Start() {
  std::vector<Vector2> positions;
  // Keeps the collection's order: a view with index 2 reads the third place.
  for (const auto& target : _targetsData->Targets()) positions.push_back(target.Data->RelativePosition());
  _data->SetRelativePositions(std::move(positions));
  const auto range = _config->TimeRange();
  _timer->Start(platform::engine::Random::Range(range.MinTime, range.MaxTime));
}

void TargetSplashModel::Stop() { _timer->Stop(); }

// The event comes first because Start replaces the snapshot that the presenters read while
// handling it.
void TargetSplashModel::Fire() {
  OnSplashTriggered();
  Start();
}

Vector3 TargetSplashView::WorldPosition() const { return transform().position(); }

void TargetSplashView::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_particleSystem);
  map.Remap(_splashObject);
}

// With an offset of 0.5, a position of (2, 0, 3) puts the view at (2, 0.5, 3). Either reference
// may be unset and is then skipped.
void TargetSplashView::TriggerSplash(Vector3 position, bool withSplash) {
  transform().SetPosition(position + Vector3(0, 1, 0) * _verticalOffset);
  if (_splashObject) _splashObject->SetActive(withSplash);
  if (_particleSystem) _particleSystem->Play(true);
}

BaseTargetSplashPresenter::BaseTargetSplashPresenter(std::shared_ptr<ITargetSplashModel> model,
                                                     std::shared_ptr<ITargetSplashData> data,
                                                     std::shared_ptr<ITargetSplashView> view)
    : _model(std::move(model)), _data(std::move(data)), _view(std::move(view)) {
  _triggered = _model->OnSplashTriggered.Add(platform::Action([this] { OnSplashTriggered(); }));
}

BaseTargetSplashPresenter::~BaseTargetSplashPresenter() { Dispose(); }

// Resetting the handle makes a second call harmless, as when the destructor follows an explicit
// Dispose.
void BaseTargetSplashPresenter::Dispose() {
  if (_triggered) _triggered->Dispose();
  _triggered.reset();
}

void BaseTargetSplashPresenter::OnSplashTriggered() {
  if (!_view) return;
  const int32_t index = _view->Index();
  // A snapshot of 3 places accepts indices 0 to 2. GetPositionForTarget may index the snapshot
  // without a check of its own, so this test has to come before it.
  if (index < 0 || static_cast<size_t>(index) >= _data->RelativePositions().size()) {
    Log::Warn("There's no target with index {0}", index);
    return;
  }
  _view->TriggerSplash(GetPositionForTarget(), ShouldTriggerWithSplash());
}

SceneTargetSplashPresenter::SceneTargetSplashPresenter(std::shared_ptr<ITargetSplashModel> model,
                                                       std::shared_ptr<ITargetSplashData> data,
                                                       std::shared_ptr<TargetSplashFactory> factory,
                                                       std::shared_ptr<CastArea> castArea)
    : BaseTargetSplashPresenter(std::move(model), std::move(data), nullptr), _castArea(std::move(castArea)) {
  // The base starts with a null view, which the coroutine fills in later. _alive has its
  // initializer in the class, so it is already set when this body runs.
  CreateView(std::move(factory), _alive).Forget();
}

// The factory is taken by value so that it lasts across the wait. The presenter may be destroyed
// meanwhile, which expires `alive`; _view may be touched only after that check. A failed load is
// logged only while the presenter still exists.
platform::async::Task<> SceneTargetSplashPresenter::CreateView(std::shared_ptr<TargetSplashFactory> factory,
                                                               std::weak_ptr<bool> alive) {
  std::shared_ptr<TargetSplashView> view;
  try {
    view = co_await factory->Create(TargetSplashLoadData{});
  } catch (const std::exception& error) {
    if (!alive.expired()) Log::Error("Error happened during the target splash view creation: {0}", error.what());
    co_return;
  }
  if (!alive.expired()) _view = std::move(view);
}

// Relies on the caller having checked both the view and its index.
Vector3 SceneTargetSplashPresenter::GetPositionForTarget() {
  const auto relative = _data->RelativePositions()[static_cast<size_t>(_view->Index())];
  return _castArea->GetPointFromRadar(relative);
}

}  // namespace game::fishing::radar
