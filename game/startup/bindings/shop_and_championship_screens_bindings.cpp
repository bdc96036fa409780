#include "game/startup/bindings/screens_bindings.h"

#include "game/features/championship/championships_pages.h"
#include "game/features/shop/resources_group.h"
#include "game/startup/screens_stand_ins.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/ui/popup_service.h"

namespace game::startup::bindings {

void BindShopAndChampionshipScreens(platform::di::DiContainer& container) {
  container.Install<features::shop::ResourcesGroupGenericInstaller>();
  container.Install<features::championship::ChampionshipsInstaller<ChampionshipPresenters>>();
}

}  // namespace game::startup::bindings
