/*
 * Looks up the items named by the listed columns and reports those without a row in the table of
 * their item type. ItemColumns pairs the name of each column with a function that collects its
 * items along with the key of the row holding them. CheckItems runs these functions one after
 * another and passes each item to ItemExists, which picks the table by item type. A new item
 * column is covered once it has an entry in the list.
 */
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "shared_model/storage/duel_tables_2.h"
#include "shared_model/storage/fish_tables_1.h"
#include "shared_model/storage/item_tables_1.h"
#include "shared_model/storage/item_tables_2.h"
#include "shared_model/storage/item_tables_3.h"
#include "shared_model/storage/rod_tables_1.h"
#include "shared_model/storage/rod_tables_2.h"
#include "shared_model/storage/shop_tables_1.h"
#include "shared_model/tests/shipped_balance_checks.h"

namespace BalanceTablesTests::ShippedChecks {
namespace {

namespace Grids = Common::Storage::GridStorageItems;
namespace Enums = Common::Base::Types::Enums;
namespace Structs = Common::Base::Types::Structs;
using NamedItems = Named<Structs::ItemTypeItemId>;

// The column may return a single item or a list; a list gives one entry per element, all under the
// same row key. Its values must convert to ItemTypeItemId, which leaves only type and id to
// compare.
template <class Table, class Column>
std::function<NamedItems()> ItemsIn(Column column) {
  return NamedIn<Structs::ItemTypeItemId, Table>(column);
}

// Every item that an amount column names has its row in the table of its item type.
bool ItemExists(const Structs::ItemTypeItemId& item) {
  using namespace Grids;
  using Enums::ItemType;
  // Generic because each table has its own type; the whole item, type and id together, serves as
  // the key.
  const auto has = [&](auto table) { return table->ContainsInnerKey(item); };
  // A type without a case counts as present, so an item type that gains a table needs a case here
  // before its items are checked.
  switch (item.ItemType) {
    case ItemType::Currency: return has(CurrencyItemGSI::Instance());
    case ItemType::Rod: return has(RodGSI::Instance());
    case ItemType::Lure: return has(LureGSI::Instance());
    case ItemType::Fish: return has(FishGSI::Instance());
    case ItemType::License: return has(LicenseGSI::Instance());
    case ItemType::Card: return has(CardGSI::Instance());
    case ItemType::Personal: return has(PersonalItemGSI::Instance());
    case ItemType::CollectionItem: return has(CollectionItemGSI::Instance());
    case ItemType::Chests: return has(Chest::ChestGSI::Instance());
    case ItemType::Boosters: return has(BoosterGSI::Instance());
    default: return true;  // counters and rod parts have no table
  }
}

const std::vector<std::pair<std::string, std::function<NamedItems()>>>& ItemColumns() {
  using namespace Grids;
  // Built once, on the first call. The entries hold functions, not items, so the tables are read
  // anew whenever a check runs them.
  static const std::vector<std::pair<std::string, std::function<NamedItems()>>> columns = {
      {"DefaultResourcesItemDGSI keys",
       [] {
         // Here the items are the keys of the table, so one key gives both the row text and the
         // item.
         NamedItems items;
         for (const auto& key : DefaultResourcesItemDGSI::Instance()->Keys()) items.emplace_back(KeyText(key), key);
         return items;
       }},
      {"FishGSI.Rewards", ItemsIn<FishGSI>([](auto& r) { return r.Rewards(); })},
      {"RodGSI.DuplicateItems", ItemsIn<RodGSI>([](auto& r) { return r.DuplicateItems(); })},
      {"CollectionGSI.Requirements", ItemsIn<CollectionGSI>([](auto& r) { return r.Requirements(); })},
      {"CollectionGSI.Rewards", ItemsIn<CollectionGSI>([](auto& r) { return r.Rewards(); })},
      {"UserLevelProgressionGSI.Rewards", ItemsIn<UserLevelProgressionGSI>([](auto& r) { return r.Rewards(); })},
      {"LureUpgradeGSI.UpgradePrice", ItemsIn<LureUpgradeGSI>([](auto& r) { return r.UpgradePrice(); })},
      {"LureUpgradeGSI.Rewards", ItemsIn<LureUpgradeGSI>([](auto& r) { return r.Rewards(); })},
      {"RodPowerUpgradeGSI.UpgradePrice", ItemsIn<RodParameters::RodPowerUpgradeGSI>([](auto& r) { return r.UpgradePrice(); })},
      {"RodSpeedUpgradeGSI.UpgradePrice", ItemsIn<RodParameters::RodSpeedUpgradeGSI>([](auto& r) { return r.UpgradePrice(); })},
      {"ChestRewardsGSI items",
       ItemsIn<Chest::ChestRewardsGSI>([](auto& r) { return Structs::ItemTypeItemId(r.ItemType(), r.ItemId()); })},
      {"ShopConfigGSI.Resources", ItemsIn<ShopConfigGSI>([](auto& r) { return r.Resources(); })},
      {"PurchaseGSI.Resources", ItemsIn<PurchaseGSI>([](auto& r) { return r.Resources(); })},
      {"BoosterGSI.Price", ItemsIn<BoosterGSI>([](auto& r) { return r.Price(); })},
      {"DuelRewardGSI.WinnerRewards", ItemsIn<DuelRewardGSI>([](auto& r) { return r.WinnerRewards(); })},
  };
  return columns;
}
}  // namespace

Findings CheckItems() {
  Findings found;
  // A row that names two missing items gives two findings, and so does one item missing from two
  // columns.
  for (const auto& [column, items] : ItemColumns())
    for (const auto& [row, item] : items())
      if (!ItemExists(item)) found.push_back(column + " of row " + row + " names the missing item " + item.ToString());
  return found;
}

}  // namespace BalanceTablesTests::ShippedChecks
