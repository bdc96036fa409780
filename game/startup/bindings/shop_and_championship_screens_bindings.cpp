/*
 * Installs the shop's resource group and then the championship screens, both in the container
 * passed in, so they share its lifetime.
 */
#include "game/startup/bindings/screens_bindings.h"

#include "game/features/championship/screens/championship_screens_installer.h"
#include "game/features/shop/resources_group.h"

namespace game::startup::bindings {

void BindShopAndChampionshipScreens(platform::di::DiContainer& container) {
  container.Install<features::shop::ResourcesGroupGenericInstaller>();
  features::championship::InstallChampionshipScreens(container);
}

}  // namespace game::startup::bindings
