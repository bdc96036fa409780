/*
 * Fills containers with bindings for the cancellation source, sign-in, user-data sync, reward
 * claiming and currency accounting. The construction macros state what the constructors of the
 * larger types are given, and the installers then tie contracts to the types behind them, mostly
 * as single shared objects. The parts meet through the container: each claim flow resolves the
 * cancellation source that the cancellation installer binds, and the claim system gathers the
 * flows. Dependencies with no binding here, such as the view entries and the local user data, must
 * be resolvable by the time a dependent object is built.
 */
#include "game/startup/project_sub_installers.h"

#include "game/networking/custom_network.h"
#include "game/networking/local_user_data.h"
#include "game/networking/user_auth_model.h"
#include "game/networking/user_data_sync_model.h"
#include "game/player_state/currency_accounting.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/rewards_claim_system.h"
#include "game/player_state/user_inventory.h"
#include "game/stand_ins/game_rules_balancing.h"
#include "game/stand_ins/ui_framework_services.h"
#include "game/startup/cancellation_service.h"
#include "game/startup/class_dependencies.h"
#include "platform/async/cancellation.h"

namespace di = platform::di;
namespace gn = game::networking;
namespace ps = game::player_state;
namespace si = game::stand_ins;

// In each entry the constructed type comes first and its dependencies follow, so a constructor
// that gains or loses a parameter needs its entry changed as well. The All<...> in the last entry
// asks for every bound claim flow instead of a single one.
ORV_DI_DEFINE_CONSTRUCTION(::game::networking::NetworkingAuthHandler, ::Common::Protocol::CustomOperations::Operations, ::game::networking::ICustomRequestResultHandlerProvider)
ORV_DI_DEFINE_CONSTRUCTION(::game::networking::UserAuthModel, ::game::networking::IVersioningService, ::game::networking::LocalUserData, ::game::networking::IFetchAllStartupDataModel, ::game::networking::INetworkingAuthHandler, ::game::networking::IUserDataCleanUpSystem)
ORV_DI_DEFINE_CONSTRUCTION(::game::networking::NetworkingUserOperationsHandler, ::game::networking::GameNetwork)
ORV_DI_DEFINE_CONSTRUCTION(::game::networking::UserDataSyncModel, ::game::networking::NetworkingUserOperationsHandler, ::game::networking::IUserInventorySync, ::game::networking::LocalUserData, ::game::networking::IUserStateReset, ::game::networking::IGameSessionSystem)
ORV_DI_DEFINE_CONSTRUCTION(::game::player_state::RewardsClaimSystem, ::game::player_state::IRewardFlowTypeProvider, platform::di::All<::game::player_state::IRewardsClaimFlow>, ::game::stand_ins::IRewardsClaimViewEntrySystem, ::game::stand_ins::IGameRulesBalancing)

namespace game::startup {

namespace {

// The user-state reset over the duel state, until the duel manager exists.
class DuelStateReset final : public gn::IUserStateReset {
 public:
  using Dependencies = di::Deps<ps::DuelStateModel>;
  explicit DuelStateReset(std::shared_ptr<ps::DuelStateModel> duelState) : duelState_(std::move(duelState)) {}
  // Works on the shared model itself, so every other holder of that DuelStateModel sees the reset
  // at once.
  void ResetDuelState() override {
    duelState_->LastDuelWasNotFinished = false;
    duelState_->ResetDuel();
  }
  void ResetStarsTutorial() override {}

 private:
  std::shared_ptr<ps::DuelStateModel> duelState_;
};

// One claim flow over its own view entry and data.
template <class TFlow, class TData, class TViewEntry>
void BindFlow(di::DiContainer& container) {
  container.Bind<TData>().AsSingle();
  // Contract and concrete type are bound in one statement with AsSingle, so asking for either
  // gives the same flow object. The factory method builds the flow, which is why the flows have no
  // construction entry above.
  container.Bind<ps::IRewardsClaimFlow, TFlow>()
      .template To<TFlow>()
      .FromMethod([](di::InjectContext& context) {
        auto& c = *context.Container;
        // The order follows the flow's constructor: view entry, data, cancellation source. For
        // BoostersRewardsClaimFlow that means BoostersRewardsClaimViewEntrySystem, then the
        // BoostersRewardsClaimFlowData bound just above, then the application's source. Only the
        // data is bound by this function.
        return std::make_shared<TFlow>(c.Resolve<TViewEntry>(), c.Resolve<TData>(),
                                       c.Resolve<platform::async::CancellationTokenSource>());
      })
      .AsSingle();
}

}  // namespace

void CancellationsServiceInstaller::InstallBindings() {
  // Made at install time and not on demand, because the second binding needs a live service to
  // take its token source from.
  auto service = std::make_shared<CancellationService>();
  Container().Bind<CancellationService>().FromInstance(service);
  // Whoever resolves a CancellationTokenSource here gets the service's own application-lifetime
  // source, so cancelling it reaches all of them, the claim flows included.
  Container().Bind<platform::async::CancellationTokenSource>().FromInstance(service->AppLifetimeToken());
}

void UserAuthModelInstaller::InstallBindings() {
  Container().Bind<gn::UserAuthModel>().AsSingle();
  Container().Bind<gn::INetworkingAuthHandler>().To<gn::NetworkingAuthHandler>().AsSingle();
}

void UserInfoInstaller::InstallBindings() {
  Container().Bind<gn::NetworkingUserOperationsHandler>().AsSingle();
  // DuelStateReset names its needs in its Dependencies alias, so it has no macro entry; a
  // DuelStateModel must be resolvable from this container.
  Container().Bind<gn::IUserStateReset>().To<DuelStateReset>().AsSingle();
  Container().Bind<gn::UserDataSyncModel>().AsSingle();
}

void RewardsClaimSystemInstaller::InstallBindings() {
  auto& container = Container();
  // The outer binding answers with whatever the child container resolves for the same contract.
  // The flow-type provider stays inside the child, so nothing outside can resolve it through this
  // binding. AsCached keeps one result, so repeated requests share one claim system.
  container.Bind<ps::IRewardsClaimSystem>()
      .FromSubContainerResolve()
      .ByMethod([](di::DiContainer& sub) {
        sub.Bind<ps::IRewardFlowTypeProvider>().To<ps::ConstantRewardFlowTypeProvider>().AsSingle();
        sub.Bind<ps::IRewardsClaimSystem>().To<ps::RewardsClaimSystem>().AsSingle();
      })
      .AsCached();
  // The flows go into the outer container, next to the system's binding and not inside its child.
  // A further flow needs one more call here, with its own data type and view entry.
  BindFlow<ps::BoostersRewardsClaimFlow, ps::BoostersRewardsClaimFlowData, si::BoostersRewardsClaimViewEntrySystem>(container);
  BindFlow<ps::CurrenciesRewardsClaimFlow, ps::CurrenciesRewardsClaimFlowData, si::CurrenciesRewardsClaimFlowViewEntrySystem>(
      container);
  BindFlow<ps::SingleCardRewardsClaimFlow, ps::SingleCardRewardsClaimFlowData, si::SingleCardRewardsClaimViewEntrySystem>(
      container);
  BindFlow<ps::MultipleCardsRewardsClaimFlow, ps::MultipleCardsRewardsClaimFlowData,
           si::MultipleCardsRewardsClaimViewEntrySystem>(container);
  BindFlow<ps::ChestRewardsClaimFlow, ps::ChestRewardsClaimFlowData, si::ChestRewardsClaimViewEntrySystem>(container);
}

void CurrencyAccountingInstaller::InstallBindings() {
  auto& container = Container();
  // Both contracts lead to one data object, so a change made through the mutable contract is what
  // readers of the other one see. Binding them separately would risk two journals drifting apart.
  container.Bind<ps::ICurrencyAccountantData, ps::ICurrencyAccountantMutableData>().To<ps::CurrencyAccountantData>().AsSingle();
  // NonLazy creates this model when the container is built, even if nobody asks for it. The five
  // models below carry no such mark and wait for a first request.
  container.Bind<ps::ICurrencyAccountingModel>().To<ps::CurrencyAccountingModel>().AsSingle().NonLazy();
  container.Bind<ps::IUpgradeCurrencyAccountingModel>().To<ps::UpgradeCurrencyAccountingModel>().AsSingle();
  container.Bind<ps::ICoreGameCurrencyAccountingModel>().To<ps::CoreGameCurrencyAccountingModel>().AsSingle();
  container.Bind<ps::IChestsCurrencyAccountingModel>().To<ps::ChestsCurrencyAccountingModel>().AsSingle();
  container.Bind<ps::IShopCurrencyAccountingModel>().To<ps::ShopCurrencyAccountingModel>().AsSingle();
  container.Bind<ps::ICollectionsCurrencyAccountingModel>().To<ps::CollectionsCurrencyAccountingModel>().AsSingle();
  container.Bind<ps::IDailyChallengeCurrencyAccountingModel>().To<ps::DailyChallengeCurrencyAccountingModel>().AsSingle();
}

}  // namespace game::startup
