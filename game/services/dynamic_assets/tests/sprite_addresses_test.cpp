// Picture addresses of lures, rods, areas and shop categories.
#include <gtest/gtest.h>

#include "game/services/dynamic_assets/sprite_load_data_providers.h"

#include <memory>
#include <string>
#include <utility>

#include "game/player_state/item_consts.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/engine/log_console.h"

namespace game::services::dynamic_assets::testing {
namespace {

using ShopItemType = ::Common::Base::Types::Enums::ShopItemType;

// Two named areas, 1 and 2.
class SpriteAddressesTest : public ::testing::Test {
 protected:
  // Fills in the area names before ItemConsts is built on the same balancing object. itemConsts is
  // null until this runs, so a test that needs it calls Build first.
  void Build() {
    balancing->areas[1] = "Lake";
    balancing->areas[2] = "River";
    itemConsts = std::make_shared<player_state::ItemConsts>(std::make_shared<startup::AppEventsData>(), balancing);
  }

  // Captures engine log output for the life of the test, so that expected error lines can be read
  // back.
  platform::engine::ScopedLogCapture engineLog_;
  std::shared_ptr<player_state::testing::FakeGameBalancingProvider> balancing =
      std::make_shared<player_state::testing::FakeGameBalancingProvider>();
  std::shared_ptr<player_state::ItemConsts> itemConsts;
};

using Address = std::pair<std::string, std::string>;
// Reduces load data to an atlas and sprite pair, letting one comparison check both halves.
Address Of(const BaseSpriteLoadData& data) { return {data.Atlas(), data.Sprite()}; }

TEST_F(SpriteAddressesTest, AddressesFollowTheAreaNames) {
  Build();
  const LureCardSpriteLoadDataProvider lures(itemConsts);
  // The area name prefixes the atlas: area 1 is "Lake", giving "LakeLureTextures.spriteatlas". The
  // last argument picks the sprite prefix, "lure_" for true and "rod_" for false.
  EXPECT_EQ(Of(lures.GetData(1, 12, true)), (Address("LakeLureTextures.spriteatlas", "lure_12")));
  EXPECT_EQ(Of(lures.GetData(1, 12, false)), (Address("LakeLureTextures.spriteatlas", "rod_12")));
  // For areas the name is the sprite and the atlas is fixed; the two factories differ only in that
  // atlas.
  EXPECT_EQ(Of(AreasSpriteLoadDataFactory(itemConsts).GetData(2)), (Address("Areas", "River")));
  EXPECT_EQ(Of(LocationsSpriteLoadDataFactory(itemConsts).GetData(2)),
            Address("NewArea.spriteatlas", "River"));
  // Rod cards involve no area: the sprite id is passed through unchanged.
  EXPECT_EQ(Of(RodCardSpriteLoadDataProvider(itemConsts).GetData("rod_7")),
            Address("RodTextures.spriteatlas", "rod_7"));

  // An unknown area has no name: its line is written and the address carries none.
  engineLog_->Clear();
  // Area 9 was never added, so the atlas loses its prefix but the sprite keeps its number.
  EXPECT_EQ(Of(lures.GetData(9, 3, true)), (Address("LureTextures.spriteatlas", "lure_3")));
  EXPECT_EQ(Of(AreasSpriteLoadDataFactory(itemConsts).GetData(9)), (Address("Areas", "")));
  EXPECT_FALSE(engineLog_->Texts(platform::engine::LogType::Error).empty());
}

// Shop addresses need no area names, so this is a plain test without the fixture.
TEST(ShopSpritesTest, CategoryIconsAndButtonBackgrounds) {
  const ShopSpriteLoadDataProvider shop;
  EXPECT_EQ(Of(shop.GetCategoryIcon(ShopItemType::Lures)), (Address("CategoryIcons.spriteatlas", "Lures")));
  // The active state adds "_active" to the sprite name; otherwise the button order's name stands
  // alone.
  EXPECT_EQ(shop.GetCategoryBackground(ShopCategoryButtonOrder::Last, true).Sprite(), "Last_active");
  EXPECT_EQ(shop.GetCategoryBackground(ShopCategoryButtonOrder::Last, false).Sprite(), "Last");
  EXPECT_EQ(shop.GetCategoryBackground(ShopCategoryButtonOrder::First, false).Sprite(), "First");
}

}  // namespace
}  // namespace game::services::dynamic_assets::testing
