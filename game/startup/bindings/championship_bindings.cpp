#include "game/startup/bindings/championship_bindings.h"

#include "game/stand_ins/championship_services.h"

namespace game::startup::bindings {

namespace di = platform::di;
namespace si = game::stand_ins;

void BindChampionship(di::DiContainer& container) {
  container.Install<si::ChampionshipDataInstaller>();
  container.Install<si::ChampionshipSystemsInstaller>();
  container.Install<si::ChampionshipSystemsStandInInstaller>();
}

}  // namespace game::startup::bindings
