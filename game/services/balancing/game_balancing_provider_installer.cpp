#include "game/services/balancing/game_balancing_provider_installer.h"

#include "game/services/balancing/family_stubs.h"
#include "game/services/balancing/fish_balancing_storage_provider.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/services/balancing/global_config_storage_provider.h"
#include "game/services/balancing/rod_balancing_storage_provider.h"

namespace game::services::balancing {

namespace di = platform::di;

namespace {

template <class I, class Impl>
void Single(di::DiContainer& container) {
  container.Bind<I>().template To<Impl>().AsSingle();
}

// The family's objects live in a cached child of their own, out of sight of
// the rest of the balancing container.
template <class I, class Impl>
void Nested(di::DiContainer& container) {
  container.Bind<I>()
      .FromSubContainerResolve()
      .ByMethod([](di::DiContainer& family) { family.Bind<I>().template To<Impl>().AsSingle(); })
      .AsCached();
}

}  // namespace

void RodBalancingInstaller::InstallBindings() {
  Container().Bind<IRodBalancingProvider>().To<RodBalancingStorageProvider>().AsSingle();
}

void GameBalancingProviderInstaller::InstallBindings(di::DiContainer& container) const {
  laterFamilies_.DailyChallengeReward(container);
  Single<IComboBalancingProvider, ComboBalancingProviderStub>(container);
  Single<IFishBalancingProvider, FishBalancingStorageProvider>(container);

  Nested<IFishingProcessBalancingProvider, FishingProcessBalancingProviderStub>(container);
  Nested<IAiPullerBalancingProvider, AiPullerBalancingProviderStub>(container);
  container.Bind<IRodBalancingProvider>().FromSubContainerResolve().ByInstaller<RodBalancingInstaller>().AsCached();
  Nested<IRodRewardBalancingProvider, RodRewardBalancingProviderStub>(container);
  container.Bind<networking::IGlobalConfigBalancingProvider>()
      .FromSubContainerResolve()
      .ByInstaller<GlobalConfigBalancingProviderInstaller>()
      .AsCached();
  Nested<ILongHoldMechanicsBalancingProvider, LongHoldMechanicsBalancingProviderStub>(container);
  laterFamilies_.UiFlyingItems(container);
  Nested<ITutorialState2AndTensionLimitPullingBalancingProvider, TutorialState2AndTensionLimitPullingBalancingProviderStub>(container);
  Nested<ITutorialStep3BalancingProvider, TutorialStep3BalancingProviderStub>(container);
  Nested<networking::INetworkingLogBalancingProvider, NetworkingLogBalancingProviderStub>(container);
  Nested<IChestRewardBalancingProvider, ChestRewardBalancingProviderStub>(container);
  Nested<ICollectionRewardsBalancingProvider, CollectionRewardsBalancingProviderStub>(container);
  Nested<IFishDemonstrationBalancingProvider, FishDemonstrationBalancingProviderStub>(container);
  Nested<ICollectionTutorialBalancingProvider, CollectionTutorialBalancingProviderStub>(container);
  Nested<IRadarBalancingProvider, RadarBalancingProviderStub>(container);
  Nested<IRadarTutorialBalancingProvider, RadarTutorialBalancingProviderStub>(container);
  laterFamilies_.RodLine(container);

  Single<IStarBalancingProvider, StarBalancingProviderStub>(container);
  Single<IChestBalancingProvider, ChestBalancingProviderStub>(container);
  Single<IChampionshipBalancingProvider, ChampionshipBalancingProviderStub>(container);
  Single<IRarityBalancingProvider, RarityBalancingProviderStub>(container);
  Single<player_state::IFishingResultBalancingProvider, FishingResultBalancingProviderStub>(container);
  container.BindInterfacesAndSelfTo<ABTestData>().AsSingle();
  Nested<IAdsLimitBalancingProvider, AdsLimitBalancingProviderStub>(container);
  container.Bind<GameBalancingProvider>().AsSingle();
}

}  // namespace game::services::balancing
