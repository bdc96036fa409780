// The shipped chests' contents summaries: between them they show every kind
// of line, so that the details popup and the shop's chest pack have each to
// show; and the chest the shop sells as a pack shows all of them itself.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "game/services/balancing/testing/balancing_fixture.h"
#include "game/ui/chest_contents/chest_content_model.h"
#include "shared_model/storage/shop_tables_1.h"

namespace game::features::chests {
namespace {

namespace Grids = ::Common::Storage::GridStorageItems;
using services::balancing::testing::ShippedRows;
using ui::ChestInfoIconType;
using ::Common::Base::Types::Enums::ItemType;

// The kinds of lines a summary shows (its items with an amount).
std::set<std::string> LinesShown(const ui::ChestContentModel& model) {
  std::set<std::string> shown;
  const auto some = [](const ui::ChestItemData& line) { return !(line.Amount == Quellbay::Utils::IntRange()); };
  if (some(model.TotalCards())) shown.insert("total cards");
  if (!model.TotalRodParts().empty()) shown.insert("rod parts");
  if (some(model.TotalRods())) shown.insert("rods");
  if (some(model.SoftCurrency())) shown.insert("soft");
  if (some(model.HardCurrency())) shown.insert("hard");
  for (const auto& line : model.Cards()) {
    if (line.IconType == ChestInfoIconType::CardsByRarity) shown.insert("guaranteed lures");
    if (line.IconType == ChestInfoIconType::RodParts) shown.insert("guaranteed rod parts");
  }
  if (!model.Boosters().empty()) shown.insert("boosters");
  return shown;
}

class ShippedChestContentsTest : public services::balancing::testing::BalancingTest {
 protected:
  void SetUp() override {
    BalancingTest::SetUp();
    Load({{"ChestGSI", ShippedRows("ChestGSI", {})},
          {"ChestRewardsGSI", ShippedRows("ChestRewardsGSI", {})},
          {"ShopConfigGSI", ShippedRows("ShopConfigGSI", {})}});
  }
  ui::ChestContentModelFactory factory{nullptr};
};

TEST_F(ShippedChestContentsTest, TheShippedChestsShowEveryKindOfLine) {
  const std::set<std::string> every = {"total cards", "rod parts", "rods", "soft", "hard",
                                       "guaranteed lures", "guaranteed rod parts", "boosters"};
  std::set<std::string> shown;
  for (const auto& [key, chest] : Grids::Chest::ChestGSI::Instance()->Values()) {
    const auto lines = LinesShown(factory.Create(key.ItemId));
    EXPECT_TRUE(lines.count("soft")) << "chest " << key.ItemId << " shows no coins";
    shown.insert(lines.begin(), lines.end());
  }
  EXPECT_EQ(shown, every);

  // The shop's chest pack.
  int packs = 0;
  for (const auto& [key, row] : Grids::ShopConfigGSI::Instance()->Values()) {
    if (row->Resources().empty() || row->Resources().front().Type != ItemType::Chests) continue;
    ++packs;
    EXPECT_EQ(LinesShown(factory.Create(row->Resources().front().Id)), every) << key.ToString();
  }
  EXPECT_GT(packs, 0) << "no shop row sells a chest";
}

}  // namespace
}  // namespace game::features::chests
