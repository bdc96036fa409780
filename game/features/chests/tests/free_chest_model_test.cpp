// The free chest model over the chests' fixture (the real balancing,
// localisation and inventory, the request pipeline over a scripted
// exchange): when there is an offer, how its record is built, how an opening
// is paid, what an opening hands on and counts, and what the counter's drop
// leaves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/features/chests/tests/free_chest_fixture.h"
#include "platform/system/exceptions.h"

namespace game::features::chests::testing {
namespace {

// A chest id of 0 or a time of 0 each voids the offer, and nothing is announced for it. The
// counter rising to 1 then makes the model ask the server, whose answer becomes the offer.
TEST_F(FreeChestModelTest, AStartUpOfferWithoutAChestOrATimeIsNoOfferButTheCounterStillBringsTheNext) {
  struct Case {
    const char* name;
    int16_t chestId;
    int32_t availableAt;
  };
  for (const Case& c : {Case{"no chest", 0, 1000}, Case{"no time", FreeChest, 0}}) {
    SCOPED_TRACE(c.name);
    availability.clear();
    log->clear();
    // The first pass leaves the counter at 1. Back at 0, the later step to 1 is a change again,
    // and doing it before Make keeps it away from the new model.
    FreeChestCounter(0);
    auto model = Make();
    model->Setup(c.chestId, c.availableAt, Prices{{AdPrice}});
    EXPECT_FALSE(model->IsChestAvailable());
    EXPECT_EQ(availability, std::vector<bool>{});
    EXPECT_EQ(model->ChestData().State, ps::ChestState::Empty);

    // Queued before the counter moves, because that move is what sends the request.
    scripted.Push(ScriptedNetwork::Ok(Offer(FreeChest, 2000)));
    FreeChestCounter(1);
    EXPECT_TRUE(engine.StepUntil([&] { return model->IsChestAvailable(); }, 20));
    EXPECT_EQ(Sends(), Strings{"send UserFreeChestInfoGet"});
    EXPECT_EQ(model->ChestId(), FreeChest);
    EXPECT_EQ(model->AvailableAt(), 2000);
    // Taking an offer announces twice: not available first, then available once it is in place.
    EXPECT_EQ(availability, (std::vector<bool>{false, true}));
  }
}

// The record's time is the server's 1000 plus 5 seconds from the settings, 1005, while AvailableAt
// on the model still returns 1000. The record's Id is 0, and the chest's table id is in StorageId.
TEST_F(FreeChestModelTest, TheOffersRecordWaitsTheSettingsSecondsLongerThanTheServerSays) {
  auto model = Make();
  model->Setup(FreeChest, 1000, Prices{{AdPrice}});
  const auto& record = model->ChestData();
  EXPECT_EQ(record.Id, 0);
  EXPECT_EQ(record.StorageId, FreeChest);
  EXPECT_EQ(record.Name, "FREE CHEST");
  EXPECT_EQ(record.SpriteId, "sprite_Silver");
  EXPECT_EQ(record.Description, "Silver text");
  EXPECT_EQ(record.State, ps::ChestState::Available);
  EXPECT_EQ(record.ChestTotalUnlockTime, 0);
  EXPECT_EQ(record.AvailableAt, 1005);
  EXPECT_TRUE(record.CanBeAccelerated);
  EXPECT_EQ(model->AvailableAt(), 1000) << "the server's second is kept as sent";

  At(1004);
  EXPECT_EQ(model->GetFreeChestOpenType(), FreeChestOpenType::ByAds) << "a second before, the price pays";
  // The boundary counts as ready: at exactly 1005 time pays, although the offer has a price.
  At(1005);
  EXPECT_EQ(model->GetFreeChestOpenType(), FreeChestOpenType::ByTime);
}

// The ad currency wins even when hard currency is listed before it. An empty price and a missing
// one behave alike: the type is by time and nothing can speed it up.
TEST_F(FreeChestModelTest, BeforeItsTimeThePricePaysAnOpeningAndWithoutAPriceOnlyTimeCan) {
  struct Case {
    const char* name;
    Prices price;
    FreeChestOpenType expected;
    bool canBeAccelerated;
  };
  const Case cases[] = {
      {"the ad currency", Prices{{HardPrice, AdPrice}}, FreeChestOpenType::ByAds, true},
      {"hard currency", Prices{{HardPrice}}, FreeChestOpenType::ByPurchase, true},
      {"an empty price", Prices{std::vector<ItemValue>{}}, FreeChestOpenType::ByTime, false},
      {"no price", std::nullopt, FreeChestOpenType::ByTime, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto model = Make();
    model->Setup(FreeChest, 2000, c.price);
    // The chest is due at 2005 and the clock shows 900, so by time in the last two cases comes
    // from the missing price and not from a wait that is over.
    EXPECT_GT(model->ChestData().SecondsLeft(), 0);
    EXPECT_EQ(model->GetFreeChestOpenType(), c.expected);
    EXPECT_EQ(model->ChestData().CanBeAccelerated, c.canBeAccelerated);
  }
}

// The failure is turned into a plain no and logged once, so it neither escapes from Setup nor
// withdraws the offer.
TEST_F(FreeChestModelTest, AFailedAdCheckCountsAsNoAdAndTheOfferIsStillShown) {
  ads->checkFailure = std::make_exception_ptr(platform::InvalidOperationException("no ad network"));
  auto model = Make();
  model->Setup(FreeChest, 1000, Prices{{AdPrice}});
  EXPECT_TRUE(model->IsChestAvailable()) << "time alone may still open it";
  EXPECT_FALSE(model->IsAdAvailable().Value());
  EXPECT_EQ(availability, (std::vector<bool>{false, true}));
  EXPECT_EQ(Errors(), Strings{"[FreeChest] The ad check failed, counted as no ad: InvalidOperationException: no ad network"});
  EXPECT_TRUE(unhandled.empty());

  // A second Setup on the same model checks again, so one failed check does not stick to later
  // offers.
  ads->checkFailure = nullptr;
  ads->available = ::game::services::ads::AdAvailabilityState::Available;
  model->Setup(FreeChest, 1000, Prices{{AdPrice}});
  EXPECT_TRUE(model->IsAdAvailable().Value());
  EXPECT_EQ(ads->calls, (Strings{"check DailyChestTimerSkip", "check DailyChestTimerSkip"})) << "without analytics";
}

TEST_F(FreeChestModelTest, EachOpeningIsHandedOnBookedAndCountedOnTheDevice) {
  // Starts from a stored 3 to show that openings are added to the device's count: 3 + 2 = 5.
  preferences->SetInt("OpensTotal", 3);
  auto model = Make();
  int opened = 0;
  model->OnChestOpened.Add([&] { ++opened; });
  model->Setup(FreeChest, 1000, Prices{{HardPrice}});
  const std::vector<ItemValue> rewards{{ItemType::Currency, 1, 150}, {ItemType::Card, 3, 2}};
  // Two replies are queued, one for each of the openings below, and are used in order.
  scripted.Push({ScriptedNetwork::Ok(Granted(rewards)), ScriptedNetwork::Ok(Granted(rewards))});

  // The chest is due at 1005, so at 1001 the hard price pays the first opening and at 1010 time
  // pays the second. The offer is not renewed in between.
  At(1001);
  auto first = model->FreeChestOpenAsync(false);
  ASSERT_TRUE(Drive(first));
  // Rethrows a failure of the opening here, so it shows as itself and not as a wrong count further
  // down.
  first.Result();
  At(1010);
  auto second = model->FreeChestOpenAsync(false);
  ASSERT_TRUE(Drive(second));
  second.Result();

  ASSERT_EQ(scripted.Requests().size(), 2u);
  const auto* bought = scripted.Requests()[0].TryGet<Records::UserFreeChestOpenRequest>();
  const auto* timed = scripted.Requests()[1].TryGet<Records::UserFreeChestOpenRequest>();
  ASSERT_TRUE(bought && timed);
  EXPECT_EQ(bought->OpenType, FreeChestOpenType::ByPurchase);
  EXPECT_EQ(timed->OpenType, FreeChestOpenType::ByTime);
  EXPECT_EQ(openings->opened, (std::vector<RecordedOpenings::Opened>{{FreeChest, rewards, ps::ChestSource::FreeChest},
                                                                     {FreeChest, rewards, ps::ChestSource::FreeChest}}));
  EXPECT_EQ(journal->lines, (Strings{"free 2", "free 2"}));
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(model->Rewards(), rewards);
  EXPECT_EQ(preferences->GetInt("OpensTotal"), 5);
  // The later opening overwrites the time of the first, 1001.
  EXPECT_EQ(preferences->GetInt("FreeChestLastOpenTime"), 1010);
  EXPECT_TRUE(model->IsChestAvailable()) << "the next offer comes from the server, not from the opening";
}

// With nothing stored, the last opening is the clock at creation, here 1234. A stored time takes
// precedence, even one far in the past.
TEST_F(FreeChestModelTest, TheLastOpenTimeIsTheModelsCreationUntilAChestWasOpenedOnTheDevice) {
  At(1234);
  EXPECT_EQ(Make()->LastOpenTime(), 1234);
  EXPECT_EQ(Make()->OpensTotal(), 0);
  preferences->SetInt("FreeChestLastOpenTime", 77);
  EXPECT_EQ(Make()->LastOpenTime(), 77);
}

TEST_F(FreeChestModelTest, TheCounterDroppingToZeroWithdrawsTheOfferAndKeepsItsRecord) {
  // Raised before the model exists, so the rise asks the server for nothing and the later drop to
  // 0 is a real change.
  FreeChestCounter(1);
  auto model = Make();
  model->Setup(FreeChest, 1000, Prices{{AdPrice}});
  // Forgets the two announcements made by Setup, leaving the one caused by the drop.
  availability.clear();
  FreeChestCounter(0);
  EXPECT_EQ(availability, std::vector<bool>{false});
  EXPECT_EQ(model->ChestId(), 0);
  EXPECT_EQ(model->AvailableAt(), 0);
  // The offer's own id and time are back to 0, but the record stays as it was, so a reader still
  // holding it finds the same chest.
  EXPECT_EQ(model->ChestData().StorageId, FreeChest);
  EXPECT_EQ(model->ChestData().State, ps::ChestState::Available);
  EXPECT_EQ(Sends(), Strings{}) << "nothing to ask the server";
}

// The flag decides what the caller sees of the same refusal. With false the task ends successfully
// and the session lives on; with true the task carries the exception and the session is
// invalidated once. Both ways log one line.
TEST_F(FreeChestModelTest, ARefusedOfferRequestIsLoggedAndEndsTheSessionOnlyWhenAsked) {
  auto model = Make();
  scripted.Push({ScriptedNetwork::Code(Code::UserFreeChestInfoGetFailed, "no offer"),
                 ScriptedNetwork::Code(Code::UserFreeChestInfoGetFailed, "no offer")});
  auto quiet = model->FreeChestGetTimerAsync(false);
  ASSERT_TRUE(Drive(quiet));
  EXPECT_TRUE(quiet.IsCompletedSuccessfully());
  EXPECT_EQ(session->invalidated, 0);
  auto loud = model->FreeChestGetTimerAsync(true);
  ASSERT_TRUE(Drive(loud));
  EXPECT_EQ(platform::ExceptionToString(loud.Exception()), "TaskCanceledException: Request was cancelled automatically");
  EXPECT_EQ(session->invalidated, 1);
  const std::string line = "UserFreeChestInfoGetOperation Fail! error: TaskCanceledException: Request was cancelled automatically";
  Strings lines;
  // The pipeline logs lines of its own for a refusal, so those from this operation are picked out
  // by their prefix.
  for (const auto& error : Errors())
    if (error.starts_with("UserFreeChestInfoGetOperation")) lines.push_back(error);
  EXPECT_EQ(lines, (Strings{line, line})) << "the pipeline's own lines aside";
  EXPECT_EQ(Sends(), (Strings{"send UserFreeChestInfoGet", "send UserFreeChestInfoGet"})) << "never sent again";
  EXPECT_FALSE(model->IsChestAvailable());
}

// No offer is set up here: the ad route works from the ad service alone. In the last case the
// double would report a completed ad, yet nothing is paid, because without an available ad it is
// never asked to show one.
TEST_F(FreeChestModelTest, TheFreeChestsAdIsShownOnlyWhenOneIsThereAndPaysOnlyWatchedToTheEnd) {
  struct Case {
    const char* name;
    ::game::services::ads::AdAvailabilityState available;
    ::game::services::ads::AdShowState shown;
    bool paid;
    Strings calls;
  };
  const Case cases[] = {
      {"watched", ::game::services::ads::AdAvailabilityState::Available, ::game::services::ads::AdShowState::Completed, true,
       {"check DailyChestTimerSkip analytics", "show DailyChestTimerSkip"}},
      {"closed early", ::game::services::ads::AdAvailabilityState::Available, ::game::services::ads::AdShowState::Canceled, false,
       {"check DailyChestTimerSkip analytics", "show DailyChestTimerSkip"}},
      {"no ad", ::game::services::ads::AdAvailabilityState::Unavailable, ::game::services::ads::AdShowState::Completed, false, {"check DailyChestTimerSkip analytics"}},
  };
  auto model = Make();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ads->calls.clear();
    ads->available = c.available;
    ads->shown = c.shown;
    auto watched = model->FreeChesAccelerateWIthAdsAsync();
    // No frames are run, since the doubles answer at once; a task still open here would mean an
    // added wait.
    ASSERT_TRUE(watched.IsCompleted());
    EXPECT_EQ(watched.Result(), c.paid);
    // This check goes out with analytics, unlike the one Setup makes for an offer.
    EXPECT_EQ(ads->calls, c.calls);
  }
}

// A missing key falls back to 5 instead of failing, and a value in the asset replaces it.
TEST(FreeChestSettingsTest, AnAssetWithoutTheExtraSecondsGivesFive) {
  EXPECT_EQ(FreeChestSettings::FromJson(nlohmann::json::object())->AdditionalTimerTime, 5);
  EXPECT_EQ(FreeChestSettings::FromJson({{"AdditionalTimerTime", 12}})->AdditionalTimerTime, 12);
}

}  // namespace
}  // namespace game::features::chests::testing
