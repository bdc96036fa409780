#include "game/startup/bindings/championship_bindings.h"

#include "game/features/championship/championship_installers.h"
#include "game/stand_ins/championship_services.h"

namespace game::startup::bindings {

namespace di = platform::di;
namespace si = game::stand_ins;

void BindChampionship(di::DiContainer& container) {
  container.Install<features::championship::ChampionshipDataInstaller>();
  container.Install<features::championship::ChampionshipSystemsInstaller>();
  container.Install<si::ChampionshipSystemsStandInInstaller>();
}

}  // namespace game::startup::bindings
