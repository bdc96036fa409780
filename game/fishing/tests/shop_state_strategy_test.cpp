// The shop's state: its start, tabs and the scene's capture, the category
// shown and the way back; the shop settings' categories (the purchases:
// shop_state_purchases_test.cpp).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/fishing/tests/shop_state_fixture.h"
#include "platform/assets/addressables.h"
#include "platform/system/exceptions.h"
#include "platform/testing/fixture.h"

namespace game::fishing::testing::shop_state {
namespace {

// Calls Start directly because Open would clear the lines under test. The rod and the interface
// parts go off at once, but the location stays on until the capture ends, since it is still needed
// for the background.
TEST_F(ShopState, StartFillsTheShopAndPutsTheSceneAwayOnceTheBackgroundIsCaptured) {
  strategy->Start(S::ReadyToFishing, Callbacks());
  // The in-app item is not the shop's to sell.
  EXPECT_EQ(log, (Log{"InitializeWithData 1 3", "CaptureBlurredBackground", "UpdateTab Lures 1", "UpdateTab Offers 2",
                      "TryShowQueuedPopup Shop"}));
  EXPECT_FALSE(rodObject->activeSelf());
  EXPECT_FALSE(game::fishing::testing::Shown(*fishingInterface->ExtendedPart));
  EXPECT_FALSE(game::fishing::testing::Shown(*fishingInterface->OverlayShadow));
  EXPECT_TRUE(locationObject->activeSelf());
  // The red dot watches the currencies tab from the start; its content is bound once opened.
  ASSERT_NE(currenciesRedDot->Button, nullptr);
  EXPECT_EQ(currenciesRedDot->Button, shopInterface->GetTabButton(Category::Currencies));
  // Switched off by hand, so that finding it active afterwards proves the callback switched it on.
  bar->gameObject().SetActive(false);
  // Stands for the end of the capture: the shop is shown and only now may the location be switched
  // off.
  shopInterface->captured();
  EXPECT_EQ(log.back(), "Show");
  EXPECT_TRUE(bar->gameObject().activeSelf());
  EXPECT_FALSE(locationObject->activeSelf());

  log.clear();
  // Exit has to undo what was done to the scene, so the rod and the location must both be active
  // again.
  strategy->Exit();
  EXPECT_EQ(log, (Log{"Hide", "ReleaseBlurredBackground", "ForceHidePopup"}));
  EXPECT_TRUE(rodObject->activeSelf());
  EXPECT_TRUE(locationObject->activeSelf());
  // The next states switch the interface back on.
  EXPECT_FALSE(game::fishing::testing::Shown(*fishingInterface->ExtendedPart));
}

TEST_F(ShopState, TheCurrenciesTabContentIsBoundTheFirstTimeThatTabOpens) {
  Open();
  shopInterface->TabOpened(Category::Packs);
  EXPECT_FALSE(currenciesTab->HasView());
  shopInterface->TabOpened(Category::Currencies);
  ASSERT_TRUE(currenciesTab->HasView());
  EXPECT_EQ(currenciesTab->View, shopInterface->GetTabContent(Category::Currencies));
}

// The stored callback is run after Exit. It must neither show the closed shop nor switch off the
// location, which the next state is already using.
TEST_F(ShopState, ACaptureThatEndsAfterTheShopClosedLeavesTheSceneOn) {
  Open();
  strategy->Exit();
  log.clear();
  shopInterface->captured();
  EXPECT_EQ(log, Log{});
  EXPECT_TRUE(locationObject->activeSelf());
}

// The strategy writes its choice back to the category model, which is where the test reads it.
// Offers is first in the settings' order; a category already set, here Packs, is kept although it
// comes last.
TEST_F(ShopState, WithoutARequestedCategoryTheFirstShownOneIsSelected) {
  Open();
  EXPECT_EQ(category->Category.Type, Category::Offers);
  strategy->Exit();
  category->Category = {Category::Packs};
  Open();
  EXPECT_EQ(category->Category.Type, Category::Packs);
}

// The state passed to Start selects the callback run on closing. Initial shares the main screen's
// way out, while Screen has none: nothing is fired and an error line names the state.
TEST_F(ShopState, CloseGoesBackToWhereTheShopWasOpenedFrom) {
  struct Case {
    S origin;
    Log fired;
    bool errorLine;
  };
  for (const auto& c : {Case{S::ReadyToFishing, {"CloseShopToMainScreen"}, false},
                        Case{S::Initial, {"CloseShopToMainScreen"}, false},
                        Case{S::BaitThrowingMiniGame, {"CloseShopToMinigame"}, false},
                        Case{S::Screen, {}, true}}) {
    SCOPED_TRACE(sm::ToString(c.origin));
    // Errors are counted per case, so lines from an earlier opening must not remain.
    logs->Clear();
    Open(c.origin);
    shopInterface->CloseButtonClicked();
    EXPECT_EQ(log, c.fired);
    const auto errors = logs->Texts(LogType::Error);
    if (c.errorLine)
      EXPECT_EQ(errors, Log{"[[Shop]] No exit callback found for Screen"});
    else
      EXPECT_TRUE(errors.empty());
    strategy->Exit();
  }
}

// Reads the settings from JSON without the shop fixture, so it needs its own engine for the game
// objects. The catalogue and both templates are set up before the settings that name them are
// read.
TEST(ShopStateSettingsTest, CategoriesSortInTheDesignersOrderAndAbsentOnesLast) {
  platform::engine::FrameDriver engine;
  platform::assets::Addressables::Initialize(platform::test_data::Fixture("shop_catalog"));
  // The template's JSON is ignored; the object's name is enough to tell later which template was
  // returned.
  platform::assets::Addressables::RegisterTemplate("ShopItemPack", [](const nlohmann::json&) {
    return platform::engine::GameObject::CreateTemplate("Pack item");
  });
  platform::assets::Addressables::RegisterTemplate("ShopTabPacks", [](const nlohmann::json&) {
    return platform::engine::GameObject::CreateTemplate("Packs tab");
  });
  auto settings = ReadShopStateSettings(nlohmann::json::parse(R"({
    "_viewPrefabs": {"Packs": "ShopItemPack"},
    "_contentPrefabs": {"Packs": "ShopTabPacks"},
    "_availableCategories": ["Offers", "Packs"],
    "_failedPurchaseMessage": "FAILED"})"));
  EXPECT_EQ(settings.OrderIndex(Category::Offers), 0);
  EXPECT_EQ(settings.OrderIndex(Category::Packs), 1);
  // The largest 32-bit signed value puts an unlisted category behind every listed one.
  EXPECT_EQ(settings.OrderIndex(Category::Boosters), 2147483647);
  EXPECT_EQ(settings.FailedPurchaseMessage(), "FAILED");
  const auto item = settings.GetTemplate(Category::Packs);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->name(), "Pack item");
  // Both lookups must give the same object, not two copies.
  EXPECT_EQ(settings.GetPrefab(Category::Packs), item);
  const auto tab = settings.GetContentPrefab(Category::Packs);
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->name(), "Packs tab");
  // The content template is inactive, so it does not show up in the scene by itself.
  EXPECT_FALSE(tab->activeSelf());
  // A category without an entry gives null instead of throwing.
  EXPECT_EQ(settings.GetPrefab(Category::Lures), nullptr);
  EXPECT_EQ(settings.GetContentPrefab(Category::Lures), nullptr);
}

// Each text breaks one rule: a category listed twice, a name that is no category, a number in
// place of a prefab name and a number in place of the message. All must end in a FormatException
// while reading, not at a later lookup.
TEST(ShopStateSettingsTest, ARepeatedOrUnknownCategoryRefusesTheAsset) {
  for (const char* text : {R"({"_availableCategories": ["Offers", "Offers"]})", R"({"_availableCategories": ["Fish"]})",
                           R"({"_viewPrefabs": {"Packs": 3}})", R"({"_failedPurchaseMessage": 1})"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(ReadShopStateSettings(nlohmann::json::parse(text)), platform::FormatException);
  }
}

}  // namespace
}  // namespace game::fishing::testing::shop_state
