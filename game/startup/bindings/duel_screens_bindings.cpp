#include "game/startup/bindings/duel_screens_bindings.h"

#include "game/stand_ins/duel_screens_scene_services.h"
#include "game/stand_ins/duel_screens_services.h"
#include "game/startup/bindings/settings_assets.h"

namespace game::startup::bindings {

namespace di = platform::di;
namespace si = game::stand_ins;

void BindDuelScreensSettings(di::DiContainer& container) {
  BindBlankSettings<si::DuelResultSettings, si::DuelParticipantViewControllerSettings>(container);
}

void BindDuelScreensScene(di::DiContainer& container) {
  container.Bind<si::FlyPointsFromEndFishingToScoresVfx>().AsSingle();
}

}  // namespace game::startup::bindings
