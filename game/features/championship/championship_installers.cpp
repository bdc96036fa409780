#include "game/features/championship/championship_installers.h"

#include "game/features/championship/data/championship_data.h"

namespace game::features::championship {

void ChampionshipDataInstaller::InstallBindings() {
  auto& c = Container();
  c.BindInterfacesAndSelfTo<ChampionshipData>().AsSingle();
  c.BindInterfacesAndSelfTo<ChampionshipPlayerScoreData>().AsSingle();
  c.BindInterfacesAndSelfTo<ChampionshipBotScoresData>().AsSingle();
  c.BindInterfacesAndSelfTo<ChampionshipLeaderboardData>().AsSingle();
}

void ChampionshipSystemsInstaller::InstallBindings() {}

}  // namespace game::features::championship
