/*
 * Installs the championship's data first and its systems second into the given container, leaving
 * the bindings themselves to those installers.
 */
#include "game/startup/bindings/championship_bindings.h"

#include "game/features/championship/championship_installers.h"

namespace game::startup::bindings {

void BindChampionship(platform::di::DiContainer& container) {
  container.Install<features::championship::ChampionshipDataInstaller>();
  container.Install<features::championship::ChampionshipSystemsInstaller>();
}

}  // namespace game::startup::bindings
