/*
 * Derives a single enabled flag from the per-item map and looks up single entries, treating a
 * missing map as nothing enabled.
 */
#include "game/features/shop/ads_currencies/buy_ads_currencies_data.h"

#include <algorithm>

namespace game::features::shop {

// EnabledPerItem is declared before _adsEnabled, so it already exists when the flag is built from
// it.
BuyAdsCurrenciesData::BuyAdsCurrenciesData()
    : _adsEnabled(std::make_unique<platform::reactive::ReadOnlyReactiveProperty<bool>>(
          EnabledPerItem.AsObservable().Select([](const EnabledMap& items) {
            return items && std::any_of(items->begin(), items->end(), [](const auto& entry) { return entry.second.Enabled; });
          }))) {}

BuyAdsCurrenciesData::~BuyAdsCurrenciesData() = default;

EnabledData BuyAdsCurrenciesData::Find(int32_t itemId) const {
  const auto& items = EnabledPerItem.Get();
  if (!items) return {};
  const auto found = items->find(itemId);
  return found == items->end() ? EnabledData{} : found->second;
}

}  // namespace game::features::shop
