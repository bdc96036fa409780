// The first duel chests: which of the four overrides are armed for a win
// count, the won chest's own popup held back after the duel, the slots
// screen kept inert while chests fly in, and the pointers of the main
// screen, the slots screen and the chest popup.
#include <gtest/gtest.h>

#include "game/features/duels/first_duel_chest_clean_up_state_strategy.h"
#include "game/player_state/duel_state_model.h"
#include "game/features/duels/states/duel_chest_mechanics.h"
#include "game/features/chests/views/chest_layouts.h"
#include "game/tutorial/lessons/chest_lesson_targets.h"
#include "game/tutorial/lessons/first_duel_chest.h"
#include "game/tutorial/tests/duel_lesson_test_support.h"
#include "game/ui/testing/popup_test_support.h"
#include "platform/async/task.h"

namespace game::tutorial::testing {
namespace {

using P = ui::QuellbayPopups;
using D = state_machine::DuelGameStates;

// Writes each switch of the slots screen's input blocker, on and off.
class BlockerLog final : public platform::engine::Component {
 public:
  // Not owned: it points at the fixture's blockerCalls. Both callbacks write through it without a
  // null check, so it has to be set before the blocker is first switched on.
  std::vector<std::string>* calls = nullptr;

 protected:
  void OnEnable() override { calls->push_back("LockInput"); }
  void OnDisable() override { calls->push_back("UnlockInput"); }
};

// Chests in flight until the test lands them.
class FlyingChests final : public features::duels::IDuelChestMechanics {
 public:
  // The time limit and the cancellation token are ignored, so a cancelled wait stays pending until
  // the test completes landed. The flying flag is read once, when the wait begins; clearing it
  // later does not release a wait that has already started.
  platform::async::Task<bool> WaitForFlyingChests(std::optional<platform::TimeSpan>, platform::async::CancellationToken) override {
    if (!flying) co_return true;
    co_await landed->Task();
    co_return true;
  }
  bool flying = false;
  // One source serves the whole fixture. Once its result is set, later waits end at once even with
  // flying still true.
  std::shared_ptr<platform::async::TaskCompletionSource<>> landed = std::make_shared<platform::async::TaskCompletionSource<>>();
};

// SetUp builds the views and AddLessons arms the overrides over them. The tests then drive the
// scene's state machines, the popup rig and the chest list, and read the results from the
// toolkit's arrows and lock.
class FirstDuelChest : public DuelLessonTest {
 protected:
  void SetUp() override {
    DuelLessonTest::SetUp();
    // The real screen and popup of the layouts.
    slotsScreen = MakeView<features::chests::ChestSlotsView>("ChestSlotsScreen");
    features::chests::LayOutChestSlotsScreen(*slotsScreen);
    slotsScreen->_screenBlocker->AddComponent<BlockerLog>()->calls = &blockerCalls;
    chestPopup = features::chests::BuildChestPopup(toolkit->content.get(), 0);
    popups.Provide(P::ChestSlots, slotsScreen);
    popups.Provide(P::ChestPopup, chestPopup);
  }
  void TearDown() override {
    // The lessons go before the base fixture is torn down, because they were built on its scene,
    // overlays and balancing.
    DropLessons();
    DuelLessonTest::TearDown();
  }
  template <class T>
  std::shared_ptr<T> MakeView(const std::string& name) {
    auto object = platform::engine::GameObject::Create(name, toolkit->content.get());
    object->AddComponent<platform::engine::RectTransform>();
    return object->AddComponent<T>();
  }

  // The four overrides as the installer binds them, for a first-chest count.
  void AddLessons(int32_t count) {
    // The count is loaded first, before any strategy is made or initialised with the balancing.
    LoadCounts({{"DuelsAmountForChestShowing", Value(count)}});
    // One clean-up strategy is captured by the factory below, so each configurator it makes works
    // on the same instance and the same duel model.
    auto cleanUp = std::make_shared<features::duels::FirstDuelChestCleanUpStateStrategy>(duel);
    blocker = std::make_shared<FirstDuelChestPopupBlockerActivationStrategy>(
        std::make_shared<MakingFactory<FirstDuelChestPopupBlockerConfigurator>>(
            [this, cleanUp] { return std::make_shared<FirstDuelChestPopupBlockerConfigurator>(scene.duelMachine, cleanUp); }),
        Model(), *balancing);
    auto readyToFishing = std::make_shared<FirstDuelChestReadyToFishingStateStrategy>(*chestSlots, scene.chests, Overlays());
    chestPopupLesson = std::make_shared<FirstDuelChestPopupTutorialStateStrategy>(Overlays(), chestScene);
    chestPopupLesson->Construct(scene.host);
    // A local copy for the factory to capture by value. Through the captured this it would read
    // the member at the time it runs, and a second AddLessons may have replaced that by then.
    auto popupLesson = chestPopupLesson;
    mainPointer = std::make_shared<FirstDuelChestActivationStrategy>(
        std::make_shared<MakingFactory<FirstDuelChestConfigurator>>([this, readyToFishing, popupLesson] {
          return std::make_shared<FirstDuelChestConfigurator>(scene.machine, readyToFishing, popupLesson, popups.manager);
        }),
        Model(), duel, *balancing);
    auto screenLesson = std::make_shared<FishDuelChestScreenStateStrategy>(popups.stack, popups.manager, duelChest);
    screen = std::make_shared<FishDuelChestScreenStateActivationStrategy>(
        std::make_shared<MakingFactory<FishDuelChestScreenConfigurator>>(
            [this, screenLesson] { return std::make_shared<FishDuelChestScreenConfigurator>(scene.machine, screenLesson); }),
        Model(), *balancing);
    auto slotsLesson = std::make_shared<FirstDuelChestSlotsPopupTutorialStrategy>(scene.chests, Overlays());
    slotsLesson->Construct(scene.host);
    slots = std::make_shared<FIshDuelChestSlotsActivationStrategy>(
        std::make_shared<MakingFactory<FishDuelChestSlotsConfigurator>>([this, slotsLesson] {
          return std::make_shared<FishDuelChestSlotsConfigurator>(slotsLesson, popups.stack, popups.manager);
        }),
        Model(), *balancing);
    // Init runs after all four exist. The raw pointers are for this loop alone; the fixture's
    // members keep the ownership.
    for (auto* strategy : std::initializer_list<fishing::IOverrideInit*>{blocker.get(), mainPointer.get(), screen.get(), slots.get()})
      strategy->Init();
  }
  // Drop is also given empty pointers here: the looping tests call this before their first
  // AddLessons, and TearDown calls it whatever the test has built.
  void DropLessons() {
    Drop(blocker);
    Drop(mainPointer);
    Drop(screen);
    Drop(slots);
  }
  void ShowSlotsScreen() { popups.Show(P::ChestSlots); }
  features::chests::ChestSlotView& Slot(int32_t index) const { return *SlotViewOf(*slotsScreen, index); }
  std::shared_ptr<platform::engine::RectTransform> OpenButton() const { return ChestPopupOpenButtonRect(*chestPopup); }

  // Declared before popups, which takes it in its initialiser. Members are built in this order and
  // destroyed in reverse, so the log outlives the rig.
  ui::testing::Log popupLog;
  ui::testing::PopupRig popups{popupLog};
  std::shared_ptr<features::chests::ChestSlotsView> slotsScreen;
  std::vector<std::string> blockerCalls;
  std::shared_ptr<features::chests::ChestPopupController> chestPopup;
  std::shared_ptr<FlyingChests> duelChest = std::make_shared<FlyingChests>();
  std::shared_ptr<FakeChestPopupCloseLock> chestScene = std::make_shared<FakeChestPopupCloseLock>();
  std::shared_ptr<FirstDuelChestPopupTutorialStateStrategy> chestPopupLesson;
  std::shared_ptr<FirstDuelChestPopupBlockerActivationStrategy> blocker;
  std::shared_ptr<FirstDuelChestActivationStrategy> mainPointer;
  std::shared_ptr<FishDuelChestScreenStateActivationStrategy> screen;
  std::shared_ptr<FIshDuelChestSlotsActivationStrategy> slots;
};

// In each row the blocks hold exactly when the wins do not exceed the count: 2 wins at count 2
// block, 3 do not. The pointers also need an available chest, and the main one needs the duel
// interface to be inactive. With count 0 and no win the blocks still hold, since 0 is within 0,
// yet both pointers stay off although a chest is available.
TEST_F(FirstDuelChest, WhichOverridesAreArmedForTheCountTheWinsAChestAndTheDuelInterface) {
  struct Case {
    const char* name;
    int32_t count;
    int32_t won;
    bool chestAvailable;
    bool duelUiActive;
    bool blocks;    // the popup blocker and the screen block
    bool pointers;  // the main screen's and the chest popup's pointer
    bool slotsPointer;
  };
  for (const auto& c : {Case{"no chest, at the count", 2, 2, false, false, true, false, false},
                        Case{"no chest, past the count", 2, 3, false, false, false, false, false},
                        Case{"a chest, below the count", 2, 1, true, false, true, true, true},
                        Case{"a chest, past the count", 2, 3, true, false, false, false, false},
                        Case{"a chest during a duel", 2, 1, true, true, true, false, true},
                        Case{"count 0, no win", 0, 0, true, false, true, false, false},
                        Case{"count 0, a win", 0, 1, true, false, false, false, false}}) {
    SCOPED_TRACE(c.name);
    DropLessons();
    // Five empty entries replace the chests of the previous row, so entry 2 is the only one
    // filled.
    scene.chests->chests.assign(5, nullptr);
    // The "no chest" rows still have a chest in entry 2, but a waiting one. They show that a chest
    // has to be available to arm a pointer, not merely present.
    PutChest(2, c.chestAvailable ? player_state::ChestState::Available : player_state::ChestState::Waiting);
    // The interface flag, the chests and the wins are all set before AddLessons, so the
    // expectations cover what the overrides decide from the state they find at Init.
    duel->IsDuelUiActive.SetValue(c.duelUiActive);
    SetDuelsWon(c.won);
    AddLessons(c.count);
    EXPECT_EQ(blocker->OverrideAdded().Value(), c.blocks);
    EXPECT_EQ(screen->OverrideAdded().Value(), c.blocks);
    EXPECT_EQ(mainPointer->OverrideAdded().Value(), c.pointers);
    EXPECT_EQ(slots->OverrideAdded().Value(), c.slotsPointer);
  }
}

TEST_F(FirstDuelChest, LeavingTheDuelsCleanUpKeepsTheWonChestFromOpeningItsPopupOnlyWhileArmed) {
  for (const bool armed : {true, false}) {
    SCOPED_TRACE(armed ? "armed" : "past the count");
    DropLessons();
    // With a count of 1, one win is still within it and two are past it.
    SetDuelsWon(armed ? 1 : 2);
    AddLessons(1);
    for (auto state : {D::Prepare, D::Matchmaking, D::LuresSelection, D::Duel, D::DuelResult, D::DuelWon, D::CleanUp})
      scene.EnterDuelState(state);
    // Raised after CleanUp has been entered, so if it is lowered by the check below, the move to
    // Idle did it and not the entry.
    duel->DuelChestShowRequired = true;
    scene.EnterDuelState(D::Idle);
    // Armed, the request is withdrawn on the way out. Past the count it is still true, so the
    // chest popup is still asked for.
    EXPECT_EQ(duel->DuelChestShowRequired, !armed);
  }
}

// The two halves differ in order as well as in flight: first the screen state opens and then the
// slots screen shows, afterwards the slots screen is already up when the state is entered.
TEST_F(FirstDuelChest, TheSlotsScreenStaysInertUntilTheFlyingChestsHaveLanded) {
  PutChest(1, player_state::ChestState::Available);
  AddLessons(1);
  scene.Advance(S::ReadyToFishing);

  scene.machine->OpenScreen(S::ReadyToFishing);
  ShowSlotsScreen();
  EXPECT_EQ(blockerCalls, (std::vector<std::string>{"LockInput", "UnlockInput"})) << "nothing flying: on and off at once";
  slotsScreen->Hide(false);
  scene.machine->CloseScreen();

  blockerCalls.clear();
  // Set before the state is entered, because the wait looks at the flag when it starts.
  duelChest->flying = true;
  ShowSlotsScreen();
  scene.machine->OpenScreen(S::ReadyToFishing);
  EXPECT_EQ(blockerCalls, (std::vector<std::string>{"LockInput"})) << "the screen already open is blocked on entry";
  // The state is left while the wait is pending. Three frames later the log still holds just the
  // lock, so leaving neither cancels the wait nor unlocks the screen early.
  scene.machine->CloseScreen();
  scene.engine.Step(3);
  EXPECT_EQ(blockerCalls.size(), 1u) << "a block already waiting goes on after the screen state is left";
  duelChest->landed->TrySetResult();
  // Landing completes the awaited task; the unlock is checked after one more frame.
  scene.engine.Step();
  EXPECT_EQ(blockerCalls, (std::vector<std::string>{"LockInput", "UnlockInput"}));
}

TEST_F(FirstDuelChest, TheMainScreenPointsAtTheChestSlotsWhileAChestIsAvailable) {
  PutChest(1, player_state::ChestState::Available);
  AddLessons(1);
  scene.Advance(S::ReadyToFishing);
  EXPECT_TRUE(toolkit->ArrowAt(*chestSlots->_holder));
  EXPECT_TRUE(toolkit->lock->IsActive());
  EXPECT_EQ(toolkit->lock->HoleCount(), 1);
  // Opening a screen over the hub has to take away the arrow, the hole and the lock together.
  scene.machine->OpenScreen(S::ReadyToFishing);
  ExpectClear();
}

TEST_F(FirstDuelChest, AChestThatStopsBeingAvailableWhileTheHubShowsTakesTheHubsPointerAway) {
  PutChest(1, player_state::ChestState::Available);
  AddLessons(1);
  scene.Advance(S::ReadyToFishing);
  ASSERT_TRUE(toolkit->ArrowAt(*chestSlots->_holder));
  // The same entry is overwritten with a waiting chest. No frame is stepped before the checks, so
  // the override has to react to the change itself.
  PutChest(1, player_state::ChestState::Waiting);
  EXPECT_FALSE(mainPointer->OverrideAdded().Value());
  ExpectClear();
}

TEST_F(FirstDuelChest, TheSlotsScreenPointsAtTheLowestAvailableEntryAndAnyPressEndsThatSlotsSubscription) {
  // Entry 3 is filled before entry 1, so the order of insertion cannot be what picks entry 1.
  PutChest(3, player_state::ChestState::Available);
  PutChest(1, player_state::ChestState::Available);
  AddLessons(1);
  ShowSlotsScreen();
  EXPECT_EQ(toolkit->arrows->ArrowCount(), 0) << "one frame after the screen shows";
  scene.engine.Step();
  EXPECT_TRUE(toolkit->ArrowAt(*Slot(1).OpenButtonRect()));
  EXPECT_FALSE(toolkit->ArrowAt(*Slot(3).OpenButtonRect()));
  EXPECT_EQ(toolkit->lock->HoleCount(), 1);

  // The press carries 7, which is not this slot's index, and it still ends the pointer: the number
  // passed along is not compared with the slot.
  Slot(1).OnPressed(7);
  EXPECT_FALSE(toolkit->ArrowAt(*Slot(1).OpenButtonRect()));
  ExpectClear();
  // Another lesson's lock afterwards stays where a second press lands.
  toolkit->lock->Activate();
  // If the first press had left its subscription alive, this one would clear the lock that was
  // just activated for someone else.
  Slot(1).OnPressed(1);
  EXPECT_TRUE(toolkit->lock->IsActive());
  toolkit->lock->Deactivate();
}

TEST_F(FirstDuelChest, TheChestPopupCannotBeClosedWhileItsArrowShowsAndTheOverridesRemovalReleasesIt) {
  PutChest(1, player_state::ChestState::Available);
  AddLessons(1);
  popups.Show(P::ChestPopup);
  scene.engine.Step();
  EXPECT_TRUE(toolkit->ArrowAt(*OpenButton()));
  EXPECT_TRUE(chestScene->PopupCloseLock());

  // The popup stays open here. Its arrow belongs to the main pointer's override, whose
  // configurator was given the popup lesson, so losing that override must remove the arrow and
  // release the close lock as well.
  PutChest(1, player_state::ChestState::Waiting);
  EXPECT_FALSE(mainPointer->OverrideAdded().Value()) << "the chest started unlocking";
  EXPECT_FALSE(toolkit->ArrowAt(*OpenButton()));
  EXPECT_FALSE(chestScene->PopupCloseLock());
}

TEST_F(FirstDuelChest, ClosingTheChestPopupRemovesItsArrowAndReleasesTheCloseLock) {
  PutChest(1, player_state::ChestState::Available);
  AddLessons(1);
  popups.Show(P::ChestPopup);
  scene.engine.Step();
  ASSERT_TRUE(chestScene->PopupCloseLock());
  // The chest is still available, so the override itself has no reason to end; hiding the popup
  // alone must clean up.
  chestPopup->Hide(false);
  scene.engine.Step();
  EXPECT_FALSE(toolkit->ArrowAt(*OpenButton()));
  EXPECT_FALSE(chestScene->PopupCloseLock());
}

}  // namespace
}  // namespace game::tutorial::testing
