#include "game/stand_ins/rod_rig_scene_services.h"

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
