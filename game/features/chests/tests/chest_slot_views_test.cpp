// The chest pictures and the main-screen strip: which folder a picture is
// asked from, what a failed or overlapping load leaves on screen, what each
// chest state shows on a strip item, and how the strip fits the balance's
// slot count.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/features/chests/views/chest_layouts.h"
#include "game/features/chests/views/chest_sprite_controller.h"
#include "game/features/chests/views/chest_slot_view_controller.h"
#include "game/features/chests/views/chests_slots_view_controller.h"
#include "game/features/chests/tests/chest_view_rigs.h"
#include "game/networking/testing/fake_global_config.h"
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
using testing::StripItemRig;

// The picture is built once the base fixture is constructed, because it needs the base's sprites.
// Loads stay pending until a test calls Finish or Fail on them by their index in requests.
class ChestPictureTest : public testing::ChestViewTest {
 protected:
  std::shared_ptr<ChestSpriteController> picture = testing::MakePicture(sprites);
};

TEST_F(ChestPictureTest, EachVariationLoadsFromItsOwnFolderAndShowsThePicture) {
  const std::map<ChestVariation, std::string> folders = {{ChestVariation::Default, "Sprites/Chests"},
                                                         {ChestVariation::Small, "Sprites/ChestsSmall"},
                                                         {ChestVariation::WithReflection, "Sprites/ChestsWithReflections"},
                                                         {ChestVariation::Reflection, "Sprites/ChestsReflections"}};
  for (const auto& [variation, folder] : folders) {
    SCOPED_TRACE(folder);
    // Hidden first, so the active check at the end proves that the finished load showed the
    // picture again.
    picture->SetActiveness(false);
    picture->SetSprite("chest_gold", variation);
    ASSERT_FALSE(sprites->requests.empty());
    EXPECT_EQ(sprites->requests.back().identifier.Asset, "chest_gold");
    EXPECT_EQ(sprites->requests.back().identifier.Repositories, std::vector<std::string>{folder});
    // Requests pile up over the loop, so the current one is the last. The sprite is named after
    // the folder, which lets the name check tell this round's picture from another's.
    sprites->Finish(sprites->requests.size() - 1, folder);
    frames.StepUntil([&] { return picture->GetChestImage()->sprite() != nullptr; }, 10);
    ASSERT_NE(picture->GetChestImage()->sprite(), nullptr);
    EXPECT_EQ(picture->GetChestImage()->sprite()->name(), folder);
    EXPECT_TRUE(picture->GetChestImage()->gameObject().activeSelf());
    // Without this the next round's wait would end at once on the previous sprite.
    picture->GetChestImage()->SetSprite(nullptr);
  }
}

TEST_F(ChestPictureTest, AnEmptyOrMissingSpriteIdHidesThePictureAndLoadsNothing) {
  for (const std::optional<std::string>& id : {std::optional<std::string>(""), std::optional<std::string>()}) {
    // Shown again for each id, so that the second round can't pass on the hiding done by the
    // first.
    picture->SetActiveness(true);
    picture->SetSprite(id, ChestVariation::Small);
    EXPECT_FALSE(picture->GetChestImage()->gameObject().activeSelf());
  }
  EXPECT_TRUE(sprites->requests.empty());
  // A chest without a sprite id is ordinary input, so it must not be reported as an error.
  EXPECT_TRUE(crashes->Exceptions().empty());
}

TEST_F(ChestPictureTest, AnUnknownVariationIsAnArgumentErrorLoggedReportedAndHidden) {
  picture->SetActiveness(true);
  // 7 matches none of the four variations in the folder test. The call itself must not throw: the
  // error is caught inside, and the picture is hidden instead.
  picture->SetSprite("chest_gold", static_cast<ChestVariation>(7));
  EXPECT_TRUE(sprites->requests.empty());
  EXPECT_FALSE(picture->GetChestImage()->gameObject().activeSelf());
  const auto reports = crashes->Exceptions();
  ASSERT_EQ(reports.size(), 1u);
  // The report carries an exception pointer, so rethrowing it is the way to check its type and
  // parameter name.
  try {
    std::rethrow_exception(reports[0].exception);
  } catch (const platform::ArgumentOutOfRangeException& e) {
    EXPECT_EQ(e.ParamName(), "variation");
  } catch (...) {
    ADD_FAILURE() << reports[0].text;
  }
  EXPECT_EQ(log->Texts(engine::LogType::Error).size(), 1u);
}

TEST_F(ChestPictureTest, AFailedLoadIsLoggedReportedAndHidesThePicture) {
  picture->SetActiveness(true);
  picture->SetSprite("chest_gold", ChestVariation::Small);
  sprites->Fail(0);
  // The failure reaches the picture through the frame loop, so the test steps up to ten frames
  // until the report arrives.
  frames.StepUntil([&] { return !crashes->Exceptions().empty(); }, 10);
  EXPECT_EQ(crashes->Exceptions().size(), 1u);
  EXPECT_FALSE(picture->GetChestImage()->gameObject().activeSelf());
  EXPECT_EQ(log->Texts(engine::LogType::Error).size(), 1u);
}

// A reused slot asks for the new chest before the old one arrived.
TEST_F(ChestPictureTest, WhenLoadsOverlapTheLatestRequestShowsWhicheverFinishesLast) {
  // olderFinishesLast sets the order in which the two loads end, and olderFails makes the older
  // one end in an error instead of a sprite.
  struct Case {
    const char* name;
    bool olderFinishesLast;
    bool olderFails;
  };
  for (const Case c : {Case{"older last", true, false}, Case{"newer last", false, false}, Case{"older fails last", true, true}}) {
    SCOPED_TRACE(c.name);
    // Ends leftover loads and lets their continuations run before the list is cleared, so that in
    // each case index 0 is old_chest and index 1 is new_chest.
    sprites->EndAll();
    frames.Step(2);
    sprites->requests.clear();
    picture->GetChestImage()->SetSprite(nullptr);
    picture->SetSprite("old_chest", ChestVariation::Small);
    picture->SetSprite("new_chest", ChestVariation::Small);
    ASSERT_EQ(sprites->requests.size(), 2u);
    // A late failure of the replaced request must be as harmless as its late success: it may not
    // hide the newer picture.
    const auto finishOlder = [&] { c.olderFails ? sprites->Fail(0) : sprites->Finish(0, "old_chest"); };
    if (c.olderFinishesLast) {
      sprites->Finish(1, "new_chest");
      frames.Step(2);
      finishOlder();
    } else {
      finishOlder();
      frames.Step(2);
      sprites->Finish(1, "new_chest");
    }
    frames.Step(2);
    ASSERT_NE(picture->GetChestImage()->sprite(), nullptr);
    EXPECT_EQ(picture->GetChestImage()->sprite()->name(), "new_chest");
    EXPECT_TRUE(picture->GetChestImage()->gameObject().activeSelf());
  }
}

// Clearing the id also outdates the load in flight. If it didn't, the sprite finishing afterwards
// would reappear on an emptied slot.
TEST_F(ChestPictureTest, AnEmptyIdAfterAPendingLoadKeepsThePictureHidden) {
  picture->SetSprite("chest_gold", ChestVariation::Small);
  picture->SetSprite("", ChestVariation::Small);
  sprites->Finish(0, "chest_gold");
  frames.Step(2);
  EXPECT_FALSE(picture->GetChestImage()->gameObject().activeSelf());
  EXPECT_EQ(picture->GetChestImage()->sprite(), nullptr);
}

// The item has its own picture, rig.picture, apart from the inherited one. Both draw on the same
// sprites, but these tests use only the item's, so the requests are all the item's.
class StripItemTest : public ChestPictureTest {
 protected:
  StripItemRig rig{sprites};
};

TEST_F(StripItemTest, EachStateShowsItsTimerShineAnimatorAndPlaceholder) {
  struct Case {
    ChestState state;
    std::optional<bool> timer;  // none: unchanged
    const char* text;           // null: unchanged
    bool sweep;
    bool shining;
    bool animator;
    bool placeholder;
  };
  // Each row gets 65 seconds, yet only Waiting prints them, as 01:05. ReadyToOpen writes "Open"
  // whatever time is left, and Available leaves the timer object and its text alone.
  const Case cases[] = {
      {ChestState::Empty, false, nullptr, false, false, false, true},
      {ChestState::Available, std::nullopt, nullptr, true, false, false, false},
      {ChestState::Waiting, true, "01:05", true, false, false, false},
      {ChestState::ReadyToOpen, true, "Open", false, true, true, false},
      {ChestState::Opened, false, nullptr, false, false, false, true},
      {ChestState::AccumulativeAvailable, false, nullptr, false, false, false, false},
      {ChestState::AccumulativeReadyToOpen, false, nullptr, false, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(player_state::ToString(c.state));
    // Every state starts from the opposite look, so that each column is seen to change or stay.
    rig.timerObject->SetActive(c.timer ? !*c.timer : true);
    rig.timerText->SetText("before");
    c.sweep ? rig.shiny->Stop() : rig.shiny->Play();
    rig.shining->SetActive(!c.shining);
    rig.empty->SetActive(!c.placeholder);
    rig.item->_iconAnimator->SetEnabled(!c.animator);
    rig.item->UpdateData(ChestOf(1, c.state, "chest_gold", 65));

    EXPECT_EQ(rig.timerObject->activeSelf(), c.timer.value_or(true));
    EXPECT_EQ(rig.timerText->text(), c.text ? c.text : "before");
    // Empty doesn't touch the sweep, so its column has no meaning in that row;
    // EmptyLeavesTheShineSweepAsItWas covers it.
    if (c.state != ChestState::Empty) {
      EXPECT_EQ(rig.shiny->IsPlaying(), c.sweep);
    }
    EXPECT_EQ(rig.shining->activeSelf(), c.shining);
    EXPECT_EQ(rig.shiningAnimation->activeSelf(), c.shining);
    EXPECT_EQ(rig.item->_iconAnimator->enabled(), c.animator);
    // IsEmpty goes with the animator and not with the placeholder: a Waiting item shows a chest
    // and no placeholder, yet IsEmpty is true. Only ReadyToOpen makes it false.
    EXPECT_EQ(rig.item->IsEmpty(), !c.animator);
    EXPECT_EQ(rig.empty->activeSelf(), c.placeholder);
    EXPECT_EQ(sprites->requests.back().identifier.Repositories, std::vector<std::string>{"Sprites/ChestsSmall"});
  }
}

// Tried from both starting positions, since a single one couldn't tell "unchanged" from "always
// stopped" or "always playing".
TEST_F(StripItemTest, EmptyLeavesTheShineSweepAsItWas) {
  for (const bool playing : {true, false}) {
    playing ? rig.shiny->Play() : rig.shiny->Stop();
    rig.item->UpdateData(ChestOf(1, ChestState::Empty, "", 0));
    EXPECT_EQ(rig.shiny->IsPlaying(), playing);
  }
}

TEST_F(StripItemTest, TimerTextIsOpenBelowOneSecondAndTheTimeOtherwise) {
  // Negative time counts as run out. 3725 is 1 h 2 min 5 s, so hours appear once needed; 90000 is
  // one day and one hour, where days replace the seconds.
  const std::pair<int32_t, const char*> cases[] = {{-3, "Open"}, {0, "Open"}, {1, "00:01"}, {3725, "01:02:05"}, {90000, "1d 01:00"}};
  for (const auto& [seconds, text] : cases) {
    rig.item->SetTimerText(seconds);
    EXPECT_EQ(rig.timerText->text(), text) << seconds;
  }
}

TEST_F(StripItemTest, TheMainButtonRaisesThePressWithTheSlotId) {
  std::vector<int32_t> pressed;
  rig.item->OnPressed += [&](int32_t id) { pressed.push_back(id); };
  rig.button->Click();
  EXPECT_EQ(pressed, std::vector<int32_t>{rig.item->_slotId});
}

TEST_F(StripItemTest, PresentationAndResetHideTheTimer) {
  // UpdateData leaves the timer alone for an Available chest, so the timer is switched on first to
  // show that the presentation path hides it itself.
  rig.timerObject->SetActive(true);
  rig.item->UpdateForPresentation(ChestOf(0, ChestState::Available, "chest_gold", 0));
  EXPECT_FALSE(rig.timerObject->activeSelf());
  EXPECT_EQ(sprites->requests.back().identifier.Asset, "chest_gold");
  sprites->Finish(0, "chest_gold");
  frames.Step(2);
  EXPECT_TRUE(rig.picture->GetChestImage()->gameObject().activeSelf());
  rig.timerObject->SetActive(true);
  // Reset must hide the loaded picture as well as the timer, or a reused item would still show its
  // former chest.
  rig.item->Reset();
  EXPECT_FALSE(rig.timerObject->activeSelf());
  EXPECT_FALSE(rig.picture->GetChestImage()->gameObject().activeSelf());
}

class StripTest : public ChestPictureTest {
 protected:
  // Items listed out of slot order, as a layout may list them.
  std::shared_ptr<ChestsSlotsViewController> MakeStrip(int32_t slotsCount, const std::vector<int32_t>& ids = {3, 0, 4, 1, 2}) {
    // With the default ids, items[0] is slot 3 and items[4] is slot 2. Tests that index rig->items
    // go by list position, while GetController goes by slot id.
    rig = std::make_unique<testing::StripRig>(sprites, slotsCount, ids);
    return rig->strip;
  }
  std::unique_ptr<testing::StripRig> rig;
};

TEST_F(StripTest, ThreeSlotsOfFiveItemsHideTheLastAndFitTheHolderToFourItems) {
  const auto strip = MakeStrip(3);
  for (int32_t id = 0; id < 5; ++id) {
    EXPECT_EQ(strip->GetController(id)->SlotId(), id);
    // Three slots keep four items, ids 0 to 3, so one more than the slot count stays visible and
    // only id 4 is hidden.
    EXPECT_EQ(strip->GetController(id)->gameObject().activeSelf(), id < 4) << id;
  }
  EXPECT_FLOAT_EQ(strip->ContentRect()->sizeDelta().x, 4 * ChestStripItemWidth);
  EXPECT_FLOAT_EQ(strip->ContentRect()->sizeDelta().y, 77);
  // The rects cover the hidden item too and are ordered by slot id: index 2 is slot 2, although
  // that item is listed last.
  EXPECT_EQ(strip->SlotRedDotRects().size(), 5u);
  EXPECT_EQ(strip->SlotRedDotRects()[2], strip->GetController(2)->RectTransform().get());
}

TEST_F(StripTest, TapsAndTheScreenButtonGoOutAsEvents) {
  const auto strip = MakeStrip(4);
  std::vector<int32_t> slots;
  int screenPresses = 0;
  strip->OnSlotPressed += [&](int32_t id) { slots.push_back(id); };
  strip->OnButtonPressed += [&] { ++screenPresses; };
  rig->items[0]->button->Click();  // slot 3
  rig->items[3]->button->Click();  // slot 1
  strip->_openChestSlotsScreenButton->Click();
  // Slot ids arrive in click order. The single screen press shows that slot taps don't raise the
  // screen button's event as well.
  EXPECT_EQ(slots, (std::vector<int32_t>{3, 1}));
  EXPECT_EQ(screenPresses, 1);
}

TEST_F(StripTest, SlotDataAndTimersReachTheItemOfTheChestsId) {
  const auto strip = MakeStrip(4);
  strip->UpdateSlotData(ChestOf(2, ChestState::Waiting, "chest_iron", 125));
  const auto& slot2 = *rig->items[4];
  EXPECT_TRUE(slot2.timerObject->activeSelf());
  EXPECT_EQ(slot2.timerText->text(), "02:05");
  // The state is still Waiting here, so "Open" comes from the zero seconds alone.
  strip->UpdateSlotTimer(ChestOf(2, ChestState::Waiting, "chest_iron", 0));
  EXPECT_EQ(slot2.timerText->text(), "Open");
  // An id without an item is an error for the caller, not a silent no-op.
  EXPECT_THROW(strip->UpdateSlotData(ChestOf(7, ChestState::Waiting, "chest_iron", 1)), platform::ArgumentOutOfRangeException);
}

TEST_F(StripTest, AccumulativeProgressShowsTheSmallerNumberAndAClampedBar) {
  const auto strip = MakeStrip(4);
  // A bar that counts its redraws in place of the layout's.
  auto bar = rig->stripObject->AddComponent<testing::RecordingProgressBar>();
  // Swapped in before the first progress call, so that the redraw count below covers all of them.
  strip->_accumulativeProgressBar = bar;
  struct Case {
    int32_t current, total;
    const char* text;
    float normalized;
  };
  // The text is the smaller of the two numbers: 7 of 5 prints "5" with a full bar. 3 of 0 prints
  // "0" with an empty bar, so a zero total must not end in a division.
  for (const Case c : {Case{7, 5, "5", 1.0f}, Case{0, 5, "0", 0.0f}, Case{2, 4, "2", 0.5f}, Case{3, 0, "0", 0.0f}}) {
    strip->SetAccumulativeProgress(c.current, c.total);
    EXPECT_EQ(strip->_accumulativeText->text(), c.text) << c.current << "/" << c.total;
    EXPECT_FLOAT_EQ(bar->NormalizedProgress(), c.normalized) << c.current << "/" << c.total;
    EXPECT_EQ(bar->MaxProgress(), c.total);
  }
  // Four cases, four redraws: setting the current and total values must not redraw the bar
  // separately.
  EXPECT_EQ(bar->redraws, 4);
}

TEST_F(StripTest, TheFishingFaceShowsAndHidesTheStrip) {
  const auto strip = MakeStrip(4);
  // Called through the interface, because that is the face under test here.
  ui::IChestsSlotsPanel& face = *strip;
  face.Hide();
  EXPECT_FALSE(rig->stripObject->activeSelf());
  face.Show();
  EXPECT_TRUE(rig->stripObject->activeSelf());
}

}  // namespace
}  // namespace game::features::chests
