/*
 * Defines the journal's entries, the store that holds them, the central model that writes them and
 * the recorders that feature code calls. A call passes from a recorder's On method to
 * ICurrencyAccountingModel and ends as an entry in one of two reactive collections. Readers get
 * those collections through a const interface and the model through a mutable one. Each recorder
 * sits behind its own interface and inherits the shared helper privately, so callers see just the
 * events they can report.
 */
#pragma once
// The journal of every gain and outlay of game currency with its cause: the
// recorders, one per source of movement, turn a confirmed action's items into
// entries; the central model stamps each with the player's balance and
// location at that moment and appends it. Kept in memory only, never sent.
// Main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "game/player_state/duel_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/player_state/chest_records.h"
#include "game/player_state/daily_challenge_reward.h"
#include "game/player_state/cards/lure_card_data.h"
#include "game/player_state/fish_records.h"
#include "game/player_state/locations_data.h"
#include "game/player_state/shop_items.h"
#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_collection.h"

namespace game::player_state {

// Why an amount moved. Spending and earning entries share this list, and one purchase can use the
// same value on both sides: a soft-price item that contains coins and no chest is PurchaseByCoins
// for the outlay and for the gain.
enum class ActionType : int32_t {
  Upgrade = 0,
  FishingUpgrade = 1,
  DuelUpgrade = 2,
  QuestReroll = 3,
  PurchaseByBucks = 4,
  PurchaseByCoins = 5,
  PurchaseByReal = 6,
  AccumulativeDuelChest = 7,
  DuelChest = 8,
  AccelerateDuelChest = 9,
  FreeMainChest = 10,
  DailyLureChest = 11,
  DailyFreeLureChest = 12,
  DailyChallengeChest = 13,
  Fishing = 14,
  DuelFishing = 15,
  DuelReward = 16,
  LevelUp = 17,
  ClaimCollectionsReward = 18,
  ClaimCollectionsFishReward = 19,
  ShopChest = 20
};

// What an outlay paid for. It also tells a reader how to interpret SpendData's Id.
enum class SpendType : int32_t { Unknown = 0, Lure = 1, Rod = 2, Booster = 3, Chest = 4, Currency = 5, Quest = 6 };

// A default object is Unknown with an empty string, because a variant starts with its first
// alternative. Code that fills it must set the type and the id together, as nothing here checks
// that they match.
struct SpendData {
  // The type is qualified because the member has the same name and hides it inside the struct.
  player_state::SpendType SpendType = player_state::SpendType::Unknown;
  // Its type follows SpendType: a name, an item id, a chest id, a currency or a booster flag.
  std::variant<std::string, int16_t, int32_t, CurrencyItemType, ::Common::Base::Types::Enums::BoosterTypeEnum> Id;
  // Variants are equal only when they hold the same alternative, so an id 3 stored as int32_t
  // differs from an id 3 stored as int16_t.
  bool operator==(const SpendData&) const = default;
};

// One gain. Currency carries the type, id and amount that moved, while TotalAmount is the
// inventory amount of that same currency when the entry was made.
struct EarningEntry {
  ItemValue Currency;
  int32_t TotalAmount = 0;
  player_state::ActionType ActionType = player_state::ActionType::Upgrade;
  int16_t LocationId = 0;
};

// One outlay. Its place in the spending collection marks it as such: the recorders pass the price
// as it stands, without a minus sign.
struct SpendingEntry {
  ItemValue Currency;
  int32_t TotalAmount = 0;
  player_state::ActionType ActionType = player_state::ActionType::Upgrade;
  player_state::SpendData SpendData;
  int16_t LocationId = 0;
};

// The reading side of the journal. The returned references are const, so a holder can look at
// entries but not add any.
class ICurrencyAccountantData {
 public:
  virtual ~ICurrencyAccountantData() = default;
  virtual const platform::reactive::ReactiveCollection<SpendingEntry>& SpendingEntries() const = 0;
  virtual const platform::reactive::ReactiveCollection<EarningEntry>& EarningEntries() const = 0;
};

// The writing side, kept apart from the reading interface instead of derived from it, so a class
// that needs to append has to ask for it by name.
class ICurrencyAccountantMutableData {
 public:
  virtual ~ICurrencyAccountantMutableData() = default;
  virtual platform::reactive::ReactiveCollection<SpendingEntry>& SpendingEntries() = 0;
  virtual platform::reactive::ReactiveCollection<EarningEntry>& EarningEntries() = 0;
};

// Implements both sides over the same two collections, so an entry added through the mutable
// interface is what the reading interface shows. That holds only while both interfaces lead to the
// same object.
class CurrencyAccountantData final : public ICurrencyAccountantData, public ICurrencyAccountantMutableData {
 public:
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<ICurrencyAccountantData, ICurrencyAccountantMutableData>;

  // These overloads differ in constness only. Called directly on a non-const object the mutable
  // version is chosen; through an interface the choice is already made.
  const platform::reactive::ReactiveCollection<SpendingEntry>& SpendingEntries() const override { return _spendingEntries; }
  const platform::reactive::ReactiveCollection<EarningEntry>& EarningEntries() const override { return _earningEntries; }
  platform::reactive::ReactiveCollection<SpendingEntry>& SpendingEntries() override { return _spendingEntries; }
  platform::reactive::ReactiveCollection<EarningEntry>& EarningEntries() override { return _earningEntries; }

 private:
  // Gains and outlays are kept in separate collections, so the order between a gain and an outlay
  // is not recorded.
  platform::reactive::ReactiveCollection<EarningEntry> _earningEntries;
  platform::reactive::ReactiveCollection<SpendingEntry> _spendingEntries;
};

// The one way the recorders write to the journal. Implementing it is enough to send their output
// elsewhere, for instance to a test double.
class ICurrencyAccountingModel {
 public:
  virtual ~ICurrencyAccountingModel() = default;
  virtual void AccountSpentCurrency(ItemValue currency, ActionType actionType, SpendData spendData) = 0;
  virtual void AccountEarnedCurrency(ItemValue currency, ActionType actionType) = 0;
};

// Keeps no journal state of its own: it reads the balance and location at each call and passes the
// finished entry to the store. Callers should report a movement while the location it belongs to
// is still current.
class CurrencyAccountingModel final : public ICurrencyAccountingModel {
 public:
  using Dependencies = platform::di::Deps<ICurrencyAccountantMutableData, UserInventory, ILocationsData>;
  using Interfaces = platform::di::Contracts<ICurrencyAccountingModel>;

  // The parameters follow the order of the Dependencies list; keep the two in step when adding
  // one.
  CurrencyAccountingModel(std::shared_ptr<ICurrencyAccountantMutableData> data,
                          std::shared_ptr<UserInventory> userInventory,
                          std::shared_ptr<ILocationsData> locationsData)
      : _data(std::move(data)), _userInventory(std::move(userInventory)), _locationsData(std::move(locationsData)) {}

  void AccountSpentCurrency(ItemValue currency, ActionType actionType, SpendData spendData) override;
  void AccountEarnedCurrency(ItemValue currency, ActionType actionType) override;

 private:
  std::shared_ptr<ICurrencyAccountantMutableData> _data;
  std::shared_ptr<UserInventory> _userInventory;
  std::shared_ptr<ILocationsData> _locationsData;
};

// The recorders share this: the model they write through and, for two of
// them, the duel state that tells a duel's movements apart.
class CurrencyRecorder {
 protected:
  // Protected, so the class serves only as a base. It has no virtual destructor; the recorders
  // inherit it privately, which keeps outside code from deleting one through this type.
  explicit CurrencyRecorder(std::shared_ptr<ICurrencyAccountingModel> model) : _model(std::move(model)) {}
  // Each Currency item of `rewards`, in order; with `positiveOnly` those above 0 only.
  void EarnCurrencies(const std::vector<ItemValue>& rewards, ActionType actionType, bool positiveOnly = false) const;
  // Shared ownership keeps the model alive as long as a recorder exists. The calls do not check it
  // for null.
  std::shared_ptr<ICurrencyAccountingModel> _model;
};

// Chest movements. Acceleration is the outlay here; the three opening calls record gains and
// differ only in the cause they write.
class IChestsCurrencyAccountingModel {
 public:
  virtual ~IChestsCurrencyAccountingModel() = default;
  virtual void OnChestAccelerated(const player_state::ChestData& chest) = 0;
  virtual void OnAccumulativeChestOpened(const std::vector<ItemValue>& rewards) = 0;
  virtual void OnChestOpened(const std::vector<ItemValue>& rewards) = 0;
  virtual void OnFreeChestOpened(const std::vector<ItemValue>& rewards) = 0;
};

// The openings leave positiveOnly off, so a currency reward of 0 is journaled too. Rewards that
// are not currency are skipped.
class ChestsCurrencyAccountingModel final : public IChestsCurrencyAccountingModel, CurrencyRecorder {
 public:
  using Dependencies = platform::di::Deps<ICurrencyAccountingModel>;
  using Interfaces = platform::di::Contracts<IChestsCurrencyAccountingModel>;
  explicit ChestsCurrencyAccountingModel(std::shared_ptr<ICurrencyAccountingModel> model) : CurrencyRecorder(std::move(model)) {}

  void OnChestAccelerated(const player_state::ChestData& chest) override;
  void OnAccumulativeChestOpened(const std::vector<ItemValue>& rewards) override {
    EarnCurrencies(rewards, ActionType::AccumulativeDuelChest);
  }
  void OnChestOpened(const std::vector<ItemValue>& rewards) override { EarnCurrencies(rewards, ActionType::DuelChest); }
  void OnFreeChestOpened(const std::vector<ItemValue>& rewards) override {
    EarnCurrencies(rewards, ActionType::FreeMainChest);
  }
};

// Rewards claimed from collections, with separate causes for a step and for a fish.
class ICollectionsCurrencyAccountingModel {
 public:
  virtual ~ICollectionsCurrencyAccountingModel() = default;
  virtual void OnStepRewardClaimed(const std::vector<ItemValue>& rewards) = 0;
  virtual void OnFishRewardClaimed(const std::vector<ItemValue>& rewards) = 0;
};

// Both calls pass true for positiveOnly, unlike the other recorders that use EarnCurrencies, so a
// reward of 0 or less leaves no entry.
class CollectionsCurrencyAccountingModel final : public ICollectionsCurrencyAccountingModel, CurrencyRecorder {
 public:
  using Dependencies = platform::di::Deps<ICurrencyAccountingModel>;
  using Interfaces = platform::di::Contracts<ICollectionsCurrencyAccountingModel>;
  explicit CollectionsCurrencyAccountingModel(std::shared_ptr<ICurrencyAccountingModel> model)
      : CurrencyRecorder(std::move(model)) {}

  void OnStepRewardClaimed(const std::vector<ItemValue>& rewards) override {
    EarnCurrencies(rewards, ActionType::ClaimCollectionsReward, true);
  }
  void OnFishRewardClaimed(const std::vector<ItemValue>& rewards) override {
    EarnCurrencies(rewards, ActionType::ClaimCollectionsFishReward, true);
  }
};

// Gains made in the fishing round: the reward list of a finished duel and the gold of a pulled
// fish.
class ICoreGameCurrencyAccountingModel {
 public:
  virtual ~ICoreGameCurrencyAccountingModel() = default;
  virtual void OnDuelFinished(const std::vector<ItemValue>& rewards) = 0;
  virtual void OnFishPulled(const FishRewards& rewards) = 0;
};

// A finished duel has a fixed cause, while a pulled fish is labelled by the duel state at the time
// of the call.
class CoreGameCurrencyAccountingModel final : public ICoreGameCurrencyAccountingModel, CurrencyRecorder {
 public:
  using Dependencies = platform::di::Deps<ICurrencyAccountingModel, DuelStateModel>;
  using Interfaces = platform::di::Contracts<ICoreGameCurrencyAccountingModel>;
  CoreGameCurrencyAccountingModel(std::shared_ptr<ICurrencyAccountingModel> model,
                                  std::shared_ptr<DuelStateModel> duelStateModel)
      : CurrencyRecorder(std::move(model)), _duelStateModel(std::move(duelStateModel)) {}

  void OnDuelFinished(const std::vector<ItemValue>& rewards) override { EarnCurrencies(rewards, ActionType::DuelFishing); }
  void OnFishPulled(const FishRewards& rewards) override;

 private:
  // Read when a fish is reported, so the report must come before the duel state changes or the
  // gold is filed under the wrong cause.
  std::shared_ptr<DuelStateModel> _duelStateModel;
};

class IDailyChallengeCurrencyAccountingModel {
 public:
  virtual ~IDailyChallengeCurrencyAccountingModel() = default;
  virtual void OnRewardClaimed(const DailyChallengeReward& rewards) = 0;
};

// Only the Rewards list is used. The place, chest name, sprite and start time in the same record
// do not reach the journal.
class DailyChallengeCurrencyAccountingModel final : public IDailyChallengeCurrencyAccountingModel, CurrencyRecorder {
 public:
  using Dependencies = platform::di::Deps<ICurrencyAccountingModel>;
  using Interfaces = platform::di::Contracts<IDailyChallengeCurrencyAccountingModel>;
  explicit DailyChallengeCurrencyAccountingModel(std::shared_ptr<ICurrencyAccountingModel> model)
      : CurrencyRecorder(std::move(model)) {}

  void OnRewardClaimed(const DailyChallengeReward& rewards) override {
    EarnCurrencies(rewards.Rewards, ActionType::DailyChallengeChest);
  }
};

class IShopCurrencyAccountingModel {
 public:
  virtual ~IShopCurrencyAccountingModel() = default;
  virtual void OnItemBought(const ShopItemModel& shopItem) = 0;
};

// The one recorder here that can write both an outlay and gains from a single call. It takes the
// outlay from the price and payload, and the gains from PurchasedItems.
class ShopCurrencyAccountingModel final : public IShopCurrencyAccountingModel, CurrencyRecorder {
 public:
  using Dependencies = platform::di::Deps<ICurrencyAccountingModel>;
  using Interfaces = platform::di::Contracts<IShopCurrencyAccountingModel>;
  explicit ShopCurrencyAccountingModel(std::shared_ptr<ICurrencyAccountingModel> model) : CurrencyRecorder(std::move(model)) {}

  // The outlay first, then the gains. An item without payload records its
  // outlay once, with unknown spend data.
  void OnItemBought(const ShopItemModel& shopItem) override;
};

class IUpgradeCurrencyAccountingModel {
 public:
  virtual ~IUpgradeCurrencyAccountingModel() = default;
  virtual void OnCardUpgradedInCardMenu(const LureCardData& cardData) = 0;
  virtual void OnLureUpgradedInFishing(const LureCardData& cardData) = 0;
};

// Both calls go through RecordPrice and differ in the cause: the card menu is always Upgrade,
// while an upgrade during fishing depends on whether the duel UI is active.
class UpgradeCurrencyAccountingModel final : public IUpgradeCurrencyAccountingModel, CurrencyRecorder {
 public:
  using Dependencies = platform::di::Deps<ICurrencyAccountingModel, DuelStateModel>;
  using Interfaces = platform::di::Contracts<IUpgradeCurrencyAccountingModel>;
  UpgradeCurrencyAccountingModel(std::shared_ptr<ICurrencyAccountingModel> model,
                                 std::shared_ptr<DuelStateModel> duelStateModel)
      : CurrencyRecorder(std::move(model)), _duelStateModel(std::move(duelStateModel)) {}

  void OnCardUpgradedInCardMenu(const LureCardData& cardData) override {
    RecordPrice(cardData, ActionType::Upgrade);
  }
  void OnLureUpgradedInFishing(const LureCardData& cardData) override;

 private:
  // Soft first, then hard; a price of 0 records nothing.
  void RecordPrice(const LureCardData& cardData, ActionType actionType) const;
  // Used only to label upgrades made while fishing.
  std::shared_ptr<DuelStateModel> _duelStateModel;
};

}  // namespace game::player_state
