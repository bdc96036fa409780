// Picture addresses of lures, rods, areas and shop categories.
#include <gtest/gtest.h>

#include "game/features/cards/sprite_load_data_providers.h"
#include "game/features/cards/tests/cards_fixture.h"

namespace game::features::cards::testing {
namespace {

using ShopItemType = ::Common::Base::Types::Enums::ShopItemType;

// Gives these tests the shared cards fixture under their own suite name; they use its Build,
// itemConsts and engineLog_.
class SpriteAddressesTest : public CardsTest {};

using Address = std::pair<std::string, std::string>;
// Pairs the atlas with the sprite name, so one comparison checks both halves of an address.
Address Of(const BaseSpriteLoadData& data) { return {data.Atlas(), data.Sprite()}; }

TEST_F(SpriteAddressesTest, AddressesFollowTheAreaNames) {
  Build({});
  const LureCardSpriteLoadDataProvider lures(itemConsts);
  EXPECT_EQ(Of(lures.GetData(1, 12, true)), (Address("LakeLureTextures.spriteatlas", "lure_12")));
  // The flag changes just the sprite's prefix, lure_ or rod_; the area's atlas and the number 12
  // stay the same.
  EXPECT_EQ(Of(lures.GetData(1, 12, false)), (Address("LakeLureTextures.spriteatlas", "rod_12")));
  // Area 2 is named River here. The areas and locations factories both use that name as the
  // sprite, but under different atlases.
  EXPECT_EQ(Of(AreasSpriteLoadDataFactory(itemConsts).GetData(2)), (Address("Areas", "River")));
  EXPECT_EQ(Of(LocationsSpriteLoadDataFactory(itemConsts).GetData(2)),
            Address("NewArea.spriteatlas", "River"));
  EXPECT_EQ(Of(RodCardSpriteLoadDataProvider(itemConsts).GetData("rod_7")),
            Address("RodTextures.spriteatlas", "rod_7"));

  // An unknown area has no name: its line is written and the address carries none.
  engineLog_->Clear();
  // Compared with LakeLureTextures above, the atlas loses its area prefix while the sprite still
  // carries the number 3.
  EXPECT_EQ(Of(lures.GetData(9, 3, true)), (Address("LureTextures.spriteatlas", "lure_3")));
  EXPECT_EQ(Of(AreasSpriteLoadDataFactory(itemConsts).GetData(9)), (Address("Areas", "")));
  EXPECT_FALSE(engineLog_->Texts(platform::engine::LogType::Error).empty());
}

TEST(ShopSpritesTest, CategoryIconsAndButtonBackgrounds) {
  const ShopSpriteLoadDataProvider shop;
  EXPECT_EQ(Of(shop.GetCategoryIcon(ShopItemType::Lures)), (Address("CategoryIcons.spriteatlas", "Lures")));
  // The active state adds _active to the sprite named after the button's order.
  EXPECT_EQ(shop.GetCategoryBackground(ShopCategoryButtonOrder::Last, true).Sprite(), "Last_active");
  EXPECT_EQ(shop.GetCategoryBackground(ShopCategoryButtonOrder::Last, false).Sprite(), "Last");
  EXPECT_EQ(shop.GetCategoryBackground(ShopCategoryButtonOrder::First, false).Sprite(), "First");
}

}  // namespace
}  // namespace game::features::cards::testing
