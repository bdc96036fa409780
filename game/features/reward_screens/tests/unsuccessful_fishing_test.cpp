/*
 * Checks the screen shown after a fish is lost, using a built layout, a fake card system and a
 * sprite atlas with one picture. SetUp wires the screen and leaves a three-star catch in the
 * shared round state. A test then edits that state or the settings, calls Fill and reads the
 * widgets back. Draws are made repeatable by seeding the engine's random source first, and
 * time-based behaviour is reached by stepping frames.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/fishing/states/round_end_settings.h"
#include "game/features/reward_screens/tests/result_screens_fixture.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/ui/results/resizable_text.h"
#include "game/ui/results/stars_list_controller.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/engine_random.h"
#include "platform/ui/widgets.h"

namespace game::features::reward_screens::testing {
namespace {

// The custom fish 50 stands for fish 7 and has its own chance.
constexpr int16_t CustomFishId = 50;

class FailureScreen : public ResultScreensTest {
 protected:
  void SetUp() override {
    // The table is put in place before the base SetUp runs. Its one row says that custom fish 50
    // shows fish 7 and has a chance of 0.4.
    extraTables = {{"CustomFishGSI",
                    {{"rows",
                      json::array({{{"key", std::to_string(CustomFishId)},
                                    {"values", {{"BestFishId", FishId}, {"FishChance", 0.4}, {"CustomFishId", CustomFishId}}}}})}}}};
    ResultScreensTest::SetUp();
    // The atlas names lure_7 alone, so fish 8 in a later test has no picture to find.
    pictures = std::make_unique<ui::testing::CardViewServices>(
        ui::testing::CardViewServices::Atlases{{"area1LureTextures.spriteatlas", {"lure_7"}}});
    auto hostObject = platform::engine::GameObject::Create("Routines");
    objects.push_back(hostObject);
    host = hostObject->AddComponent<Quellbay::Utils::CoroutineManager>();
    screen = BuildUnsuccessfulFishingLayout();
    objects.push_back(platform::engine::SharedOf(screen->gameObject()));
    screen->Construct(pictures->sprites, pictures->lures, settings, cards, localisation, host, state);
    // The nested views get their own services here, before the first fill writes to them.
    screen->_starsList->Construct(inventory, blockedStars);
    screen->_starsText->Construct(localisation);
    screen->_rarity->Construct(localisation, cardsSettings);
    Catch(3, 0);
    // Set after Catch, the order the later tests also keep when they catch again. The chance line
    // shows the remainder: 1 - 0.25 gives 75%.
    state->FishData.SimilarFishChance = 0.25f;
  }

  // Shows the screen from the shared state, so a test must make its changes to the state before
  // calling this.
  void Fill() { screen->ShowAndUpdate(*state); }
  std::string StarsCount() const { return screen->_starsText->_text->_text->text(); }
  bool GiveUpVisible() const { return screen->_giveUpButton->gameObject().activeSelf(); }
  std::string Key(const char* key) const { return localisation->GetLocalisedKey(key); }

  std::unique_ptr<ui::testing::CardViewServices> pictures;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> host;
  std::shared_ptr<fishing::UnsuccessfulFishingSettings> settings = std::make_shared<fishing::UnsuccessfulFishingSettings>();
  std::shared_ptr<ps::testing::FakeCardsSystem> cards = std::make_shared<ps::testing::FakeCardsSystem>();
  std::shared_ptr<UnsuccessfulFishingController> screen;
};

TEST_F(FailureScreen, RetryCaptionIsFreeBelowAPriceOfOneElseTheKeyAndTheHardPrice) {
  struct Row {
    int32_t price;
    std::string caption;
  };
  // Both 0 and -1 count as free. A price of 5 takes the ordinary retry caption with the price in
  // it.
  for (const auto& row : {Row{0, Key("FREE RETRY")}, Row{-1, Key("FREE RETRY")},
                          Row{5, localisation->GetLocalisedKeyAndPrice("Retry", 0, 5, "", "")}}) {
    state->ThrowRetryPrice = row.price;
    Fill();
    EXPECT_EQ(screen->_retryText->text(), row.caption) << row.price;
  }
  // The expected caption comes from the same localiser as the shown one, so a caption that lost
  // its price would still match. This makes sure the 5 is really in the text.
  EXPECT_NE(localisation->GetLocalisedKeyAndPrice("Retry", 0, 5, "", "").find('5'), std::string::npos);
}

// The offset is 0 or 1: three stars show as 3 or 2, two as 2 or 1. One star stays at 1, since
// dropping it would give 0.
TEST_F(FailureScreen, StarCountDropsByTheDrawnOffsetButNeverBelowOne) {
  struct Row {
    uint8_t stars;
    std::set<std::string> shown;
  };
  // The sets are compared for equality, so over the sixteen seeds each listed count must turn up
  // and no other may.
  for (const auto& row : {Row{1, {"1/3"}}, Row{3, {"2/3", "3/3"}}, Row{2, {"1/3", "2/3"}}}) {
    std::set<std::string> shown;
    for (int seed = 0; seed < 16; ++seed) {
      platform::engine::Random::InitState(seed);
      Catch(row.stars, 0);
      Fill();
      shown.insert(StarsCount());
    }
    EXPECT_EQ(shown, row.shown) << static_cast<int>(row.stars);
  }
}

TEST_F(FailureScreen, ARetriedRoundKeepsTheStarCountOfTheFailureBeforeIt) {
  for (int seed = 0; seed < 8; ++seed) {
    platform::engine::Random::InitState(seed);
    // With no retry active, this fill makes a new draw; the fills below must repeat its result.
    state->RetryIsActive = false;
    Fill();
    const std::string first = StarsCount();
    state->RetryIsActive = true;
    // The random source is not seeded again between refills, so a screen that drew anew would very
    // likely show another count in one of the 48 refills.
    for (int retry = 0; retry < 6; ++retry) {
      Fill();
      EXPECT_EQ(StarsCount(), first) << "seed " << seed;
    }
  }
}

TEST_F(FailureScreen, ChanceLineAndPictureFollowTheCustomFishRowWhenThereIsOne) {
  const services::dynamic_assets::BaseSpriteLoadData picture("area1LureTextures.spriteatlas", "lure_7");
  // The picture is loaded ahead of the fills, because the assertions below look at the image right
  // after Fill without stepping a frame.
  pictures->sprites->StartPreload(picture);
  // The atlas loads on the asset threads: frames with real time for it to arrive.
  ASSERT_TRUE(Until([&] { return pictures->sprites->Create(picture) != nullptr; }));
  struct Row {
    int16_t fishId;
    std::string chance;
  };
  // The ordinary fish shows 1 - 0.25 = 75%. The custom fish shows its row's 0.4 directly as 40%,
  // although the state still holds 0.25.
  for (const auto& row : {Row{FishId, " 75%"}, Row{CustomFishId, " 40%"}}) {
    // Cleared for each row, or the second could pass on the sprite left by the first.
    screen->_fishImage->SetSprite(nullptr);
    Catch(3, 0);
    state->FishData.ItemId = row.fishId;
    state->FishData.SimilarFishChance = 0.25f;
    Fill();
    EXPECT_EQ(screen->_chance->text(), Key("This fish is better than the other") + row.chance);
    ASSERT_NE(screen->_fishImage->sprite(), nullptr) << row.fishId;
    EXPECT_EQ(screen->_fishImage->sprite()->name(), "lure_7") << "a custom fish shows the fish it stands for";
  }
}

TEST_F(FailureScreen, AFishWithoutAPictureLeavesTheImageEmpty) {
  // Fish 8 has no entry in the atlas, and the fill must still go through.
  state->FishData.ItemId = 8;
  Fill();
  EXPECT_EQ(screen->_fishImage->sprite(), nullptr);
  EXPECT_TRUE(screen->gameObject().activeSelf()) << "the rest of the screen is filled";
}

// Give up appears the settings' time after the latest fill, whatever the
// buttons' pressability says.
TEST_F(FailureScreen, GiveUpAppearsTheFullTimeAfterTheLatestFill) {
  settings->GiveUpButtonAppearTime = 2;
  Fill();
  EXPECT_FALSE(GiveUpVisible());
  Frames(60);
  Fill();
  // The first fill is now 126 frames old and the second 66. Sixty frames later the second reaches
  // 126 as well, and only then may the button show.
  Frames(66);
  EXPECT_FALSE(GiveUpVisible()) << "the first fill's time has passed, the second's has not";
  Frames(60);
  EXPECT_TRUE(GiveUpVisible());
}

TEST_F(FailureScreen, ToggleGiveUpOnlyChangesPressabilityNeverVisibility) {
  settings->GiveUpButtonAppearTime = 1;
  Fill();
  // Making the button pressable must not bring it forward before its time.
  screen->ToggleGiveUpButton(true);
  EXPECT_FALSE(GiveUpVisible());
  // Switching pressability off must not hold the button back either: it appears on time but
  // refuses the press.
  screen->ToggleGiveUpButton(false);
  Frames(70);
  EXPECT_TRUE(GiveUpVisible());
  EXPECT_FALSE(screen->_giveUpButton->interactable());
  bool gaveUp = false;
  screen->GiveUpClicked += [&] { gaveUp = true; };
  EXPECT_FALSE(screen->_giveUpButton->Click());
  screen->ToggleGiveUpButton(true);
  EXPECT_TRUE(screen->_giveUpButton->Click());
  EXPECT_TRUE(gaveUp);
}

TEST_F(FailureScreen, OnShownComesWhenEverythingIsFilledBeforeTheShowAnimationEnds) {
  state->ThrowRetryPrice = 0;
  std::vector<std::string> atShown;
  bool animationDone = false;
  screen->OnShow() += [&] { animationDone = true; };
  // The texts are copied inside the handler, since reading them after Fill would not prove that
  // they were ready when the event came.
  screen->OnShown += [&] {
    atShown = {screen->_name->text(), screen->_retryText->text(), screen->_chance->text(), StarsCount(),
               animationDone ? "animation done" : "animating"};
  };
  Fill();
  // No frame is stepped before this check, so the event has to be raised within Fill itself.
  ASSERT_FALSE(atShown.empty());
  EXPECT_EQ(atShown[0], "Perch");
  EXPECT_EQ(atShown[1], Key("FREE RETRY"));
  EXPECT_EQ(atShown[2], Key("This fish is better than the other") + " 75%");
  // No seed is set here, so either outcome of the star draw is accepted.
  EXPECT_TRUE(atShown[3] == "3/3" || atShown[3] == "2/3") << atShown[3];
  EXPECT_EQ(atShown[4], "animating");
  // Shows that the animation does end; otherwise "animating" would hold even if its end were never
  // reported.
  ASSERT_TRUE(net.engine.StepUntil([&] { return animationDone; }, 60));
}

}  // namespace
}  // namespace game::features::reward_screens::testing
