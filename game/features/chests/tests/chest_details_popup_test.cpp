// The chest details popup over a layout with every part set: what each chest
// state shows on the open button, the plus button, the timer and the texts;
// the ready chest that opens without a press; the ad speed-up button; which
// press raises which event; the input blocker and the close lock; the close
// clip before the hide. Beside it the positioned chest popup's picture.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/features/chests/tests/chest_view_rigs.h"
#include "game/features/chests/tests/chests_fixture.h"
#include "game/features/chests/tests/free_chest_fixture.h"
#include "game/features/chests/views/free_chest_presenter.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/ui/main_screen/free_chest_timer_button_view.h"
#include "game/ui/fishing_game_popups_navigator.h"
#include "game/features/chests/views/chest_layouts.h"
#include "game/features/chests/views/chest_popup_controller.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "game/ui/chest_contents/chest_contents_views.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/sdk/crash_reporter.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/system/exceptions.h"

namespace game::features::chests {
namespace {

namespace engine = platform::engine;
using player_state::ChestData;
using player_state::ChestState;
using testing::ChestOf;
using testing::ControlledSprites;

using testing::PopupRig;

// A chest in `state` with its price, payable or not.
ChestData Chest(ChestState state, int32_t price, bool payable, int32_t secondsLeft = 0) {
  // Starts from the shared chest record and overrides only what the open button and header depend
  // on. A payable chest is one whose acceleration the player can afford, whatever its state.
  auto chest = ChestOf(3, state, "chest_gold", secondsLeft);
  chest.Name = "Golden chest";
  chest.AcceleratePrice = price;
  chest.CanBeAccelerated = payable;
  return chest;
}

class ChestDetailsPopupTest : public testing::ChestViewTest {
 protected:
  void SetUp() override {
    // The two events are counted apart because they differ: OnOpenButtonPressed asks for the chest
    // to be opened and is also raised by the popup itself, while OpenButtonPressed reports a real
    // press of the button.
    popup.popup->OnOpenButtonPressed.Add([this] { ++opens; });
    popup.popup->OpenButtonPressed().Add([this] { ++buttonPresses; });
  }
  PopupRig popup{sprites};
  int opens = 0;
  int buttonPresses = 0;
};

TEST_F(ChestDetailsPopupTest, EachChestShowsItsOpenButtonPlusButtonTimerAndTexts) {
  // The expected text comes from the localisation helper with the same key, price and templates,
  // so the cases check what the popup hands to it and not how the markup is put together.
  const std::string openNow30 = testing::Localisation()->GetLocalisedKeyAndPrice(
      "Open Now", 0, 30, "<size=60%>{0}</size>\n", "<size=75%>{0}</size> {1}");
  // One row of the table. The plus column, like the text and interactable columns, is compared
  // only when the open button is shown.
  struct Case {
    const char* name;
    ChestData chest;
    bool openShown;
    std::string openText;  // when shown
    bool interactable;     // when shown
    bool plus;
    bool timer;
    std::string timerLabel;
    std::string header;
    std::string description;
  };
  // This flag makes an available chest offer the priced opening in place of the plain one. Its 600
  // seconds stay hidden, since the timer follows the Waiting state and not the time held in the
  // record.
  auto acceleratedOnly = Chest(ChestState::Available, 30, true, 600);
  acceleratedOnly.CanAcceleratedOnly = true;
  // Price 0 turns the label into the free one in both Waiting and Available, and only a waiting
  // chest that cannot be paid for disables the button and brings up the plus. The ready row has
  // price 5 because price 0 would open the chest during the fill and upset the count checked after
  // the loop.
  const Case cases[] = {
      {"waiting, payable", Chest(ChestState::Waiting, 30, true, 65), true, openNow30, true, false, true,
       "Time left before opening", "Golden chest", ""},
      {"waiting, not payable", Chest(ChestState::Waiting, 30, false, 65), true, openNow30, false, true, true,
       "Time left before opening", "Golden chest", ""},
      {"waiting at price 0", Chest(ChestState::Waiting, 0, true, 65), true, "Open Free", true, false, true,
       "Time left before opening", "Golden chest", ""},
      {"available, another timer runs", acceleratedOnly, true, openNow30, true, false, false, "Time to open", "Golden chest",
       ""},
      {"available with a price", Chest(ChestState::Available, 30, false), true, "Open", true, false, false, "Time to open",
       "Golden chest", ""},
      {"available for free", Chest(ChestState::Available, 0, false), true, "Open Free", true, false, false, "Time to open",
       "Golden chest", ""},
      {"ready with a price", Chest(ChestState::ReadyToOpen, 5, false), true, "Open", true, false, false, "Time to open",
       "Golden chest", ""},
      {"accumulative", Chest(ChestState::AccumulativeAvailable, 0, false), false, "", false, false, false, "Time to open",
       "Chest", "Unlock by winning duels!"},
      {"accumulative ready", Chest(ChestState::AccumulativeReadyToOpen, 0, false), false, "", false, false, false,
       "Time to open", "Golden chest", ""},
      {"empty", Chest(ChestState::Empty, 0, false), false, "", false, false, false, "Time to open", "Golden chest", ""},
      {"opened", Chest(ChestState::Opened, 0, false), false, "", false, false, false, "Time to open", "Golden chest", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Start from the opposite look so that each column is seen to be set.
    popup.popup->_descriptionText->SetText("stale");
    popup.popup->_openButton->gameObject().SetActive(!c.openShown);
    popup.popup->UpdateData(c.chest);
    EXPECT_EQ(popup.Shown(popup.popup->_openButton), c.openShown);
    if (c.openShown) {
      EXPECT_EQ(popup.OpenText(), c.openText);
      EXPECT_EQ(popup.OpenInteractable(), c.interactable);
      EXPECT_EQ(popup.popup->_openButton->_disabledState->activeSelf(), !c.interactable);
      EXPECT_EQ(popup.Shown(popup.popup->_plusButton), c.plus);
    }
    EXPECT_EQ(popup.Shown(popup.popup->_timerText), c.timer);
    EXPECT_EQ(popup.Shown(popup.popup->_timerLabel), c.timer);
    EXPECT_EQ(popup.popup->_timerLabel->text(), c.timerLabel);
    EXPECT_EQ(popup.popup->_headerText->text(), c.header);
    EXPECT_EQ(popup.popup->_descriptionText->text(), c.description);
    EXPECT_EQ(popup.popup->LastChestData().State, c.chest.State);
  }
  // Filling the popup in any of these states must not ask for an opening by itself.
  EXPECT_EQ(opens, 0);
}

TEST_F(ChestDetailsPopupTest, TheWaitingTimerShowsTheTimeLeftAndALooseChestShowsNone) {
  // 3725 seconds is one hour, two minutes and five seconds, so the two-value format has to drop a
  // unit.
  auto chest = Chest(ChestState::Waiting, 30, true, 3725);
  popup.popup->UpdateData(chest);
  EXPECT_EQ(popup.popup->_timerText->text(), testing::Localisation()->GetLocalisedTimeTwoValuesFormat(3725));
  EXPECT_FALSE(popup.popup->_overflowChestHint->activeSelf());

  // The state is still Waiting with the same time left, so this flag alone hides the timer and
  // shows the hint in its place.
  chest.isNonlisted = true;
  popup.popup->UpdateData(chest);
  EXPECT_FALSE(popup.Shown(popup.popup->_timerText));
  EXPECT_TRUE(popup.popup->_overflowChestHint->activeSelf());
}

TEST_F(ChestDetailsPopupTest, ATimerRedrawLeavesTheOpenButtonAloneWhenTheChestIgnoresThePrice) {
  auto chest = Chest(ChestState::Waiting, 30, true, 65);
  popup.popup->UpdateData(chest);
  // Disabling the button this way does not bring up the plus, which depends on whether the chest
  // can be paid for and not on how the button looks.
  popup.popup->CustomiseOpenButton("Watch", false);
  EXPECT_FALSE(popup.Shown(popup.popup->_plusButton));

  // With the price ignored, a timer update writes the new time and keeps the custom text and
  // disabled look. Without this, each tick would overwrite what the owner of the popup put on the
  // button.
  chest.IgnoreAcceleratePrice = true;
  chest.CurrentTotalUnlockTime = 64;
  popup.popup->UpdateTimer(chest);
  EXPECT_EQ(popup.OpenText(), "Watch");
  EXPECT_FALSE(popup.OpenInteractable());
  EXPECT_EQ(popup.popup->_timerText->text(), testing::Localisation()->GetLocalisedTimeTwoValuesFormat(64));

  // Once the price counts again, the same call redraws the button from the record: the custom text
  // goes, and the unaffordable 20 disables the button and shows the plus.
  chest.IgnoreAcceleratePrice = false;
  chest.AcceleratePrice = 20;
  chest.CanBeAccelerated = false;
  popup.popup->UpdateTimer(chest);
  EXPECT_NE(popup.OpenText(), "Watch");
  EXPECT_FALSE(popup.OpenInteractable());
  EXPECT_TRUE(popup.Shown(popup.popup->_plusButton));
}

TEST_F(ChestDetailsPopupTest, AReadyChestWithNothingToPayOpensOnEveryFillWithoutAPress) {
  // The event is raised inside UpdateData, before it returns. A listener therefore has to be
  // attached before the first fill, and it must cope with repeated requests for the same chest.
  popup.popup->UpdateData(Chest(ChestState::ReadyToOpen, 0, true));
  EXPECT_EQ(opens, 1);
  EXPECT_EQ(popup.OpenText(), "Open Free");
  // The input blocker does not hold it back, and each refresh raises it again.
  popup.popup->LockPopupInput();
  popup.popup->UpdateData(Chest(ChestState::ReadyToOpen, 0, true));
  EXPECT_EQ(opens, 2);
  // The open button itself was never pressed.
  EXPECT_EQ(buttonPresses, 0);
}

// The popup over a store that holds chest 1's reward slots: its contents view
// shows what the slots give, and a chest without rows shows nothing.
class ChestDetailsPopupSummaryTest : public services::balancing::testing::BalancingTest {
 protected:
  void SetUp() override {
    BalancingTest::SetUp();
    // Builds one reward slot with a single stack. The defaults describe a certain reward without a
    // rarity, so a row below names only what differs.
    const auto row = [](const char* type, int id, int min, int max, const char* rarity = "None", int probability = 100) {
      return nlohmann::json{{"StacksCount", 1}, {"ItemType", type},         {"ItemId", id},      {"CountMin", min},
                            {"CountMax", max},  {"Probability", probability}, {"Rarity", rarity}};
    };
    // The first number of each key is the chest's storage id and the second tells its slots apart.
    // All four rows belong to chest 1, which is the storage id the Chest helper's record carries.
    Load({{"ChestRewardsGSI", services::balancing::testing::Rows({
                                  {"1,1,1", row("Currency", 1, 50, 100)},
                                  {"1,2,1", row("Lure", 2, 2, 3, "Rare")},
                                  {"1,3,1", row("Boosters", 4, 1, 1)},
                                  {"1,4,1", row("PoleRodPart", 1, 5, 5)},
                              })}});
    // The popup is built only after the reward rows are loaded, which is why it is held in an
    // optional and not constructed with the fixture.
    popup.emplace(sprites, ChestPopupCloseClipLength, std::make_shared<ui::ChestContentModelFactory>(nullptr));
  }
  void TearDown() override {
    // Pending picture requests are ended and given two frames before the popup goes, so that none
    // is left to finish into destroyed views. The balancing store is taken down last because the
    // popup's contents are read from it.
    sprites->EndAll();
    frames.Step(2);
    popup.reset();
    BalancingTest::TearDown();
  }
  // Reads the item's own flag and ignores its parents, so an item inside a hidden container still
  // counts as shown.
  bool ItemShown(const std::shared_ptr<ui::ChestItem>& item) const { return item->gameObject().activeSelf(); }

  platform::storage::ScopedPreferences preferences{std::make_shared<platform::storage::MemoryPreferences>()};
  engine::FrameDriver frames;
  engine::ScopedLogCapture log;
  std::shared_ptr<ControlledSprites> sprites = std::make_shared<ControlledSprites>();
  std::optional<PopupRig> popup;
};

TEST_F(ChestDetailsPopupSummaryTest, ThePopupShowsWhatTheChestsSlotsGive) {
  popup->popup->UpdateData(Chest(ChestState::Waiting, 30, true, 65));
  const auto& contents = *popup->popup->_chestContents;
  EXPECT_TRUE(contents.gameObject().activeSelf());
  EXPECT_TRUE(ItemShown(contents._softCurrencyItem));
  EXPECT_EQ(contents._softCurrencyItem->_amountText->text(), "50-100");
  EXPECT_FALSE(ItemShown(contents._hardCurrencyItem));
  // The lure slot gives 2 to 3 cards and the total shows the lower bound, whereas the coins above
  // show both ends of their range.
  EXPECT_EQ(contents._totalCardsItem->_amountText->text(), "x2");
  EXPECT_FALSE(ItemShown(contents._totalRodsItem));
  EXPECT_TRUE(ItemShown(contents._totalRodPartsItems[0]));
  EXPECT_EQ(contents._totalRodPartsItems[0]->_amountText->text(), "x5");
  EXPECT_FALSE(ItemShown(contents._totalRodPartsItems[1]));
  // The container is checked first because the items' own flags say nothing about whether the
  // player can see them.
  ASSERT_TRUE(contents._guaranteedCardsContainer->activeSelf());
  EXPECT_TRUE(ItemShown(contents._guaranteedCardsItems[0]));
  ASSERT_NE(contents._guaranteedCardsItems[0]->_icon->sprite(), nullptr);
  EXPECT_EQ(contents._guaranteedCardsItems[0]->_icon->sprite()->name(), "icon_5_3") << "lure cards of rarity Rare";
  EXPECT_TRUE(ItemShown(contents._boostersItems[0]));
  EXPECT_EQ(contents._boostersItems[0]->_amountText->text(), "x1");

  // Another chest kind, whose storage id has no rows.
  ChestData unknown = Chest(ChestState::Waiting, 30, true, 65);
  unknown.StorageId = 9;
  popup->popup->UpdateData(unknown);
  // The guaranteed cards go with their container; their items are left as they were.
  EXPECT_FALSE(contents._guaranteedCardsContainer->activeSelf());
  // Inactive children have to be included in the search, or the hidden items this loop is about
  // would be skipped and it would check nothing.
  for (const auto& item : contents.gameObject().GetComponentsInChildren<ui::ChestItem>(true))
    if (!item->transform().IsChildOf(contents._guaranteedCardsContainer->transform())) {
      EXPECT_FALSE(ItemShown(item));
    }
  // The rows are checked through the hierarchy, so a row counts as hidden when either it or one of
  // its parents is switched off.
  for (const auto& row : contents._rows) EXPECT_FALSE(row->gameObject().activeInHierarchy());
}

TEST_F(ChestDetailsPopupTest, TheModelIsTheSharedChestRecordAndAnythingElseIsACastError) {
  // The model has to be the shared pointer itself. Wrapping the chest by value gives the any a
  // different type, and an empty any has none, so both fail the cast below and do not fall back to
  // a default chest.
  auto chest = std::make_shared<ChestData>(Chest(ChestState::Waiting, 30, true, 65));
  popup.popup->UpdateModel(std::any(chest));
  EXPECT_EQ(popup.popup->_headerText->text(), "Golden chest");
  EXPECT_TRUE(popup.popup->_chestContents->gameObject().activeSelf());
  ASSERT_FALSE(sprites->requests.empty());
  EXPECT_EQ(sprites->requests.back().identifier.Asset, "chest_gold");
  // The details popup takes the pictures with reflections, while the positioned popup further down
  // asks another repository, so the two must not share one key.
  EXPECT_EQ(sprites->requests.back().identifier.Repositories, std::vector<std::string>{"Sprites/ChestsWithReflections"});

  EXPECT_THROW(popup.popup->UpdateModel(std::any(*chest)), platform::InvalidCastException);
  EXPECT_THROW(popup.popup->UpdateModel(std::any()), platform::InvalidCastException);
}

TEST_F(ChestDetailsPopupTest, TheAdSpeedUpButtonOffersHoursOrTheFinalOpenOrHides) {
  struct Case {
    bool available, final;
    float hours;
    bool shown;
    const char* text;  // null: unchanged
  };
  // Hours are rounded to the nearest whole number: 1.6 reads as 2, where truncation would give 1.
  // The final flag replaces the hours text but does not show the button when no ad is available,
  // and a hidden button keeps its old text.
  const Case cases[] = {
      {true, false, 2, true, "Speed Up<br>2 Hours"},
      {true, false, 1.6f, true, "Speed Up<br>2 Hours"},
      {true, true, 2, true, "Open Now"},
      {false, false, 2, false, nullptr},
      {false, true, 2, false, nullptr},
  };
  const auto& ad = popup.popup->AdAccelerateButton();
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.available << c.final << c.hours);
    // Visibility and interactability start out opposite to the expected values, so a call that
    // sets nothing cannot pass.
    ad->SetText("stale");
    ad->gameObject().SetActive(!c.shown);
    ad->SetInteractable(!c.shown);
    popup.popup->UpdateAdsAcceleration(c.available, c.final, c.hours);
    EXPECT_EQ(ad->gameObject().activeSelf(), c.shown);
    EXPECT_EQ(ad->_button->interactable(), c.shown);
    EXPECT_EQ(ad->_text->text(), c.text ? c.text : "stale");
  }
}

TEST_F(ChestDetailsPopupTest, EachButtonRaisesItsOwnEvent) {
  int closes = 0, ads = 0, pluses = 0;
  popup.popup->OnCloseButtonPressed().Add([&] { ++closes; });
  popup.popup->OnAdsAccelerateButtonPressed.Add([&] { ++ads; });
  popup.popup->OnPlusButtonPressed.Add([&] { ++pluses; });
  popup.popup->UpdateData(Chest(ChestState::Waiting, 30, true, 65));
  popup.popup->UpdateAdsAcceleration(true, false, 1);

  // The close button and the background share one event, hence two closes after these two presses.
  popup.popup->_closeButton->Click();
  popup.popup->_backgroundCloseButton->Click();
  // Hidden while the player can pay.
  EXPECT_FALSE(popup.popup->_plusButton->Click());
  popup.popup->AdAccelerateButton()->_button->Click();
  // A real press raises both open events, unlike the automatic opening, which raises just the
  // first.
  popup.popup->OpenButtonController()->_button->Click();
  EXPECT_EQ(closes, 2);
  EXPECT_EQ(pluses, 0);
  EXPECT_EQ(ads, 1);
  EXPECT_EQ(opens, 1);
  EXPECT_EQ(buttonPresses, 1);
  // A close press only reports the wish to close. The popup stays up until its owner calls Hide,
  // so a listener that ignores the event leaves it on screen.
  EXPECT_TRUE(popup.root->activeSelf());

  // A button that cannot be used raises nothing.
  popup.popup->SetCanBeAccelerated(false);
  // Payability and the ad offer can change without a new chest record. Losing the first disables
  // the open button and reveals the plus, and withdrawing the offer leaves the ad button unable to
  // take a press.
  popup.popup->UpdateAdsAcceleration(false);
  EXPECT_FALSE(popup.popup->OpenButtonController()->_button->Click());
  EXPECT_FALSE(popup.popup->AdAccelerateButton()->_button->Click());
  EXPECT_TRUE(popup.popup->_plusButton->Click());
  EXPECT_EQ(pluses, 1);
  EXPECT_EQ(opens, 1);
  EXPECT_EQ(ads, 1);
}

TEST_F(ChestDetailsPopupTest, TheCloseLockHoldsTheCloseButtonOnly) {
  int closes = 0;
  popup.popup->OnCloseButtonPressed().Add([&] { ++closes; });
  popup.popup->SetCloseLock(true);
  EXPECT_TRUE(popup.popup->CloseLock());
  // The lock stops the press at the button, so Click reports false and no close event is raised.
  // Releasing it restores the button without refilling the popup.
  EXPECT_FALSE(popup.popup->_closeButton->Click());
  EXPECT_EQ(closes, 0);
  popup.popup->SetCloseLock(false);
  EXPECT_TRUE(popup.popup->_closeButton->Click());
  EXPECT_EQ(closes, 1);
}

TEST_F(ChestDetailsPopupTest, ShowingRemovesTheInputBlocker) {
  popup.popup->LockPopupInput();
  EXPECT_TRUE(popup.popup->_inputBlocker->activeSelf());
  // Skipping the animation hides the popup at once, so Show really starts from a hidden popup. The
  // blocker set before the hide would otherwise still swallow presses when the popup is shown
  // again.
  popup.popup->Hide(true);
  popup.popup->Show();
  EXPECT_TRUE(popup.root->activeSelf());
  EXPECT_FALSE(popup.popup->_inputBlocker->activeSelf());
}

TEST_F(ChestDetailsPopupTest, HidingPlaysTheCloseClipFirstAndHidesAtOnceWithoutIt) {
  int closed = 0;
  popup.popup->OnClose().Add([&] { ++closed; });
  // The layout's close clip: the hide waits for it.
  popup.popup->Hide(false);
  EXPECT_EQ(popup.popup->_animator->TriggerHistory(), std::vector<std::string>{"PopUpClose"});
  EXPECT_EQ(popup.popup->_animator->CurrentStateName(), ChestPopupController::CloseClipName);
  EXPECT_TRUE(popup.root->activeSelf());
  EXPECT_EQ(closed, 0);
  ASSERT_TRUE(frames.StepUntil([&] { return !popup.root->activeSelf(); }, 120));
  EXPECT_EQ(closed, 1);

  // Skipping the animation neither plays the clip nor waits.
  popup.popup->Show();
  popup.popup->Hide(true);
  EXPECT_FALSE(popup.root->activeSelf());
  EXPECT_EQ(closed, 2);
  // The history still holds only the trigger from the first hide, so the skipped animation sent
  // nothing to the animator.
  EXPECT_EQ(popup.popup->_animator->TriggerHistory().size(), 1u);

  // A layout without the clip does not wait.
  PopupRig clipless(sprites, 0);
  int cliplessClosed = 0;
  clipless.popup->OnClose().Add([&] { ++cliplessClosed; });
  clipless.popup->Hide(false);
  EXPECT_EQ(clipless.popup->_animator->TriggerHistory(), std::vector<std::string>{"PopUpClose"});
  EXPECT_FALSE(clipless.root->activeSelf());
  EXPECT_EQ(cliplessClosed, 1);
}

TEST_F(ChestDetailsPopupTest, TheChestIconCanBeHiddenForItsFlight) {
  popup.popup->UpdateData(Chest(ChestState::Waiting, 30, true, 65));
  // Finishing the request does not put the picture on the image at once, so frames are stepped
  // until the sprite arrives.
  sprites->Finish(0, "chest_gold");
  frames.StepUntil([&] { return popup.popup->GetChestImage()->sprite() != nullptr; }, 10);
  EXPECT_TRUE(popup.popup->GetChestImage()->gameObject().activeSelf());
  // The whole image object is switched off, so a picture that is already loaded disappears with
  // it.
  popup.popup->HideChestIcon();
  EXPECT_FALSE(popup.popup->GetChestImage()->gameObject().activeSelf());
}

// The template's copy under a canvas: the picture loads into the copy's
// image and the placement moves the copy's window, the template untouched.
TEST_F(ChestDetailsPopupTest, ThePositionedPopupsCopyShowsTheDefaultPictureAndHandsOnItsPlacement) {
  auto canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::RectTransform>()->SetSizeDelta({1000, 500});
  canvas->AddComponent<platform::ui::Canvas>();
  const auto prefab = MakeChestPositionedPopupTemplate();
  const auto& original = *prefab->GetComponent<ChestPositionedPopupController>();
  const auto copy = engine::Instantiate(original, &canvas->transform());
  // The copy gets its sprite source before it is activated and before the model below asks for a
  // picture, since the request is made as soon as the model is set.
  testing::ProvideSprites(copy->gameObject(), sprites);
  copy->gameObject().SetActive(true);

  // The placement works in world coordinates, so the point (100, 50) inside the canvas is
  // converted first and later compared with the window's world position.
  const auto target = canvas->transform().TransformPoint({100, 50, 0});
  const ui::PopupPositionModel where(target, engine::Vector2{}, ui::PositionedPopupDirection::Top, 0.4f);
  copy->UpdateModel(std::any(ChestPopupModel("chest_wood", where)));
  ASSERT_EQ(sprites->requests.size(), 1u);
  EXPECT_EQ(sprites->requests.back().identifier.Asset, "chest_wood");
  EXPECT_EQ(sprites->requests.back().identifier.Repositories, std::vector<std::string>{"Sprites/Chests"});
  sprites->Finish(0, "chest_wood");
  ASSERT_TRUE(frames.StepUntil([&] { return copy->_chestSpriteController->GetChestImage()->sprite() != nullptr; }, 10));
  EXPECT_EQ(original._chestSpriteController->GetChestImage()->sprite(), nullptr);
  // The placement goes to the position controller, which also dims the back.
  const auto& position = *copy->_positionController;
  EXPECT_NEAR(position._window->position().x, target.x, 1e-3);
  // The model's 0.4 becomes the opacity of the copy's background. The template's stays at 1, as it
  // would not if both shared one image.
  EXPECT_FLOAT_EQ(position._back->color().a, 0.4f);
  EXPECT_FLOAT_EQ(original._positionController->_back->color().a, 1.0f);
  EXPECT_EQ(original._positionController->_window->position(), (engine::Vector3{0, 0, 0}));

  // Nothing in the copy points into the template.
  const auto inCopy = [&](const engine::Component& part) { return part.transform().IsChildOf(copy->transform()); };
  // Each serialised reference is followed by hand because a copy could keep pointing at the
  // template's part and still look right. The null check comes first, since a lost reference would
  // otherwise be dereferenced.
  for (const engine::Component* part : std::vector<const engine::Component*>{
           copy->_positionController.get(), copy->_chestSpriteController.get(), copy->_chestSpriteController->_chestIcon.get(),
           copy->_backgroundButton.get(), position._arrow.get(), position._window.get(), position._back.get(),
           position._thresholds.get()}) {
    ASSERT_NE(part, nullptr);
    EXPECT_TRUE(inCopy(*part)) << part->name();
  }
  // The dimmed background is itself the button: both components sit on the same object, so
  // pressing the dimmed area reaches the button.
  EXPECT_EQ(copy->_backgroundButton->gameObject().GetComponent<platform::ui::Image>(), position._back);
}

// The positioned popup's model over the balance's chest table.
class ChestPopupModelTest : public testing::ChestsTest {};

TEST_F(ChestPopupModelTest, TakesTheSpriteOfTheChestsRowAndNoneForAnUnknownChest) {
  Build();
  const ui::PopupPositionModel where(engine::Vector3{4, 5, 0});
  const ChestPopupModel iron(2, where, *facade);
  EXPECT_EQ(iron.ChestSpriteId, "sprite_Iron");
  EXPECT_EQ(iron.PositionModel.Position.x, 4);
  // An id without a row gives an empty sprite id and does not throw, so a model can be built
  // before the chest is known to exist.
  EXPECT_EQ(ChestPopupModel(99, where, *facade).ChestSpriteId, "");
}

// The real popup under the free chest presenter: shown with the presenter's
// shared chest record as its model, as the popup service does, then drawn
// by the presenter each frame.
class ModelShowingNavigator final : public ui::IQbPopupNavigator {
 public:
  // Stands in for the popup service with a single popup, so the requested popup kind and the
  // navigation are ignored.
  explicit ModelShowingNavigator(std::shared_ptr<ChestPopupController> popup) : popup_(std::move(popup)) {}
  std::shared_ptr<ui::IPopup> ShowPopup(ui::QuellbayPopups, std::shared_ptr<const ui::FishingPopupNavigation>,
                                        const std::any& model) override {
    // The model is set before the popup is shown, so the popup is already filled when it becomes
    // visible. A model of the wrong type throws here and leaves it hidden.
    popup_->UpdateModel(model);
    popup_->Show();
    return popup_->AsPopup();
  }
  void BindCustomNavigation(const std::shared_ptr<ui::IPopup>&, std::shared_ptr<const ui::FishingPopupNavigation>) override {}

 private:
  std::shared_ptr<ChestPopupController> popup_;
};

class ImmediateChestSprites final : public services::dynamic_assets::ChestSpriteProvider {
 public:
  // The base gets no source of its own, because the override below answers every request made
  // through GetAssetAsync.
  ImmediateChestSprites() : ChestSpriteProvider(nullptr) {}
  platform::async::Task<services::dynamic_assets::SpritePtr> GetAssetAsync(services::dynamic_assets::ChestSpriteKey key) override {
    // Nothing is awaited on the way to this sprite, so showing the window can complete within the
    // call, as Start requires.
    co_return std::make_shared<engine::Sprite>(key.first.SpriteId, engine::Vector2{1, 1});
  }
};

class FreeChestDetailsPopupTest : public testing::FreeChestModelTest {
 protected:
  void SetUp() override {
    FreeChestModelTest::SetUp();
    rig.emplace(pictures);
    // The popup is hidden up front so that the active root checked in Start proves the presenter
    // showed it.
    rig->root->SetActive(false);
    navigator = std::make_shared<ModelShowingNavigator>(rig->popup);
    model = Make();
  }
  void TearDown() override {
    // The presenter exists only after Start, hence the check. It is disposed of first, while the
    // popup, model and inventory it works with are still alive.
    if (presenter) presenter->Dispose();
    pictures->EndAll();
    engine.Step(2);
    FreeChestModelTest::TearDown();
  }
  void Start(testing::Prices price) {
    model->Setup(testing::FreeChest, 1000, std::move(price));
    presenter = std::make_shared<FreeChestPresenter>(model, ui::BuildFreeChestTimerButtonView(nullptr),
                                                     localisation, navigator, std::make_shared<ImmediateChestSprites>(),
                                                     inventory);
    presenter->Initialize();
    auto shown = presenter->ShowFreeChestWindow(false);
    // No frame has been stepped yet, so the task must have finished synchronously for the checks
    // that follow to see the popup.
    ASSERT_TRUE(shown.IsCompleted());
    ASSERT_TRUE(rig->root->activeSelf());
    // Nothing here ticks the presenter automatically, so one frame passes and Tick is called by
    // hand. That is the timer redraw which the presenter's own open button has to survive.
    engine.Step(1, 0.1f);
    presenter->Tick();
  }

  std::shared_ptr<ControlledSprites> pictures = std::make_shared<ControlledSprites>();
  std::optional<PopupRig> rig;
  std::shared_ptr<ModelShowingNavigator> navigator;
  std::shared_ptr<FreeChestModel> model;
  std::shared_ptr<FreeChestPresenter> presenter;
};

TEST_F(FreeChestDetailsPopupTest, ThePresentersOpenButtonSurvivesTheTimerRedrawAndTheCloseButtonHidesThePopup) {
  // The balance is set before Start because the presenter compares it with the price when it draws
  // the button: 40 held against 50 asked leaves the button visible but disabled.
  inventory->UpdateItemCount(::Common::Base::Types::Structs::ItemTypeItemId(::Common::Base::Types::Enums::ItemType::Currency,
                                            static_cast<int16_t>(testing::CurrencyItemType::Hard)),
                             40);
  Start(testing::Prices{{{testing::CurrencyItemType::Hard, 50}}});
  EXPECT_EQ(rig->OpenText(), "<size=60%>Open Now</size>\n <size=75%><sprite=17></size> 50");
  EXPECT_FALSE(rig->OpenInteractable()) << "40 held for 50";
  // A waiting chest that cannot be paid for normally shows the plus. Here the button is the
  // presenter's own, so the plus stays hidden even though the price is out of reach.
  EXPECT_FALSE(rig->Shown(rig->popup->_plusButton));
  EXPECT_FALSE(rig->Shown(rig->popup->AdAccelerateButton()));
  EXPECT_TRUE(rig->Shown(rig->popup->_timerText));
  EXPECT_FALSE(rig->popup->_inputBlocker->activeSelf());

  // The popup alone only raises the event, so its hiding here shows that the presenter listens for
  // the press and calls Hide.
  rig->popup->_closeButton->Click();
  // After the layout's close clip.
  EXPECT_TRUE(engine.StepUntil([&] { return !rig->root->activeSelf(); }, 120));
}

}  // namespace
}  // namespace game::features::chests
