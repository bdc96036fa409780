// The duel invitations: when the service queues one, what the location
// scene's controller allows, and what showing, answering and hiding it do,
// over the real duel session on scripted server replies.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/features/duels/invitations/duel_popup_scene_controller.h"
#include "game/features/duels/invitations/duel_popup_service.h"
#include "game/features/duels/invitations/duel_popup_view.h"
#include "game/features/duels/tests/duel_session_fixture.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/ui/duel_faces.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/view_entries.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"

namespace game::features::duels {
namespace {

using namespace testing;
using state_machine::FishingGameStates;
namespace Enums = ::Common::Base::Types::Enums;

// Records what the scene controller asks of the popup and keeps the data, so
// a test can answer as the player would.
class RecordingPopupView final : public IDuelPopupView {
 public:
  void AssignData(std::shared_ptr<DuelPopupData> value) override {
    calls.push_back("assign");
    data = std::move(value);
  }
  void Show() override { calls.push_back("show"); }
  void Hide() override { calls.push_back("hide"); }
  // Dropping the pointer makes Shown() false again, so a later ShowQueued waits for a new
  // assignment.
  void ClearData() override {
    calls.push_back("clear");
    data.reset();
  }
  std::set<FishingGameStates> AllowedStates() const override { return allowed; }

  // The view's own order: the answer, then the hide callback.
  void Accept() {
    // A copy of the pointer keeps the callbacks alive for both calls, even if one of them leads to
    // ClearData, which resets the member.
    const auto shown = data;
    shown->OkCallback();
    shown->HideCallback();
  }
  // The flag goes straight to the cancel callback; a button press passes false and a time-out
  // passes true, and the service counts the two differently.
  void Decline(bool byTimeout) {
    const auto shown = data;
    shown->CancelCallback(byTimeout);
    shown->HideCallback();
  }

  // Both states by default, so ShowQueued works for either; the shop test narrows the set to leave
  // the shop out.
  std::set<FishingGameStates> allowed{FishingGameStates::ReadyToFishing, FishingGameStates::Shop};
  std::vector<std::string> calls;
  // Null until the controller assigns an invitation and null again once it is cleared, which is
  // how the tests tell whether one is shown.
  std::shared_ptr<DuelPopupData> data;
};

// A plain flag with no change event: flipping it is noticed only when something makes the
// controller ask again.
class SettableTracker final : public ui::IDuelUnlockStateTracker {
 public:
  bool IsUnlocked() const override { return unlocked; }
  bool unlocked = true;
};
class MainButtonOnly final : public ui::IDuelUnlockStates {
 public:
  // Any button but the main one gets a null tracker, so a lookup under another button would find
  // nothing to read.
  std::shared_ptr<ui::IDuelUnlockStateTracker> GetUnlockState(Enums::ButtonType button) override {
    return button == Enums::ButtonType::MainButton ? main : nullptr;
  }
  std::shared_ptr<SettableTracker> main = std::make_shared<SettableTracker>();
};

// The commands do nothing here, because the tests see an accepted duel through the action handed
// to TryShowQueuedPopup. What counts is the two flags, which a test flips to play the part of a
// running or requested duel.
class FlowFlags final : public ui::IDuelFlowManager {
 public:
  void BeginDuel(Enums::DuelType, ui::DuelStartSource) override {}
  void RequestBeginDuel() override {}
  platform::async::Task<void> BeginDuelWheneverPossible(Enums::DuelType, ui::DuelStartSource) override { co_return; }
  void FinishDuelState() override {}
  const platform::reactive::IReadOnlyReactiveProperty<bool>& IsInDuelStates() const override { return inDuel; }
  const platform::reactive::IReadOnlyReactiveProperty<state_machine::DuelGameStates>& CurrentState() const override {
    return state;
  }
  const platform::reactive::IReadOnlyReactiveProperty<bool>& DuelEntryRequested() const override { return entryRequested; }

  platform::reactive::ReactiveProperty<bool> inDuel{false};
  // Holds no initial value, unlike the two flags beside it, which start as false.
  platform::reactive::ReactiveProperty<state_machine::DuelGameStates> state;
  platform::reactive::ReactiveProperty<bool> entryRequested{false};
};

// Fish landed since the tracking began that queue an invitation, whatever the idle time.
constexpr int32_t CallFishings = 3;
// Completed fishings from which the tracking runs at all. The fixture starts with 5, above this 2,
// so most tests are tracking right after Start().
constexpr int32_t TrackingFishings = 2;
// Kept different from IdleTime so that a test can tell which of the two thresholds was applied.
constexpr float FirstIdleTime = 3;
constexpr float IdleTime = 10;

// An invitation after three fish or ten idle seconds (three before the
// player has fished twice), a scene where every condition holds: enough
// fish, a duel won, the main button unlocked, five empty chest slots.
class InvitationsTest : public testing::DuelSessionTest {
 protected:
  // Puts the scene into the state where an invitation is allowed. Each test then breaks one thing,
  // so a new condition in the controller has to be met here and in Fresh() as well.
  void SetUp() override {
    // Set ahead of the base SetUp, so the replaced rows are in place for whatever it builds from
    // the tables.
    tablesInstead["DuelConfigGSI"] =
        services::balancing::testing::ShippedRows("DuelConfigGSI", {{"DuelsCountAfterFishBonusActivate", {{"Value", 5}}},
                                                                    {"DuelPopupCallFishings", {{"Value", CallFishings}}},
                                                                    {"DuelPopupTrackingFishings", {{"Value", TrackingFishings}}},
                                                                    {"DuelPopUpCallFirstTime", {{"Value", FirstIdleTime}}},
                                                                    {"DuelPopUpCallTime", {{"Value", IdleTime}}}});
    DuelSessionTest::SetUp();
    // The base fixture installs a store of its own, and takes it down at its tear-down.
    platform::storage::PreferencesHolder::Install(preferences);
    appEvents_->OnBaseDataGot.Trigger();
    SetUpChestSlots();
    realInventory->SetCompletedFishing(5);
    realInventory->SetMasterDuelsWon(1);
    inputLockObject->AddComponent<platform::engine::RectTransform>();
    inputLock = inputLockObject->AddComponent<ui::InputLockController>();
    // An inactive lock object means the input is free; the input-locked case turns the object on.
    inputLockObject->SetActive(false);
  }
  // The controller goes before the service it was built on, and both go before the base fixture
  // takes down the session they use.
  void TearDown() override {
    controller.reset();
    service.reset();
    DuelSessionTest::TearDown();
  }

  // The service and the scene's controller, wired as at the end of start-up.
  void Start() {
    // The recorders are attached before the controller exists and before the start-up event, so
    // nothing the service raises from then on is missed.
    service = std::make_shared<DuelPopupService>(duel, manager, fishing, Facade(), appEvents_);
    subscriptions.Add(service->PopupQueued.Add([this] { events.push_back("queued"); }));
    subscriptions.Add(service->PopupShown.Add([this](PopupVariant) { events.push_back("shown"); }));
    subscriptions.Add(service->PlayerAcceptedDuel.Add([this](PopupVariant) { events.push_back("accepted"); }));
    // The amount is the running count after this answer, so a second button press gives "declined
    // 2", and a time-out after three presses gives "declined 3 by time-out".
    subscriptions.Add(service->PlayerDeclinedDuel.Add([this](PopupVariant, int32_t amount, bool byTimeout) {
      events.push_back("declined " + std::to_string(amount) + (byTimeout ? " by time-out" : ""));
    }));
    controller = std::make_shared<DuelPopupSceneController>(service, view, duel, unlocks, flow, chests, cards, realInventory,
                                                            appEvents_, rodSelector, inputLock, Facade());
    // Triggered last, once service and controller both exist: the tests expect the tracking to run
    // as soon as Start() returns.
    appEvents_->OnFinishStartupFlow.Trigger();
  }
  // A new scene and service over the same session, every condition holding again.
  void Fresh() {
    // Lets one test run many cases. It ends with no service and no controller, so a case must call
    // Start() next, and anything set on the view has to come after this call because the view is
    // replaced.
    controller.reset();
    service.reset();
    view = std::make_shared<RecordingPopupView>();
    unlocks->main->unlocked = true;
    flow->inDuel.SetValue(false);
    flow->entryRequested.SetValue(false);
    rodSelector->WriteState().SetValue({});
    inputLockObject->SetActive(false);
    duel->LastDuelWasNotFinished = false;
    SetUpChestSlots();
    realInventory->SetCompletedFishing(5);
    realInventory->SetMasterDuelsWon(1);
    // Cleared last, so that nothing recorded while the conditions were being put back shows up in
    // the case.
    log->clear();
    events.clear();
  }
  // A fish hooked and landed, one frame each.
  void Fish() {
    // Two frames of 0.1 seconds, so three fish take 0.6 seconds. That is far below both idle
    // thresholds, and an invitation queued this way comes from the count alone.
    fishing->FishReceived();
    engine.Step(1, 0.1f);
    fishing->FishPulledUp();
    engine.Step(1, 0.1f);
  }
  void QueueByFish() {
    for (int i = 0; i < CallFishings; ++i) Fish();
  }
  // Shows the queued invitation in the ready-to-fish state, the server
  // finding the bot, and waits for the search.
  void ShowQueued(FishingGameStates state = FishingGameStates::ReadyToFishing) {
    // The reply is pushed before the request so the search can finish within the wait. Where the
    // popup is refused, no request is sent and the reply stays unused.
    scripted.Push(Found());
    ui::IDuelPopupService& face = *service;
    face.TryShowQueuedPopup(state, [this] { events.push_back("go to duel"); });
    // The result is ignored on purpose: a refused invitation simply runs through the ten frames,
    // and the caller checks Shown() afterwards.
    engine.StepUntil([this] { return view->data != nullptr; }, 10, 0.1f);
  }
  void FillChestSlots() {
    // Indexes 0 to 4 fill all five slots of the fixture, leaving no empty one for a duel's chest.
    std::vector<::Common::Protocol::Data::ChestSlotDTO> slots;
    for (uint8_t index = 0; index < 5; ++index) slots.push_back(*ChestSlot(index, 1));
    chests->Setup(slots);
  }
  bool Shown() const { return view->data != nullptr; }

  // Owned by the fixture and not by the service, so a second service built in the same test reads
  // what the first one stored.
  std::shared_ptr<platform::storage::MemoryPreferences> preferences = std::make_shared<platform::storage::MemoryPreferences>();
  std::shared_ptr<player_state::FishingStateModel> fishing =
      std::make_shared<player_state::FishingStateModel>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  std::shared_ptr<RecordingPopupView> view = std::make_shared<RecordingPopupView>();
  std::shared_ptr<MainButtonOnly> unlocks = std::make_shared<MainButtonOnly>();
  std::shared_ptr<FlowFlags> flow = std::make_shared<FlowFlags>();
  std::shared_ptr<player_state::testing::FakeCardsUpgradeSystem> cards = std::make_shared<player_state::testing::FakeCardsUpgradeSystem>();
  std::shared_ptr<ui::RodSelectorViewEntryData> rodSelector = std::make_shared<ui::RodSelectorViewEntryData>();
  std::shared_ptr<platform::engine::GameObject> inputLockObject = platform::engine::GameObject::Create("InputLock");
  std::shared_ptr<ui::InputLockController> inputLock;
  std::shared_ptr<DuelPopupService> service;
  std::shared_ptr<DuelPopupSceneController> controller;
};

// The fish take 0.6 seconds in all, so the idle threshold of 10 cannot be what queues the
// invitation. The fourth fish shows that the count does not go on once one is waiting.
TEST_F(InvitationsTest, TheThirdFishQueuesWithoutIdlingAndOnlyTheThird) {
  Start();
  ASSERT_TRUE(service->TrackingInProgress());
  Fish();
  Fish();
  EXPECT_FALSE(service->HasQueuedPopup());
  Fish();
  EXPECT_TRUE(service->HasQueuedPopup());
  EXPECT_EQ(events, Strings{"queued"});
  // Queued, the tracking stops: more fish queue nothing more.
  EXPECT_FALSE(service->TrackingInProgress());
  Fish();
  EXPECT_EQ(events, Strings{"queued"});
}

// Each case checks three spans: twice the threshold with a fish on, one frame less than the
// threshold without, then the last few frames.
TEST_F(InvitationsTest, TheIdleThresholdRunsOnUnscaledTimeAndNotWhileAFishIsOn) {
  struct Case {
    const char* name;
    int32_t fishingsAtStart;
    float threshold;
  };
  const Case cases[] = {
      // Past the tracking count at the scene's start: the between-invitations time.
      {"past the count at start", 5, IdleTime},
      // Reaching it while playing keeps the first-time threshold.
      {"reached while playing", 1, FirstIdleTime},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    controller.reset();
    service.reset();
    // Set before Start(), because the count found at the scene's start decides which threshold
    // applies.
    realInventory->SetCompletedFishing(c.fishingsAtStart);
    Start();
    // With 1 fishing against the needed 2 the tracking has not begun; raising the count to 2 while
    // the scene runs begins it.
    if (c.fishingsAtStart < TrackingFishings) {
      EXPECT_FALSE(service->TrackingInProgress());
      realInventory->SetCompletedFishing(TrackingFishings);
    }
    ASSERT_TRUE(service->TrackingInProgress());
    // Scaled time stands still from here on, so a threshold reached below can only have been
    // measured in unscaled time.
    platform::engine::Time::SetTimeScale(0);
    // A fish on the line holds the idle time.
    fishing->FishReceived();
    // Twice the threshold: 200 frames or 20 seconds for the 10, 60 frames or 6 seconds for the 3.
    // Idle time running on under a fish would have queued long before the end.
    engine.Step(static_cast<int>(c.threshold * 20), 0.1f);
    fishing->FishEscaped();
    EXPECT_FALSE(service->HasQueuedPopup());
    // The frames' unscaled time counts with the game paused.
    engine.Step(static_cast<int>(c.threshold * 10) - 1, 0.1f);
    // One frame short: 99 frames make 9.9 seconds for the 10, and 29 frames make 2.9 for the 3.
    EXPECT_FALSE(service->HasQueuedPopup());
    // Up to three frames rather than exactly one, since sums of 0.1 in floating point may fall
    // just short of the threshold.
    engine.StepUntil([this] { return service->HasQueuedPopup(); }, 3, 0.1f);
    EXPECT_TRUE(service->HasQueuedPopup());
    // The time scale is static and would otherwise carry over into the next case and the tests
    // after it.
    platform::engine::Time::SetTimeScale(1);
  }
}

// Separates two outcomes: a state the popup does not allow leaves the invitation waiting, while a
// stop condition throws it away at once, without another attempt to show it.
TEST_F(InvitationsTest, AQueuedInvitationWaitsForAnAllowedStateUnlessAStopConditionDropsIt) {
  struct Case {
    const char* name;
    std::function<void()> meanwhile;
    bool kept;
  };
  const Case cases[] = {
      {"another screen only", [] {}, true},
      {"entering a duel", [this] { flow->inDuel.SetValue(true); }, false},
      {"a duel entry requested", [this] { flow->entryRequested.SetValue(true); }, false},
      {"the rod selector", [this] { rodSelector->WriteState().SetValue({true, true}); }, false},
      {"full chest slots", [this] { FillChestSlots(); }, false},
      {"a locked location",
       [this] {
         // The tracker has no event of its own, so the location change is what makes the
         // controller look at it again.
         unlocks->main->unlocked = false;
         realInventory->LocationChanged(2);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Start();
    QueueByFish();
    ASSERT_TRUE(service->HasQueuedPopup());
    // Casting is not among the view's allowed states, so this attempt must neither show the
    // invitation nor use it up.
    service->TryShowQueuedPopup(FishingGameStates::Casting, [] {});
    c.meanwhile();
    EXPECT_EQ(service->HasQueuedPopup(), c.kept);
    if (c.kept) {
      // The same invitation, with no further fish, now shows in an allowed state after a single
      // search.
      ShowQueued();
      EXPECT_EQ(view->calls, (Strings{"assign", "show"}));
      EXPECT_EQ(Sends(), Strings{"send DuelOpponentFind"});
    } else {
      EXPECT_TRUE(Sends().empty());
    }
  }
}

// The conditions are broken after the invitation is queued. Some of them, such as full chest
// slots, also drop it, while others may just hold it back, so the cases check what was shown and
// sent and not whether it is still queued.
TEST_F(InvitationsTest, EachConditionOfTheSceneFalseShowsNothing) {
  struct Case {
    const char* name;
    std::function<void()> breakIt;
  };
  const Case cases[] = {
      {"too few fish", [this] { realInventory->SetCompletedFishing(TrackingFishings - 1); }},
      {"no duel won", [this] { realInventory->SetMasterDuelsWon(0); }},
      {"the main button locked", [this] { unlocks->main->unlocked = false; }},
      {"in the duel states", [this] { flow->inDuel.SetValue(true); }},
      {"the last duel unfinished", [this] { duel->LastDuelWasNotFinished = true; }},
      {"no empty chest slot", [this] { FillChestSlots(); }},
      {"the rod selector shown", [this] { rodSelector->WriteState().SetValue({true, false}); }},
      {"the input locked", [this] { inputLockObject->SetActive(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Start();
    QueueByFish();
    ASSERT_TRUE(service->HasQueuedPopup());
    // Checked while all holds, so the refusal after the break can come from that one condition
    // alone.
    EXPECT_TRUE(controller->AllowedToShowPopup());
    c.breakIt();
    EXPECT_FALSE(controller->AllowedToShowPopup());
    ShowQueued();
    EXPECT_FALSE(Shown());
    // The conditions are tested before the search, so a refused invitation costs no server
    // request.
    EXPECT_TRUE(Sends().empty());
    EXPECT_TRUE(view->calls.empty());
  }
}

TEST_F(InvitationsTest, ButtonDeclinesAreCountedAndKeptATimeOutIsNot) {
  Start();
  for (int i = 0; i < 3; ++i) {
    QueueByFish();
    ShowQueued();
    ASSERT_TRUE(Shown());
    // The search prepares the duel before the popup is shown, which is why a decline has something
    // to take back.
    ASSERT_EQ(duel->DuelId, FoundDuelId);
    view->Decline(false);
    // The prepared duel goes; the tracking starts again.
    EXPECT_EQ(duel->DuelId, 0);
    EXPECT_TRUE(service->TrackingInProgress());
  }
  QueueByFish();
  ShowQueued();
  view->Decline(true);
  // Three presses are stored; the time-out that followed reported 3 and left the stored number as
  // it was.
  EXPECT_EQ(preferences->GetInt(DuelPopupService::DeclinedAmountKey), 3);
  EXPECT_EQ(events, (Strings{"queued", "shown", "declined 1", "queued", "shown", "declined 2", "queued", "shown", "declined 3",
                             "queued", "shown", "declined 3 by time-out"}));
  // The next start reads the kept count.
  const auto next = std::make_shared<DuelPopupService>(duel, manager, fishing, Facade(), appEvents_);
  // Nothing is triggered between building this service and reading it, so the count does not
  // depend on the start-up flow.
  EXPECT_EQ(next->DeclinedAmount(), 3);
}

// The opposite of a decline: the duel found by the search keeps its identifier, because the
// go-to-duel action is meant to enter that very duel. The accepted event comes before the action
// runs.
TEST_F(InvitationsTest, AnAcceptRunsTheGoToDuelActionAndKeepsThePreparedDuel) {
  Start();
  QueueByFish();
  ShowQueued();
  ASSERT_TRUE(Shown());
  EXPECT_EQ(view->data->OpponentModel, duel->OpponentModel);
  view->Accept();
  EXPECT_EQ(events, (Strings{"queued", "shown", "accepted", "go to duel"}));
  EXPECT_EQ(duel->DuelId, FoundDuelId);
}

// After an error the service does not go back to counting by itself, which would repeat a failing
// search; a reaction from the scene has to start the tracking again.
TEST_F(InvitationsTest, AFailedSearchShowsNothingAndTrackingWaitsForASceneReaction) {
  Start();
  QueueByFish();
  scripted.Push(Uncoded());
  service->TryShowQueuedPopup(FishingGameStates::ReadyToFishing, [] {});
  engine.Step(5, 0.1f);
  EXPECT_FALSE(Shown());
  const Strings exceptions = console->Texts(platform::engine::LogType::Exception);
  // The failure is logged once, and it does not escape from TryShowQueuedPopup into the caller.
  ASSERT_EQ(exceptions.size(), 1u);
  EXPECT_NE(exceptions[0].find("no code given"), std::string::npos) << exceptions[0];
  EXPECT_FALSE(service->TrackingInProgress());
  // 200 frames of 0.1 seconds are 20 seconds, twice the idle threshold, so a tracking still
  // running would have queued one.
  engine.Step(static_cast<int>(IdleTime * 20), 0.1f);
  EXPECT_FALSE(service->HasQueuedPopup());
  // An upgraded card is one of the scene events the controller answers by starting the tracking
  // again.
  cards->OnCardUpgraded();
  EXPECT_TRUE(service->TrackingInProgress());
}

TEST_F(InvitationsTest, LeavingTheStateDuringTheSearchCancelsItAndShowsNothing) {
  Start();
  QueueByFish();
  // The reply is held back until Release(), which keeps the search pending while the popup is
  // hidden.
  matchmaking->hold = true;
  scripted.Push(Found());
  service->TryShowQueuedPopup(FishingGameStates::ReadyToFishing, [] {});
  engine.Step(2, 0.1f);
  service->ForceHidePopup();
  matchmaking->Release();
  engine.Step(5, 0.1f);
  EXPECT_FALSE(Shown());
  // Both calls come from the forced hide; a reply arriving late adds no "assign" or "show" after
  // them.
  EXPECT_EQ(view->calls, (Strings{"hide", "clear"}));
  EXPECT_EQ(events, Strings{"queued"});
  // A cancelled search is an expected end, so unlike a failed one it writes no exception.
  EXPECT_EQ(console->Texts(platform::engine::LogType::Exception), Strings{});
}

TEST_F(InvitationsTest, TheShopStateShowsOnlyWithAPopupThatAllowsTheShop) {
  struct Case {
    const char* name;
    std::set<FishingGameStates> allowed;
    bool shown;
  };
  const Case cases[] = {
      {"banner", {FishingGameStates::ReadyToFishing, FishingGameStates::Shop}, true},
      {"panel", {FishingGameStates::ReadyToFishing}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    // Placed after Fresh(), which replaces the view, and before Start(), so the set is there
    // whenever the controller reads it.
    view->allowed = c.allowed;
    Start();
    QueueByFish();
    ShowQueued(FishingGameStates::Shop);
    EXPECT_EQ(Shown(), c.shown);
    // Showing uses the invitation up, while a refusal for the state keeps it for a later allowed
    // one.
    EXPECT_EQ(service->HasQueuedPopup(), !c.shown);
  }
}

// The service outlives the scene, so the unloading has to take away both the waiting invitation
// and whatever the controller had hooked into it.
TEST_F(InvitationsTest, AnUnloadedSceneLeavesTheServiceWithNoHooksAndNoTracking) {
  Start();
  QueueByFish();
  appEvents_->TriggerLocationSceneUnloadingStart();
  controller.reset();
  EXPECT_FALSE(service->HasQueuedPopup());
  EXPECT_FALSE(service->TrackingInProgress());
  // The scene's events and the fishing states reach nothing of the old scene.
  cards->OnCardUpgraded();
  // A reply is ready, so the empty list of sends below means that no search was asked for, not
  // that one failed.
  scripted.Push(Found());
  service->TryShowQueuedPopup(FishingGameStates::ReadyToFishing, [] {});
  engine.Step(5, 0.1f);
  EXPECT_FALSE(service->TrackingInProgress());
  EXPECT_TRUE(Sends().empty());
  EXPECT_TRUE(view->calls.empty());
}

}  // namespace
}  // namespace game::features::duels
