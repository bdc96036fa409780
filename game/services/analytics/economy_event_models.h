#pragma once
// The economy events the providers forward: a level reached, game currency
// earned, and a spending of game currency, which the social SDK also receives
// in its own form; and the level-up snapshot of the boosters, which nobody
// forwards.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/services/analytics/analytics_sdk_model.h"
#include "game/services/analytics/user_inventory_properties.h"
#include "platform/di/dependencies.h"
#include "platform/sdk/analytics_sdk.h"
#include "shared_model/structs/item_keys.h"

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

enum class CurrencyAccrualType : int32_t { Earned = 0 };

// One currency earned from one source: the amounts of a reward list summed
// per currency.
class CurrencyAccrualAnalyticsModel final : public IAnalyticsSdkModel {
 public:
  using ItemValue = ::Common::Base::Types::Structs::ItemValue;
  using Models = std::vector<std::shared_ptr<CurrencyAccrualAnalyticsModel>>;

  CurrencyAccrualAnalyticsModel(const ItemValue& currency, CurrencyAccrualType accrualType, std::string source);
  std::string GetName() const override {
    return std::string(platform::sdk::IAnalyticsSdk::EventEarnVirtualCurrency);
  }
  std::string GetEventName() const { return "currency_accrual"; }
  SdkParameters GetParameters() const override;

  // "Soft" for the soft currency, "Hard" for every other one.
  const std::string CurrencyName;
  const int32_t CurrencyAmount;
  // Kept, not sent.
  const CurrencyAccrualType AccrualType;
  const std::string Source;

  // One model per currency of the list, in the order each currency first
  // appears, its values summed as they are (a sum of 0 or below still gives
  // a model); items of other kinds are skipped.
  class Factory final {
   public:
    using Dependencies = platform::di::Deps<>;
    Models Create(const std::string& source, const std::vector<ItemValue>& items) const;
  };

  // The rewards of the level's row in the level progression table; a level
  // without a row reads the table's default row, which has none.
  class FactoryFromLevel final {
   public:
    using Dependencies = platform::di::Deps<Factory>;
    explicit FactoryFromLevel(std::shared_ptr<Factory> factory) : factory_(std::move(factory)) {}
    Models Create(int32_t level) const;

   private:
    std::shared_ptr<Factory> factory_;
  };

  // The finished duel's rewards when the local player won it; nothing otherwise.
  class FactoryFromDuelResult final {
   public:
    using Dependencies = platform::di::Deps<player_state::DuelStateModel, Factory>;
    FactoryFromDuelResult(std::shared_ptr<player_state::DuelStateModel> duelState, std::shared_ptr<Factory> factory)
        : duelState_(std::move(duelState)), factory_(std::move(factory)) {}
    Models Create() const;

   private:
    std::shared_ptr<player_state::DuelStateModel> duelState_;
    std::shared_ptr<Factory> factory_;
  };
};

// Published at a level up and forwarded by nobody: the amounts of all
// boosters, and the current lure and location as properties.
class LevelUpAnalyticsModel final : public AnalyticsModelWithUserInventory {
 public:
  explicit LevelUpAnalyticsModel(std::map<int32_t, int32_t> boostersCount) : BoostersCount(std::move(boostersCount)) {}
  std::string GetEventName() const { return "level_up"; }

  // Booster storage id -> amount.
  const std::map<int32_t, int32_t> BoostersCount;

  class Factory final {
   public:
    using Dependencies =
        platform::di::Deps<player_state::IBoostersService, player_state::UserInventory,
                           player_state::IEquippedLureCardsData, player_state::DuelStateModel,
                           player_state::ICardsSystem, player_state::IEquippedRodCardsData>;
    Factory(std::shared_ptr<player_state::IBoostersService> boosters,
            std::shared_ptr<player_state::UserInventory> inventory,
            std::shared_ptr<player_state::IEquippedLureCardsData> equippedLure,
            std::shared_ptr<player_state::DuelStateModel> duelState, std::shared_ptr<player_state::ICardsSystem> cards,
            std::shared_ptr<player_state::IEquippedRodCardsData> equippedRod);
    std::shared_ptr<LevelUpAnalyticsModel> Create() const;

   private:
    std::shared_ptr<player_state::IBoostersService> boosters_;
    std::shared_ptr<player_state::UserInventory> inventory_;
    std::shared_ptr<player_state::IEquippedLureCardsData> equippedLure_;
    std::shared_ptr<player_state::DuelStateModel> duelState_;
    std::shared_ptr<player_state::ICardsSystem> cards_;
    std::shared_ptr<player_state::IEquippedRodCardsData> equippedRod_;
  };
};

}  // namespace game::services::analytics
