/*
 * Turns currency action reasons and spend kinds into the strings used for analytics, and follows
 * the currency journal with handlers that do nothing. A name is looked up in two steps: first a
 * table of analytics names, then a switch over the enumerators for values the table lacks, which
 * ends in the bare number if no case matches. The tables are shared, read-only and built on first
 * use. The listener works apart from the name lookup: it subscribes to added earnings and
 * spendings and releases both on Dispose.
 */
#include "game/analytics/records/currency_events.h"

#include <map>

#include "game/player_state/currency_accounting.h"
#include "libs/game_utils/di_container_extensions.h"

namespace game::analytics::records {

namespace ps = player_state;

namespace {

// The enumerators' own names, the fallback of the analytics names.
std::string CurrencyActionEnumName(ps::ActionType action) {
  // Without a default label, compilers that check switches over enums can warn when an enumerator
  // has no case here, so a new reason is easier to notice.
  switch (action) {
    case ps::ActionType::Upgrade: return "Upgrade";
    case ps::ActionType::FishingUpgrade: return "FishingUpgrade";
    case ps::ActionType::DuelUpgrade: return "DuelUpgrade";
    case ps::ActionType::QuestReroll: return "QuestReroll";
    case ps::ActionType::PurchaseByBucks: return "PurchaseByBucks";
    case ps::ActionType::PurchaseByCoins: return "PurchaseByCoins";
    case ps::ActionType::PurchaseByReal: return "PurchaseByReal";
    case ps::ActionType::AccumulativeDuelChest: return "AccumulativeDuelChest";
    case ps::ActionType::DuelChest: return "DuelChest";
    case ps::ActionType::AccelerateDuelChest: return "AccelerateDuelChest";
    case ps::ActionType::FreeMainChest: return "FreeMainChest";
    case ps::ActionType::DailyLureChest: return "DailyLureChest";
    case ps::ActionType::DailyFreeLureChest: return "DailyFreeLureChest";
    case ps::ActionType::DailyChallengeChest: return "DailyChallengeChest";
    case ps::ActionType::Fishing: return "Fishing";
    case ps::ActionType::DuelFishing: return "DuelFishing";
    case ps::ActionType::DuelReward: return "DuelReward";
    case ps::ActionType::LevelUp: return "LevelUp";
    case ps::ActionType::ClaimCollectionsReward: return "ClaimCollectionsReward";
    case ps::ActionType::ClaimCollectionsFishReward: return "ClaimCollectionsFishReward";
    case ps::ActionType::ShopChest: return "ShopChest";
  }
  // Reached when no case matches, for example by a number cast to the enum: 999 without a case
  // would come back as "999". The result is thus never empty.
  return std::to_string(static_cast<int32_t>(action));
}

std::string CurrencySpendEnumName(ps::SpendType spendType) {
  switch (spendType) {
    case ps::SpendType::Unknown: return "Unknown";
    case ps::SpendType::Lure: return "Lure";
    case ps::SpendType::Rod: return "Rod";
    case ps::SpendType::Booster: return "Booster";
    case ps::SpendType::Chest: return "Chest";
    case ps::SpendType::Currency: return "Currency";
    case ps::SpendType::Quest: return "Quest";
  }
  // The same last resort as for actions: a kind with no case is named by its decimal number.
  return std::to_string(static_cast<int32_t>(spendType));
}

// The map is a function-local static, so it is built once on the first call, even with several
// threads, and the returned reference stays valid afterwards. PurchaseByReal has no row and
// therefore takes its enumerator name. The spelling is not uniform ("purchaseByBucks" beside
// "quest_reroll"), so the strings cannot be derived from the enumerators by a rule.
const std::map<ps::ActionType, std::string>& CurrencyActionNames() {
  static const std::map<ps::ActionType, std::string> names{
      {ps::ActionType::Upgrade, "upgrade"},
      {ps::ActionType::FishingUpgrade, "fishing_upgrade"},
      {ps::ActionType::DuelUpgrade, "duel_upgrade"},
      {ps::ActionType::QuestReroll, "quest_reroll"},
      {ps::ActionType::PurchaseByBucks, "purchaseByBucks"},
      {ps::ActionType::PurchaseByCoins, "purchaseByCoins"},
      {ps::ActionType::AccumulativeDuelChest, "accumulative_chest"},
      {ps::ActionType::DuelChest, "duel_chest"},
      {ps::ActionType::AccelerateDuelChest, "duel_chest_speed_up"},
      {ps::ActionType::FreeMainChest, "free_main_chest"},
      {ps::ActionType::DailyLureChest, "daily_lure_chest"},
      {ps::ActionType::DailyFreeLureChest, "daily_free_lure_chest"},
      {ps::ActionType::DailyChallengeChest, "daily_challenge_chest"},
      {ps::ActionType::Fishing, "fishing"},
      {ps::ActionType::DuelFishing, "duel_fishing"},
      {ps::ActionType::DuelReward, "duel_end"},
      {ps::ActionType::LevelUp, "level_up ?"},
      {ps::ActionType::ClaimCollectionsReward, "collections_reward_claim"},
      {ps::ActionType::ClaimCollectionsFishReward, "collections_fish_reward_claim"},
      {ps::ActionType::ShopChest, "shop_chest"},
  };
  return names;
}

// These names equal the enumerator names, so a missing row changes nothing in the result as long
// as the switch has the case. Unknown has no row and takes that path.
const std::map<ps::SpendType, std::string>& CurrencySpendNames() {
  static const std::map<ps::SpendType, std::string> names{
      {ps::SpendType::Lure, "Lure"},         {ps::SpendType::Rod, "Rod"},           {ps::SpendType::Booster, "Booster"},
      {ps::SpendType::Chest, "Chest"},       {ps::SpendType::Currency, "Currency"}, {ps::SpendType::Quest, "Quest"},
  };
  return names;
}

}  // namespace

// DuelReward is found in the table and gives "duel_end"; PurchaseByReal misses it, goes to the
// switch and gives "PurchaseByReal".
std::string CurrencyEventsConstants::GetActionTypeName(ps::ActionType action) {
  const auto& names = CurrencyActionNames();
  // A find leaves the shared table as it is, and the end check must come before found->second,
  // because the end iterator may not be dereferenced.
  const auto found = names.find(action);
  return found != names.end() ? found->second : CurrencyActionEnumName(action);
}

// Works as for actions: Lure is found and gives "Lure", while Unknown misses the table and gets
// "Unknown" from the switch.
std::string CurrencyEventsConstants::GetSpendTypeName(ps::SpendType spendType) {
  const auto& names = CurrencySpendNames();
  const auto found = names.find(spendType);
  return found != names.end() ? found->second : CurrencySpendEnumName(spendType);
}

// The body uses the member, since the parameter has been moved from by then and is null. The
// journal must be non-null, as it is read straight away.
CurrencyEventsListener::CurrencyEventsListener(std::shared_ptr<ps::ICurrencyAccountantData> journal) : _journal(std::move(journal)) {
  _subscriptions.Add(_journal->EarningEntries().ObserveAdd().Subscribe(
      [](const platform::reactive::CollectionAddEvent<ps::EarningEntry>&) {}));
  _subscriptions.Add(_journal->SpendingEntries().ObserveAdd().Subscribe(
      [](const platform::reactive::CollectionAddEvent<ps::SpendingEntry>&) {}));
}

// Disposing here also covers an owner that never called Dispose itself.
CurrencyEventsListener::~CurrencyEventsListener() { Dispose(); }

void CurrencyEventsListener::Dispose() { _subscriptions.Dispose(); }

// The listener declares no Interfaces alias, unlike the other listeners, and is bound through this
// helper instead of BindInterfacesAndSelfTo. NonLazy is needed for it to follow the journal
// without being requested, as the subscribing happens in its constructor.
void CurrencyEventsInstaller::InstallBindings() {
  Quellbay::Utils::ContainerQuellbayStaticExtensions::BindSelfWithIDisposable<CurrencyEventsListener>(Container())
      .AsSingle()
      .NonLazy();
}

}  // namespace game::analytics::records
