// The rate-us countdown over the player's total of fishing rounds, the skip,
// and the store's review flow with what each of its answers leaves behind.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/features/system_popups/rate_us/rate_us_data.h"
#include "game/features/system_popups/rate_us/rate_us_system.h"
#include "game/features/system_popups/tests/system_popups_rig.h"
#include "game/networking/networking_error_handling_service.h"
#include "game/player_state/user_inventory.h"
#include "game/ui/view_entry_systems.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/sdk/store_review.h"
#include "platform/sdk/url_opener.h"

namespace game::features::system_popups {
namespace {

using platform::sdk::StoreReviewErrorCode;

// Runs the real RateUsSystem over an inventory the test fills by hand. The preferences belong to
// the base fixture and survive StartRun, while the inventory, data, entry and events are made
// anew, so a second StartRun in a test acts as a restart of the game on the same device.
class RateUsCountdown : public testing::SystemPopupsTest {
 protected:
  RateUsCountdown() { StartRun(0); }
  // One run of the game over the device's preferences, the player having
  // played `total` rounds: as the composition makes it, the system comes
  // first, then the start-up data fills the inventory.
  void StartRun(int32_t total) {
    // The previous run's system is disposed before its inventory and data are replaced, so two
    // systems never count over the same preferences. On the first call there is none.
    if (system) system->Dispose();
    inventory = MakeInventory();
    data = std::make_shared<RateUsData>();
    entry = std::make_shared<ui::RateUsViewEntryData>();
    entrySystem = std::make_shared<ui::RateUsViewEntrySystem>(entry);
    runEvents = std::make_shared<startup::AppEventsData>();
    system = std::make_shared<RateUsSystem>(data, entrySystem, inventory, preferences, runEvents);
    // The total is filled in before OnInventorySynced fires, and this fill must not count as a
    // round: with 4 already played, the prompt is expected only after one more.
    SetFishingTotal(*inventory, total);
    engine.Step();
    runEvents->OnInventorySynced.Trigger();
  }
  // Raises the total once, by `step`, and gives the engine a frame to deliver the change.
  void PlayRound(int32_t step = 1) {
    SetFishingTotal(*inventory, inventory->GetFishingTotalCount() + step);
    engine.Step();
  }
  // The rounds played before the prompt is due; -1 when it is not due after `limit`.
  int RoundsUntilDue(int limit = 12) {
    // The check follows the round, so the smallest answer is 1; a test that cares whether the
    // prompt is due at the start checks NeedToShow itself. The default limit of 12 covers three
    // countdowns of four.
    for (int round = 1; round <= limit; ++round) {
      PlayRound();
      if (data->NeedToShow().Value()) return round;
    }
    return -1;
  }
  // Looks for the key only, whatever value it holds.
  bool Stored() const { return plain->HasKey(RateUsSystem::PREFS_RATE_US_SHOWN); }
  // The prompt shown by the ceremony, then rated.
  platform::async::Task<bool> Rate(int32_t rate = 5) {
    // The entry is enabled first, so that a later check of its state tells whether CloseRateUs
    // switched it off or left the popup up.
    entrySystem->RateUsAvailable();
    return system->CloseRateUs(rate);
  }
  // Zero means the task was complete before any frame ran, and -1 that it was still running at the
  // limit, which is why callers assert a result of at least 0 before they read the task.
  int FramesUntilDone(const platform::async::Task<bool>& task, int limit = 60) {
    for (int frame = 0; frame <= limit; ++frame) {
      if (task.IsCompleted()) return frame;
      engine.Step();
    }
    return -1;
  }

  // As members, both test services are in place before the constructor's body starts the first
  // run.
  platform::sdk::ScopedStoreReview store;
  platform::sdk::ScopedUrlOpener urls;
  std::shared_ptr<player_state::UserInventory> inventory;
  std::shared_ptr<RateUsData> data;
  std::shared_ptr<ui::RateUsViewEntryData> entry;
  std::shared_ptr<ui::RateUsViewEntrySystem> entrySystem;
  std::shared_ptr<startup::AppEventsData> runEvents;
  std::shared_ptr<RateUsSystem> system;
};

// Traced by totals: from 0 or 1 the prompt comes at 4, from exactly 4 at the next round, 5, and
// from 5 or 10 it takes four more, at 9 and 14.
TEST_F(RateUsCountdown, ThePromptIsDueAfterTheFourthRoundTheNextOneOrFourMore) {
  struct Case {
    int32_t played;
    int rounds;
  } cases[] = {{0, 4}, {1, 3}, {4, 1}, {5, 4}, {10, 4}};
  for (const auto& c : cases) {
    StartRun(c.played);
    EXPECT_FALSE(data->NeedToShow().Value()) << c.played << " played: not due at the start";
    EXPECT_EQ(RoundsUntilDue(), c.rounds) << c.played << " played";
  }
}

// The first change takes the total to 3 and three more take it to 6. The prompt is due at the
// fourth change, not when the total reaches 4, which would have been one round later.
TEST_F(RateUsCountdown, EachChangeOfTheCounterIsOneRoundWhateverItsStep) {
  PlayRound(3);
  EXPECT_FALSE(data->NeedToShow().Value());
  EXPECT_EQ(RoundsUntilDue(), 3);
}

TEST_F(RateUsCountdown, WithTheStoredFlagThePromptNeverComes) {
  plain->SetInt(RateUsSystem::PREFS_RATE_US_SHOWN, 1);
  // The fixture's first run began before the flag was written, so a new run is needed to read it.
  StartRun(2);
  EXPECT_TRUE(data->Shown());
  EXPECT_EQ(RoundsUntilDue(), -1);
}

TEST_F(RateUsCountdown, ASkipEndsThePromptForThisRunOnly) {
  ASSERT_EQ(RoundsUntilDue(), 4);
  entrySystem->RateUsAvailable();
  system->SkipRateUs();
  EXPECT_FALSE(data->NeedToShow().Value());
  EXPECT_TRUE(data->Shown());
  EXPECT_FALSE(entry->State().Value().Enabled);
  EXPECT_EQ(RoundsUntilDue(), -1);
  EXPECT_FALSE(Stored());

  // By now the total is 16, 4 rounds before the skip and 12 after it. The new run counts four from
  // there, since the skip left nothing in the preferences.
  StartRun(inventory->GetFishingTotalCount());
  EXPECT_EQ(RoundsUntilDue(), 4) << "a new countdown in the next run";
}

TEST_F(RateUsCountdown, ACompletedReviewIsStoredAndClosesThePromptForGood) {
  ASSERT_EQ(RoundsUntilDue(), 4);
  // A rating of 3 goes through the store's review just as the default 5 does.
  auto rated = Rate(3);
  ASSERT_GE(FramesUntilDone(rated), 0);
  EXPECT_TRUE(rated.Result());
  EXPECT_EQ(store->Requests(), 1);
  EXPECT_EQ(store->Launched().size(), 1u);
  EXPECT_TRUE(urls->Opened().empty());
  EXPECT_EQ(plain->GetInt(RateUsSystem::PREFS_RATE_US_SHOWN), 1);
  // One save for the whole review, so the flag is written out once and at once.
  EXPECT_EQ(plain->SaveCount(), 1);
  EXPECT_TRUE(data->Shown());
  EXPECT_FALSE(data->NeedToShow().Value());
  EXPECT_FALSE(entry->State().Value().Enabled);

  StartRun(inventory->GetFishingTotalCount());
  EXPECT_EQ(RoundsUntilDue(), -1);
}

// Two things vary independently. Whether the request yields a flow decides the result, the stored
// flag and whether the popup closes; an error from either step decides whether the store page
// opens. So a request error that still brings a flow opens the page and launches the review as
// well, and a launch error still counts as rated.
TEST_F(RateUsCountdown, EachAnswerOfTheStoreLeavesItsOwnOutcome) {
  const std::string storePage(networking::NetworkingErrorHandlingService::StorePageUrl());
  struct Case {
    const char* name;
    StoreReviewErrorCode requestError;
    bool withoutFlow;
    StoreReviewErrorCode launchError;
    bool result;
    std::vector<std::string> opened;
    size_t launches;
  } cases[] = {
      {"granted and run", StoreReviewErrorCode::NoError, false, StoreReviewErrorCode::NoError, true, {}, 1},
      {"request error with a flow", StoreReviewErrorCode::ServiceUnavailable, false, StoreReviewErrorCode::NoError, true, {storePage}, 1},
      {"no flow", StoreReviewErrorCode::NoError, true, StoreReviewErrorCode::NoError, false, {}, 0},
      {"request error and no flow", StoreReviewErrorCode::ErrorUnknown, true, StoreReviewErrorCode::NoError, false, {storePage}, 0},
      {"launch error", StoreReviewErrorCode::NoError, false, StoreReviewErrorCode::InvalidRequest, true, {storePage}, 1},
  };
  for (const auto& c : cases) {
    // These hide the fixture's own store and opener, so the launches and opened pages of each case
    // are counted from zero.
    platform::sdk::ScopedStoreReview review;
    platform::sdk::ScopedUrlOpener opener;
    review->SetRequestError(c.requestError);
    review->SetRequestWithoutResult(c.withoutFlow);
    review->SetLaunchError(c.launchError);
    // A case that ends in true stores the flag, and without this the next run would start with the
    // prompt already shown.
    plain->DeleteAll();
    StartRun(0);
    auto rated = Rate();
    ASSERT_GE(FramesUntilDone(rated), 0) << c.name;
    EXPECT_EQ(rated.Result(), c.result) << c.name;
    EXPECT_EQ(opener->Opened(), c.opened) << c.name;
    EXPECT_EQ(review->Launched().size(), c.launches) << c.name;
    EXPECT_EQ(Stored(), c.result) << c.name;
    EXPECT_EQ(data->Shown(), c.result) << c.name;
    EXPECT_EQ(entry->State().Value().Enabled, !c.result) << c.name << ": without a flow the popup stays up";
  }
}

TEST_F(RateUsCountdown, TheFlowWaitsFrameByFrameForTheRequestAndThenTheLaunch) {
  store->SetHolding(true);
  auto rated = Rate();
  engine.Step(5);
  EXPECT_FALSE(rated.IsCompleted());
  ASSERT_EQ(store->PendingRequests().size(), 1u);
  EXPECT_TRUE(store->Launched().empty());
  // The held request has to finish with a flow object, not just with NoError: the table above
  // shows that a request without a flow ends with no launch.
  store->PendingRequests()[0]->Finish(StoreReviewErrorCode::NoError, std::make_shared<const platform::sdk::StoreReviewFlow>());
  engine.Step(2);
  ASSERT_EQ(store->PendingLaunches().size(), 1u);
  EXPECT_FALSE(rated.IsCompleted());
  // The flag is written only after the launch has finished, so a game closed during the review
  // leaves nothing stored.
  EXPECT_FALSE(Stored());
  store->PendingLaunches()[0]->Finish();
  ASSERT_GE(FramesUntilDone(rated), 0);
  EXPECT_TRUE(rated.Result());
  EXPECT_TRUE(Stored());
}

// Unlike an error code, which still gives a true or false result, a failure inside the store's
// calls reaches the caller as a faulted task. The prompt is left as it was, with the entry enabled
// and no flag stored.
TEST_F(RateUsCountdown, AFailureInsideTheFlowEndsItWithThatFailureAndMarksNothing) {
  store->SetFailing(true);
  auto rated = Rate();
  ASSERT_GE(FramesUntilDone(rated), 0);
  EXPECT_TRUE(rated.IsFaulted());
  EXPECT_FALSE(Stored());
  EXPECT_FALSE(data->Shown());
  EXPECT_TRUE(entry->State().Value().Enabled);
}

}  // namespace
}  // namespace game::features::system_popups
