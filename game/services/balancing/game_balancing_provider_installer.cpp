/*
 * Fills one container with the balancing providers, the A/B-test data and the facade. The families
 * are bound in two ways: Single puts interface and implementation straight into the given
 * container, while Nested hides a family behind its installer and exposes one interface. Three
 * further families come in as callbacks held in laterFamilies_, which InstallBindings calls in
 * between its own bindings. The container is passed in and the installer changes nothing of its
 * own, so the outcome depends on the container and those callbacks.
 */
#include "game/services/balancing/game_balancing_provider_installer.h"

#include "game/services/balancing/ads_limit/ads_limit_storage_balancing_provider.h"
#include "game/services/balancing/ai_puller/ai_puller_balancing_storage_provider.h"
#include "game/services/balancing/championship/championship_balancing_storage_provider.h"
#include "game/services/balancing/chests/chest_balancing_storage_provider.h"
#include "game/services/balancing/collections/collection_rewards_balancing_storage_provider.h"
#include "game/services/balancing/combo/combo_balancing_storage_provider.h"
#include "game/services/balancing/fish_balancing_storage_provider.h"
#include "game/services/balancing/fishing_process/fishing_process_balancing_storage_provider.h"
#include "game/services/balancing/fishing_result/fishing_result_balancing_storage_provider.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/services/balancing/global_config_storage_provider.h"
#include "game/services/balancing/long_hold/long_hold_mechanics_config.h"
#include "game/services/balancing/networking_log/networking_log_balancing_provider.h"
#include "game/services/balancing/radar/radar_balancing_provider.h"
#include "game/services/balancing/rod_balancing_storage_provider.h"
#include "game/services/balancing/rewards_claim/rewards_claim_flow_settings.h"
#include "game/services/balancing/rod_reward/rod_reward_balancing_storage_provider.h"
#include "game/services/balancing/tutorial_steps/tutorial_step_configs.h"

namespace game::services::balancing {

namespace di = platform::di;

namespace {

// Both type arguments are written out at the call, since neither can be deduced from the container
// parameter. Use this for a provider that needs no helper bindings of its own; otherwise use
// Nested.
template <class I, class Impl>
void Single(di::DiContainer& container) {
  // The template keyword is required here: the type of Bind<I>() depends on I, so without it the
  // compiler would read the < after To as a comparison.
  container.Bind<I>().template To<Impl>().AsSingle();
}

// The family's objects live in a cached child of their own, built by its
// installer, out of sight of the rest of the balancing container.
template <class I, class FamilyInstaller>
void Nested(di::DiContainer& container) {
  container.Bind<I>().FromSubContainerResolve().template ByInstaller<FamilyInstaller>().AsCached();
}

}  // namespace

// Runs against the installer's own child container when reached through Nested. It binds the same
// interface that Nested exposes, and that match is what lets the outer lookup succeed.
void RodBalancingInstaller::InstallBindings() {
  Container().Bind<IRodBalancingProvider>().To<RodBalancingStorageProvider>().AsSingle();
}

// All three callbacks must be set before this runs, because calling an empty std::function throws
// std::bad_function_call. A throw halfway leaves the bindings made up to that point in the
// container: with an empty UiFlyingItems, for example, the combo, fish and first six nested
// families are already bound.
void GameBalancingProviderInstaller::InstallBindings(di::DiContainer& container) const {
  laterFamilies_.DailyChallengeReward(container);
  Single<IComboBalancingProvider, ComboBalancingStorageProvider>(container);
  Single<IFishBalancingProvider, FishBalancingStorageProvider>(container);

  Nested<IFishingProcessBalancingProvider, FishingProcessBalancingInstaller>(container);
  Nested<IAiPullerBalancingProvider, AiPullerBalancingInstaller>(container);
  Nested<IRodBalancingProvider, RodBalancingInstaller>(container);
  Nested<IRodRewardBalancingProvider, RodRewardBalancingInstaller>(container);
  // The child also holds IGlobalConfig and the factory that fills it. Code outside gets at the
  // configuration through the exposed provider's GlobalConfig().
  Nested<networking::IGlobalConfigBalancingProvider, GlobalConfigBalancingProviderInstaller>(container);
  Nested<ILongHoldMechanicsBalancingProvider, LongHoldMechanicsInstaller>(container);
  laterFamilies_.UiFlyingItems(container);
  Nested<ITutorialState2AndTensionLimitPullingBalancingProvider, TutorialState2AndTensionLimitPullingBalancingInstaller>(container);
  Nested<ITutorialStep3BalancingProvider, TutorialStep3BalancingInstaller>(container);
  Nested<networking::INetworkingLogBalancingProvider, NetworkingLogBalancingProviderInstaller>(container);
  Nested<IChestRewardBalancingProvider, ChestRewardBalancingInstaller>(container);
  Nested<ICollectionRewardsBalancingProvider, CollectionsRewardsBalancingInstaller>(container);
  Nested<IFishDemonstrationBalancingProvider, FishDemonstrationBalancingInstaller>(container);
  Nested<ICollectionTutorialBalancingProvider, CollectionTutorialBalancingInstaller>(container);
  Nested<IRadarBalancingProvider, RadarBalancingInstaller>(container);
  Nested<IRadarTutorialBalancingProvider, RadarTutorialBalancingInstaller>(container);
  laterFamilies_.RodLine(container);

  Single<IStarBalancingProvider, StarBalancingStorageProvider>(container);
  Single<IChestBalancingProvider, ChestBalancingStorageProvider>(container);
  Single<IChampionshipBalancingProvider, ChampionshipBalancingStorageProvider>(container);
  Single<IRarityBalancingProvider, RarityBalancingStorageProvider>(container);
  Single<player_state::IFishingResultBalancingProvider, FishingResultBalancingStorageProvider>(container);
  // Bound under its own class as well as its interfaces, so a consumer may ask for either.
  container.BindInterfacesAndSelfTo<ABTestData>().AsSingle();
  Nested<IAdsLimitBalancingProvider, AdsLimitBalancingInstaller>(container);
  // Over the designer's asset, which the project container binds.
  Nested<player_state::IRewardsClaimViewSettingsProvider, RewardsClaimViewSettingsBalancingInstaller>(container);
  // The facade is bound under its concrete class alone, so consumers have to ask for
  // GameBalancingProvider itself.
  container.Bind<GameBalancingProvider>().AsSingle();
}

}  // namespace game::services::balancing
