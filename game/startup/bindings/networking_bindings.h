#pragma once
// The networking subsystem's services in the project container: the error
// handling, sign-in (in a child container of its own) and the user-data
// clean-up, the tutorial handler, and the user-data sync (in a child container
// of its own) with the shop and lure-menu operations, the custom request
// handlers and the local preferences. The constructions of the networking
// classes that do not name their dependencies are compiled in this
// subsystem's unit, which states them.
#include "platform/di/di_container.h"

namespace game::networking {
class NetworkingErrorHandlingService;
class UserDataCleanUpSystem;
class TutorialNetworkHandler;
class LureMenuNetworkOperations;
class ShopNetworking;
class NetworkingAuthHandler;
class UserAuthModel;
class NetworkingUserOperationsHandler;
class UserDataSyncModel;
}  // namespace game::networking

ORV_DI_DECLARE_CONSTRUCTION(::game::networking::NetworkingErrorHandlingService);
ORV_DI_DECLARE_CONSTRUCTION(::game::networking::UserDataCleanUpSystem);
ORV_DI_DECLARE_CONSTRUCTION(::game::networking::TutorialNetworkHandler);
ORV_DI_DECLARE_CONSTRUCTION(::game::networking::LureMenuNetworkOperations);
ORV_DI_DECLARE_CONSTRUCTION(::game::networking::ShopNetworking);
ORV_DI_DECLARE_CONSTRUCTION(::game::networking::NetworkingAuthHandler);
ORV_DI_DECLARE_CONSTRUCTION(::game::networking::UserAuthModel);
ORV_DI_DECLARE_CONSTRUCTION(::game::networking::NetworkingUserOperationsHandler);
ORV_DI_DECLARE_CONSTRUCTION(::game::networking::UserDataSyncModel);

namespace game::startup {

class UserAuthModelInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

class UserInfoInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

namespace bindings {
void BindNetworkErrorHandling(platform::di::DiContainer& container);
void BindSignIn(platform::di::DiContainer& container);
void BindTutorialNetworking(platform::di::DiContainer& container);
void BindUserData(platform::di::DiContainer& container);
}  // namespace bindings

}  // namespace game::startup
