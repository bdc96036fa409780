#include "game/services/analytics/economy_event_models.h"

#include <algorithm>

#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/user_inventory.h"
#include "shared_model/storage/item_tables_2.h"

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

namespace {

std::string AccruedCurrencyName(int16_t currencyId) {
  return currencyId == static_cast<int16_t>(::Common::Base::Types::Enums::CurrencyItemType::Soft) ? "Soft" : "Hard";
}

}  // namespace

CurrencyAccrualAnalyticsModel::CurrencyAccrualAnalyticsModel(const ItemValue& currency, CurrencyAccrualType accrualType,
                                                             std::string source)
    : CurrencyName(AccruedCurrencyName(currency.Id)),
      CurrencyAmount(currency.Value),
      AccrualType(accrualType),
      Source(std::move(source)) {}

SdkParameters CurrencyAccrualAnalyticsModel::GetParameters() const {
  using Sdk = platform::sdk::IAnalyticsSdk;
  return {TextParam(Sdk::ParameterVirtualCurrencyName, CurrencyName), IntParam(Sdk::ParameterValue, CurrencyAmount)};
}

CurrencyAccrualAnalyticsModel::Models CurrencyAccrualAnalyticsModel::Factory::Create(
    const std::string& source, const std::vector<ItemValue>& items) const {
  // Currency id and running sum, in the order each id first appears.
  std::vector<std::pair<int16_t, int64_t>> sums;
  for (const auto& item : items) {
    if (!item.IsCurrency()) continue;
    auto group = std::find_if(sums.begin(), sums.end(), [&](const auto& sum) { return sum.first == item.Id; });
    if (group == sums.end()) {
      sums.emplace_back(item.Id, item.Value);
    } else {
      group->second += item.Value;
    }
  }
  Models models;
  models.reserve(sums.size());
  for (const auto& [id, sum] : sums) {
    // The item holds 32 bits; a sum beyond them wraps as the item's own arithmetic would.
    const ItemValue total(::Common::Base::Types::Enums::ItemType::Currency, id, static_cast<int32_t>(sum));
    models.push_back(std::make_shared<CurrencyAccrualAnalyticsModel>(total, CurrencyAccrualType::Earned, source));
  }
  return models;
}

CurrencyAccrualAnalyticsModel::Models CurrencyAccrualAnalyticsModel::FactoryFromLevel::Create(int32_t level) const {
  using ::Common::Storage::GridStorageItems::UserLevelProgressionGSI;
  const auto& row = UserLevelProgressionGSI::Instance()->Get(static_cast<int16_t>(level));
  if (!row) return {};
  return factory_->Create("LevelUp", row->Rewards());
}

CurrencyAccrualAnalyticsModel::Models CurrencyAccrualAnalyticsModel::FactoryFromDuelResult::Create() const {
  if (!duelState_->LocalPlayerWon()) return {};
  return factory_->Create("duel", duelState_->FinishData.Rewards);
}

LevelUpAnalyticsModel::Factory::Factory(std::shared_ptr<player_state::IBoostersService> boosters,
                                        std::shared_ptr<player_state::UserInventory> inventory,
                                        std::shared_ptr<player_state::IEquippedLureCardsData> equippedLure,
                                        std::shared_ptr<player_state::DuelStateModel> duelState,
                                        std::shared_ptr<player_state::ICardsSystem> cards,
                                        std::shared_ptr<player_state::IEquippedRodCardsData> equippedRod)
    : boosters_(std::move(boosters)),
      inventory_(std::move(inventory)),
      equippedLure_(std::move(equippedLure)),
      duelState_(std::move(duelState)),
      cards_(std::move(cards)),
      equippedRod_(std::move(equippedRod)) {}

std::shared_ptr<LevelUpAnalyticsModel> LevelUpAnalyticsModel::Factory::Create() const {
  auto model = std::make_shared<LevelUpAnalyticsModel>(boosters_->GetBoostersCount());
  model->AddProperty(
      std::make_shared<CurrentLureAnalyticsProperty>(*inventory_, *equippedLure_, *equippedRod_, *duelState_, *cards_));
  model->AddProperty(std::make_shared<UserLocationAnalyticsProperty>(*inventory_));
  return model;
}

}  // namespace game::services::analytics
