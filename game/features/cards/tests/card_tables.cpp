/*
 * Builds the balance tables as JSON in memory, so a test can change a grid before it is loaded.
 * The row helpers shape single entries, CardTables joins them into one object keyed by grid name,
 * and WithBoosterRows adds the booster grid to a fresh copy. The expected numbers in the card
 * tests are worked out from these values, so a change here shifts them.
 */
#include "game/features/cards/tests/card_tables.h"

namespace game::features::cards::testing {

// For (1, 20, 300, 5, 20, 2.0f) the price is "Card,1,20", "Currency,1,300" and "Currency,2,5", and
// the zone values are 20, 2, 0.5 and 0.25. A hard price of 0 adds no entry at all, rather than an
// entry of zero.
json UpgradeRow(int card, int cards, int soft, int hard, int experience, float zone) {
  json price = json::array({"Card," + std::to_string(card) + "," + std::to_string(cards), "Currency,1," + std::to_string(soft)});
  if (hard) price.push_back("Currency,2," + std::to_string(hard));
  return {{"UpgradePrice", price},
          {"Rewards", json::array({"Currency,1,5", "Personal,2," + std::to_string(experience)})},
          {"FishingDiameterZoneText", zone * 10},
          {"FishingDiameterZone", zone},
          {"FishingDiameterZoneZero", zone / 4},
          {"FishingDiameterDeadZone", zone / 8}};
}

// Row keys are "lure,level", so lure 2 at level 3 is "2,3". The lure number also serves as the
// card number in the price.
json LureUpgrades(std::initializer_list<int> lures) {
  json rows = json::array();
  for (int lure : lures) {
    rows.push_back({{"key", std::to_string(lure) + ",1"}, {"values", UpgradeRow(lure, 2, 100, 0, 5, 1.0f)}});
    rows.push_back({{"key", std::to_string(lure) + ",2"}, {"values", UpgradeRow(lure, 10, 200, 0, 10, 1.5f)}});
    rows.push_back({{"key", std::to_string(lure) + ",3"}, {"values", UpgradeRow(lure, 20, 300, 5, 20, 2.0f)}});
  }
  return {{"rows", rows}};
}

json Fish(const std::string& name, int area, const std::string& rarity, int minWeight, int maxWeight) {
  return {{"Name", {{"EN", name}}}, {"Description", {{"EN", name + " text"}}}, {"Rarity", rarity},
          {"LocationId", area},     {"MinWeight", minWeight},                  {"MaxWeight", maxWeight},
          {"Tags", json::array({1, 2})}, {"SpriteId", "fish_" + name}};
}

// Lure N catches fish N, and fish 3 alone is both Rare and in the area with coefficient 1.5. Card
// 4 is a rod that shares ItemId 1 with lure 1, so an item id identifies a card only together with
// its type.
json CardTables() {
  return {
      {"CardGSI", Rows({{"1", {{"CardType", "Lure"}, {"ItemId", 1}}},
                        {"2", {{"CardType", "Lure"}, {"ItemId", 2}}},
                        {"3", {{"CardType", "Lure"}, {"ItemId", 3}}},
                        {"4", {{"CardType", "Rod"}, {"ItemId", 1}}}})},
      {"FishGSI", Rows({{"1", Fish("Perch", 1, "Common", 1, 6)},
                        {"2", Fish("Pike", 1, "Common", 10, 30)},
                        {"3", Fish("Trout", 2, "Rare", 2, 12)}})},
      {"FishTagGSI", Rows({{"1", {{"Name", {{"EN", "Lake fish"}}}}}, {"2", {{"Name", {{"EN", "Night"}}}}}})},
      {"LocationGSI", Rows({{"1", {{"Name", {{"EN", "Misty Lake"}}}, {"LocationCoef", 1.0}, {"SpriteId", "Lake"}}},
                            {"2", {{"Name", {{"EN", "Stone River"}}}, {"LocationCoef", 1.5}, {"SpriteId", "River"}}}})},
      {"LurePercentGSI", Rows({{"1", {{"PercentMin", 0.0}, {"PercentMax", 0.3}}},
                               {"2", {{"PercentMin", 0.25}, {"PercentMax", 0.6}}},
                               {"3", {{"PercentMin", 0.5}, {"PercentMax", 1.0}}}})},
      {"FishingConfigGSI", ShippedRows("FishingConfigGSI", {{"BasePoints", {{"Value", 100}}}})},
      {"RarityCoefsGSI", ShippedRows("RarityCoefsGSI", {{"Common", {{"PointsCoef", 1.0}}}, {"Rare", {{"PointsCoef", 1.5}}}})},
      {"LureUpgradeGSI", LureUpgrades({1, 2, 3})},
  };
}

json WithBoosterRows(bool withLuck) {
  json tables = CardTables();
  tables["BoosterGSI"] = Rows({{"1", {{"Type", "Weight"}, {"EffectValue", 1.2}}},
                               {"2", {{"Type", "Chance"}, {"EffectValue", 1.1}}},
                               {"3", {{"Type", "Speed"}, {"EffectValue", 1.25}}},
                               {"4", {{"Type", "Sonar"}, {"EffectValue", 1.0}}},
                               {"5", {{"Type", "Luck"}, {"EffectValue", 1.3}}}});
  // Index 4 is the fifth row, Luck, so the row order above matters. The std::size_t picks the
  // erase overload that takes an array index.
  if (!withLuck) tables["BoosterGSI"]["rows"].erase(std::size_t{4});
  return tables;
}

}  // namespace game::features::cards::testing
