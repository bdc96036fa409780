/*
 * Tells the container how to construct the networking classes and registers them in the project
 * container. Sign-in and user-data sync are each built in a child container by an installer, and
 * only their main model is offered to the outside. Error handling, the clean-up system and the
 * tutorial handler are exposed through interfaces that share one object. The local preferences
 * come from a function, because they wrap the engine's existing store.
 */
#include "game/startup/bindings/networking_bindings.h"

#include "game/networking/custom_network.h"
#include "game/networking/custom_request_handling_test.h"
#include "game/networking/custom_request_result_handler_provider.h"
#include "game/networking/environment_controller.h"
#include "game/networking/feature_network_handlers.h"
#include "game/networking/local_preferences.h"
#include "game/networking/local_user_data.h"
#include "game/networking/networking_error_handling_service.h"
#include "game/networking/shop_networking.h"
#include "game/networking/user_auth_model.h"
#include "game/networking/user_data_sync_model.h"
#include "game/features/duels/session/duel_manager.h"
#include "game/networking/bad_connection_view_entry.h"
#include "platform/engine/application_paths.h"
#include "platform/storage/preferences_holder.h"
#include "platform/storage/protected_store.h"

namespace gn = ::game::networking;

// In these definitions the first name is the class to build and the names after it are what the
// container passes to its constructor. A changed constructor needs its list changed too. A class
// with a Dependencies alias, such as DuelStateReset below, needs no entry.
ORV_DI_DEFINE_CONSTRUCTION(gn::NetworkingErrorHandlingService, gn::ILocalisationDataProvider, gn::BadConnectionViewEntrySystem,
                           gn::BadConnectionViewEntryData)
ORV_DI_DEFINE_CONSTRUCTION(gn::UserDataCleanUpSystem, gn::LocalUserData)
ORV_DI_DEFINE_CONSTRUCTION(gn::TutorialNetworkHandler, gn::GameNetwork)
ORV_DI_DEFINE_CONSTRUCTION(gn::LureMenuNetworkOperations, gn::GameNetwork)
ORV_DI_DEFINE_CONSTRUCTION(gn::ShopNetworking, gn::GameNetwork)
ORV_DI_DEFINE_CONSTRUCTION(gn::NetworkingAuthHandler, ::Common::Protocol::CustomOperations::Operations,
                           gn::ICustomRequestResultHandlerProvider)
ORV_DI_DEFINE_CONSTRUCTION(gn::UserAuthModel, gn::IVersioningService, gn::LocalUserData, gn::IFetchAllStartupDataModel,
                           gn::INetworkingAuthHandler, gn::IUserDataCleanUpSystem)
ORV_DI_DEFINE_CONSTRUCTION(gn::NetworkingUserOperationsHandler, gn::GameNetwork)
ORV_DI_DEFINE_CONSTRUCTION(gn::UserDataSyncModel, gn::NetworkingUserOperationsHandler, gn::IUserInventorySync, gn::LocalUserData,
                           gn::IUserStateReset, gn::IGameSessionSystem)

namespace game::startup {

namespace di = platform::di;

namespace {

// The user-state reset: the duel session forgets its duel.
class DuelStateReset final : public gn::IUserStateReset {
 public:
  using Dependencies = di::Deps<features::duels::DuelManager>;
  explicit DuelStateReset(std::shared_ptr<features::duels::DuelManager> duelManager) : duelManager_(std::move(duelManager)) {}
  // Passes the reset on to the shared duel manager, so the sync model can trigger it knowing only
  // the interface and nothing of duels.
  void ResetDuelState() override { duelManager_->ResetDuelState(); }
  // Required by the interface. It does nothing, so a user-state reset leaves the stars tutorial as
  // it was.
  void ResetStarsTutorial() override {}

 private:
  std::shared_ptr<features::duels::DuelManager> duelManager_;
};

// The engine's preference store and the protected store beside it in the
// persistent data folder.
std::shared_ptr<gn::LocalPreferences> EnginePreferences() {
  auto& current = platform::storage::PreferencesHolder::Current();
  // The empty first argument gives a pointer that refers to the current store without owning it.
  // Releasing the last copy therefore deletes nothing, which matters because the store belongs to
  // the holder. It also keeps nothing alive: the store has to outlive the preferences built on it.
  std::shared_ptr<platform::storage::IPreferences> plain(std::shared_ptr<void>(), &current);
  return std::make_shared<gn::LocalPreferences>(
      std::move(plain), std::make_shared<platform::storage::ProtectedStore>(platform::engine::ApplicationPaths::persistentDataPath()));
}

}  // namespace

// Runs inside the child container made by BindSignIn. The auth handler bound here stays private to
// that child, while the model's other dependencies are found in the parent.
void UserAuthModelInstaller::InstallBindings() {
  Container().Bind<gn::UserAuthModel>().AsSingle();
  Container().Bind<gn::INetworkingAuthHandler>().To<gn::NetworkingAuthHandler>().AsSingle();
}

void UserInfoInstaller::InstallBindings() {
  Container().Bind<gn::NetworkingUserOperationsHandler>().AsSingle();
  // Lets the sync model's reset reach the duel manager, which this installer does not bind and
  // which must therefore come from a parent container.
  Container().Bind<gn::IUserStateReset>().To<DuelStateReset>().AsSingle();
  Container().Bind<gn::UserDataSyncModel>().AsSingle();
}

namespace bindings {

void BindNetworkErrorHandling(di::DiContainer& container) {
  // Three types lead to one service, so code that reports ordinary errors and code that reports
  // fatal ones share the same object. NonLazy has it ready before the first request fails.
  container.Bind<gn::NetworkingErrorHandlingService, gn::INetworkErrorHandler, gn::IFatalNetworkErrorHandler>()
      .To<gn::NetworkingErrorHandlingService>()
      .AsSingle()
      .NonLazy();
}

void BindSignIn(di::DiContainer& container) {
  container.Bind<gn::EnvironmentController>().AsSingle().NonLazy();
  // Resolving the model creates the child container, runs the installer in it and takes the model
  // from there. AsCached keeps that result, so later requests get the same model and not a second
  // child.
  container.Bind<gn::UserAuthModel>().FromSubContainerResolve().ByInstaller<UserAuthModelInstaller>().AsCached();
  container.Bind<gn::IUserDataCleanUpSystem, gn::UserDataCleanUpSystem>()
      .To<gn::UserDataCleanUpSystem>()
      .AsSingle()
      .NonLazy();
}

void BindTutorialNetworking(di::DiContainer& container) {
  container.Bind<gn::ITutorialNetworkHandler, gn::TutorialNetworkHandler>()
      .To<gn::TutorialNetworkHandler>()
      .AsSingle()
      .NonLazy();
}

void BindUserData(di::DiContainer& container) {
  container.Bind<gn::ShopNetworking, gn::IShopNetworking>().To<gn::ShopNetworking>().AsSingle();
  container.Bind<gn::CustomRequestHandlingTest>().AsSingle();
  container.BindInterfacesAndSelfTo<gn::CustomRequestResultHandlerProvider>().AsSingle();
  // Follows the same pattern as sign-in, but NonLazy also creates the child and the sync model at
  // start-up.
  container.Bind<gn::UserDataSyncModel>().FromSubContainerResolve().ByInstaller<UserInfoInstaller>().AsCached().NonLazy();
  container.Bind<gn::LureMenuNetworkOperations>().AsSingle().NonLazy();
  // The function runs on the first request, not while binding, and AsSingle keeps its result, so
  // users share one preferences object.
  container.Bind<gn::LocalPreferences>().FromMethod(&EnginePreferences).AsSingle();
}

}  // namespace bindings
}  // namespace game::startup
