// The duel buttons' unlock trackers over the player's real inventory and a
// balance of two locations, the debug test values of a developer build, and
// the main button's unlock ceremony reading a real tracker.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/features/duels/tests/duels_fixture.h"
#include "game/features/duels/unlock/duel_unlock_progress_provider.h"
#include "game/features/duels/unlock/duel_unlock_state_tracker.h"
#include "game/features/duels/unlock/duel_unlock_states.h"
#include "game/features/duels/unlock/duels_unlock_test_settings.h"
#include "game/fishing/hub/duels_unlock_ceremony.h"
#include "game/networking/api_protocol.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/user_inventory.h"
#include "game/ui/toolkit/input_lock.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/async/cancellation.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log_console.h"
#include "platform/engine/main_thread_queue.h"
#include "platform/engine/transform.h"

namespace game::features::duels {
namespace {

using nlohmann::json;
using services::balancing::testing::Rows;
using ButtonType = ::Common::Base::Types::Enums::ButtonType;
using CounterItemType = ::Common::Base::Types::Enums::CounterItemType;
using ItemType = ::Common::Base::Types::Enums::ItemType;
using LocalizationEnum = ::Common::Base::Types::Enums::LocalizationEnum;
using PersonalItemType = ::Common::Base::Types::Enums::PersonalItemType;

// Makes one row of the duel balance: which button it opens, which counter is watched, the value it
// must reach and the hint shown for it.
json Duel(const char* button, const char* counter, int32_t value, const char* hint) {
  return {{"ButtonType", button}, {"UnlockType", counter}, {"UnlockValue", value}, {"HintKey", hint}};
}

// The main button opens after 3 successful fishings, the secondary one after
// 5 Master wins.
const json ShippedDuels = Rows({{"Simple", Duel("MainButton", "FishingSuccess", 3, "MainDuelUnlockHint")},
                                {"Master", Duel("SecondaryButton", "DuelWins", 5, "SecondaryDuelUnlockHint")}});

// Owns the inventory, the progress provider and the trackers of one test. Tests change the
// inventory through the short setters and then read the trackers, which follow those changes
// without being told.
class DuelUnlock : public testing::DuelsTest {
 public:
  // Lets go of the trackers first, then the provider they read from, then the inventory beneath
  // it, while the engine and the events are still alive.
  ~DuelUnlock() override {
    states.reset();
    provider.reset();
    userInventory.reset();
  }

  // The trackers over the player's inventory, in location 1; location 1
  // (fish 1 to 3) needs 3 of its lures upgraded, location 2 (fish 4 and 5)
  // needs 2. `synced` also raises the storage-synced milestone.
  void BuildStates(const json& duels = ShippedDuels, bool synced = true) {
    // The balance comes first because the item constants, the inventory and the provider below are
    // all given the facade made after it.
    Build({}, 5, 0,
          {{"DuelGSI", duels},
           {"LocationGSI", Rows({{"1", {{"DuelLuresNumberUnlock", 3}}}, {"2", {{"DuelLuresNumberUnlock", 2}}}})},
           {"FishGSI", Rows({{"1", {{"LocationId", 1}}},
                             {"2", {{"LocationId", 1}}},
                             {"3", {{"LocationId", 1}}},
                             {"4", {{"LocationId", 2}}},
                             {"5", {{"LocationId", 2}}}})}});
    const auto facade = Facade();
    itemConsts = std::make_shared<player_state::ItemConsts>(appEvents, facade);
    // The last argument is a shared pointer that owns nothing: it points at the engine's main
    // thread without keeping it alive. This holds because the engine is declared before the
    // inventory and is destroyed after it.
    userInventory = std::make_shared<player_state::UserInventory>(
        binding, facade, std::make_shared<player_state::CustomFishValidator>(itemConsts), appEvents, tokenSource,
        std::shared_ptr<platform::engine::IMainThreadRunner>(std::shared_ptr<void>(), &engine.MainThread()));
    // The location is set before the trackers exist, so their first reading already uses location
    // 1 and its three lures.
    Personal(PersonalItemType::CurrentLocation, 1);
    provider = std::make_shared<DuelUnlockProgressProvider>(userInventory, facade);
    states = std::make_shared<DuelUnlockStates>(appEvents, settings, provider);
    // The trackers are created by this event. Without it GetUnlockState returns null, which the
    // first test relies on.
    if (synced) appEvents->OnStorageSynced.Trigger();
  }
  // The value replaces the old one and is not added to it: going to location 2 and back to 1 means
  // setting 2 and then 1.
  void Personal(PersonalItemType item, int32_t value) {
    userInventory->UpdateItemCount({ItemType::Personal, static_cast<int16_t>(item)}, value);
  }
  void Counter(CounterItemType counter, int32_t value) {
    userInventory->UpdateItemCount({ItemType::Counter, static_cast<int16_t>(counter)}, value);
  }
  // The lure of fish `fish` upgraded `levels` above its base level.
  void Lure(int16_t fish, int32_t levels = 1) { userInventory->UpdateItemCount({ItemType::Lure, fish}, levels); }
  // Null when the button has no state yet or no row in the balance, so tests that need the tracker
  // assert on it first.
  std::shared_ptr<DuelUnlockStateTracker> Tracker(ButtonType button = ButtonType::MainButton) {
    return std::dynamic_pointer_cast<DuelUnlockStateTracker>(states->GetUnlockState(button));
  }
  // The game entering its initial fishing state, which starts a new watch.
  void InitialStateEntered() { appEvents->TriggerInitialStateEntered(); }
  // The error lines of both logs.
  std::vector<std::string> ErrorLines() const {
    // Errors may land in the balance fixture's log or in the engine's, so both are joined and an
    // empty result speaks for the two of them.
    auto lines = Errors();
    for (const auto& line : engineLog->Texts(platform::engine::LogType::Error)) lines.push_back(line);
    return lines;
  }

  // Declared ahead of the other members here, so it is destroyed after them; the inventory holds a
  // bare pointer to its main thread.
  platform::engine::FrameDriver engine;
  platform::engine::ScopedLogCapture engineLog;
  std::shared_ptr<startup::AppEventsData> appEvents = std::make_shared<startup::AppEventsData>();
  std::shared_ptr<networking::ApiOperationHandlerBinding> binding = std::make_shared<networking::ApiOperationHandlerBinding>();
  std::shared_ptr<platform::async::CancellationTokenSource> tokenSource =
      std::make_shared<platform::async::CancellationTokenSource>();
  std::shared_ptr<DuelsUnlockTestSettings> settings = std::make_shared<DuelsUnlockTestSettings>();
  std::shared_ptr<player_state::ItemConsts> itemConsts;
  std::shared_ptr<player_state::UserInventory> userInventory;
  std::shared_ptr<DuelUnlockProgressProvider> provider;
  std::shared_ptr<DuelUnlockStates> states;
};

struct Flags {
  // The order matters, as the cases fill it by position: {false, true, true} is a button still
  // locked whose base condition was newly met.
  bool unlocked, needToShow, byBase;
};
void ExpectFlags(const DuelUnlockStateTracker& tracker, Flags expected, const std::string& when) {
  SCOPED_TRACE(when);
  EXPECT_EQ(tracker.IsUnlocked(), expected.unlocked);
  EXPECT_EQ(tracker.NeedToShowUnlock(), expected.needToShow);
  EXPECT_EQ(tracker.NeedToShowUnlockByBaseCondition(), expected.byBase);
}

TEST_F(DuelUnlock, EachButtonGetsTheTrackerOfItsRowOnceTheBalanceIsSyncedAndReadsItsConditionsLive) {
  BuildStates(ShippedDuels, false);
  EXPECT_EQ(states->GetUnlockState(ButtonType::MainButton), nullptr) << "no tracker before the sync";
  appEvents->OnStorageSynced.Trigger();
  const auto main = Tracker(ButtonType::MainButton);
  const auto secondary = Tracker(ButtonType::SecondaryButton);
  ASSERT_NE(main, nullptr);
  ASSERT_NE(secondary, nullptr);
  Counter(CounterItemType::FishingSuccess, 4);
  Counter(CounterItemType::DuelWins, 1);
  Lure(1);
  // Three levels on one lure still count as one upgraded lure. With lure 1 that makes 2 of 3, and
  // lure 4 adds nothing because its fish lives in location 2.
  Lure(2, 3);
  Lure(4);  // another location's
  const auto expect = [](const ui::DuelUnlockCondition& c, LocalizationEnum key, int32_t progress, int32_t required) {
    EXPECT_EQ(c.HintKey, key);
    EXPECT_EQ(c.Progress, progress);
    EXPECT_EQ(c.Required, required);
  };
  // The base condition comes first and the button's own second. Progress is not capped at the
  // requirement: 4 successful fishings are reported against 3.
  const auto mainConditions = main->Conditions();
  ASSERT_EQ(mainConditions.size(), 2u);
  expect(mainConditions[0], LocalizationEnum::BaseDuelUnlockHint, 2, 3);
  expect(mainConditions[1], LocalizationEnum::MainDuelUnlockHint, 4, 3);
  const auto secondaryConditions = secondary->Conditions();
  ASSERT_EQ(secondaryConditions.size(), 2u);
  expect(secondaryConditions[0], LocalizationEnum::BaseDuelUnlockHint, 2, 3);
  expect(secondaryConditions[1], LocalizationEnum::SecondaryDuelUnlockHint, 1, 5);
  EXPECT_FALSE(main->BaseConditionMet());
  EXPECT_FALSE(main->IsUnlocked());
  // A copied condition reads on.
  const ConditionData base = main->BaseCondition();
  Lure(3);
  EXPECT_EQ(base.Progress(), 3);
  EXPECT_TRUE(main->BaseConditionMet());
  EXPECT_TRUE(main->IsUnlocked());
  // Both buttons share the base condition, which is now met, but the secondary one has 1 win of 5.
  EXPECT_FALSE(secondary->IsUnlocked()) << "its own counter is not reached";
  EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
}

// The tracker's flags between two entries of the initial state, each case
// from its own reset.
TEST_F(DuelUnlock, TheFlagsTurnOnForAnUnlockOrANewlyMetBaseSinceTheLastResetAndStayUntilTheNext) {
  // One change to the fixture and the flags expected right after it. The steps of a case build on
  // each other.
  struct Step {
    const char* what;
    std::function<void(DuelUnlock&)> change;
    Flags after;
  };
  // The first function prepares the inventory before the reset, and atStart gives the flags right
  // after it. What is already met at that point must not count as news later.
  struct Case {
    const char* name;
    std::function<void(DuelUnlock&)> atReset;
    Flags atStart;
    std::vector<Step> steps;
  };
  const auto lures = [](int n) {
    // The count is captured by value because the returned function runs long after this call.
    // Calling it with 3 after 2 sets lures 1 and 2 to the level they already have and adds lure 3.
    return [n](DuelUnlock& t) {
      for (int16_t fish = 1; fish <= n; ++fish) t.Lure(fish);
    };
  };
  const auto counter = [](int32_t value) {
    return [value](DuelUnlock& t) { t.Counter(CounterItemType::FishingSuccess, value); };
  };
  const auto location = [](int32_t id) { return [id](DuelUnlock& t) { t.Personal(PersonalItemType::CurrentLocation, id); }; };
  const std::vector<Case> cases = {
      {"base 2 of 3, the counter past",
       [&](DuelUnlock& t) {
         // The counter is already at 5 of 3, so the third lure meets the base and unlocks the
         // button in one change, and both flags turn on together.
         lures(2)(t);
         counter(5)(t);
       },
       {false, false, false},
       {{"one more lure upgraded", lures(3), {true, true, true}},
        {"another counter change", counter(6), {true, true, true}}}},
      {"base met, the counter short",
       [&](DuelUnlock& t) {
         // The base was met before the reset, so reaching the counter raises the unlock flag but
         // not the base flag.
         lures(3)(t);
         counter(1)(t);
       },
       {false, false, false},
       {{"the counter reached", counter(3), {true, true, false}}}},
      {"nothing met",
       [&](DuelUnlock& t) { counter(1)(t); },
       {false, false, false},
       {{"the base met while the counter is short", lures(3), {false, true, true}},
        {"then the counter", counter(3), {true, true, true}}}},
      {"unlocked at the reset",
       [&](DuelUnlock& t) {
         // Location 2 needs 2 upgraded lures and has none, so the button locks there. Coming back
         // unlocks it again, but it was unlocked at the reset, so this is no news and both flags
         // stay off.
         lures(3)(t);
         counter(3)(t);
       },
       {true, false, false},
       {{"to a location whose lures are not upgraded", location(2), {false, false, false}},
        {"and back", location(1), {true, false, false}},
        {"the counter grows", counter(9), {true, false, false}}}},
      {"unlocked, then moved to a location short of lures",
       [&](DuelUnlock& t) { counter(1)(t); },
       {false, false, false},
       {{"unlocked in location 1", [&](DuelUnlock& t) {
           // Both flags turn on in location 1 and outlast the move to location 2, though the
           // button itself is locked there: IsUnlocked follows the present state, while the flags
           // remember what happened since the reset.
           lures(3)(t);
           counter(3)(t);
         }, {true, true, true}},
        {"moved to location 2", location(2), {false, true, true}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The events and the binding live through all cases, so the old inventory and trackers are
    // released before new ones are built on them. Otherwise they would still be there when the
    // next case raises its events.
    userInventory.reset();
    states.reset();
    BuildStates();
    c.atReset(*this);
    const auto tracker = Tracker();
    ASSERT_NE(tracker, nullptr);
    // Raised after the case's preparation, so the tracker takes that inventory as its starting
    // point.
    InitialStateEntered();
    ExpectFlags(*tracker, c.atStart, "at the reset");
    for (const auto& step : c.steps) {
      // The flags are read straight after the change with no engine frame in between, so the
      // trackers have to react within the update itself.
      step.change(*this);
      ExpectFlags(*tracker, step.after, step.what);
    }
    InitialStateEntered();
    EXPECT_FALSE(tracker->NeedToShowUnlock()) << "the next reset clears both";
    EXPECT_FALSE(tracker->NeedToShowUnlockByBaseCondition());
  }
}

// Until the first reset both start states read locked: a change before it
// sets the flags of a button unlocked from the start, and the reset at the
// first entry of the initial state clears them.
TEST_F(DuelUnlock, BeforeTheFirstResetAChangeOfAnUnlockedButtonSetsTheFlagsTheFirstEntryClears) {
  BuildStates();
  Lure(1);
  Lure(2);
  Lure(3);
  Counter(CounterItemType::FishingSuccess, 3);
  const auto tracker = Tracker();
  // The button has been open since its inventory was filled, yet both flags are on, because no
  // reset has recorded that as the starting point.
  ExpectFlags(*tracker, {true, true, true}, "before the first reset");
  // Each flag is cleared on its own. IsUnlocked stays true, as it comes from the conditions and
  // not from the flags.
  tracker->SetNeedToShowUnlock(false);
  tracker->SetNeedToShowUnlockByBaseCondition(false);
  ExpectFlags(*tracker, {true, false, false}, "written off");
  InitialStateEntered();
  // The same kind of change that raised the flags before the reset. Now the starting point is
  // unlocked, so going from 3 to 4 raises nothing.
  Counter(CounterItemType::FishingSuccess, 4);
  ExpectFlags(*tracker, {true, false, false}, "after the reset");
}

TEST_F(DuelUnlock, OfTwoRowsForOneButtonTheFirstIsKeptWithOneErrorLine) {
  // Both rows name the main button. The Simple row wins, so the requirement stays at 3 fishings
  // and does not become 5 wins, and the secondary button is left without a tracker.
  BuildStates(Rows({{"Simple", Duel("MainButton", "FishingSuccess", 3, "MainDuelUnlockHint")},
                    {"Master", Duel("MainButton", "DuelWins", 5, "SecondaryDuelUnlockHint")}}));
  const auto main = Tracker(ButtonType::MainButton);
  ASSERT_NE(main, nullptr);
  const auto conditions = main->Conditions();
  ASSERT_EQ(conditions.size(), 2u);
  EXPECT_EQ(conditions[1].HintKey, LocalizationEnum::MainDuelUnlockHint);
  EXPECT_EQ(conditions[1].Required, 3);
  EXPECT_EQ(states->GetUnlockState(ButtonType::SecondaryButton), nullptr) << "no row for it";
  EXPECT_EQ(ErrorLines(), std::vector<std::string>{"DuelUnlockStates: a second duel row for the button MainButton; the first is kept"});
}

#if ORV_DEVELOPER_TOOLS
// A developer build with the test values on reads them in place of the
// player's progress, and an edit of the asset is seen at once.
TEST_F(DuelUnlock, WithTestValuesOnTheTrackersReadTheAssetAndAnEditReEvaluatesAtOnce) {
  settings->UseTestValues = true;
  settings->FakeRequiredLures = 2;
  // One fake lure of two keeps the base unmet at the reset, so the edit further down has something
  // to change. The counters already satisfy both buttons: 3 fishings of 3 and 7 wins of 5.
  settings->FakeUpgradedLuresProgress = 1;
  settings->FakeCounterValues = {{CounterItemType::DuelWins, 7}, {CounterItemType::FishingSuccess, 3},
                                 {CounterItemType::FishingSuccess, 0}};
  BuildStates();
  Lure(1);
  Lure(2);
  Lure(3);  // the player's own lures count for nothing
  const auto main = Tracker(ButtonType::MainButton);
  const auto secondary = Tracker(ButtonType::SecondaryButton);
  InitialStateEntered();
  const auto conditions = main->Conditions();
  ASSERT_EQ(conditions.size(), 2u);
  EXPECT_EQ(conditions[0].Progress, 1);
  // The requirement comes from the asset too: 2, where the balance of location 1 asks for 3. The
  // counter's requirement still comes from the duel row.
  EXPECT_EQ(conditions[0].Required, 2);
  EXPECT_EQ(conditions[1].Progress, 3) << "the first value of the counter";
  EXPECT_EQ(secondary->Conditions()[1].Progress, 7);
  ExpectFlags(*main, {false, false, false}, "at the reset");
  // Writing the field alone announces nothing; OnValidate is what makes the trackers evaluate
  // again. The base is then 2 of 2, which opens both buttons at once.
  settings->FakeUpgradedLuresProgress = 2;
  settings->OnValidate();
  ExpectFlags(*main, {true, true, true}, "after the edit");
  ExpectFlags(*secondary, {true, true, true}, "the secondary button too");
  // A real counter of 0 would lock the button if it were read, but the fake value 3 still stands.
  Counter(CounterItemType::FishingSuccess, 0);
  EXPECT_TRUE(main->IsUnlocked()) << "the player's counter is not read";
}
#else
TEST_F(DuelUnlock, WithoutDeveloperToolsTheTestValuesAreNeverRead) {
  settings->UseTestValues = true;
  // Nine lures and nine fishings would open the button if they were read. The progress of 0 shows
  // that the player's empty inventory is used.
  settings->FakeUpgradedLuresProgress = 9;
  settings->FakeCounterValues = {{CounterItemType::FishingSuccess, 9}};
  BuildStates();
  EXPECT_FALSE(Tracker()->IsUnlocked());
  EXPECT_EQ(Tracker()->Conditions()[0].Progress, 0);
}
#endif

TEST_F(DuelUnlock, TheTestSettingsAssetReadsItsValuesAndRefusesAnUnknownCounter) {
  const auto read = DuelsUnlockTestSettings::FromJson(json::parse(
      R"({"UseTestValues": true, "FakeRequiredLures": 4, "FakeUpgradedLuresProgress": 2,
          "FakeCounterValues": [{"CounterType": "DuelWins", "Value": 6}, {"CounterType": "FishingSuccess"}]})"));
  EXPECT_TRUE(read->UseTestValues);
  EXPECT_EQ(read->FakeRequiredLures, 4);
  EXPECT_EQ(read->FakeUpgradedLuresProgress, 2);
  ASSERT_EQ(read->FakeCounterValues.size(), 2u);
  EXPECT_EQ(read->FakeCounterValues[0].CounterType, CounterItemType::DuelWins);
  EXPECT_EQ(read->FakeCounterValues[0].Value, 6);
  EXPECT_EQ(read->FakeCounterValues[1].CounterType, CounterItemType::FishingSuccess);
  // The second entry gives no Value, which reads as 0 and is not refused.
  EXPECT_EQ(read->FakeCounterValues[1].Value, 0);
  // An empty object is valid: the test values stay off and the counter list is empty.
  const auto blank = DuelsUnlockTestSettings::FromJson(json::object());
  EXPECT_FALSE(blank->UseTestValues);
  EXPECT_TRUE(blank->FakeCounterValues.empty());
  // In turn: a counter name that does not exist, a lure count out of range, a number where a
  // boolean belongs and an object where the list belongs. Each must throw and not fall back to a
  // default.
  for (const char* text : {R"({"FakeCounterValues": [{"CounterType": "Fishes"}]})", R"({"FakeRequiredLures": 40000})",
                           R"({"UseTestValues": 1})", R"({"FakeCounterValues": {}})"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(DuelsUnlockTestSettings::FromJson(json::parse(text)), platform::FormatException);
  }
}

// The main button's unlock ceremony over the real tracker, as the hub's
// ceremonies run it at each entry after the initial state.
class MainUnlockCeremony : public DuelUnlock {
 protected:
  // The lock object gets its RectTransform before the controller and starts inactive. The host is
  // there to run the ceremony's routine, which advances as the tests step the engine.
  MainUnlockCeremony() {
    auto object = platform::engine::GameObject::Create("InputLock");
    object->AddComponent<platform::engine::RectTransform>();
    lock = object->AddComponent<ui::InputLockController>();
    object->SetActive(false);
    host = platform::engine::GameObject::Create("Host")->AddComponent<Quellbay::Utils::CoroutineManager>();
  }
  // Kept out of the constructor because the ceremony takes the states, which exist only after
  // BuildStates. Calling it earlier would hand over null.
  void MakeCeremony() {
    ceremony = std::make_shared<fishing::MainDuelsUnlockCeremony>(ButtonType::MainButton, false, animator);
    ceremony->Construct(states, nullptr, lock, host);
  }
  // One visit of the hub's ceremonies, after the scene's start or a
  // round: the ceremony if it is due, played to its animation's end. True
  // when it played.
  bool Visit() {
    // Initialize runs on visits that play nothing too, and the tests read the button's locked look
    // from the animator after such a visit.
    ceremony->Initialize();
    engine.Step(1);
    // Asked after Initialize and one frame, and before Mechanics, so a ceremony that is not due is
    // never started.
    if (!ceremony->Condition()) return false;
    bool done = false;
    ceremony->Mechanics([&] { done = true; });
    engine.Step(2);
    // The test reports the animation's end by hand. The ceremony then has up to five frames to
    // call back; until it does, the visit is not complete.
    ceremony->OnAnimationEndedAnimationEvent();
    EXPECT_TRUE(engine.StepUntil([&] { return done; }, 5));
    return true;
  }
  std::shared_ptr<fishing::DuelButtonAnimator> animator = std::make_shared<fishing::DuelButtonAnimator>();
  std::shared_ptr<ui::InputLockController> lock;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> host;
  std::shared_ptr<fishing::MainDuelsUnlockCeremony> ceremony;
};

// The scene starts in the initial state; the rounds come back to the hub's
// ceremonies without it.
TEST_F(MainUnlockCeremony, PlaysOnceForANewlyUnlockedButton) {
  BuildStates();
  MakeCeremony();
  // Three lures meet the base condition before the entry, so what keeps the button locked at the
  // first visit is the counter, at 0 of 3.
  Lure(1);
  Lure(2);
  Lure(3);
  InitialStateEntered();
  EXPECT_FALSE(Visit()) << "locked";
  EXPECT_TRUE(animator->Locked);
  Counter(CounterItemType::FishingSuccess, 3);  // a round's catch
  EXPECT_TRUE(Visit()) << "unlocked since the scene's start";
  EXPECT_FALSE(animator->Locked);
  // No entry of the initial state lies between, so the recorded start is still the locked one. A
  // further counter change must not make the ceremony due again once it has played.
  Counter(CounterItemType::FishingSuccess, 4);
  EXPECT_FALSE(Visit()) << "shown once";
  InitialStateEntered();  // a location change reloads the scene
  // After this entry the button counts as unlocked from the start, so there is nothing to play and
  // the visit just shows it open.
  EXPECT_FALSE(Visit());
  EXPECT_FALSE(animator->Locked);
  EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
}

TEST_F(MainUnlockCeremony, NeverPlaysForAButtonUnlockedAtStart) {
  BuildStates();
  // The start-up's inventory, before the scene's start.
  Lure(1);
  Lure(2);
  Lure(3);
  Counter(CounterItemType::FishingSuccess, 3);
  MakeCeremony();
  // Filling the inventory before any reset raises the flags, and this entry clears them. Without
  // it the first visit would find the ceremony due for a button that was open all along.
  InitialStateEntered();
  EXPECT_FALSE(Visit());
  EXPECT_FALSE(animator->Locked) << "shown unlocked";
  // Also checks that later progress stays quiet: going from 3 to 4 starts from an unlocked state,
  // so the ceremony does not become due.
  Counter(CounterItemType::FishingSuccess, 4);
  EXPECT_FALSE(Visit());
  EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
}

}  // namespace
}  // namespace game::features::duels
