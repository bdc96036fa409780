/*
 * Checks that ids stored in one table lead to existing rows of another. References lists the
 * columns, each with a function that collects its ids and a function that tells whether an id
 * exists in the target. CheckReferences joins the two and writes a finding for each id that leads
 * nowhere. Ids travel as int64_t between the two functions, so tables with different key types fit
 * in one list; the helpers turn an id back into the key its table needs.
 */
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "shared_model/storage/config_tables_1.h"
#include "shared_model/storage/duel_tables_1.h"
#include "shared_model/storage/duel_tables_2.h"
#include "shared_model/storage/duel_tables_3.h"
#include "shared_model/storage/duel_tables_4.h"
#include "shared_model/storage/duel_tables_5.h"
#include "shared_model/storage/fish_tables_1.h"
#include "shared_model/storage/fish_tables_2.h"
#include "shared_model/storage/fish_tables_3.h"
#include "shared_model/storage/fish_tables_4.h"
#include "shared_model/storage/item_tables_1.h"
#include "shared_model/storage/item_tables_2.h"
#include "shared_model/storage/item_tables_3.h"
#include "shared_model/storage/item_tables_4.h"
#include "shared_model/storage/rod_tables_2.h"
#include "shared_model/storage/shop_tables_1.h"
#include "shared_model/storage/shop_tables_2.h"
#include "shared_model/storage/shop_tables_3.h"
#include "shared_model/storage/tutorial_tables_1.h"
#include "shared_model/tests/shipped_balance_checks.h"

namespace BalanceTablesTests::ShippedChecks {
namespace {

namespace Grids = Common::Storage::GridStorageItems;
namespace Enums = Common::Base::Types::Enums;
namespace Structs = Common::Base::Types::Structs;


// One configuration value that names a row.
template <class Table, class Member>
std::function<NamedIds()> ConfigId(Member member) {
  // Yields exactly one pair: the text of the configuration member in place of a row key, and its
  // value as the id. The value is read when the function runs, not when the list is built.
  return [member] { return NamedIds{{KeyText(member), static_cast<int64_t>(Table::Instance()->Get(member)->Value())}}; };
}

// For tables keyed by a plain number. Key has to be the table's key type and wide enough for the
// ids of the column: cast to uint8_t, an id of 300 would be looked up as 44.
template <class Table, class Key>
std::function<bool(int64_t)> RowKey() {
  return [](int64_t id) { return Table::Instance()->ContainsInnerKey(static_cast<Key>(id)); };
}

// For tables keyed by item type and id, where the column stores the id alone.
template <class Table>
std::function<bool(int64_t)> ItemRow() {
  return [](int64_t id) {
    const auto table = Table::Instance();
    // The table itself supplies the item type, so the same id asks for a rod in RodGSI and for a
    // lure in LureGSI.
    return table->ContainsInnerKey(Structs::ItemTypeItemId(table->ItemType(), static_cast<int16_t>(id)));
  };
}
// The items that the cards of one kind stand for.
std::function<NamedIds()> CardItems(Enums::CardType type) {
  // The type is captured by value because the function runs long after CardItems has returned.
  return [type] {
    NamedIds ids;
    // ItemId leads to a different table for each kind of card, so cards of other kinds are left
    // out here and each kind gets its own entry in the list.
    for (const auto& [key, row] : Grids::CardGSI::Instance()->Values())
      if (row->CardType() == type) ids.emplace_back(KeyText(key), row->ItemId());
    return ids;
  };
}

// A column that names rows of another table.
struct Reference {
  // Both serve only the text of a finding. The lookup does not use them, so they must be kept in
  // step with the functions by hand.
  std::string Column, Target;
  // Gives the ids of the column, each with the text of its row; a column that holds a list gives
  // one pair per element.
  std::function<NamedIds()> Ids;
  // Tells whether the target has a row, or a group of rows, for the id.
  std::function<bool(int64_t)> Exists;
};

const std::vector<Reference>& References() {
  using namespace Grids;
  using TutorialKey = Enums::TutorialConfigs;
  // Built once, on the first call, and holding only functions, so each run reads the current
  // tables. The helper in the last place follows the target's key: RowKey for a plain number,
  // ItemRow for an item, KeyGroup where the id is only the leading part of a key, as with the
  // combos, and one matching row is enough. A wrong choice of helper would test the id against the
  // wrong kind of key.
  static const std::vector<Reference> references = {
      {"RodGSI.LocationIds", "LocationGSI", IdsIn<RodGSI>([](auto& r) { return r.LocationIds(); }), RowKey<Location::LocationGSI, int16_t>()},
      // An aim-fail alternative that names no row would fail the scripted catch's fish lookup.
      {"HardcodeFishingSchedulerGSI.HardcodeSchedulerId", "HardcodeFishingSchedulerGSI",
       IdsIn<HardcodeFishingSchedulerGSI>([](auto& r) { return r.HardcodeSchedulerId(); }),
       RowKey<HardcodeFishingSchedulerGSI, int16_t>()},
      {"RodGSI.ComboConfigId", "ComboConfigGSI", IdsIn<RodGSI>([](auto& r) { return r.ComboConfigId(); }), RowKey<ComboConfigGSI, uint8_t>()},
      {"RodGSI.RodTypeId", "RodTypeGSI", IdsIn<RodGSI>([](auto& r) { return r.RodTypeId(); }), RowKey<Items::RodTypeGSI, uint8_t>()},
      {"RodConfigGSI.DefaultRodIds", "RodGSI", IdsIn<Configs::RodConfigGSI>([](auto& r) { return r.DefaultRodIds(); }), ItemRow<RodGSI>()},
      {"LureGSI.LocationId", "LocationGSI", IdsIn<LureGSI>([](auto& r) { return r.LocationId(); }), RowKey<Location::LocationGSI, int16_t>()},
      {"FishGSI.LocationId", "LocationGSI", IdsIn<FishGSI>([](auto& r) { return r.LocationId(); }), RowKey<Location::LocationGSI, int16_t>()},
      {"FishGSI.Tags", "FishTagGSI", IdsIn<FishGSI>([](auto& r) { return r.Tags(); }), RowKey<FishTagGSI, int16_t>()},
      {"ChestGSI.LocationId", "LocationGSI",
       [] {
         // Collected by hand because IdsIn takes in all rows, and a 0 would then be looked up as a
         // location.
         NamedIds ids;  // 0: a chest of no location
         for (const auto& [key, row] : Chest::ChestGSI::Instance()->Values())
           if (row->LocationId() != 0) ids.emplace_back(KeyText(key), row->LocationId());
         return ids;
       },
       RowKey<Location::LocationGSI, int16_t>()},
      {"CardGSI.ItemId (lure cards)", "LureGSI", CardItems(Enums::CardType::Lure), ItemRow<LureGSI>()},
      {"CardGSI.ItemId (rod cards)", "RodGSI", CardItems(Enums::CardType::Rod), ItemRow<RodGSI>()},
      {"RodComboUpgradeGSI.ComboId", "ComboGSI", IdsIn<RodParameters::RodComboUpgradeGSI>([](auto& r) { return r.ComboId(); }),
       KeyGroup<ComboGSI>([](const Structs::ComboIdIndex& k) { return k.ComboId; })},
      {"RodComboUpgradeGSI.WellDoneTextId", "WellDoneTextGSI",
       IdsIn<RodParameters::RodComboUpgradeGSI>([](auto& r) { return r.WellDoneTextId(); }),
       KeyGroup<WellDoneTextGSI>([](const Structs::WellDoneTextIdIndex& k) { return k.WellDoneTextId; })},
      {"RodComboUpgradeGSI.LongHoldMechanicsConfigId", "LongHoldMechanicsConfigGSI",
       IdsIn<RodParameters::RodComboUpgradeGSI>([](auto& r) { return r.LongHoldMechanicsConfigId(); }),
       RowKey<LongHoldMechanicsConfigGSI, uint8_t>()},
      {"FishSchedulerGSI.FishId", "FishGSI", IdsIn<FishSchedulerGSI>([](auto& r) { return r.FishId(); }), ItemRow<FishGSI>()},
      {"HardcodeFishingSchedulerGSI.FishId", "FishGSI", IdsIn<HardcodeFishingSchedulerGSI>([](auto& r) { return r.FishId(); }),
       ItemRow<FishGSI>()},
      {"HardcodeFishingSchedulerGSI.BestFishId", "FishGSI",
       IdsIn<HardcodeFishingSchedulerGSI>([](auto& r) { return r.BestFishId(); }), ItemRow<FishGSI>()},
      {"CustomFishGSI.CustomFishId", "FishGSI", IdsIn<CustomFishGSI>([](auto& r) { return r.CustomFishId(); }), ItemRow<FishGSI>()},
      {"CustomFishGSI.BestFishId", "FishGSI", IdsIn<CustomFishGSI>([](auto& r) { return r.BestFishId(); }), ItemRow<FishGSI>()},
      {"DuelAccumulativeRewardGSI.ChestId", "ChestGSI", IdsIn<DuelAccumulativeRewardGSI>([](auto& r) { return r.ChestId(); }),
       ItemRow<Chest::ChestGSI>()},
      {"DuelChestSchedulerGSI.ChestId", "ChestGSI", IdsIn<DuelChestSchedulerGSI>([](auto& r) { return r.ChestId(); }),
       ItemRow<Chest::ChestGSI>()},
      {"FreeChestTimerSchedulerGSI.ChestId", "ChestGSI", IdsIn<Chest::FreeChestTimerSchedulerGSI>([](auto& r) { return r.ChestId(); }),
       ItemRow<Chest::ChestGSI>()},
      {"FreeChestTimerSchedulerGSI.TimerId", "ChestTimerGSI",
       IdsIn<Chest::FreeChestTimerSchedulerGSI>([](auto& r) { return r.TimerId(); }), RowKey<Chest::ChestTimerGSI, uint8_t>()},
      {"AvatarConfigGSI.UserAvatars", "AvatarGSI", IdsIn<Items::AvatarConfigGSI>([](auto& r) { return r.UserAvatars(); }),
       RowKey<AvatarGSI, uint8_t>()},
      {"AvatarConfigGSI.BotAvatars", "AvatarGSI", IdsIn<Items::AvatarConfigGSI>([](auto& r) { return r.BotAvatars(); }),
       RowKey<AvatarGSI, uint8_t>()},
      {"BotCountryGSI.CountryId", "CountryGSI", IdsIn<Bot::BotCountryGSI>([](auto& r) { return r.CountryId(); }), RowKey<CountryGSI, int16_t>()},
      {"BotRodGSI.LureIds", "LureGSI", IdsIn<Bot::BotRodGSI>([](auto& r) { return r.LureIds(); }), ItemRow<LureGSI>()},
      {"DuelBotSchedulerGSI.BotLureId", "LureGSI", IdsIn<Bot::DuelBotSchedulerGSI>([](auto& r) { return r.BotLureId(); }),
       ItemRow<LureGSI>()},
      {"DuelBotSchedulerGSI.Names", "BotNamesGSI", IdsIn<Bot::DuelBotSchedulerGSI>([](auto& r) { return r.Names(); }),
       RowKey<Bot::BotNamesGSI, int16_t>()},
      {"DuelBotStartingFishGSI.BotBaitBonusId", "BotBaitBonusGSI",
       IdsIn<Bot::DuelBotStartingFishGSI>([](auto& r) { return r.BotBaitBonusId(); }), RowKey<Bot::BotBaitBonusGSI, int16_t>()},
      {"ShopConfigGSI offers", "OfferGSI",
       [] {
         // The id sits in the key, not in a column of the row: for an entry of type Offers, Index
         // is the offer's id. Entries of other types are skipped, since their Index does not name
         // an offer.
         NamedIds ids;
         for (const auto& [key, row] : ShopConfigGSI::Instance()->Values())
           if (key.Type == Enums::ShopItemType::Offers) ids.emplace_back(KeyText(key), key.Index);
         return ids;
       },
       RowKey<OfferGSI, int16_t>()},
      {"TutorialConfigGSI.FirstOfferId", "OfferGSI", ConfigId<TutorialConfigGSI>(TutorialKey::FirstOfferId), RowKey<OfferGSI, int16_t>()},
      {"TutorialConfigGSI.ForceOpenChestId", "ChestGSI", ConfigId<TutorialConfigGSI>(TutorialKey::ForceOpenChestId),
       ItemRow<Chest::ChestGSI>()},
      {"TutorialConfigGSI.CardId", "CardGSI", ConfigId<TutorialConfigGSI>(TutorialKey::CardId), ItemRow<CardGSI>()},
      {"TutorialConfigGSI.RodIdInSelectorRodTutor", "RodGSI", ConfigId<TutorialConfigGSI>(TutorialKey::RodIdInSelectorRodTutor),
       ItemRow<RodGSI>()},
  };
  return references;
}

}  // namespace

Findings CheckReferences() {
  Findings found;
  // Collects instead of stopping, so one run lists the broken references of all columns.
  const auto require = [&](bool holds, const std::string& what) {
    if (!holds) found.push_back(what);
  };
  for (const Reference& reference : References()) {
    // An id of 9 without a location, held by a fish row, reads as FishGSI.LocationId of row, the
    // row's key, names 9, no LocationGSI row. An empty column gives no pairs and so no finding.
    for (const auto& [row, id] : reference.Ids())
      require(reference.Exists(id), reference.Column + " of row " + row + " names " + std::to_string(id) + ", no " +
                                        reference.Target + " row");
  }
  return found;
}

}  // namespace BalanceTablesTests::ShippedChecks
