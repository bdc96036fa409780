#include "game/startup/bindings/rewards_screens_bindings.h"

#include "game/stand_ins/rewards_screens_scene_services.h"
#include "game/stand_ins/rewards_screens_services.h"
#include "game/startup/bindings/settings_assets.h"

namespace game::startup::bindings {

namespace di = platform::di;
namespace si = game::stand_ins;

void BindRewardsScreensSettings(di::DiContainer& container) {
  BindBlankSettings<si::LevelUpRewardsPopupSettings>(container);
}

void BindRewardsScreensScene(di::DiContainer& container) {
  container.BindInterfacesAndSelfTo<si::AreaUnlockProgressService>().AsSingle().NonLazy();
}

}  // namespace game::startup::bindings
