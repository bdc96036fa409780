/*
 * Checks the models made for taps, shop visits and similar interface events: the event name, the
 * properties taken from the player's state and the values handed to Create. The factories get the
 * inventory, two of them the boosters as well, and read both while Create runs, so one test
 * changes the state afterwards and looks at the finished models again. GetUserInventorySdkParams
 * turns a model into its location parameter or into an empty list. The last test rests on a
 * compile-time check that none of these models has the base class of the forwarded ones.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "game/player_state/shop_items.h"
#include "game/services/analytics/analytics_sdk_model.h"
#include "game/services/analytics/interface_event_models.h"
#include "game/services/analytics/tests/player_state_rig.h"

namespace game::services::analytics {
namespace {

using player_state::BoosterData;
using player_state::BoosterTypeEnum;
using player_state::ShopItemType;

class InterfaceModelsTest : public testing::PlayerStateRig {
 protected:
  // Puts a new record under the type in place of the earlier one, so a second call acts as a later
  // change of the amount. The storage id is passed apart from the enumerator because the booster
  // counts are keyed by it.
  void SetBoosterAmount(BoosterTypeEnum type, int32_t storageId, int32_t amount) {
    boosters->boosters[type] = std::make_shared<BoosterData>(Orvendal::EnumToString(type), type, storageId, amount);
  }
  // Category and name vary because the preview test reads both back from the model. The id is a
  // fixed 31 that no test here compares.
  static std::shared_ptr<player_state::ShopItemModel> ShopItem(ShopItemType category, std::string name) {
    auto item = std::make_shared<player_state::ShopItemModel>();
    item->Id = 31;
    item->Category = category;
    item->Name = std::move(name);
    return item;
  }
};

// One row per model, eighteen in all. Four of them, the two fish models, the locked area and the
// push notification, are expected to give no location.
TEST_F(InterfaceModelsTest, EachModelNamesItsEventAndCarriesTheLocationWhereItIsMarked) {
  FeedTypicalPlayer();
  SetBoosterAmount(BoosterTypeEnum::Weight, 1, 2);
  // 3 is the current location after FeedTypicalPlayer.
  const SdkParameters location{IntParam("current_location", 3)};
  const SdkParameters nothing{};

  // Brings models of unrelated types down to one form that a single loop can compare.
  struct Made {
    std::string eventName;
    SdkParameters properties;
  };
  // Generic, so it takes the pointer that any of the factories returns. Name and properties are
  // copied out, since the model is gone once the calling statement ends.
  auto made = [](const auto& model) { return Made{model->GetEventName(), GetUserInventorySdkParams(*model)}; };
  struct Row {
    // Held as a function so that the model is made inside the loop, under the trace that names its
    // row. The lambdas capture by reference, which holds because the rows do not leave this test.
    std::function<Made()> make;
    std::string eventName;
    SdkParameters properties;
  };
  const std::vector<Row> rows = {
      {[&] { return made(AreaInfoTapAnalyticModel::Factory(inventory).Create()); }, "tap_explore_info", location},
      {[&] { return made(FishInfoTapAnalyticModel::Factory(inventory).Create(5)); }, "tap_fish_info", nothing},
      {[&] { return made(FishModelSwipeAnalyticModel::Factory(inventory).Create(5)); }, "play_fish_model", nothing},
      {[&] { return made(GraphicsButtonTapAnalyticModel::Factory(inventory).Create(1, 2)); }, "tap_graphics_settings",
       location},
      {[&] { return made(MeasureTapAnalyticModel::Factory(inventory).Create(true)); }, "tap_weight_settings",
       location},
      {[&] { return made(MusicButtonTapAnalyticModel::Factory(inventory).Create()); }, "tap_ambient_settings",
       location},
      {[&] { return made(SoundsButtonTapAnalyticModel::Factory(inventory).Create()); }, "tap_sounds_settings",
       location},
      {[&] { return made(SupportButtonTapAnalyticModel::Factory(inventory).Create()); }, "tap_support_settings",
       location},
      {[&] { return made(JoinSocialMediaAnalyticModel::Factory(inventory).Create("forum")); }, "join_us", location},
      {[&] { return made(LockedAreaTappedAnalyticModel::Factory(inventory).Create(4)); }, "tap_locked_area", nothing},
      {[&] { return made(OffersButtonAnalyticModel::Factory(inventory, boosters).Create()); }, "tap_offer_button",
       location},
      {[&] { return made(ShopOpenedAnalyticModel::Factory(inventory, boosters).Create("hub")); }, "shop_opened",
       location},
      {[&] { return made(ShopTabOpenedAnalyticModel::Factory(inventory).Create("Lures")); }, "sections_opened",
       location},
      {[&] {
         // This factory reads a shop item rather than a plain text, so one is built for the call.
         return made(ShopItemPreviewAnalyticModel::Factory(inventory).Create(ShopItem(ShopItemType::Packs, "pack")));
       },
       "goods_preview", location},
      {[&] { return made(StarsProgressAnalyticModel::Factory(inventory).Create(2)); }, "stars_progress", location},
      {[&] { return made(PushNotificationOpenAppAnalyticModel::Factory(inventory).Create()); }, "push_opened",
       nothing},
      {[&] { return made(ExceptionAnalyticModel::Factory(inventory).Create()); }, "technical_error", location},
      {[&] { return made(FeedbackAnalyticModel::Factory(inventory).Create()); }, "feedback", location},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.eventName);
    auto result = row.make();
    EXPECT_EQ(result.eventName, row.eventName);
    EXPECT_EQ(result.properties, row.properties);
  }
}

// Makes four models, then changes a booster, the location and the success counter. If a model read
// the live state, 9, 8 and 5 would appear where 2, 3 and 2 are expected.
TEST_F(InterfaceModelsTest, TheValuesHeldAreThoseOfTheMomentTheModelIsMade) {
  FeedTypicalPlayer();
  SetBoosterAmount(BoosterTypeEnum::Weight, 1, 2);
  // The amount of 0 shows that an empty booster is still listed, as the pair 4 and 0 in the
  // expected counts.
  SetBoosterAmount(BoosterTypeEnum::Sonar, 4, 0);
  auto offers = OffersButtonAnalyticModel::Factory(inventory, boosters).Create();
  auto shop = ShopOpenedAnalyticModel::Factory(inventory, boosters).Create("main_screen");
  auto stars = StarsProgressAnalyticModel::Factory(inventory).Create(6);
  auto area = AreaInfoTapAnalyticModel::Factory(inventory).Create();

  // Later changes stay out of the models already made.
  SetBoosterAmount(BoosterTypeEnum::Weight, 1, 9);
  // One feed moves the location from 3 to 8 and the success counter from 2 to 5.
  Feed({player_state::testing::Item(::Common::Base::Types::Enums::ItemType::Personal,
                                    static_cast<int16_t>(::Common::Base::Types::Enums::PersonalItemType::CurrentLocation),
                                    8),
        player_state::testing::Item(::Common::Base::Types::Enums::ItemType::Counter,
                                    static_cast<int16_t>(::Common::Base::Types::Enums::CounterItemType::FishingSuccess),
                                    5)});

  // Storage id first, then the amount when the models were made: Weight is 1 with 2 left, Sonar is
  // 4 with none.
  const BoosterCounts counts{{1, 2}, {4, 0}};
  EXPECT_EQ(offers->Boosters, counts);
  EXPECT_EQ(shop->Boosters, counts);
  EXPECT_EQ(shop->OpenedFrom, "main_screen");
  EXPECT_EQ(stars->Step, 6);
  EXPECT_EQ(stars->SuccessFishingCount, 2);
  EXPECT_EQ(GetUserInventorySdkParams(*area), SdkParameters{IntParam("current_location", 3)});
  // A model made after the feed gives 5. This proves that the change did arrive and that the 2
  // above is a held value.
  EXPECT_EQ(StarsProgressAnalyticModel::Factory(inventory).Create(7)->SuccessFishingCount, 5);

  // Two integers side by side are easy to swap, so the levels differ: the first argument is the
  // previous one, the second the current one.
  auto graphics = GraphicsButtonTapAnalyticModel::Factory(inventory).Create(3, 1);
  EXPECT_EQ(graphics->PreviousLevel, 3);
  EXPECT_EQ(graphics->CurrentLevel, 1);
  EXPECT_FALSE(MeasureTapAnalyticModel::Factory(inventory).Create(false)->IsMetric);
  EXPECT_EQ(FishInfoTapAnalyticModel::Factory(inventory).Create(17)->FishId, 17);
  EXPECT_EQ(FishModelSwipeAnalyticModel::Factory(inventory).Create(18)->FishId, 18);
  EXPECT_EQ(LockedAreaTappedAnalyticModel::Factory(inventory).Create(4)->AreaId, 4);
  EXPECT_EQ(JoinSocialMediaAnalyticModel::Factory(inventory).Create("forum")->SocialNetwork, "forum");
  EXPECT_EQ(ShopTabOpenedAnalyticModel::Factory(inventory).Create("Boosters")->Tab, "Boosters");
}

// The section is given as a text equal to the enumerator's name, and the item's name passes
// through unchanged. None is treated like the other categories and gives the text None, not an
// empty one.
TEST_F(InterfaceModelsTest, APreviewedShopItemGivesItsSectionsNameAndItsOwnName) {
  ShopItemPreviewAnalyticModel::Factory factory(inventory);
  auto boostersItem = factory.Create(ShopItem(ShopItemType::Boosters, "Sonar x3"));
  EXPECT_EQ(boostersItem->Category, "Boosters");
  EXPECT_EQ(boostersItem->Name, "Sonar x3");
  EXPECT_EQ(factory.Create(ShopItem(ShopItemType::Currencies, "bucks"))->Category, "Currencies");
  EXPECT_EQ(factory.Create(ShopItem(ShopItemType::None, ""))->Category, "None");
}

// True when no type in the pack derives from IAnalyticsSdkModel. The fold joins the answers with a
// logical and, so one derived type makes the whole false; an empty pack gives true.
template <class... Models>
constexpr bool NoInterfaceModelForwarded = (!std::is_base_of_v<IAnalyticsSdkModel, Models> && ...);

// Needs no player state, hence no fixture. The list of types is kept by hand, so a new interface
// model is covered once it is added here.
TEST(InterfaceModelForwarding, NoneReachesAnSdk) {
  // The inner parentheses keep the commas between the template arguments from being read as
  // separate macro arguments.
  EXPECT_TRUE((NoInterfaceModelForwarded<AreaInfoTapAnalyticModel, FishInfoTapAnalyticModel, FishModelSwipeAnalyticModel,
                             GraphicsButtonTapAnalyticModel, MeasureTapAnalyticModel, MusicButtonTapAnalyticModel,
                             SoundsButtonTapAnalyticModel, SupportButtonTapAnalyticModel, JoinSocialMediaAnalyticModel,
                             LockedAreaTappedAnalyticModel, OffersButtonAnalyticModel, ShopOpenedAnalyticModel,
                             ShopTabOpenedAnalyticModel, ShopItemPreviewAnalyticModel, StarsProgressAnalyticModel,
                             PushNotificationOpenAppAnalyticModel, ExceptionAnalyticModel, FeedbackAnalyticModel>));
}

}  // namespace
}  // namespace game::services::analytics
