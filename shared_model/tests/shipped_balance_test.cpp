// The shipped balance data: the store built from resources/balance loads
// cleanly, and its rows hold together the way start-up and fishing read them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "libs/storage/storage_preloader.h"
#include "platform/storage/atomic_file.h"
#include "shared_model/storage/config_tables_1.h"
#include "shared_model/storage/config_tables_2.h"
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
#include "shared_model/storage/rod_tables_1.h"
#include "shared_model/storage/rod_tables_2.h"
#include "shared_model/storage/shop_tables_1.h"
#include "shared_model/storage/shop_tables_2.h"
#include "shared_model/storage/shop_tables_3.h"
#include "shared_model/storage/storage_helper.h"
#include "shared_model/storage/tutorial_tables_1.h"
#include "shared_model/storage/tutorial_tables_2.h"
#include "shared_model/tests/balance_store_fixture.h"

namespace BalanceTablesTests {
namespace {

namespace Grids = Common::Storage::GridStorageItems;
namespace Enums = Common::Base::Types::Enums;
namespace Structs = Common::Base::Types::Structs;
using nlohmann::json;
using Findings = std::vector<std::string>;

template <class K>
std::string KeyText(const K& key) {
  if constexpr (std::is_enum_v<K>) {
    return ToString(key);
  } else if constexpr (std::is_integral_v<K>) {
    return std::to_string(key);
  } else {
    return key.ToString();
  }
}

// The ids (or items) of one column, each with the key of the row that holds it.
template <class Out>
using Named = std::vector<std::pair<std::string, Out>>;
using NamedIds = Named<int64_t>;
using NamedItems = Named<Structs::ItemTypeItemId>;

template <class Out, class Table, class Column>
std::function<Named<Out>()> NamedIn(Column column) {
  return [column] {
    Named<Out> found;
    for (const auto& [key, row] : Table::Instance()->Values()) {
      const auto value = column(*row);
      if constexpr (requires { value.begin(); }) {
        for (const auto& element : value) found.emplace_back(KeyText(key), Out(element));
      } else {
        found.emplace_back(KeyText(key), Out(value));
      }
    }
    return found;
  };
}
template <class Table, class Column>
std::function<NamedIds()> IdsIn(Column column) {
  return NamedIn<int64_t, Table>(column);
}
template <class Table, class Column>
std::function<NamedItems()> ItemsIn(Column column) {
  return NamedIn<Structs::ItemTypeItemId, Table>(column);
}

// One configuration value that names a row.
template <class Table, class Member>
std::function<NamedIds()> ConfigId(Member member) {
  return [member] { return NamedIds{{KeyText(member), static_cast<int64_t>(Table::Instance()->Get(member)->Value())}}; };
}

template <class Table, class Key>
std::function<bool(int64_t)> RowKey() {
  return [](int64_t id) { return Table::Instance()->ContainsInnerKey(static_cast<Key>(id)); };
}

template <class Table>
std::function<bool(int64_t)> ItemRow() {
  return [](int64_t id) {
    const auto table = Table::Instance();
    return table->ContainsInnerKey(Structs::ItemTypeItemId(table->ItemType(), static_cast<int16_t>(id)));
  };
}

// A key struct's leading part names a group of rows (a combo, a hint set, a rod's zones).
template <class Table, class Part>
std::function<bool(int64_t)> KeyGroup(Part part) {
  return [part](int64_t id) {
    for (const auto& key : Table::Instance()->Keys())
      if (static_cast<int64_t>(part(key)) == id) return true;
    return false;
  };
}

// The items that the cards of one kind stand for.
std::function<NamedIds()> CardItems(Enums::CardType type) {
  return [type] {
    NamedIds ids;
    for (const auto& [key, row] : Grids::CardGSI::Instance()->Values())
      if (row->CardType() == type) ids.emplace_back(KeyText(key), row->ItemId());
    return ids;
  };
}

// A column that names rows of another table.
struct Reference {
  std::string Column, Target;
  std::function<NamedIds()> Ids;
  std::function<bool(int64_t)> Exists;
};

const std::vector<Reference>& References() {
  using namespace Grids;
  using TutorialKey = Enums::TutorialConfigs;
  static const std::vector<Reference> references = {
      {"RodGSI.LocationIds", "LocationGSI", IdsIn<RodGSI>([](auto& r) { return r.LocationIds(); }), RowKey<Location::LocationGSI, int16_t>()},
      {"RodGSI.ComboConfigId", "ComboConfigGSI", IdsIn<RodGSI>([](auto& r) { return r.ComboConfigId(); }), RowKey<ComboConfigGSI, uint8_t>()},
      {"RodGSI.RodTypeId", "RodTypeGSI", IdsIn<RodGSI>([](auto& r) { return r.RodTypeId(); }), RowKey<Items::RodTypeGSI, uint8_t>()},
      {"RodConfigGSI.DefaultRodIds", "RodGSI", IdsIn<Configs::RodConfigGSI>([](auto& r) { return r.DefaultRodIds(); }), ItemRow<RodGSI>()},
      {"LureGSI.LocationId", "LocationGSI", IdsIn<LureGSI>([](auto& r) { return r.LocationId(); }), RowKey<Location::LocationGSI, int16_t>()},
      {"FishGSI.LocationId", "LocationGSI", IdsIn<FishGSI>([](auto& r) { return r.LocationId(); }), RowKey<Location::LocationGSI, int16_t>()},
      {"FishGSI.Tags", "FishTagGSI", IdsIn<FishGSI>([](auto& r) { return r.Tags(); }), RowKey<FishTagGSI, int16_t>()},
      {"ChestGSI.LocationId", "LocationGSI",
       [] {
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

// Every item that an amount column names has its row in the table of its item type.
bool ItemExists(const Structs::ItemTypeItemId& item) {
  using namespace Grids;
  using Enums::ItemType;
  const auto has = [&](auto table) { return table->ContainsInnerKey(item); };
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
  static const std::vector<std::pair<std::string, std::function<NamedItems()>>> columns = {
      {"DefaultResourcesItemDGSI keys",
       [] {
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

// The tutorial text ids that features name by key: 1 to 20, 22 to 140, the
// network pop-up texts at 145 to 150, and 153 and 154.
const std::vector<std::pair<uint8_t, uint8_t>> kTutorialTextIdRuns = {{1, 20}, {22, 140}, {145, 150}, {153, 154}};

template <class Table, class Level>
void RequireLevelOne(Findings& found, const std::string& name, int16_t item, Level level) {
  if (!Table::Instance()->ContainsInnerKey(Structs::ItemLevel(item, level)))
    found.push_back(name + " has no level-1 row of item " + std::to_string(item));
}

Findings Check() {
  using namespace Grids;
  Findings found;
  const auto require = [&](bool holds, const std::string& what) {
    if (!holds) found.push_back(what);
  };

  const auto global = GlobalConfigGSI::Value();
  require(global->LoadingTextHintDelay() > 0, "GlobalConfigGSI.LoadingTextHintDelay is not above 0");
  require(global->ServerResponseLoaderTime() == 2, "GlobalConfigGSI.ServerResponseLoaderTime is not 2");
  require(global->BadConnectionResponseTime() == 8, "GlobalConfigGSI.BadConnectionResponseTime is not 8");
  require(global->ChestsSlotsCount() >= 1, "GlobalConfigGSI.ChestsSlotsCount is below 1");
  require(global->FishHPCoefficient() > 0, "GlobalConfigGSI.FishHPCoefficient is not above 0");
  require(global->PowerMoveEnabled(), "GlobalConfigGSI.PowerMoveEnabled is not set");

  int hintWeight = 0;
  for (const auto& [key, hint] : LoadingHintGSI::Instance()->Values()) {
    hintWeight += hint->Probability();
    require(!hint->Text().empty(), "LoadingHintGSI row " + KeyText(key) + " has no English text");
  }
  require(hintWeight > 0, "LoadingHintGSI: the hints weigh 0 in all");

  const auto texts = Tutorial::TutorialFishingGSI::Instance();
  for (const auto& [first, last] : kTutorialTextIdRuns)
    for (int id = first; id <= last; ++id) {
      require(texts->ContainsInnerKey(static_cast<uint8_t>(id)) && !texts->Get(static_cast<uint8_t>(id))->Text().empty(),
              "TutorialFishingGSI has no English text of id " + std::to_string(id));
    }

  const auto locations = Location::LocationGSI::Instance();
  require(locations->ContainsInnerKey(1) && locations->Get(1)->IsImplemented() && locations->Get(1)->Stars() == 0,
          "location 1 is not open with 0 stars");
  for (const auto& [locationKey, location] : locations->Values()) {
    if (!location->IsImplemented()) continue;
    const auto id = locationKey;  // lambdas below capture it: clang 14 cannot capture a structured binding
    const std::string name = "open location " + KeyText(id);
    const auto& fish = FishGSI::Instance()->Values();
    require(std::any_of(fish.begin(), fish.end(), [&](const auto& f) { return f.second->LocationId() == id && f.second->Probability() > 0; }),
            name + " has no fish of weight above 0");
    const auto& rods = RodGSI::Instance()->Values();
    require(std::any_of(rods.begin(), rods.end(), [&](const auto& r) {
              const auto ids = r.second->LocationIds();
              return std::find(ids.begin(), ids.end(), id) != ids.end();
            }),
            name + " has no rod listing it");
    const auto& lures = LureGSI::Instance()->Values();
    require(std::any_of(lures.begin(), lures.end(), [&](const auto& l) { return l.second->LocationId() == id; }),
            name + " has no lure listing it");
    const auto& chests = Chest::ChestGSI::Instance()->Values();
    require(std::any_of(chests.begin(), chests.end(), [&](const auto& c) {
              return c.second->LocationId() == id && c.second->Type() == Enums::ChestTypeEnum::Location;
            }),
            name + " has no chest of type Location");
  }

  for (const auto& [key, fish] : FishGSI::Instance()->Values()) {
    const std::string name = "FishGSI row " + KeyText(key);
    require(fish->MinWeight() <= fish->MaxWeight(), name + ": MinWeight above MaxWeight");
    require(fish->MinLength() <= fish->MaxLength(), name + ": MinLength above MaxLength");
    require(fish->MinHP() <= fish->MaxHP(), name + ": MinHP above MaxHP");
    require(fish->MinHP() > 0, name + ": HP not above 0");
    if (fish->Rarity() == Enums::ItemRarity::None) {
      found.push_back(name + ": rarity None");
    } else {
      require(Coefs::RarityCoefsGSI::Instance()->Get(fish->Rarity())->GoldCoef() != 0,
              name + ": rarity " + ToString(fish->Rarity()) + " has a gold coefficient of 0");
    }
  }

  for (const Reference& reference : References()) {
    for (const auto& [row, id] : reference.Ids())
      require(reference.Exists(id), reference.Column + " of row " + row + " names " + std::to_string(id) + ", no " +
                                        reference.Target + " row");
  }
  for (const auto& [column, items] : ItemColumns())
    for (const auto& [row, item] : items())
      require(ItemExists(item), column + " of row " + row + " names the missing item " + item.ToString());

  // Every rod has its tension zones and the first level of each of its parameters; every lure level its percent range.
  for (const auto& [key, rod] : RodGSI::Instance()->Values()) {
    const int16_t id = key.ItemId;
    require(KeyGroup<RodTensionGSI>([](const Structs::RodIdZoneTensionId& k) { return k.RodId; })(id),
            "RodGSI row " + KeyText(key) + " has no RodTensionGSI zones");
    RequireLevelOne<RodParameters::RodPowerUpgradeGSI>(found, "RodPowerUpgradeGSI", id, 1);
    RequireLevelOne<RodParameters::RodSpeedUpgradeGSI>(found, "RodSpeedUpgradeGSI", id, 1);
    RequireLevelOne<RodParameters::RodBoosterBonusUpgradeGSI>(found, "RodBoosterBonusUpgradeGSI", id, 1);
    RequireLevelOne<RodParameters::RodComboUpgradeGSI>(found, "RodComboUpgradeGSI", id, 1);
  }
  for (const auto& [key, lure] : LureGSI::Instance()->Values()) RequireLevelOne<LureUpgradeGSI>(found, "LureUpgradeGSI", key.ItemId, 1);
  for (const auto& key : LureUpgradeGSI::Instance()->Keys())
    require(LurePercentGSI::Instance()->ContainsInnerKey(key.Level),
            "LureUpgradeGSI row " + KeyText(key) + " has no LurePercentGSI row of its level");
  for (const auto& [type, duel] : DuelGSI::Instance()->Values())
    require(duel->Duration() > 0, "DuelGSI row " + KeyText(type) + " has no duration");

  const auto& boosters = BoosterGSI::Instance()->Values();
  require(std::any_of(boosters.begin(), boosters.end(), [](const auto& b) { return b.second->Type() == Enums::BoosterTypeEnum::Weight; }),
          "BoosterGSI has no row of type Weight");
  require(FishTensionBehaviourGSI::Instance()->Count() > 0, "FishTensionBehaviourGSI has no behaviour");
  std::map<Enums::MeasurementSystem, float> lastStep;
  for (const auto& [key, step] : FishRulerGSI::Instance()->Values()) {
    const auto [last, first] = lastStep.try_emplace(step->MeasurementSystem(), step->StepLength());
    require(first || last->second < step->StepLength(),
            "FishRulerGSI row " + KeyText(key) + ": " + ToString(step->MeasurementSystem()) + " steps not in ascending StepLength");
    last->second = step->StepLength();
  }
  for (const auto system : {Enums::MeasurementSystem::Imperial, Enums::MeasurementSystem::Metric})
    require(lastStep.count(system) != 0, "FishRulerGSI has no " + ToString(system) + " steps");
  return found;
}

class ShippedBalanceTest : public BalanceStoreTest {
 protected:
  // Each store under an environment of its own, so no earlier one is found instead.
  void LoadDescription(const json& description, const std::string& environment) {
    const auto entries = StorageBuilder::StoreBuilder::Build(description);
    StorageBuilder::StoreBuilder::Write(entries, root_ / "resources", environment, 1);
    initializer_ = std::make_unique<Orvendal::BalanceStorage::StorageInitializer>(environment, 1, log_);
    initializer_->Initialize("EN");
  }
};

const StorageBuilder::FolderSources& Shipped() {
  static const auto sources = StorageBuilder::StoreBuilder::ReadFolder(ORV_BALANCE_SOURCES);
  return sources;
}

// The store the build wrote is the one these sources give, it loads with no
// error line, every table preloads with rows, and the rows hold together.
TEST_F(ShippedBalanceTest, BuiltStoreLoadsCleanlyAndHoldsTogether) {
  const auto entries = StorageBuilder::StoreBuilder::Build(Shipped().Description);
  const auto built = platform::storage::ReadFileIfExists(std::filesystem::path(ORV_BALANCE_STORE_ROOT) / "Storage" / "prod_1", size_t{1} << 30);
  ASSERT_TRUE(built.has_value());
  const auto expected = StorageBuilder::StoreBuilder::StoreBytes(entries);
  EXPECT_EQ(*built, std::string(expected.begin(), expected.end()));
  EXPECT_GE(entries.Version, 1);

  platform::engine::ApplicationPaths::SetResourcesPath(ORV_BALANCE_STORE_ROOT);
  initializer_ = std::make_unique<Orvendal::BalanceStorage::StorageInitializer>("prod", 1, log_);
  initializer_->Initialize("EN");
  EXPECT_EQ(initializer_->StorageContext()->BranchVersion(), entries.Version);

  const auto& tables = Common::Storage::StorageHelper::Types();
  Orvendal::BalanceStorage::StoragePreloader(initializer_->StorageContext(), initializer_->StorageInstance()).PreLoad(tables);
  for (const auto* table : tables) {
    const auto grid = std::dynamic_pointer_cast<Orvendal::BalanceStorage::GridStorageItem<>>(
        initializer_->StorageInstance()->GetGrid(*table, entries.Version));
    ASSERT_NE(grid, nullptr) << table->Name;
    EXPECT_GT(grid->Count(), 0) << table->Name;
  }
  for (const auto& line : StorageErrors()) ADD_FAILURE() << line;
  for (const auto& line : AppErrors()) ADD_FAILURE() << line;
  for (const auto& finding : Check()) ADD_FAILURE() << finding;
}

json& RowValues(json& description, const std::string& table, const std::string& key) {
  for (json& row : description["tables"][table]["rows"])
    if (row["key"] == key) return row["values"];
  throw std::invalid_argument(table + " has no row " + key);
}

void RemoveRows(json& description, const std::string& table, const std::function<bool(const std::string&)>& which) {
  json& rows = description["tables"][table]["rows"];
  json kept = json::array();
  for (json& row : rows)
    if (!which(row["key"].get<std::string>())) kept.push_back(std::move(row));
  rows = std::move(kept);
}

// Each check refuses the input that breaks it, and names what is wrong.
TEST_F(ShippedBalanceTest, EveryCheckRefusesItsBrokenInput) {
  const struct {
    const char* name;
    std::function<void(json&)> breakIt;
    std::string expected;
  } cases[] = {
      {"hint delay 0", [](json& d) { RowValues(d, "GlobalConfigGSI", "1")["LoadingTextHintDelay"] = 0; }, "LoadingTextHintDelay"},
      {"loader time 3", [](json& d) { RowValues(d, "GlobalConfigGSI", "1")["ServerResponseLoaderTime"] = 3; }, "ServerResponseLoaderTime"},
      {"bad connection 5", [](json& d) { RowValues(d, "GlobalConfigGSI", "1")["BadConnectionResponseTime"] = 5; },
       "BadConnectionResponseTime"},
      {"no chest slot", [](json& d) { RowValues(d, "GlobalConfigGSI", "1")["ChestsSlotsCount"] = 0; }, "ChestsSlotsCount"},
      {"fish HP coefficient 0", [](json& d) { RowValues(d, "GlobalConfigGSI", "1")["FishHPCoefficient"] = 0; }, "FishHPCoefficient"},
      {"no power move", [](json& d) { RowValues(d, "GlobalConfigGSI", "1")["PowerMoveEnabled"] = false; }, "PowerMoveEnabled"},
      {"hints weigh nothing",
       [](json& d) {
         for (json& row : d["tables"]["LoadingHintGSI"]["rows"]) row["values"]["Probability"] = 0;
       },
       "the hints weigh 0"},
      {"hint without English", [](json& d) { RowValues(d, "LoadingHintGSI", "2")["Text"] = {{"DE", "Tipp"}}; },
       "LoadingHintGSI row 2 has no English text"},
      {"no bad-connection text", [](json& d) { RemoveRows(d, "TutorialFishingGSI", [](const std::string& k) { return k == "146"; }); },
       "no English text of id 146"},
      {"location 1 needs stars", [](json& d) { RowValues(d, "LocationGSI", "1")["Stars"] = 5; }, "location 1 is not open"},
      {"open location without fish",
       [](json& d) {
         for (const char* fish : {"7", "8", "9", "10"}) RowValues(d, "FishGSI", fish)["Probability"] = 0;
       },
       "open location 2 has no fish"},
      {"open location without rod",
       [](json& d) {
         for (const char* rod : {"1", "2"}) RowValues(d, "RodGSI", rod)["LocationIds"] = json::array({1});
       },
       "open location 2 has no rod"},
      {"open location without lure",
       [](json& d) {
         for (const char* lure : {"4", "5"}) RowValues(d, "LureGSI", lure)["LocationId"] = 1;
       },
       "open location 2 has no lure"},
      {"open location without chest", [](json& d) { RowValues(d, "ChestGSI", "3")["Type"] = "DuelReward"; },
       "open location 2 has no chest of type Location"},
      {"weight range upside down", [](json& d) { RowValues(d, "FishGSI", "3")["MinWeight"] = 7000; }, "FishGSI row Fish,3: MinWeight"},
      {"fish of no health", [](json& d) { RowValues(d, "FishGSI", "2")["MinHP"] = 0; }, "FishGSI row Fish,2: HP not above 0"},
      {"fish with a None rarity", [](json& d) { RowValues(d, "FishGSI", "1")["Rarity"] = "None"; }, "FishGSI row Fish,1: rarity None"},
      {"rarity without gold", [](json& d) { RowValues(d, "RarityCoefsGSI", "Legendary")["GoldCoef"] = 0; },
       "rarity Legendary has a gold coefficient of 0"},
      {"rod of a missing combo configuration", [](json& d) { RowValues(d, "RodGSI", "2")["ComboConfigId"] = 9; },
       "RodGSI.ComboConfigId of row Rod,2 names 9, no ComboConfigGSI row"},
      {"line of a missing combo", [](json& d) { RowValues(d, "RodComboUpgradeGSI", "1,2")["ComboId"] = 7; },
       "RodComboUpgradeGSI.ComboId of row 1,2 names 7, no ComboGSI row"},
      {"rod without tension zones",
       [](json& d) { RemoveRows(d, "RodTensionGSI", [](const std::string& k) { return k.starts_with("2,"); }); },
       "Rod,2 has no RodTensionGSI zones"},
      {"rod without its first power level",
       [](json& d) { RemoveRows(d, "RodPowerUpgradeGSI", [](const std::string& k) { return k == "2,1"; }); },
       "RodPowerUpgradeGSI has no level-1 row of item 2"},
      {"lure level without percent range",
       [](json& d) { RemoveRows(d, "LurePercentGSI", [](const std::string& k) { return k == "3"; }); },
       "has no LurePercentGSI row of its level"},
      {"card of a missing lure", [](json& d) { RowValues(d, "CardGSI", "2")["ItemId"] = 42; },
       "CardGSI.ItemId (lure cards) of row Card,2 names 42, no LureGSI row"},
      {"tutorial offer missing", [](json& d) { RowValues(d, "TutorialConfigGSI", "FirstOfferId")["Value"] = 5; },
       "TutorialConfigGSI.FirstOfferId of row FirstOfferId names 5, no OfferGSI row"},
      {"duel of no duration", [](json& d) { RowValues(d, "DuelGSI", "Master")["Duration"] = 0; }, "DuelGSI row Master has no duration"},
      {"reward of a missing chest", [](json& d) { RowValues(d, "FishGSI", "4")["Rewards"] = json::array({"Chests,42,1"}); },
       "FishGSI.Rewards of row Fish,4 names the missing item Chests,42"},
      {"no Weight booster", [](json& d) { RowValues(d, "BoosterGSI", "1")["Type"] = "Luck"; }, "no row of type Weight"},
      {"no tension behaviour", [](json& d) { d["tables"]["FishTensionBehaviourGSI"]["rows"] = json::array(); },
       "FishTensionBehaviourGSI has no behaviour"},
      {"ruler step out of order", [](json& d) { RowValues(d, "FishRulerGSI", "2")["StepLength"] = 0.5; },
       "FishRulerGSI row 2: Metric steps not in ascending StepLength"},
      {"no imperial ruler",
       [](json& d) {
         for (const char* step : {"4", "5", "6"}) RowValues(d, "FishRulerGSI", step)["MeasurementSystem"] = "Metric";
       },
       "FishRulerGSI has no Imperial steps"},
  };
  int index = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    json description = Shipped().Description;
    c.breakIt(description);
    LoadDescription(description, "broken" + std::to_string(index++));
    const Findings found = Check();
    EXPECT_TRUE(std::any_of(found.begin(), found.end(), [&](const std::string& f) { return f.find(c.expected) != std::string::npos; }))
        << ::testing::PrintToString(found);
  }
}

// A list or a map may be written as a JSON array of its elements' or entries'
// texts, which gives the bytes of the text form in the order written.
TEST_F(ShippedBalanceTest, ListsAndMapsReadAsJsonArrays) {
  const auto build = [](const std::string& values) {
    return StorageBuilder::StoreBuilder::BuildText(R"({"version": 1, "tables": {"RodBoosterBonusUpgradeGSI": {"rows": [
        {"key": "1,1", "values": )" + values + "}]}}}")
        .Rows;
  };
  EXPECT_EQ(build(R"({"UpgradePrice": ["Currency,1,100", "PoleRodPart,1,3"], "BoosterEffects": ["Weight:0.5", "Speed:1"]})"),
            build(R"({"UpgradePrice": "Currency,1,100\nPoleRodPart,1,3", "BoosterEffects": "Weight:0.5\nSpeed:1"})"));
  EXPECT_NE(build(R"({"BoosterEffects": ["Weight:0.5", "Speed:1"]})"), build(R"({"BoosterEffects": ["Speed:1", "Weight:0.5"]})"));
  EXPECT_EQ(build(R"({"UpgradePrice": [], "BoosterEffects": []})"), build("{}"));
  EXPECT_THROW(build(R"({"BoosterEffects": {"Weight": 0.5}})"), StorageBuilder::BuildError);
}

}  // namespace
}  // namespace BalanceTablesTests
