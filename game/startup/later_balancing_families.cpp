#include "game/startup/later_balancing_families.h"

#include <string>
#include <string_view>

#include "game/fishing/rod/rod_line.h"
#include "game/ui/flying_items/ui_flying_item_effect_asset_provider.h"
#include "platform/system/exceptions.h"

namespace game::startup {

namespace di = platform::di;

namespace {

platform::NotImplementedException NotBuilt(std::string_view family) {
  return platform::NotImplementedException(std::string(family) + " balancing is not built yet");
}

}  // namespace

bool DailyChallengeRewardBalancingProviderStub::HasDailyChallengeReward(int32_t) const { throw NotBuilt("Daily challenge reward"); }
std::shared_ptr<const sb::DailyChallengeRewardRow> DailyChallengeRewardBalancingProviderStub::GetDailyChallengeRewardChest(int32_t) const { throw NotBuilt("Daily challenge reward"); }
std::vector<std::shared_ptr<const sb::DailyChallengeRewardRow>> DailyChallengeRewardBalancingProviderStub::GetDailyChallengeRewards() const { throw NotBuilt("Daily challenge reward"); }

services::balancing::LaterFamilyInstallers LaterBalancingFamilyInstallers() {
  services::balancing::LaterFamilyInstallers installers;
  installers.DailyChallengeReward = [](di::DiContainer& container) {
    container.Bind<sb::IDailyChallengeRewardBalancingProvider>().To<DailyChallengeRewardBalancingProviderStub>().AsSingle();
  };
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
