#include "game/services/analytics/economy_event_models.h"

namespace game::services::analytics {

VirtualCurrencyPaymentAnalyticsModel::VirtualCurrencyPaymentAnalyticsModel(std::string purchaseId,
                                                                           std::string spendingCategory,
                                                                           int32_t purchaseAmount, int32_t softPrice,
                                                                           int32_t hardPrice)
    : PurchaseId(std::move(purchaseId)),
      SpendingCategory(std::move(spendingCategory)),
      PurchaseAmount(purchaseAmount),
      Resources(CurrenciesAsDictionary(softPrice, hardPrice)) {}

VirtualCurrencyPaymentAnalyticsModel::CurrencyAmounts VirtualCurrencyPaymentAnalyticsModel::CurrenciesAsDictionary(
    int32_t softPrice, int32_t hardPrice) {
  CurrencyAmounts amounts;
  if (softPrice > 0) amounts.emplace_back("Soft", softPrice);
  if (hardPrice > 0) amounts.emplace_back("Hard", hardPrice);
  return amounts;
}

SdkParameters VirtualCurrencyPaymentAnalyticsModel::GetParameters() const {
  using Sdk = platform::sdk::IAnalyticsSdk;
  SdkParameters own{TextParam(Sdk::ParameterItemName, PurchaseId)};
  for (const auto& [name, amount] : Resources) {
    own.push_back(TextParam(Sdk::ParameterVirtualCurrencyName, name));
    own.push_back(IntParam(Sdk::ParameterValue, amount));
  }
  return WithUserInventoryParams(std::move(own), *this);
}

float VirtualCurrencyPaymentAnalyticsModel::GetValueToSum() const {
  for (const auto& [name, amount] : Resources)
    if (name == "Hard") return static_cast<float>(amount);
  return 0.f;
}

platform::sdk::SocialParameters VirtualCurrencyPaymentAnalyticsModel::GetSocialParameters() const {
  platform::sdk::SocialParameters parameters;
  for (const auto& [name, amount] : Resources)
    if (name == "Soft") parameters.emplace_back("Soft", int64_t{amount});
  parameters.emplace_back("fb_purchase_id", PurchaseId);
  parameters.emplace_back("fb_purchase_type", SpendingCategory);
  parameters.emplace_back("fb_purchase_amount", int64_t{PurchaseAmount});
  return parameters;
}

}  // namespace game::services::analytics
