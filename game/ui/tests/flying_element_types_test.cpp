// What flies: the destination rule, the uncommon identities, and the
// override icons and sounds with their pooled copies.
#include <memory>
#include <string>

#include <gmock/gmock.h>

#include "game/ui/flying_items/flying_element_overrides.h"
#include "game/ui/testing/popup_test_support.h"
#include "platform/system/exceptions.h"

namespace game::ui {
namespace {

namespace engine = platform::engine;
namespace enums = ::Common::Base::Types::Enums;

// Currency and Personal share ResourceGroup, so the mapping is not one to one and a destination
// alone doesn't tell which kind is flying.
TEST(FlyingElementDestinations, EachItemKindGoesToItsElementAndOthersAreRefusedUntouched) {
  const DefaultIFlyingElementUiDestinationDataSetuper setuper;
  struct Case {
    enums::ItemType type;
    UiElementDestination destination;
  };
  for (const Case& c : {Case{enums::ItemType::Currency, UiElementDestination::ResourceGroup},
                        Case{enums::ItemType::Rod, UiElementDestination::RodsButton},
                        Case{enums::ItemType::Lure, UiElementDestination::LureButton},
                        Case{enums::ItemType::Personal, UiElementDestination::ResourceGroup},
                        Case{enums::ItemType::Boosters, UiElementDestination::BoosterPanel}}) {
    // Fresh data for each row, so a destination left by the previous kind can't satisfy the next
    // check.
    FlyingElementUiDestinationData data;
    setuper.FormItemTypeItemId(data, {c.type, 7});
    EXPECT_EQ(data.DestinationUiElementId(), c.destination) << ::Orvendal::EnumToString(c.type);
    // The pointer form of any_cast gives null when the stored type isn't exactly ItemTypeItemId,
    // where the value form would throw. The assert then stops the test before the dereferences
    // below.
    const auto* item = std::any_cast<ItemTypeItemId>(&data.ItemType()->Data());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->ItemType, c.type);
    EXPECT_EQ(item->ItemId, 7);
  }

  FlyingElementUiDestinationData data;
  // A destination is set beforehand so that a refusal can be seen to write nothing: RodsButton
  // must survive the throw and the item must stay null. Setting the destination before checking
  // the kind would break this.
  data.SetDestinationUiElementId(UiElementDestination::RodsButton);
  EXPECT_THROW(setuper.FormItemTypeItemId(data, {enums::ItemType::Fish, 5}), platform::NotImplementedException);
  EXPECT_EQ(data.DestinationUiElementId(), UiElementDestination::RodsButton);
  EXPECT_EQ(data.ItemType(), nullptr);

  // The same data object is used again after the refused call, which shows that it can still be
  // filled and that an earlier destination is overwritten.
  setuper.FormUncommonItemTypeItemId(data, {UncommonItemType::Points, 2});
  EXPECT_EQ(data.DestinationUiElementId(), UiElementDestination::DuelCentralScoresView);
  EXPECT_TRUE((UncommonItemTypeItemId{UncommonItemType::Points, 2}).Equals(data.ItemType()->Data()));
  EXPECT_THROW(setuper.FormUncommonItemTypeItemId(data, {UncommonItemType::None, 1}), platform::NotImplementedException);
}

TEST(UncommonItemIdentity, EqualityHashAndText) {
  const UncommonItemTypeItemId player{UncommonItemType::Points, static_cast<int16_t>(PointsItemType::Player)};
  const UncommonItemTypeItemId opponent{UncommonItemType::Points, static_cast<int16_t>(PointsItemType::Opponent)};
  // The literal 1 must match PointsItemType::Player, which ties the enum's number to the plain id
  // that other code passes.
  EXPECT_TRUE(player.Equals(std::any(UncommonItemTypeItemId{UncommonItemType::Points, 1})));
  EXPECT_FALSE(player.Equals(std::any(opponent)));
  // The id is 1 on both sides, but the any holds another identity type. Equals has to answer false
  // here instead of letting a bad cast throw.
  EXPECT_FALSE(player.Equals(std::any(ItemTypeItemId{enums::ItemType::Currency, 1})));
  // 0x00010001 - 1521134295 * 0x00010001 - 1659657903, wrapped in 32 bits.
  EXPECT_EQ(player.GetHashCode(), -1751976325);
  // With a default identity the combined value is zero, so the product vanishes and only the
  // additive constant is left.
  EXPECT_EQ((UncommonItemTypeItemId{}).GetHashCode(), -1659657903);
  EXPECT_EQ(opponent.ToString(), "Points,2");
}

// Icons are created under the designer object while the pool is a separate root, so a parent check
// can tell a pooled copy from its source.
class Overrides : public testing::UiTest {
 protected:
  std::shared_ptr<engine::RectTransform> Icon(const std::string& name) {
    auto object = engine::GameObject::Create(name, &designer->transform());
    return object->AddComponent<engine::RectTransform>();
  }
  std::shared_ptr<engine::GameObject> designer = engine::GameObject::Create("OverrideAsset");
  std::shared_ptr<engine::GameObject> pool = engine::GameObject::Create("Pool");
};

TEST_F(Overrides, TheFirstBinderOfAnIdentityGivesIconAndSound) {
  const ItemTypeItemId soft{enums::ItemType::Currency, 1};
  const ItemTypeItemId hard{enums::ItemType::Currency, 2};
  auto first = Icon("first");
  // The soft identity is bound twice with different icons and sounds. Lookup must stop at the
  // first match for both, so the order of the entries decides the result.
  CommonFlyingElementOverrideAssetProvider asset({{soft, first, "coins"},
                                                  {soft, Icon("second"), "other coins"},
                                                  {hard, Icon("gem"), std::nullopt}});
  std::shared_ptr<engine::RectTransform> element;
  std::string sound;
  EXPECT_TRUE(asset.TryFindOverride(ItemTypeItemIdType(soft), element));
  EXPECT_EQ(element, first);
  EXPECT_TRUE(asset.TryFindOverrideAudio(ItemTypeItemIdType(soft), sound));
  EXPECT_EQ(sound, "coins");
  // An icon without a sound.
  EXPECT_TRUE(asset.TryFindOverride(ItemTypeItemIdType(hard), element));
  EXPECT_FALSE(asset.TryFindOverrideAudio(ItemTypeItemIdType(hard), sound));
  // Nothing for other items, and never for uncommon kinds.
  EXPECT_FALSE(asset.TryFindOverride(ItemTypeItemIdType({enums::ItemType::Lure, 1}), element));
  // The element still held the gem icon from the lookup of hard, so null here proves that a miss
  // clears the output instead of leaving the old icon in it.
  EXPECT_EQ(element, nullptr);
  EXPECT_FALSE(asset.TryFindOverride(UncommonItemTypeItemIdType({UncommonItemType::Points, 1}), element));
  EXPECT_FALSE(asset.TryFindOverrideAudio(UncommonItemTypeItemIdType({UncommonItemType::Points, 1}), sound));
}

TEST_F(Overrides, ThePooledProviderHandsOutInactiveCopiesUnderThePool) {
  const ItemTypeItemId soft{enums::ItemType::Currency, 1};
  auto icon = Icon("coin");
  CommonFlyingElementOverrideAssetProvider asset({{soft, icon, "coins"}});
  PooledFlyingElementOverrideDecoratorProvider pooled(asset, &pool->transform());
  std::shared_ptr<engine::RectTransform> element;
  ASSERT_TRUE(pooled.TryFindOverride(ItemTypeItemIdType(soft), element));
  // The caller gets a copy, already parented to the pool and inactive. The source icon must stay
  // active, so deactivation has to be applied to the copy and not to the designer's object.
  EXPECT_NE(element, icon);
  EXPECT_EQ(element->parent(), &pool->transform());
  EXPECT_FALSE(element->gameObject().activeSelf());
  EXPECT_TRUE(icon->gameObject().activeSelf());
  std::string sound;
  EXPECT_TRUE(pooled.TryFindOverrideAudio(ItemTypeItemIdType(soft), sound));
  EXPECT_EQ(sound, "coins");
}

}  // namespace
}  // namespace game::ui
