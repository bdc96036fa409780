// Picture addresses of lures, rods, areas and shop categories.
#include <gtest/gtest.h>

#include "game/features/cards/sprite_load_data_providers.h"
#include "game/features/cards/tests/cards_fixture.h"

namespace game::features::cards::testing {
namespace {

using ShopItemType = ::Common::Base::Types::Enums::ShopItemType;

class SpriteAddressesTest : public CardsTest {};

std::pair<std::string, std::string> Of(const BaseSpriteLoadData& data) { return {data.Atlas(), data.Sprite()}; }

TEST_F(SpriteAddressesTest, AddressesFollowTheAreaNames) {
  Build({});
  const LureCardSpriteLoadDataProvider lures(itemConsts);
  EXPECT_EQ(Of(lures.GetData(1, 12, true)), std::pair<std::string, std::string>("LakeLureTextures.spriteatlas", "lure_12"));
  EXPECT_EQ(Of(lures.GetData(1, 12, false)), std::pair<std::string, std::string>("LakeLureTextures.spriteatlas", "rod_12"));
  EXPECT_EQ(Of(AreasSpriteLoadDataFactory(itemConsts).GetData(2)), std::pair<std::string, std::string>("Areas", "River"));
  EXPECT_EQ(Of(LocationsSpriteLoadDataFactory(itemConsts).GetData(2)),
            std::pair<std::string, std::string>("NewArea.spriteatlas", "River"));
  EXPECT_EQ(Of(RodCardSpriteLoadDataProvider(itemConsts).GetData("rod_7")),
            std::pair<std::string, std::string>("RodTextures.spriteatlas", "rod_7"));

  // An unknown area has no name: its line is written and the address carries none.
  engineLog_->Clear();
  EXPECT_EQ(Of(lures.GetData(9, 3, true)), std::pair<std::string, std::string>("LureTextures.spriteatlas", "lure_3"));
  EXPECT_EQ(Of(AreasSpriteLoadDataFactory(itemConsts).GetData(9)), std::pair<std::string, std::string>("Areas", ""));
  EXPECT_FALSE(engineLog_->Texts(platform::engine::LogType::Error).empty());
}

TEST(ShopSpritesTest, CategoryIconsAndButtonBackgrounds) {
  const ShopSpriteLoadDataProvider shop;
  EXPECT_EQ(Of(shop.GetCategoryIcon(ShopItemType::Lures)), std::pair<std::string, std::string>("CategoryIcons.spriteatlas", "Lures"));
  EXPECT_EQ(shop.GetCategoryBackground(ShopCategoryButtonOrder::Last, true).Sprite(), "Last_active");
  EXPECT_EQ(shop.GetCategoryBackground(ShopCategoryButtonOrder::Last, false).Sprite(), "Last");
  EXPECT_EQ(shop.GetCategoryBackground(ShopCategoryButtonOrder::First, false).Sprite(), "First");
}

}  // namespace
}  // namespace game::features::cards::testing
