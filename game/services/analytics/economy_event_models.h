#pragma once
// The economy events the providers forward: a level reached, and a spending
// of game currency, which the social SDK also receives in its own form.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/services/analytics/analytics_sdk_model.h"
#include "game/services/analytics/user_inventory_properties.h"
#include "platform/sdk/analytics_sdk.h"

namespace game::services::analytics {

// Made directly with the level; carries no properties.
class LevelUpgradeAnalyticsModel final : public AnalyticsModelWithUserInventory, public IAnalyticsSdkModel {
 public:
  explicit LevelUpgradeAnalyticsModel(int32_t level) : level(level) {}
  std::string GetName() const override { return std::string(platform::sdk::IAnalyticsSdk::EventLevelUp); }
  std::string GetEventName() const { return "level_up"; }
  SdkParameters GetParameters() const override {
    return WithUserInventoryParams({IntParam(platform::sdk::IAnalyticsSdk::ParameterLevel, level)}, *this);
  }
  const int32_t level;
};

// The social SDK's form of a spending.
class ISocialVirtualCurrencyPaymentModel {
 public:
  virtual ~ISocialVirtualCurrencyPaymentModel() = default;
  // The hard amount, 0 without one.
  virtual float GetValueToSum() const = 0;
  virtual platform::sdk::SocialParameters GetSocialParameters() const = 0;
};

class VirtualCurrencyPaymentAnalyticsModel final : public AnalyticsModelWithUserInventory,
                                                   public IAnalyticsSdkModel,
                                                   public ISocialVirtualCurrencyPaymentModel {
 public:
  using CurrencyAmounts = std::vector<std::pair<std::string, int32_t>>;
  VirtualCurrencyPaymentAnalyticsModel(std::string purchaseId, std::string spendingCategory, int32_t purchaseAmount,
                                       int32_t softPrice, int32_t hardPrice);
  // "Soft" before "Hard", each only when above 0.
  static CurrencyAmounts CurrenciesAsDictionary(int32_t softPrice, int32_t hardPrice);

  std::string GetName() const override {
    return std::string(platform::sdk::IAnalyticsSdk::EventSpendVirtualCurrency);
  }
  std::string GetEventName() const { return "virtual_currency_payment"; }
  SdkParameters GetParameters() const override;
  float GetValueToSum() const override;
  platform::sdk::SocialParameters GetSocialParameters() const override;

  const std::string PurchaseId;
  const std::string SpendingCategory;
  const int32_t PurchaseAmount;
  const CurrencyAmounts Resources;
};

}  // namespace game::services::analytics
