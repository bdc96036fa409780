/*
 * Registers the championship's data holders and systems in the container, each as a single
 * instance. The work is split over two installers, one for the holders and one for the systems
 * that work with the container's objects. Apart from the factory, the classes are bound under
 * their interfaces as well as their own type, so a consumer can depend on either.
 */
#include "game/features/championship/championship_installers.h"

#include "game/features/championship/championship_factory.h"
#include "game/features/championship/data/championship_data.h"
#include "game/features/championship/network/championship_network_handler.h"
#include "game/features/championship/systems/championship_bot_factory.h"
#include "game/features/championship/systems/championship_bots_system.h"
#include "game/features/championship/systems/championship_debug_system.h"
#include "game/features/championship/systems/championship_finish_system.h"
#include "game/features/championship/systems/championship_lifecycle_system.h"
#include "game/features/championship/systems/championship_local_trigger_system.h"
#include "game/features/championship/systems/championship_post_processing_system.h"
#include "game/features/championship/systems/championship_rewards_system.h"
#include "game/features/championship/systems/championship_scheduling_system.h"
#include "game/features/championship/systems/championship_scores_system.h"
#include "game/features/championship/systems/championship_start_system.h"
#include "game/features/daily_challenge/data/daily_challenge_player_info_block.h"
#include "game/networking/api_protocol.h"
#include "game/networking/custom_network.h"
#include "game/networking/local_preferences.h"
#include "game/networking/local_user_data.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/app_services/push_messaging.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/async/cancellation.h"
#include "platform/async/clock_timers.h"

namespace game::features::championship {

void ChampionshipDataInstaller::InstallBindings() {
  auto& c = Container();
  // The holders must be single: with a second instance, a reader could look at one object while a
  // writer changes the other.
  c.BindInterfacesAndSelfTo<ChampionshipData>().AsSingle();
  c.BindInterfacesAndSelfTo<ChampionshipPlayerScoreData>().AsSingle();
  c.BindInterfacesAndSelfTo<ChampionshipBotScoresData>().AsSingle();
  c.BindInterfacesAndSelfTo<ChampionshipLeaderboardData>().AsSingle();
}

void ChampionshipSystemsInstaller::InstallBindings() {
  auto& c = Container();
  // The factory has no interface, so a plain Bind under its own type is enough. Its Dependencies,
  // the user data and the daily challenge player info block, are not bound by these two installers
  // and must come from elsewhere in the container.
  c.Bind<ChampionshipFactory>().AsSingle();
  c.BindInterfacesAndSelfTo<ChampionshipBotFactory>().AsSingle();
  c.BindInterfacesAndSelfTo<ChampionshipStartSystem>().AsSingle();
  // Made with the container: it follows the scheduler's finish from then on.
  c.BindInterfacesAndSelfTo<ChampionshipFinishSystem>().AsSingle().NonLazy();
  // The bindings from here on carry no NonLazy, so listing a system here does not by itself ask
  // for it to be created at once.
  c.BindInterfacesAndSelfTo<ChampionshipScoresSystem>().AsSingle();
  c.BindInterfacesAndSelfTo<ChampionshipSchedulingSystem>().AsSingle();
  c.BindInterfacesAndSelfTo<ChampionshipBotsSystem>().AsSingle();
  c.BindInterfacesAndSelfTo<ChampionshipRewardsSystem>().AsSingle();
  c.BindInterfacesAndSelfTo<ChampionshipPostProcessingSystem>().AsSingle();
  c.BindInterfacesAndSelfTo<ChampionshipLifecycleSystem>().AsSingle();
  c.BindInterfacesAndSelfTo<ChampionshipLocalTriggerSystem>().AsSingle();
#if ORV_DEVELOPER_TOOLS
  // Bound only when ORV_DEVELOPER_TOOLS is nonzero; code that asks for this system needs the same
  // guard, or it finds no binding in other builds.
  c.BindInterfacesAndSelfTo<ChampionshipDebugSystem>().AsSingle();
#endif
  // Stands after the guard, so it is bound in every build.
  c.BindInterfacesAndSelfTo<ChampionshipNetworkHandler>().AsSingle();
}

}  // namespace game::features::championship
