#pragma once
// Which ad-paid shop items can be bought now, and when each one's limit
// period ends; the Currencies tab and its button's red dot show it.
#include <cstdint>
#include <map>
#include <memory>

#include "game/fishing/shop_faces.h"
#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_property.h"

namespace game::features::shop {

struct EnabledData {
  bool Enabled = false;
  // Game-clock seconds.
  int32_t EndTime = 0;
  bool operator==(const EnabledData&) const = default;
};

class BuyAdsCurrenciesData final : public fishing::IBuyAdsCurrenciesData {
 public:
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<fishing::IBuyAdsCurrenciesData>;
  // By shop item id; null while unknown. Each update sets a new map, which
  // always notifies.
  using EnabledMap = std::shared_ptr<const std::map<int32_t, EnabledData>>;

  BuyAdsCurrenciesData();
  ~BuyAdsCurrenciesData() override;
  BuyAdsCurrenciesData(const BuyAdsCurrenciesData&) = delete;
  BuyAdsCurrenciesData& operator=(const BuyAdsCurrenciesData&) = delete;

  // True while the map exists and one entry is Enabled; notifies on a change only.
  const platform::reactive::IReadOnlyReactiveProperty<bool>& AdsEnabled() const override { return *_adsEnabled; }
  // The ad placement had an ad at the last update.
  platform::reactive::ReactiveProperty<bool> PlacementEnabled{false};
  platform::reactive::ReactiveProperty<EnabledMap> EnabledPerItem{nullptr};

  // A missing entry, or no map, is not enabled and ends at 0.
  EnabledData Find(int32_t itemId) const;

 private:
  std::unique_ptr<platform::reactive::ReadOnlyReactiveProperty<bool>> _adsEnabled;
};

}  // namespace game::features::shop
