#include "game/stand_ins/rod_rig_scene_services.h"

#include <cmath>

namespace game::stand_ins {

platform::engine::Routine IRodMoveStrategy::InterpolateToNextStrategyValue(float duration, float /*overrideTension*/) {
  co_yield platform::engine::WaitForSeconds{duration};
}

platform::DisposablePtr RodChangedTrack(const IGameRodProvider& provider,
                                        std::function<void(const std::shared_ptr<IGameRod>&)> action) {
  return provider.CurrentRod().Subscribe([action = std::move(action)](const std::shared_ptr<IGameRod>& rod) {
    if (rod) action(rod);
  });
}

void ReelButtonMechanicsInstaller::InstallBindings() {
  auto& container = Container();
  container.Bind<ReelButtonController>().AsSingle();
  container.Bind<ReelButtonTextController>().AsSingle();
}

}  // namespace game::stand_ins

namespace game::stand_ins {

float IGameRodRotator::YawToward(platform::engine::Vector3 point) const {
  const auto delta = point - _localPosition;
  if (delta.x == 0 && delta.z == 0) return _cachedRotation.y;
  return std::atan2(delta.x, delta.z) * 57.29577951308232f;
}

}  // namespace game::stand_ins
