// The bait-throwing screen's views over a real booster table: the two booster
// hint cards and the back button.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/fishing/states/fishing_state_settings.h"
#include "game/fishing/hud/booster_hints.h"
#include "game/fishing/hud/current_lure_information.h"
#include "game/fishing/tests/fish_doubles.h"
#include "game/fishing/tests/radar_test_support.h"
#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/fishing_state_model.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "libs/game_utils/scene_components.h"
#include "platform/assets/addressables.h"
#include "game/services/dynamic_assets/addressable_sprite_factory.h"
#include "game/services/dynamic_assets/card_load_data.h"
#include "platform/engine/log_console.h"
#include "platform/sdk/crash_reporter.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/testing/temp_folder.h"
#include "platform/ui/tween.h"
#include "game/fishing/tests/bait_screen_test_support.h"

namespace game::fishing::hud {
namespace {

// The shared parts and the aliases they use.
using namespace bait_screen_testing;

// ---- Booster hints ----

class HintsTest : public BaitScreenTest {
 protected:
  void SetUp() override {
    BaitScreenTest::SetUp();
    // Weight and Chance carry texts and also have pictures in the test atlas; the other three rows
    // are empty objects.
    LoadTables({{"MiniGameBoosterGSI", Rows({{"Weight", {{"Title", {{"EN", "Heavy"}}}, {"Tip", {{"EN", "Bigger fish"}}}}},
                                             {"Chance", {{"Title", {{"EN", "Lucky"}}}, {"Tip", {{"EN", "More bites"}}}}},
                                             {"Speed", json::object()}, {"Sonar", json::object()}, {"Luck", json::object()}})}});
    // All waits in these tests are measured against these two values: a slide takes 0.25 s and the
    // shown time is 1 s.
    settings->BoosterTipAnimationDuration = 0.25f;
    settings->BoosterTipShownDuration = 1;
    // The tree is wired while inactive and switched on at the end, so the components find their
    // fields filled when they first become active.
    root->SetActive(false);
    controller = root->AddComponent<BoosterHintController>();
    controller->_settings = settings;
    // The host belongs to the stepped frames, so the hints' coroutines advance only as the test
    // steps them.
    controller->_coroutineManager = frames.host;
    // Goes through pointers to the controller's own two fields, so both cards are built alike and
    // assigned in place.
    for (auto* hint : {&controller->_firstHint, &controller->_secondHint}) {
      auto card = Child(root, hint == &controller->_firstHint ? "First" : "Second");
      *hint = card->AddComponent<BoosterHint>();
      (*hint)->_root = card->AddComponent<engine::RectTransform>();
      (*hint)->_title = Part<platform::ui::Text>(card, "Title");
      (*hint)->_description = Part<platform::ui::Text>(card, "Description");
      (*hint)->_icon = Part<platform::ui::Image>(card, "Icon");
      (*hint)->_shownPivotX = 0;
      (*hint)->_hiddenPivotX = 1;
      (*hint)->_settings = settings;
      (*hint)->_boosterSpriteProvider = sprites;
    }
    root->SetActive(true);
    frames.engine.Step(1);
  }
  // The cards slide by moving the pivot: x is 0 when fully shown and 1 when hidden, as set up
  // above.
  static float PivotOf(const std::shared_ptr<BoosterHint>& hint) { return hint->_root->pivot().x; }

  std::shared_ptr<BaitThrowingGameSettings> settings = std::make_shared<BaitThrowingGameSettings>();
  std::shared_ptr<GameObject> root = GameObject::Create("Hints");
  std::shared_ptr<BoosterHintController> controller;
};

TEST_F(HintsTest, TheFirstCardSlidesInAndOutThenTheSecondIsNext) {
  // Copies taken up front, to compare with Head() after the controller has moved on to the other
  // card.
  const auto first = controller->_firstHint, second = controller->_secondHint;
  EXPECT_FALSE(first->gameObject().activeSelf());
  // Nothing shown: hiding does nothing.
  controller->Hide();
  EXPECT_EQ(controller->Head(), first);

  controller->ShowUpdated(BoosterTypeEnum::Weight);
  EXPECT_TRUE(first->gameObject().activeSelf());
  EXPECT_EQ(first->_title->text(), "Heavy");
  EXPECT_EQ(first->_description->text(), "Bigger fish");
  // Two frames are enough for the icon, since SetUp has already loaded the atlas, yet so short
  // that the card is still less than halfway in.
  frames.engine.Step(2);
  ASSERT_NE(first->_icon->sprite(), nullptr);
  EXPECT_GT(PivotOf(first), 0.5f);
  // 0.3 s is just over the 0.25 s slide, so the card has arrived.
  frames.Seconds(0.3);
  EXPECT_FLOAT_EQ(PivotOf(first), 0);

  // About 1.3 s have now passed since the tip was shown. That fits 1 s shown plus 0.25 s sliding
  // out, so the shown time counts from the start of the slide-in; counted from its end, the card
  // would be gone only after 1.5 s.
  frames.Seconds(1);
  EXPECT_FLOAT_EQ(PivotOf(first), 1);
  EXPECT_FALSE(first->gameObject().activeSelf());
  // The turn passes to the other card only once this one has hidden.
  EXPECT_EQ(controller->Head(), second);

  controller->ShowUpdated(BoosterTypeEnum::Chance);
  EXPECT_TRUE(second->gameObject().activeSelf());
  EXPECT_EQ(second->_title->text(), "Lucky");
  EXPECT_EQ(second->transform().GetSiblingIndex(), 1);
}

TEST_F(HintsTest, AnActivationWhileShownRefillsTheSameCard) {
  const auto first = controller->_firstHint;
  controller->ShowUpdated(BoosterTypeEnum::Weight);
  frames.Seconds(0.5);
  EXPECT_FLOAT_EQ(PivotOf(first), 0);

  // Comes at 0.5 s, within the first tip's shown time, so the same card is still at the head and
  // takes the new texts.
  controller->ShowUpdated(BoosterTypeEnum::Chance);
  EXPECT_EQ(controller->Head(), first);
  EXPECT_EQ(first->_title->text(), "Lucky");
  EXPECT_TRUE(first->gameObject().activeSelf());
  // The slide-out that the refill started is replaced by a new slide-in.
  frames.engine.Step(2);
  frames.Seconds(0.3);
  EXPECT_FLOAT_EQ(PivotOf(first), 0);
  EXPECT_TRUE(first->gameObject().activeSelf());
  // The new card's own timer hides it.
  frames.Seconds(1);
  EXPECT_FALSE(first->gameObject().activeSelf());
}

// None must yield empty strings rather than fail the lookup; the Weight check proves that the
// table itself was loaded.
TEST_F(HintsTest, ABoosterWithoutARowGivesEmptyTexts) {
  // Every member has a row but None, which is no booster.
  const BoosterHintData none(BoosterTypeEnum::None);
  EXPECT_EQ(none.Title, "");
  EXPECT_EQ(none.Description, "");
  EXPECT_EQ(BoosterHintData(BoosterTypeEnum::Weight).Title, "Heavy");
}

// Stands in for the lure cards. An empty list means hidden, so a test has to show something first
// for the later check to tell anything.
class RecordingSelector final : public ISimpleDuelLureCardController {
 public:
  void ShowLures(std::vector<int16_t> lureIds) override { shown = std::move(lureIds); }
  void HideAndClear() override { shown.clear(); }
  std::vector<int16_t> shown;
};

TEST_F(BaitScreenTest, TheBackButtonShowsWithTheScreenAndReportsEveryPress) {
  auto screenObject = GameObject::Create("Screen");
  screenObject->SetActive(false);
  auto screen = screenObject->AddComponent<BaitThrowingInterfaceController>();
  screen->_backButton = Part<platform::ui::Button>(screenObject, "Back");
  auto selector = std::make_shared<RecordingSelector>();
  screen->_lureCardSelector = selector;
  int presses = 0;
  // The returned subscription is dropped, yet both presses are counted, so it does not need to be
  // held for the handler to stay attached.
  screen->BackButtonClicked.Add(platform::Action([&] { ++presses; }));
  // Switched off beforehand, so that the check after Show proves Show turns the button on itself.
  screen->_backButton->gameObject().SetActive(false);

  screen->Show();
  EXPECT_TRUE(screenObject->activeSelf());
  EXPECT_TRUE(screen->_backButton->gameObject().activeSelf());
  // Two presses in a row with nothing between them: the first must not block the second.
  screen->_backButton->Click();
  screen->_backButton->Click();
  EXPECT_EQ(presses, 2);
  screen->ShowLureCardSelector({4});
  EXPECT_EQ(selector->shown, std::vector<int16_t>{4});
  screen->HideBackButton();
  EXPECT_FALSE(screen->_backButton->gameObject().activeSelf());
  screen->HideLureCardSelector();
  EXPECT_TRUE(selector->shown.empty());
}

// ---- Lure information panel ----

}  // namespace
}  // namespace game::fishing::hud
