/*
 * Builds small store descriptions as JSON and writes a finished one out as a store. A description
 * maps each table name to its rows, and a row is a key, with its parts joined by commas, and the
 * values set for it. StoreDescription gives the base tables; FishingTables, ChestTables and
 * ShopTables return sets meant for its extra argument. WriteStore then builds the entries and puts
 * them under the resources folder, which has to happen before a server reads that folder.
 */
#include "tools/local_server/testing/test_stores.h"

#include "shared_model/byte_parser/custom_library.h"

namespace LocalServerTesting {

using nlohmann::json;

// In DefaultResourcesItemDGSI a key is an item type and an id, so 1,1 with 500 is the soft
// currency and 1,2 with 5 the hard one.
json StoreDescription(int32_t version, const json& extra) {
  json tables = {
      {"DefaultResourcesItemDGSI",
       {{"rows",
         {{{"key", "7,1"}, {"values", {{"DefaultValue", 1}}}},
          {{"key", "7,3"}, {"values", {{"DefaultValue", 1}}}},
          {{"key", "7,4"}, {"values", {{"DefaultValue", 1}}}},
          {{"key", "7,5"}, {"values", {{"DefaultValue", 2}}}},
          {{"key", "1,1"}, {"values", {{"DefaultValue", 500}}}},
          {{"key", "1,2"}, {"values", {{"DefaultValue", 5}}}}}}}},
      {"GlobalConfigGSI", {{"rows", {{{"key", "1"}, {"values", {{"ChestsSlotsCount", 3}}}}}}}},
      {"ShopConfigGSI",
       {{"rows", {{{"key", "3,1"}, {"values", json::object()}}, {{"key", "1,2"}, {"values", json::object()}}}}}}};
  // The starting rod's parts, from level 1.
  for (const char* part : {"RodPowerUpgradeGSI", "RodSpeedUpgradeGSI", "RodBoosterBonusUpgradeGSI", "RodComboUpgradeGSI"})
    tables[part] = {{"rows", {{{"key", "1,1"}, {"values", json::object()}}, {{"key", "1,2"}, {"values", json::object()}}}}};
  // Replacement is by whole table, not by row: an extra DefaultResourcesItemDGSI drops all six
  // rows above, so the sets below repeat the type 7 rows along with their own currency amounts.
  for (const auto& [name, table] : extra.items()) tables[name] = table;
  return {{"version", version}, {"tables", tables}};
}

namespace {

json Row(const std::string& key, json values) { return {{"key", key}, {"values", std::move(values)}}; }

// Health, length and area are the same for both fish. Their weight ranges, 100 to 1100 and 2000 to
// 4000, do not overlap, so a weight alone shows which fish it belongs to.
json FishRow(int minWeight, int maxWeight, const char* rarity, int probability) {
  return {{"MinWeight", minWeight}, {"MaxWeight", maxWeight}, {"MinHP", 10},   {"MaxHP", 110},
          {"MinLength", 20},        {"MaxLength", 40},        {"Rarity", rarity}, {"LocationId", 1},
          {"Probability", probability}, {"AggressivenessChance", 0.5}};
}

// The table holds every member; those the server reads are set.
json FishingConfigs(bool scripted) {
  json rows = json::array();
  for (const char* name :
       {"ThrowRetryPrice", "FishVerticalSpeedMultiplier", "ReelRotationAngle", "PassiveFishMoveSpeed", "PassiveFishRestingTimeMin",
        "PassiveFishRestingTimeMax", "PassiveFishResistingTimeMin", "PassiveFishResistingTimeMax", "AggressiveFishMoveSpeed",
        "AggressiveFishRestingTimeMin", "AggressiveFishRestingTimeMax", "AggressiveFishResistingTimeMin",
        "AggressiveFishResistingTimeMax", "BasePoints", "FishingCountCatchFishOfLure", "CaughtFishTextDelay", "ZeroZoneTensionFail",
        "MaxTapLimit", "TapWindow", "IdlePlayingTime", "SwitchToNextState", "UseHardcodeFishing", "FishZoneRegeneratesTime",
        "FishingCountForComboActivation"}) {
    const std::string key = name;
    // Three members get a value of their own and the rest stay 0; scripted is a bool and becomes 1
    // or 0 here. The retry price comes from the header's constant, so a test that compares with
    // the constant follows a change to it.
    const double value = key == "ThrowRetryPrice" ? kFishingRetryPrice : key == "BasePoints" ? 100 : key == "UseHardcodeFishing" ? scripted : 0;
    rows.push_back(Row(key, {{"Value", value}}));
  }
  return rows;
}

}  // namespace

// Fish 1 has 10 of the 40 in weights, hence the 0.25 below which a draw picks it. The star rows
// begin at lure percentages 0, 0.4 and 0.75, so 0.5 earns two stars. Scripted row 1 names row 3 in
// HardcodeSchedulerId, while rows 2 and 3 name themselves; row 3's own count of 99 keeps it apart
// from the catches counted 0 and 1. The hard currency is 25 here, not the base 5, which covers two
// retries at 10.
json FishingTables(bool scripted) {
  return {
      {"DefaultResourcesItemDGSI",
       {{"rows",
         {Row("7,1", {{"DefaultValue", 1}}), Row("7,3", {{"DefaultValue", 1}}), Row("7,4", {{"DefaultValue", 1}}),
          Row("7,5", {{"DefaultValue", 2}}), Row("3,2", {{"DefaultValue", 1}}), Row("1,1", {{"DefaultValue", 500}}),
          Row("1,2", {{"DefaultValue", 25}})}}}},
      {"FishGSI", {{"rows", {Row("1", FishRow(100, 1100, "Common", 10)), Row("2", FishRow(2000, 4000, "Rare", 30))}}}},
      {"LocationGSI", {{"rows", {Row("1", {{"Level", 1}, {"LocationCoef", 2.0}, {"IsImplemented", true}})}}}},
      {"FishingConfigGSI", {{"rows", FishingConfigs(scripted)}}},
      {"LurePercentGSI", {{"rows", {Row("1", {{"PercentMin", 0.2}, {"PercentMax", 0.6}}), Row("2", {{"PercentMin", 0.5}, {"PercentMax", 1}})}}}},
      {"RarityCoefsGSI",
       {{"rows",
         {Row("Common", {{"GoldCoef", 10}, {"PointsCoef", 1}}), Row("Uncommon", {{"GoldCoef", 1}, {"PointsCoef", 1}}),
          Row("Rare", {{"GoldCoef", 4}, {"PointsCoef", 3}}), Row("Exceptional", {{"GoldCoef", 1}, {"PointsCoef", 1}}),
          Row("Legendary", {{"GoldCoef", 1}, {"PointsCoef", 1}})}}}},
      {"FishStarsPercentageGSI",
       {{"rows", {Row("1", {{"LurePercentage", 0}}), Row("2", {{"LurePercentage", 0.4}}), Row("3", {{"LurePercentage", 0.75}})}}}},
      {"RodGSI", {{"rows", {Row("1", {{"ComboConfigId", 1}})}}}},
      {"ComboConfigGSI", {{"rows", {Row("1", {{"Coefficient", 0.1}, {"PointsCoeffLimit", 1.5}})}}}},
      {"HardcodeFishingSchedulerGSI",
       {{"rows",
         {Row("1", {{"SuccessFishingNumber", 0}, {"FishId", 1}, {"BestFishId", 1}, {"Points", 50}, {"Gold", 7}, {"Stars", 2},
                    {"Weight", 300}, {"HP", 20}, {"Length", 25}, {"AimFailProbability", 0.3}, {"HardcodeSchedulerId", 3}}),
          Row("2", {{"SuccessFishingNumber", 1}, {"FishId", 2}, {"BestFishId", 2}, {"Points", 80}, {"Gold", 11}, {"Stars", 1},
                    {"Weight", 2500}, {"HP", 40}, {"Length", 30}, {"HardcodeSchedulerId", 2}}),
          Row("3", {{"SuccessFishingNumber", 99}, {"FishId", 2}, {"BestFishId", 2}, {"Points", 60}, {"Gold", 3}, {"Stars", 1},
                    {"Weight", 2100}, {"HP", 30}, {"Length", 28}, {"HardcodeSchedulerId", 3}})}}}},
  };
}

// The list is made as an array from the start, so an empty argument gives an empty array and not
// null. Keys are not compared, so one given twice stays in the list twice.
json Rows(std::initializer_list<std::pair<const char*, json>> rows) {
  json out = json::array();
  for (const auto& [key, values] : rows) out.push_back(Row(key, values));
  return {{"rows", out}};
}

namespace {

// The unlock time is in seconds and speedup is a share of it: 14400 with 0.3 is 4320 seconds, or
// 1.2 hours, which becomes the 2 hours noted for the wooden chest once rounded up.
json Chest(const char* type, int unlock, const char* sprite, bool doubles, double speedup = 0) {
  return {{"Type", type},       {"UnlockTime", unlock}, {"SpriteId", sprite}, {"DoubleFeature", doubles},
          {"SpeedupDuelChestPercent", speedup}};
}

// Passing the same number as min and max fixes the amount, which lets a test compare a reward
// exactly. The default weight of 100 equals the sum of the 30 and 70 that chest 1's two card rows
// have.
json Reward(const char* type, int id, int min, int max, int weight = 100) {
  return {{"StacksCount", 1}, {"ItemType", type}, {"ItemId", id}, {"CountMin", min}, {"CountMax", max}, {"Probability", weight}};
}

}  // namespace

// The chest ids have to stay in step with TestChests, and a chest named in the reward,
// accumulative or free chest tables needs its row in ChestGSI. At the default 0.25 a second, the
// plain chest's 40 seconds cost 10, while the small chest's 7 come to 1.75 and are raised to the
// minimum of 3. The free chest rows reach their waiting time through TimerId: timer 1 is 600
// seconds, timer 2 is 1200.
json ChestTables(float pricePerSecond) {
  return {
      {"DefaultResourcesItemDGSI",
       Rows({{"7,1", {{"DefaultValue", 1}}}, {"7,3", {{"DefaultValue", 1}}}, {"7,4", {{"DefaultValue", 1}}},
             {"7,5", {{"DefaultValue", 2}}}, {"1,1", {{"DefaultValue", 500}}}, {"1,2", {{"DefaultValue", 20}}}})},
      {"GlobalConfigGSI", Rows({{"1", {{"ChestsSlotsCount", 4}, {"ChestAccelerationPricePerSecond", pricePerSecond}}}})},
      {"ChestConfigGSI", Rows({{"1", {{"MinChestOpenPrice", 3}}}})},
      {"ChestGSI", Rows({{"1", Chest("DuelReward", 14400, "chest_wooden", true, 0.3)},
                         {"2", Chest("DuelReward", 7, "chest_small", true)},
                         {"3", Chest("Location", 40, "chest_plain", false)},
                         {"4", Chest("Tutorial", 60, "chest_starter", false)},
                         {"5", Chest("Accumulative", 14400, "chest_silver", true)},
                         {"6", Chest("Tutorial", 5, "chest_second_starter", false)}})},
      {"ChestRewardsGSI", Rows({{"1,1,1", Reward("Currency", 1, 50, 100)}, {"1,2,1", Reward("Card", 1, 1, 3, 30)},
                                {"1,2,2", Reward("Card", 2, 4, 6, 70)}, {"2,1,1", Reward("Currency", 2, 1, 1)},
                                {"3,1,1", Reward("Currency", 1, 40, 40)}, {"4,1,1", Reward("Currency", 1, 10, 10)},
                                {"5,1,1", Reward("Currency", 1, 200, 200)}})},
      {"DuelAccumulativeRewardConfigGSI", Rows({{"1", {{"Step", 10}}}})},
      {"DuelAccumulativeRewardGSI", Rows({{"1", {{"ChestId", 1}}}, {"2", {{"ChestId", 5}}}})},
      {"AdsConfigGSI", Rows({{"1", {{"NumberOfDoublingChestsRewards", 2}, {"SpeedUpsChestTimes", 2}}}})},
      {"FreeChestTimerSchedulerGSI", Rows({{"1,1", {{"TimerId", 1}, {"ChestId", 3}, {"Price", json::array()}}},
                                           {"1,2", {{"TimerId", 2}, {"ChestId", 3}, {"Price", {"Currency,5,1"}}}},
                                           {"2,1", {{"TimerId", 1}, {"ChestId", 2}, {"Price", {"Currency,2,50"}}}}})},
      {"ChestTimerGSI", Rows({{"1", {{"Duration", 600}}}, {"2", {{"Duration", 1200}}}})},
      {"RodGSI", Rows({{"1", {{"DuplicateItems", {"PoleRodPart,1,3"}}}}, {"2", json::object()}})},
  };
}

// Chest 1 is the small chest in this set, whereas ChestTables has the small chest as 2, so the
// TestChests ids do not apply here. The starting 20 hard currency pay for (Packs, 1) at 10 but not
// for (Boosters, 3) at 1000, and the 150 soft pay for one Common lure offer at 100 but not for
// two.
json ShopTables() {
  // The purchase limit is the same for every item, 2 in 1 hour, so a test of the limit can use
  // whichever item the player can pay for. Only (Boosters, 2) passes enabled as false.
  const auto item = [](const char* price, std::initializer_list<const char*> resources, bool enabled = true) {
    return json{{"Resources", resources}, {"Price", price}, {"Enabled", enabled},
                {"AllowedPurchaseNumberPerTimePeriod", 2}, {"TimePeriodInHours", 1.0}};
  };
  // The grant is the same in every row, so the rows differ only in type, price and whether they
  // are enabled.
  const auto purchase = [](const char* type, double price, bool enabled) {
    return json{{"Type", type}, {"Price", price}, {"Enabled", enabled}, {"Resources", {"Currency,2,7", "Chests,1,1"}}};
  };
  const auto lureOffer = [](int least, int most, const char* price) {
    return json{{"MinCardsCount", least}, {"MaxCardsCount", most}, {"Price", price}};
  };
  // A row's key is the card's id, while the first argument is the lure it belongs to. Cards 1, 3
  // and 4 belong to lures 4, 1 and 3, so mixing up the two ids shows in a test. These three are
  // the Common cards, exactly enough for the three offer cells.
  const auto card = [](int lure, const char* rarity) { return json{{"CardType", "Lure"}, {"ItemId", lure}, {"Rarity", rarity}}; };
  return {
      {"DefaultResourcesItemDGSI",
       Rows({{"7,1", {{"DefaultValue", 1}}}, {"7,3", {{"DefaultValue", 1}}}, {"7,4", {{"DefaultValue", 1}}},
             {"7,5", {{"DefaultValue", 2}}}, {"1,1", {{"DefaultValue", 150}}}, {"1,2", {{"DefaultValue", 20}}}})},
      {"ShopConfigGSI", Rows({{"Boosters,1", item("Currency,1,20", {"Boosters,1,3"})},
                              {"Packs,1", item("Currency,2,10", {"Currency,2,5", "Chests,1,1"})},
                              {"Currencies,1", item("Currency,5,1", {"Currency,1,50"})},
                              {"Boosters,3", item("Currency,2,1000", {"Boosters,1,1"})},
                              {"Boosters,2", item("Currency,1,1", {"Boosters,1,1"}, false)},
                              {"Currencies,2", item("Currency,4,1", {"Currency,1,1"})},
                              {"Packs,2", item("Card,1,1", {"Currency,1,1"})},
                              {"None,1", item("Currency,1,1", {"Currency,1,1"})},
                              {"Offers,1", item("Currency,2,0", {"Currency,2,1"})},
                              {"Lures,1", item("Currency,1,1", {"Card,1,1"})}})},
      {"OfferGSI", Rows({{"1", {{"DurationInHours", 24.0}}}, {"2", {{"DurationInHours", 48.0}}}, {"3", {{"DurationInHours", 48.0}}},
                         {"4", {{"DurationInHours", 1.0}}}, {"6", {{"DurationInHours", 24.0}}}})},
      {"PurchaseGSI", Rows({{"1", purchase("Offer", 0, true)}, {"2", purchase("Gems", 0.99, true)}, {"3", purchase("Offer", 0, false)},
                            {"4", purchase("Offer", 1.99, true)}})},
      {"LureGSI", Rows({{"1", json::object()}, {"2", json::object()}, {"3", json::object()}, {"4", json::object()}})},
      {"CardGSI", Rows({{"1", card(4, "Common")}, {"2", card(2, "Uncommon")}, {"3", card(1, "Common")}, {"4", card(3, "Common")}})},
      {"ShopLureOfferCellConfigGSI", Rows({{"1", {{"MinLevel", 1}, {"MaxLevel", 5}, {"CellsCount", 3}}}})},
      {"ShopLureOfferConstGSI", Rows({{"1", {{"LureRarity", "Common"}}}})},
      {"ShopLureOfferGSI", Rows({{"Common", lureOffer(5, 9, "Currency,1,100")}, {"Uncommon", lureOffer(3, 6, "Currency,1,250")},
                                 {"Rare", lureOffer(2, 4, "Currency,1,500")}, {"Exceptional", lureOffer(1, 2, "Currency,2,20")},
                                 {"Legendary", lureOffer(1, 1, "Currency,2,50")}})},
      {"AdsConfigGSI", Rows({{"1", {{"LureOfferRefreshLimit", 2}}}})},
      {"ChestGSI", Rows({{"1", Chest("DuelReward", 7, "chest_small", true)}})},
      {"ChestRewardsGSI", Rows({{"1,1,1", Reward("Currency", 1, 40, 60)}})},
  };
}

StorageBuilder::StoreEntries WriteStore(const std::filesystem::path& resources, const json& description) {
  // Runs before the build on each call, so a test needs no set-up of its own for the library.
  Common::Logic::ByteParser::CustomLibrary::Init();
  StorageBuilder::StoreEntries entries = StorageBuilder::StoreBuilder::Build(description);
  StorageBuilder::StoreBuilder::Write(entries, resources, "prod", 1);
  // These are the entries just written, so a test can compare the server's answers with them
  // without reading the file back.
  return entries;
}

}  // namespace LocalServerTesting
