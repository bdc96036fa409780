/*
 * Answers the three ad limits from the first row of the ads config table and binds the provider as
 * a single shared instance.
 */
#include "game/services/balancing/ads_limit/ads_limit_storage_balancing_provider.h"

#include "shared_model/storage/shop_tables_3.h"

namespace game::services::balancing {

namespace Configs = ::Common::Storage::GridStorageItems::Configs;

// The row is dereferenced directly, so the table needs at least one row before any of these limits
// is asked for.
uint8_t AdsLimitStorageBalancingProvider::ChestDoublingLimit() const { return Configs::AdsConfigGSI::FirstRow()->NumberOfDoublingChestsRewards(); }
uint8_t AdsLimitStorageBalancingProvider::ChestSpeedUpLimit() const { return Configs::AdsConfigGSI::FirstRow()->SpeedUpsChestTimes(); }
uint8_t AdsLimitStorageBalancingProvider::DailyLureUpdate() const { return Configs::AdsConfigGSI::FirstRow()->LureOfferRefreshLimit(); }

void AdsLimitBalancingInstaller::InstallBindings() {
  Container().Bind<IAdsLimitBalancingProvider>().To<AdsLimitStorageBalancingProvider>().AsSingle();
}

}  // namespace game::services::balancing
