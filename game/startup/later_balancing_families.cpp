/*
 * Fills a struct with three callables, each of which binds one balancing provider into the
 * container it is given; nothing is bound until they are called.
 */
#include "game/startup/later_balancing_families.h"

#include "game/features/daily_challenge/config/daily_challenge_reward_balancing_provider.h"
#include "game/fishing/rod/rod_line.h"
#include "game/ui/flying_items/ui_flying_item_effect_asset_provider.h"

namespace game::startup {

namespace di = platform::di;

services::balancing::LaterFamilyInstallers LaterBalancingFamilyInstallers() {
  services::balancing::LaterFamilyInstallers installers;
  installers.DailyChallengeReward = &features::daily_challenge::BindDailyChallengeRewardBalancing;
  // The provider comes out of a sub-container that its own installer fills, so the installer's
  // other bindings stay out of `container`; AsCached keeps one instance for this binding.
  installers.UiFlyingItems = [](di::DiContainer& container) {
    container.Bind<sb::IUiFlyingItemEffectProvider>()
        .FromSubContainerResolve()
        .ByInstaller<ui::UiFlyingItemsBalancingProviderInstaller>()
        .AsCached();
  };
  installers.RodLine = [](di::DiContainer& container) {
    container.Bind<sb::IRodLineConfigProvider>()
        .FromSubContainerResolve()
        .ByInstaller<fishing::RodLineBalancingInstaller>()
        .AsCached();
  };
  return installers;
}

}  // namespace game::startup
