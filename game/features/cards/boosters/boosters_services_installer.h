#pragma once
// The boosters service and its server calls, bound together in a
// sub-container from which the project container takes the service.
#include "game/features/cards/boosters/boosters_service.h"
#include "platform/di/di_container.h"

namespace game::features::cards {

class BoostersServicesInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {
    Container().Bind<NetworkingBoostersHandler>().AsSingle();
    Container().Bind<BoostersService>().AsSingle();
  }
};

}  // namespace game::features::cards
