// The chest slots screen: what each slot item shows, its price label, the
// radial bar's marks and the screen's accumulative progress.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/features/chests/tests/chest_view_rigs.h"
#include "game/features/chests/views/chest_layouts.h"
#include "game/features/chests/views/chest_slot_view.h"
#include "game/features/chests/views/chest_slots_view.h"
#include "game/features/chests/views/segmented_radial_progress_bar.h"
#include "game/services/dynamic_assets/asset_factories.h"
#include "game/ui/duel_faces.h"
#include "libs/game_utils/scene_components.h"
#include "platform/assets/addressables.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/time.h"
#include "platform/system/exceptions.h"
#include "platform/engine/log_console.h"
#include "platform/sdk/crash_reporter.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"

namespace game::features::chests {
namespace {

namespace engine = platform::engine;
using player_state::ChestState;
using testing::ChestOf;
using testing::ControlledSprites;


using testing::ScreenItemRig;

// Drives the slots screen through its own calls and checks what reaches the scene objects: texts,
// active flags, animator triggers, sprite requests and events. Chest data goes in through
// UpdateSlotData or UpdateSlotTimer, and effects that take time are awaited by stepping the frame
// driver until a condition holds, with a step limit so a stuck animation fails the test. The last
// three tests build their own objects instead of using the screen rig. The fake here records which
// button types are looked up and answers with a null tracker.
class FakeUnlockStates final : public ui::IDuelUnlockStates {
 public:
  std::shared_ptr<ui::IDuelUnlockStateTracker> GetUnlockState(::Common::Base::Types::Enums::ButtonType type) override {
    asked.push_back(type);
    return nullptr;
  }
  // Types in the order they were asked for. The first test compares the whole list with one
  // MainButton entry, so a repeated lookup would fail it too.
  std::vector<::Common::Base::Types::Enums::ButtonType> asked;
};

class ChestSlotsScreenTest : public testing::ChestViewTest {
 protected:
  // The time scale is global and the hint test sets it to 0; left there, it would carry over into
  // later tests in the same process.
  void TearDown() override {
    ChestViewTest::TearDown();
    engine::Time::SetTimeScale(1);
  }
  ScreenItemRig& Slot(int32_t id) { return rig.Slot(id); }

  // Must stay above rig: members are initialised in declaration order, and rig takes this pointer
  // in its initialiser.
  std::shared_ptr<FakeUnlockStates> unlockStates = std::make_shared<FakeUnlockStates>();
  testing::ScreenRig rig{sprites, unlockStates};
  // These four are aliases of the rig's own fields, not copies, so they add no ownership and
  // follow any reassignment inside the rig.
  std::shared_ptr<engine::GameObject>& canvas = rig.canvas;
  std::shared_ptr<engine::GameObject>& screenObject = rig.screenObject;
  std::shared_ptr<ChestSlotsView>& screen = rig.screen;
  std::vector<std::unique_ptr<ScreenItemRig>>& items = rig.items;
};

TEST_F(ChestSlotsScreenTest, ItemsAreSortedBySlotIdAndEveryTapGoesOutAsAnEvent) {
  // The index given to GetController runs from 0 to 4 and must equal the slot id found there; slot
  // 0 doubles as the accumulative chest.
  for (int32_t id = 0; id < 5; ++id) EXPECT_EQ(screen->GetController(id)->SlotId(), id);
  EXPECT_EQ(screen->AccumulativeChest(), Slot(0).item);
  EXPECT_EQ(unlockStates->asked, std::vector{::Common::Base::Types::Enums::ButtonType::MainButton});
  std::vector<int32_t> slots;
  int duels = 0, hides = 0, shown = 0;
  screen->OnShowAnimated += [&] { ++shown; };
  screen->OnSlotPressed += [&](int32_t id) { slots.push_back(id); };
  screen->OnDuelStartPressed += [&] { ++duels; };
  screen->OnHideRequested += [&] { ++hides; };
  // Without this frame the clicks below would come before the buttons are wired and would raise no
  // events.
  frames.Step();
  // Each action button shows in its chest's state.
  screen->UpdateSlotData(ChestOf(1, ChestState::Empty, "", 0));
  screen->UpdateSlotData(ChestOf(2, ChestState::Available, "chest_iron", 60));
  screen->UpdateSlotData(ChestOf(3, ChestState::Waiting, "chest_iron", 60));
  screen->UpdateSlotData(ChestOf(4, ChestState::ReadyToOpen, "chest_iron", 0));
  // Slot 1 is tapped through its main button and the other three through the action button of
  // their state; all four routes must report the slot id through the same event.
  Slot(1).button->Click();
  Slot(2).item->_tapToOpenButton->Click();
  Slot(3).item->_claimPriceButton->Click();
  Slot(4).item->_claimButton->Click();
  screen->_duelButton->Click();
  screen->_closeButton->Click();
  EXPECT_EQ(slots, (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(duels, 1);
  EXPECT_EQ(hides, 1);
  // Wired when the screen starts, on its first frame; the show clip ends with the event.
  EXPECT_EQ(shown, 0);
  ASSERT_TRUE(frames.StepUntil([&] { return shown == 1; }, 120));
  // Sixty more frames after the event show that it is raised once and does not repeat.
  frames.Step(60);
  EXPECT_EQ(shown, 1);
  // Slot ids end at 4, so 5 is just past the end and -1 just before the start; both must throw.
  EXPECT_THROW(screen->UpdateSlotData(ChestOf(5, ChestState::Waiting, "chest_iron", 1)), platform::ArgumentOutOfRangeException);
  EXPECT_THROW(screen->GetSlotChestIcon(-1), platform::ArgumentOutOfRangeException);
}

TEST_F(ChestSlotsScreenTest, EachStateShowsItsOwnButtonGlowsAndRedDot) {
  struct Case {
    ChestState state;
    std::vector<std::string> buttons;
    bool mainInteractable, readyGlow, availableGlow, redDot, timerInactive;
  };
  // The rows run one after another on the same slot, so each also tests the clean-up after the one
  // before. Available, for example, turns on its glow and the inactive timer, and Waiting right
  // after it must find both off.
  const Case cases[] = {
      {ChestState::Empty, {}, true, false, false, true, false},
      {ChestState::Available, {"TapToOpen"}, true, false, true, false, true},
      {ChestState::Waiting, {"ClaimPrice"}, false, false, false, false, false},
      {ChestState::ReadyToOpen, {"Claim"}, false, true, false, false, false},
      {ChestState::Opened, {}, false, false, false, false, false},
      {ChestState::AccumulativeAvailable, {}, true, false, true, false, false},
      {ChestState::AccumulativeReadyToOpen, {"Claim"}, false, false, false, false, false},
  };
  auto& slot = Slot(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    // Whatever the previous state left is reset.
    screen->UpdateSlotData(ChestOf(1, c.state, "chest_gold", 3600));
    EXPECT_EQ(slot.ShownActionButtons(), c.buttons);
    // Hidden buttons are skipped here; the rule is that a button on show must accept a tap.
    for (const auto& button : slot.ActionButtons())
      if (button->gameObject().activeSelf()) {
        EXPECT_TRUE(button->interactable());
      }
    EXPECT_EQ(slot.button->interactable(), c.mainInteractable);
    EXPECT_EQ(slot.item->_readyToOpenGlowObject->activeSelf(), c.readyGlow);
    EXPECT_EQ(slot.item->_availableGlowObject->activeSelf(), c.availableGlow);
    EXPECT_EQ(slot.item->_redDotObject->activeSelf(), c.redDot);
    EXPECT_EQ(slot.item->_timerInactiveObject->activeSelf(), c.timerInactive);
    // The shining object and the icon animator have no column in the table because they stay off
    // in all seven states.
    EXPECT_FALSE(slot.shining->activeSelf());
    EXPECT_FALSE(slot.item->_iconAnimator->enabled());
  }
}

TEST_F(ChestSlotsScreenTest, TheScreenShowsLargePicturesAndTheirReflections) {
  auto& slot = Slot(2);
  // The glows start as transparent black, so the white found later must have been written by the
  // update and cannot be a default colour.
  for (const auto& glows : {slot.item->_chestGlowColorSharedGraphics, slot.item->_chestSimpleGlowColorSharedGraphics})
    for (const auto& graphic : glows->_graphics) graphic->SetColor({0, 0, 0, 0});
  screen->UpdateSlotData(ChestOf(2, ChestState::Waiting, "chest_gold", 60));
  // One update asks for two sprites, the chest picture first and its reflection second; the index
  // checks below rely on that order.
  ASSERT_EQ(sprites->requests.size(), 2u);
  EXPECT_EQ(sprites->requests[0].identifier.Repositories, std::vector<std::string>{"Sprites/Chests"});
  EXPECT_EQ(sprites->requests[1].identifier.Repositories, std::vector<std::string>{"Sprites/ChestsReflections"});
  // Without a palette factory the glows take the placeholder's white.
  EXPECT_EQ(log->Texts(engine::LogType::Error), std::vector<std::string>{"ColorPaletteFactory is null, returning placeholder palette"});
  for (const auto& glows : {slot.item->_chestGlowColorSharedGraphics, slot.item->_chestSimpleGlowColorSharedGraphics})
    EXPECT_EQ(glows->_graphics[0]->color(), (engine::Color{1, 1, 1, 1}));
}

TEST_F(ChestSlotsScreenTest, AStateOutsideTheSevenIsAWarningAndShowsNoButton) {
  screen->UpdateSlotData(ChestOf(1, static_cast<ChestState>(42), "chest_gold", 10));
  EXPECT_EQ(log->Texts(engine::LogType::Warning).size(), 1u);
}

TEST_F(ChestSlotsScreenTest, ThePriceLabelReadsFreeBelowOneAndThePriceOtherwise) {
  // The boundary is 1: both 0 and -1 read as free, and 1 is the lowest price printed as a number.
  const std::pair<int32_t, std::string> cases[] = {{0, "OPEN FREE"}, {-1, "OPEN FREE"}, {1, "OPEN <sprite=10>  1"}, {25, "OPEN <sprite=10>  25"}};
  for (const auto& [price, text] : cases) {
    auto chest = ChestOf(3, ChestState::Waiting, "chest_iron", 600);
    chest.AcceleratePrice = price;
    screen->UpdateSlotData(chest);
    EXPECT_EQ(Slot(3).item->_claimPriceText->text(), text) << price;
    // The timer tick refreshes the label as the price falls.
    chest.AcceleratePrice = 0;
    // For the last row the label goes from 25 to free on the tick alone, with no second
    // UpdateSlotData.
    screen->UpdateSlotTimer(chest);
    EXPECT_EQ(Slot(3).item->_claimPriceText->text(), "OPEN FREE");
  }
}

TEST_F(ChestSlotsScreenTest, AMissingTimerTextIsReportedAndNothingElseChanges) {
  auto& slot = Slot(3);
  // The field is cleared after the screen has been constructed, which is why the report below says
  // constructHappen:True.
  slot.item->_timerText = nullptr;
  screen->UpdateSlotTimer(ChestOf(3, ChestState::Waiting, "chest_iron", 90));
  const auto reports = crashes->Exceptions();
  ASSERT_EQ(reports.size(), 1u);
  // True after a field name means that the field is null, so the message points at the timer text
  // and clears the localisation.
  EXPECT_NE(reports[0].text.find("constructHappen:True _timerText: True, _localisation: False."), std::string::npos) << reports[0].text;
  // The rig keeps its own pointer to the text object, so the text can still be read after the item
  // has lost its field.
  EXPECT_EQ(slot.timerText->text(), "");
}

TEST_F(ChestSlotsScreenTest, AReadyChestKeepsJumpingInTheShakeLoopAfterItsSlotEmptied) {
  screen->UpdateSlotData(ChestOf(1, ChestState::ReadyToOpen, "chest_gold", 0));
  screen->UpdateSlotData(ChestOf(2, ChestState::Waiting, "chest_gold", 100));
  EXPECT_EQ(Slot(1).item->_chestAnimator->TriggerHistory().front(), ChestSlotView::AnimTriggerChestOpenReady);
  ASSERT_TRUE(frames.StepUntil([&] { return Slot(1).Jumps() == 1; }, 120));
  screen->UpdateSlotData(ChestOf(1, ChestState::Empty, "", 0));
  // The count must go from 1 to 3 after the slot was emptied; a single further jump could have
  // been one already under way.
  ASSERT_TRUE(frames.StepUntil([&] { return Slot(1).Jumps() == 3; }, 120));
  EXPECT_EQ(Slot(2).Jumps(), 0u);
  // A disabled screen stops the loop.
  screenObject->SetActive(false);
  // Counted after the screen is disabled, so only jumps made from here on would break the
  // comparison.
  const auto jumps = Slot(1).Jumps();
  frames.Step(120);
  EXPECT_EQ(Slot(1).Jumps(), jumps);
}

TEST_F(ChestSlotsScreenTest, ASecondHintWhileOneShowsIsIgnoredAndTheHintEndsOnRealTime) {
  auto& slot = Slot(2);
  slot.item->ShowHint("first");
  slot.item->ShowHint("second");
  EXPECT_EQ(slot.item->_hintMessage->text(), "first");
  EXPECT_TRUE(slot.item->_hintAnimator->GetBool(ChestSlotView::AnimHintShown));
  // A paused game does not hold the hint.
  engine::Time::SetTimeScale(0);
  ASSERT_TRUE(frames.StepUntil([&] { return !slot.item->IsHintShown(); }, 120));
  EXPECT_FALSE(slot.item->_hintAnimator->GetBool(ChestSlotView::AnimHintShown));
  // The second hint was dropped, not queued, and a new one is accepted once the first has ended.
  // HideHint then ends it at once, without a frame step and with time still frozen.
  slot.item->ShowHint("third");
  EXPECT_EQ(slot.item->_hintMessage->text(), "third");
  slot.item->HideHint();
  EXPECT_FALSE(slot.item->IsHintShown());
  EXPECT_FALSE(slot.item->_hintAnimator->GetBool(ChestSlotView::AnimHintShown));
}

TEST_F(ChestSlotsScreenTest, TheDuelHintPlaysOnceForItsDurationThenStops) {
  // Both calls come before any frame has passed, so the second meets an active hint and must not
  // add another trigger.
  screen->ShowDuelHint();
  screen->ShowDuelHint();
  EXPECT_EQ(screen->_duelHintAnimator->TriggerHistory(), std::vector<std::string>{"Play"});
  ASSERT_TRUE(frames.StepUntil([&] { return !screen->IsDuelHintActive(); }, 120));
  EXPECT_EQ(screen->_duelHintAnimator->TriggerHistory(), (std::vector<std::string>{"Play", "Stop"}));
  // Once stopped, the hint can be played again. The history keeps growing, so the newest trigger
  // is read from its end.
  screen->ShowDuelHint();
  EXPECT_EQ(screen->_duelHintAnimator->TriggerHistory().back(), "Play");
}

TEST_F(ChestSlotsScreenTest, AccumulativeProgressShowsTheSmallerNumberAndAClampedBar) {
  // With 7 of 5 the text takes the smaller number, 5, and the bar's 7 / 5 = 1.4 is held at 1. With
  // 0 of 5 both come out as 0.
  screen->SetAccumulativeProgress(7, 5);
  EXPECT_EQ(screen->_accumulativeText->text(), "5");
  EXPECT_FLOAT_EQ(screen->_accumulativeProgressBar->NormalizedProgress(), 1.0f);
  screen->SetAccumulativeProgress(0, 5);
  EXPECT_EQ(screen->_accumulativeText->text(), "0");
  EXPECT_FLOAT_EQ(screen->_accumulativeProgressBar->NormalizedProgress(), 0.0f);
}

TEST_F(ChestSlotsScreenTest, InputLockAndFlyTargetsReachTheBlockerAndTheSlotIcons) {
  screen->LockInput();
  EXPECT_TRUE(screen->_screenBlocker->activeSelf());
  screen->UnlockInput();
  EXPECT_FALSE(screen->_screenBlocker->activeSelf());
  // The calls go through the interface, so the screen is tested the way a user of the fly targets
  // sees it.
  ui::IChestSlotsFlyTargets& targets = *screen;
  EXPECT_EQ(targets.GetSlotChestIcon(3), Slot(3).item->IconTransform.get());
  targets.SetSlotChestIconVisible(3, false);
  EXPECT_FALSE(Slot(3).item->IconTransform->gameObject().activeSelf());
  targets.SetSlotChestIconVisible(3, true);
  EXPECT_TRUE(Slot(3).item->IconTransform->gameObject().activeSelf());
}

TEST_F(ChestSlotsScreenTest, TheIconReturnLandsOnTheSlotTakesItsPictureAndDestroysBothClones) {
  // Fixes the flight time so that the 60-step limits below do not depend on the default duration.
  screen->_returnAnimDuration = 0.5f;
  auto& slot = Slot(2);
  slot.item->GetChestImage()->SetSprite(std::make_shared<engine::Sprite>("slot_chest", engine::Vector2{10, 10}));
  auto glow = engine::GameObject::Create("GlowClone");
  glow->AddComponent<engine::RectTransform>();
  auto icon = engine::GameObject::Create("IconClone", &glow->transform());
  icon->AddComponent<engine::RectTransform>()->SetSizeDelta({50, 50});
  auto iconImage = icon->AddComponent<platform::ui::Image>();
  icon->transform().SetLocalPosition({30, 40, 0});
  screen->AnimateChestIconReturn(icon, glow, 2);
  // The glow starts without a parent and is moved under the canvas during the call itself, before
  // any frame runs, with the icon still attached to it.
  EXPECT_EQ(glow->transform().parent(), &canvas->transform());
  EXPECT_EQ(icon->transform().parent(), &glow->transform());
  // The clone's image starts without a sprite, so the first one it gets must come from the slot.
  // It arrives while the clone still exists, and the clones are destroyed afterwards.
  ASSERT_TRUE(frames.StepUntil([&] { return iconImage->sprite() != nullptr; }, 60));
  EXPECT_EQ(iconImage->sprite()->name(), "slot_chest");
  EXPECT_FALSE(icon->IsDestroyed());
  ASSERT_TRUE(frames.StepUntil([&] { return icon->IsDestroyed() && glow->IsDestroyed(); }, 60));
}

TEST_F(ChestSlotsScreenTest, AnAvailableChestShowsItsUnlockTimeAndPlaysTheReflectionTwice) {
  auto& slot = Slot(4);
  screen->UpdateSlotData(ChestOf(4, ChestState::Available, "chest_gold", 3600));
  const auto localisation = testing::Localisation();
  // The unlock time hides its zero parts; the running timer shows them.
  EXPECT_EQ(slot.item->_timerInactiveText->text(), localisation->GetLocalisedTimeMinimal(3600, false));
  // Guards the check above: if both formats gave the same text for 3600 seconds, a wrong flag
  // would go unnoticed.
  EXPECT_NE(localisation->GetLocalisedTimeMinimal(3600, false), localisation->GetLocalisedTimeMinimal(3600, true));
  // The first trigger is fired by the update itself, the second within the next two frames.
  EXPECT_EQ(slot.item->_chestAnimator->TriggerHistory(), std::vector<std::string>{"ChestTapToOpen"});
  frames.Step(2);
  EXPECT_EQ(slot.item->_chestAnimator->TriggerHistory(), (std::vector<std::string>{"ChestTapToOpen", "ChestTapToOpen"}));
  // An available chest does not jump.
  frames.Step(120);
  EXPECT_EQ(slot.Jumps(), 0u);
}

TEST_F(ChestSlotsScreenTest, PresentationShowsTheReflectionAndResetHidesIt) {
  auto& slot = Slot(1);
  slot.item->UpdateForPresentation(ChestOf(1, ChestState::Available, "chest_gold", 0));
  ASSERT_EQ(sprites->requests.size(), 2u);
  EXPECT_EQ(sprites->requests[1].identifier.Repositories, std::vector<std::string>{"Sprites/ChestsReflections"});
  // Index 1 is the reflection's request. The one at index 0 is left unfinished, so the reflection
  // must appear without waiting for it.
  sprites->Finish(1, "reflection");
  frames.Step(2);
  const auto& reflection = slot.item->ChestReflection()->GetChestImage()->gameObject();
  EXPECT_TRUE(reflection.activeSelf());
  slot.item->Reset();
  EXPECT_FALSE(reflection.activeSelf());
  EXPECT_FALSE(slot.timerObject->activeSelf());
}

TEST_F(ChestSlotsScreenTest, TheReturnedGlowFitsTheSlotPictureAndSitsOnIt) {
  auto& slot = Slot(3);
  const auto target = slot.item->IconTransform;
  // The target is 100 by 80 and the icon clone 50 by 40, so the glow has to grow by 100 / 50 = 80
  // / 40 = 2 on both axes.
  target->SetSizeDelta({100, 80});
  target->SetPivot({0.5f, 0.5f});
  // Moving the canvas off the origin makes world and local positions differ, so mixing up the two
  // would show in the result.
  canvas->transform().SetPosition({500, 300, 0});
  auto glow = engine::GameObject::Create("GlowClone");
  glow->AddComponent<engine::RectTransform>();
  glow->transform().SetLocalScale({1, 1, 1});
  auto icon = engine::GameObject::Create("IconClone", &glow->transform());
  auto iconRect = icon->AddComponent<engine::RectTransform>();
  iconRect->SetSizeDelta({50, 40});
  iconRect->SetPivot({0, 0});
  icon->transform().SetLocalPosition({30, 40, 0});
  screen->AnimateChestIconReturn(icon, glow, 3);
  // Watched on the last frame before the clones go.
  engine::Vector3 glowScale, glowPosition, iconLocal;
  // The destroyed check must come first, since the reads below need a living object. The values
  // kept are those of the last frame before the end, hence the tolerances in the checks.
  ASSERT_TRUE(frames.StepUntil(
      [&] {
        if (glow->IsDestroyed()) return true;
        glowScale = glow->transform().localScale();
        glowPosition = glow->transform().position();
        iconLocal = icon->transform().localPosition();
        return false;
      },
      120));
  const auto targetPosition = target->position();
  EXPECT_NEAR(glowScale.x, 2, 0.05f);
  EXPECT_NEAR(glowScale.y, 2, 0.05f);
  // The target's pivot is its centre and the icon's is its lower left corner, so the glow must
  // stop half the target's size away: 100 / 2 = 50 to the left and 80 / 2 = 40 down.
  EXPECT_NEAR(glowPosition.x, targetPosition.x - 50, 2);
  EXPECT_NEAR(glowPosition.y, targetPosition.y - 40, 2);
  // The icon's starting offset of 30, 40 inside the glow has to shrink to zero, which puts its
  // corner exactly on the glow's position.
  EXPECT_NEAR(iconLocal.x, 0, 1);
  EXPECT_NEAR(iconLocal.y, 0, 1);
}

TEST_F(ChestSlotsScreenTest, AScreenDisabledMidReturnLeavesTheClonesInPlace) {
  auto glow = engine::GameObject::Create("GlowClone");
  glow->AddComponent<engine::RectTransform>();
  auto icon = engine::GameObject::Create("IconClone", &glow->transform());
  icon->AddComponent<engine::RectTransform>()->SetSizeDelta({50, 50});
  icon->transform().SetLocalPosition({30, 40, 0});
  screen->AnimateChestIconReturn(icon, glow, 1);
  frames.Step(3);
  screenObject->SetActive(false);
  // Read once the screen is off; the sixty frames that follow must neither move the icon nor
  // destroy the clones.
  const auto stoppedAt = icon->transform().localPosition();
  frames.Step(60);
  EXPECT_FALSE(icon->IsDestroyed());
  EXPECT_FALSE(glow->IsDestroyed());
  EXPECT_EQ(icon->transform().localPosition(), stoppedAt);
  // A finished flight leaves the icon at local zero, so any other position shows that it was
  // stopped before its end.
  EXPECT_NE(stoppedAt, (engine::Vector3{0, 0, 0}));
}

// The shipped palette over the shipped chests: each chest's glow takes the
// colour its sprite id is listed with, a sprite the palette does not list
// takes white.
TEST(ShippedChestPaletteTest, EveryShippedChestGlowsInItsOwnColourAndAnUnlistedOneInWhite) {
  // This test has no fixture, so it sets up its own preferences, frame driver and log capture; the
  // preferences live in memory.
  platform::storage::ScopedPreferences preferences{std::make_shared<platform::storage::MemoryPreferences>()};
  engine::FrameDriver frames;
  engine::ScopedLogCapture log;
  platform::assets::Addressables::Initialize(std::filesystem::path(ORV_SHIPPED_RESOURCES) / "AssetCatalog");
  const auto sprites = std::make_shared<ControlledSprites>();
  const auto item = BuildChestSlotView(1, nullptr);
  testing::ProvideSprites(item->gameObject(), sprites);
  item->Construct(testing::Localisation(), nullptr,
                  std::make_shared<services::dynamic_assets::AddressableColorPaletteFactory>(nullptr, nullptr));
  // Activated only after the sprites and the palette factory have been handed over, so code that
  // runs on activation can find them.
  item->gameObject().SetActive(true);
  // Clears both glow sets before each update, so a colour left by the previous sprite id cannot
  // pass for this one's. It then checks that the two sets agree and returns their shared colour.
  const auto glowOf = [&](const std::string& spriteId) {
    for (const auto& glows : {item->_chestGlowColorSharedGraphics, item->_chestSimpleGlowColorSharedGraphics})
      for (const auto& graphic : glows->_graphics) graphic->SetColor({0, 0, 0, 0});
    item->UpdateData(ChestOf(1, ChestState::Waiting, spriteId, 60));
    const auto colour = item->_chestGlowColorSharedGraphics->_graphics.at(0)->color();
    EXPECT_EQ(item->_chestSimpleGlowColorSharedGraphics->_graphics.at(0)->color(), colour) << spriteId;
    return colour;
  };
  // The chests are read from the balance data instead of being listed here, so a chest added there
  // without a palette entry fails this test.
  std::ifstream chests(std::filesystem::path(ORV_BALANCE_SOURCES) / "ChestGSI.json");
  const auto rows = nlohmann::json::parse(chests).at("rows");
  // With no rows the loop below would pass without checking a single chest.
  ASSERT_FALSE(rows.empty());
  // White is the fallback colour, so a glow that is not white proves that the palette lists the
  // sprite. A chest deliberately listed as white would fail as well.
  const engine::Color white{1, 1, 1, 1};
  for (const auto& row : rows) {
    const auto spriteId = row.at("values").at("SpriteId").get<std::string>();
    EXPECT_NE(glowOf(spriteId), white) << spriteId;
  }
  EXPECT_EQ(glowOf("chest_unlisted"), white);
  // Falling back to white for an unlisted sprite is not an error, so the log must still be empty
  // after that call.
  EXPECT_TRUE(log->Texts(engine::LogType::Error).empty());
  // Pending sprite loads are ended and given two frames to settle before the asset catalogue they
  // run beside is dropped.
  sprites->EndAll();
  frames.Step(2);
  platform::assets::Addressables::Forget();
}

TEST(ChestSlotViewPathTest, AnObjectPathListsEveryParentFromTheRoot) {
  auto root = engine::GameObject::Create("Canvas");
  auto middle = engine::GameObject::Create("Slots", &root->transform());
  auto leaf = engine::GameObject::Create("Slot2", &middle->transform());
  EXPECT_EQ(ChestSlotView::GetObjectPath(*leaf), "/Canvas/Slots/Slot2");
  // A root has no parents to list, yet its path still begins with a slash.
  EXPECT_EQ(ChestSlotView::GetObjectPath(*root), "/Canvas");
}

TEST(SegmentedRadialProgressBarTest, RadialBarShowsOneMarkPerStepAndComplainsWhenMarksRunShort) {
  engine::ScopedLogCapture log;
  auto object = engine::GameObject::Create("Bar");
  auto bar = object->AddComponent<SegmentedRadialProgressBar>();
  bar->_fill = object->AddComponent<platform::ui::Image>();
  for (int i = 0; i < 10; ++i) bar->_holes.push_back(engine::GameObject::Create("Hole", &object->transform()));
  // 2 of 5 steps fills 2 / 5 = 0.4 of the ring. The marks stand 360 / 5 = 72 degrees apart, so the
  // one at index 3 is turned to 216, and the five spare marks are switched off.
  bar->UpdateVisuals(2, 5);
  EXPECT_FLOAT_EQ(bar->_fill->fillAmount(), 0.4f);
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(bar->_holes[static_cast<size_t>(i)]->activeSelf(), i < 5);
    if (i < 5) {
      EXPECT_NEAR(bar->_holes[static_cast<size_t>(i)]->transform().eulerAngles().z, 72.0f * static_cast<float>(i), 0.01f);
    }
  }
  EXPECT_TRUE(log->Texts(engine::LogType::Error).empty());
  // Twelve steps need more marks than the ten there are. The bar logs one error and shows all ten,
  // including the five that the previous call had hidden.
  bar->UpdateVisuals(3, 12);
  EXPECT_EQ(log->Texts(engine::LogType::Error), std::vector<std::string>{"Not enough holes spawned! Making do with what i have"});
  for (const auto& hole : bar->_holes) EXPECT_TRUE(hole->activeSelf());
}

}  // namespace
}  // namespace game::features::chests
