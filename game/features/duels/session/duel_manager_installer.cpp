/*
 * Binds the duel session and the three network handlers it sends through as single instances, and
 * defines how the container builds those handlers from the game network.
 */
#include "game/features/duels/session/duel_manager_installer.h"

#include "game/features/cards/boosters/boosters_service.h"
#include "game/features/chests/chests_service.h"
#include "game/features/duels/session/duel_manager.h"
#include "game/networking/custom_network.h"
#include "game/networking/feature_network_handlers.h"
#include "game/networking/game_session_system.h"
#include "game/player_state/duel_state_model.h"

namespace gn = ::game::networking;

ORV_DI_DEFINE_CONSTRUCTION(gn::MatchmakingNetworkHandler, gn::GameNetwork)
ORV_DI_DEFINE_CONSTRUCTION(gn::DuelLureNetworkHandler, gn::GameNetwork)
ORV_DI_DEFINE_CONSTRUCTION(gn::DuelControlNetworkHandler, gn::GameNetwork)

namespace game::features::duels {

void DuelManagerInstaller::InstallBindings() {
  // One instance answers for the class itself and for its interfaces, so start-up and analytics
  // reach the same duel session.
  Container().BindInterfacesAndSelfTo<DuelManager>().AsSingle();
  // NonLazy has the handlers built up front, not at first use.
  Container().Bind<gn::IMatchmakingNetworkHandler>().To<gn::MatchmakingNetworkHandler>().AsSingle().NonLazy();
  Container().Bind<gn::IDuelLureNetworkHandler>().To<gn::DuelLureNetworkHandler>().AsSingle().NonLazy();
  Container().Bind<gn::IDuelControlNetworkHandler>().To<gn::DuelControlNetworkHandler>().AsSingle().NonLazy();
}

}  // namespace game::features::duels
