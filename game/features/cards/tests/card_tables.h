#pragma once
// The balance rows the cards tests write: two areas and three lures with
// levels 1 to 3 (prices in cards and both currencies, experience rewards),
// a rod card, the fish and the boosters' five rows.
#include <initializer_list>
#include <string>

#include "game/services/balancing/testing/balancing_fixture.h"

namespace game::features::cards::testing {

using services::balancing::testing::json;
using services::balancing::testing::Rows;
using services::balancing::testing::ShippedRows;

json UpgradeRow(int card, int cards, int soft, int hard, int experience, float zone);

// Lure L: card L; level 1 costs 2 cards and 100 soft, level 2 10 cards and
// 200 soft, level 3 20 cards, 300 soft and 5 hard.
json LureUpgrades(std::initializer_list<int> lures);

json Fish(const std::string& name, int area, const std::string& rarity, int minWeight, int maxWeight);

json CardTables();

// The card tables with the five booster rows, or all but Luck's.
json WithBoosterRows(bool withLuck);

}  // namespace game::features::cards::testing
