#pragma once
// The duel session's sub-container: the manager and its three network
// handlers, each single, the handlers eager. The application container
// exposes the manager from it.
#include "platform/di/di_container.h"

namespace game::networking {
class DuelControlNetworkHandler;
class DuelLureNetworkHandler;
class MatchmakingNetworkHandler;
}  // namespace game::networking

// The handlers are the network module's; the installer's unit states what they take.
ORV_DI_DECLARE_CONSTRUCTION(::game::networking::MatchmakingNetworkHandler);
ORV_DI_DECLARE_CONSTRUCTION(::game::networking::DuelLureNetworkHandler);
ORV_DI_DECLARE_CONSTRUCTION(::game::networking::DuelControlNetworkHandler);

namespace game::features::duels {

class DuelManagerInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::features::duels
