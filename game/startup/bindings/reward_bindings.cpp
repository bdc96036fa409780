/*
 * Registers the player's reward services and the flows that claim rewards. BindRewards puts the
 * area rewards and the reward model straight into the container, while BindRewardsClaim goes
 * through an installer that keeps the claim system in a child container and its flows in the outer
 * one. Resolving IRewardsClaimSystem builds the child's system, which pulls in the flows, each
 * with its data and view entry. BindStartupAndGeneralScreens binds those view entries, and they
 * must be there before the flows are first built.
 */
#include "game/startup/bindings/reward_bindings.h"

#include "game/networking/custom_network.h"
#include "game/player_state/area_rewards.h"
#include "game/player_state/rewards_claim_system.h"
#include "game/player_state/game_balancing_provider.h"
#include "game/player_state/reward_view_entry_systems.h"
#include "game/ui/view_entry_systems.h"
#include "platform/async/cancellation.h"

namespace ps = ::game::player_state;

// All<> asks for the whole set of IRewardsClaimFlow bindings, so a new flow reaches the system
// through a BindFlow call, with no change here.
ORV_DI_DEFINE_CONSTRUCTION(ps::RewardsClaimSystem, ps::IRewardFlowTypeProvider, platform::di::All<ps::IRewardsClaimFlow>,
                           ::game::player_state::IRewardsClaimViewEntrySystem, ::game::player_state::IGameRulesBalancing)

namespace game::startup {

namespace di = platform::di;

namespace {

// One claim flow over its own view entry and data.
template <class TFlow, class TData, class TViewEntry>
void BindFlow(di::DiContainer& container) {
  container.Bind<TData>().AsSingle();
  // The shared interface lets the claim system collect the flows, and the flow's own type lets one
  // be asked for directly; AsSingle makes both give the same object.
  container.Bind<ps::IRewardsClaimFlow, TFlow>()
      .template To<TFlow>()
      .FromMethod([](di::InjectContext& context) {
        auto& c = *context.Container;
        // Resolved when the flow is built, not while binding, so the view entry may be registered
        // later. C++ leaves the order of the three resolves open, so none may rely on another
        // having run.
        return std::make_shared<TFlow>(c.Resolve<TViewEntry>(), c.Resolve<TData>(),
                                       c.Resolve<platform::async::CancellationTokenSource>());
      })
      .AsSingle();
}

}  // namespace

void RewardsClaimSystemInstaller::InstallBindings() {
  auto& container = Container();
  container.Bind<ps::IRewardsClaimSystem>()
      .FromSubContainerResolve()
      .ByMethod([](di::DiContainer& sub) {
        sub.Bind<ps::IRewardFlowTypeProvider>().To<ps::ConstantRewardFlowTypeProvider>().AsSingle();
        sub.Bind<ps::IRewardsClaimSystem>().To<ps::RewardsClaimSystem>().AsSingle();
      })
      .AsCached();
  BindFlow<ps::BoostersRewardsClaimFlow, ps::BoostersRewardsClaimFlowData, ui::BoostersRewardsClaimViewEntrySystem>(container);
  BindFlow<ps::CurrenciesRewardsClaimFlow, ps::CurrenciesRewardsClaimFlowData, ui::CurrenciesRewardsClaimFlowViewEntrySystem>(
      container);
  BindFlow<ps::SingleCardRewardsClaimFlow, ps::SingleCardRewardsClaimFlowData, ui::SingleCardRewardsClaimViewEntrySystem>(
      container);
  BindFlow<ps::MultipleCardsRewardsClaimFlow, ps::MultipleCardsRewardsClaimFlowData,
           ui::MultipleCardsRewardsClaimViewEntrySystem>(container);
  BindFlow<ps::ChestRewardsClaimFlow, ps::ChestRewardsClaimFlowData, ui::ChestRewardsClaimViewEntrySystem>(container);
}

namespace bindings {

void BindRewards(di::DiContainer& container) {
  container.Bind<ps::AreaRewardsData, ps::IAreaRewardsData, platform::IDisposable>().To<ps::AreaRewardsData>().AsSingle();
  // NonLazy builds the system with the container, without waiting for someone to resolve it.
  container.Bind<ps::AreaRewardsSystem, ps::IAreaRewardsSystem>().To<ps::AreaRewardsSystem>().AsSingle().NonLazy();
  container.Bind<ps::RewardModel, ps::IRewardModel>().To<ps::RewardModel>().AsSingle().NonLazy();
}

void BindRewardsClaim(di::DiContainer& container) { container.Install<RewardsClaimSystemInstaller>(); }

}  // namespace bindings
}  // namespace game::startup
