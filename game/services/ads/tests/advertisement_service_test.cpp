#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/services/ads/advertisement_service.h"
#include "game/services/ads/tests/ads_test_support.h"
#include "libs/foundation/custom_date.h"

namespace game::services::ads::testing {
namespace {

using Orvendal::Common::CustomDate;
using platform::async::TaskStatus;

const AdPlacement& Chest = AdvertisementPlacements::DoubleChest;

class AdvertisementServiceTest : public AdsTest {
 protected:
  AdvertisementServiceTest() { adapter->supported = {Chest.Id, AdvertisementPlacements::BuyCurrencies.Id}; }

  AdShowResult Result(AdShowState state) const {
    auto result = AdShowResult::CreateDefault(Chest);
    result.LoadState = AdLoadState::Loaded;
    result.ShowState = state;
    result.AdSource = "network";
    return result;
  }
  int32_t Watched(const AdPlacement& placement) { return service->GetWatchedCount(placement)->Value(); }
  std::vector<std::shared_ptr<const AdShowImpression>> Shows() const {
    std::vector<std::shared_ptr<const AdShowImpression>> shows;
    for (const auto& impression : service->Impressions())
      if (auto show = std::dynamic_pointer_cast<const AdShowImpression>(impression)) shows.push_back(show);
    return shows;
  }
  size_t Clicks() const { return service->Impressions().Count() - Shows().size(); }
  // Once the placement shows again (the adapter asked a new time), what its last show brought is in.
  void StepUntilPlacementIsFree(const AdPlacement& placement) {
    const int before = adapter->shows;
    ASSERT_TRUE(StepUntil([&] {
      service->ShowRewardedAsync(placement).Forget();
      return adapter->shows > before;
    }));
  }

  std::shared_ptr<ScriptedLimits> limits = std::make_shared<ScriptedLimits>();
  std::shared_ptr<ScriptedAdapter> adapter = std::make_shared<ScriptedAdapter>();
  std::shared_ptr<AdvertisementService> service = std::make_shared<AdvertisementService>(
      limits, std::vector<std::shared_ptr<IAdsAdapter>>{adapter}, std::make_shared<PostingRunner>());
};

// How a show ends reaches the caller, and only a completed one counts; every
// show that ends with a result is recorded, one that faults is not.
TEST_F(AdvertisementServiceTest, AShowsEndReachesTheCallerAndOnlyACompletedOneCounts) {
  struct Row {
    const char* name;
    std::optional<AdShowState> answer;  // none: the adapter's show faults
    TaskStatus status;
    int32_t watched;
    size_t impressions;
  };
  const std::vector<Row> rows{{"completed", AdShowState::Completed, TaskStatus::Succeeded, 1, 1},
                              {"canceled", AdShowState::Canceled, TaskStatus::Succeeded, 0, 1},
                              {"failed", AdShowState::Failed, TaskStatus::Succeeded, 0, 1},
                              {"adapter fault", std::nullopt, TaskStatus::Faulted, 0, 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    service = std::make_shared<AdvertisementService>(limits, std::vector<std::shared_ptr<IAdsAdapter>>{adapter},
                                                     std::make_shared<PostingRunner>());
    auto shown = service->ShowRewardedAsync(Chest);
    if (row.answer)
      adapter->show.SetResult(Result(*row.answer));
    else
      adapter->show.SetException(std::make_exception_ptr(std::runtime_error("no fill")));
    ASSERT_TRUE(StepUntil([&] { return shown.IsCompleted(); }));
    EXPECT_EQ(shown.Status(), row.status);
    if (row.answer) {
      EXPECT_EQ(shown.Result(), *row.answer);
    }
    StepUntilPlacementIsFree(Chest);
    EXPECT_EQ(Watched(Chest), row.watched);
    ASSERT_EQ(Shows().size(), row.impressions);
    if (row.impressions) {
      EXPECT_EQ(Shows().front()->ShowResult, Result(*row.answer));
    }
  }
}

TEST_F(AdvertisementServiceTest, ASecondShowOfAPlacementJoinsTheRunningOne) {
  auto first = service->ShowRewardedAsync(Chest);
  auto second = service->ShowRewardedAsync(Chest);
  EXPECT_TRUE(first == second);
  EXPECT_EQ(adapter->shows, 1);
  adapter->show.SetResult(Result(AdShowState::Completed));
  ASSERT_TRUE(StepUntil([&] { return second.IsCompleted(); }));
  EXPECT_EQ(second.Result(), AdShowState::Completed);
  // The caller resumes with the placement already free and its watch counted.
  EXPECT_EQ(Watched(Chest), 1);
  service->ShowRewardedAsync(Chest).Forget();
  EXPECT_EQ(adapter->shows, 2);
}

// With no attempts left no adapter is asked: the check answers Unavailable
// (recorded only when asked for analytics), the show Failed with the default
// result recorded, and nothing is counted.
TEST_F(AdvertisementServiceTest, APlacementWithNoAttemptsLeftIsAnsweredWithoutTheAdapter) {
  limits->left[Chest.Id] = 0;
  for (const bool analytics : {false, true}) {
    SCOPED_TRACE(analytics);
    const size_t clicksBefore = Clicks();
    auto check = service->CheckAvailableAsync(Chest, CancellationToken::None(), analytics);
    ASSERT_TRUE(check.IsCompleted());
    EXPECT_EQ(check.Result(), AdAvailabilityState::Unavailable);
    EXPECT_EQ(Clicks() - clicksBefore, analytics ? 1u : 0u);
  }
  auto shown = service->ShowRewardedAsync(Chest);
  ASSERT_TRUE(StepUntil([&] { return shown.IsCompleted() && Shows().size() == 1; }));
  EXPECT_EQ(shown.Result(), AdShowState::Failed);
  EXPECT_EQ(Shows().front()->ShowResult, AdShowResult::CreateDefault(Chest));
  EXPECT_EQ(adapter->checks + adapter->shows, 0);
  EXPECT_EQ(Watched(Chest), 0);
}

// An availability answer is recorded once it is known, and only when the
// caller asked for analytics and the adapter answered.
TEST_F(AdvertisementServiceTest, AnAvailabilityAnswerIsRecordedOnceKnownWhenAskedFor) {
  struct Row {
    const char* name;
    bool analytics;
    bool faults;
    size_t clicks;
  };
  for (const auto& row : std::vector<Row>{{"answered, analytics", true, false, 1},
                                          {"answered, no analytics", false, false, 0},
                                          {"faulted, analytics", true, true, 0}}) {
    SCOPED_TRACE(row.name);
    const size_t before = Clicks();
    auto check = service->CheckAvailableAsync(Chest, CancellationToken::None(), row.analytics);
    EXPECT_EQ(Clicks(), before) << "nothing before the answer";
    if (row.faults)
      adapter->check.SetException(std::make_exception_ptr(std::runtime_error("load failed")));
    else
      adapter->check.SetResult(AdAvailabilityState::Available);
    ASSERT_TRUE(StepUntil([&] { return check.IsCompleted(); }));
    EXPECT_EQ(check.Status(), row.faults ? TaskStatus::Faulted : TaskStatus::Succeeded);
    if (row.clicks) {
      ASSERT_TRUE(StepUntil([&] { return Clicks() == before + 1; }));
      const auto click = std::dynamic_pointer_cast<const AdClickImpression>(service->Impressions().Items().back());
      ASSERT_NE(click, nullptr);
      EXPECT_EQ(click->AdAvailable, AdAvailabilityState::Available);
      EXPECT_EQ(click->Placement, Chest);
    } else {
      // A later recorded answer shows that this one's follow-up has run.
      auto marker = service->CheckAvailableAsync(Chest, CancellationToken::None(), true);
      adapter->check.SetResult(AdAvailabilityState::Unavailable);
      ASSERT_TRUE(StepUntil([&] { return Clicks() == before + 1; }));
      EXPECT_EQ(std::dynamic_pointer_cast<const AdClickImpression>(service->Impressions().Items().back())->AdAvailable,
                AdAvailabilityState::Unavailable);
    }
  }
}

TEST_F(AdvertisementServiceTest, APlacementNoAdapterSupportsIsRefusedAndNothingIsStored) {
  const auto& lure = AdvertisementPlacements::DailyLureUpdate;
  const std::string message =
      "Can not find any adapter that supports placement: AdPlacement { Id = DailyLureRefresh, AdvertisementId = "
      "DefaultRewardedVideo, Name = Refresh daily shop offer for the lures }";
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      service->ShowRewardedAsync(lure).Forget();
      ADD_FAILURE() << "no exception";
    } catch (const AdvertisementUnsupportedException& e) {
      EXPECT_EQ(e.what(), message);
      EXPECT_EQ(e.Placement, lure);
    }
  }
  EXPECT_THROW(service->CheckAvailableAsync(lure).Forget(), AdvertisementUnsupportedException);
  adapter->supported.insert(lure.Id);
  service->ShowRewardedAsync(lure).Forget();
  EXPECT_EQ(adapter->shows, 1) << "the refused requests left no running show";
}

// An adapter that throws before it returns a show: the caller's show ends
// Failed, one error line, and the placement shows again.
TEST_F(AdvertisementServiceTest, AShowThatBreaksBeforeItsFollowUpsEndsFailedAndFreesThePlacement) {
  adapter->throwOnShow = true;
  auto shown = service->ShowRewardedAsync(Chest);
  ASSERT_TRUE(shown.IsCompleted());
  EXPECT_EQ(shown.Result(), AdShowState::Failed);
  EXPECT_EQ(Errors().size(), 1u);
  adapter->throwOnShow = false;
  service->ShowRewardedAsync(Chest).Forget();
  EXPECT_EQ(adapter->shows, 2);
}

TEST_F(AdvertisementServiceTest, InitialiseZeroesTheSevenCountsAndInitialisesEveryAdapter) {
  auto shown = service->ShowRewardedAsync(Chest);
  adapter->show.SetResult(Result(AdShowState::Completed));
  StepUntilPlacementIsFree(Chest);
  ASSERT_EQ(Watched(Chest), 1);
  auto initialised = service->Initialise();
  ASSERT_TRUE(initialised.IsCompleted());
  EXPECT_EQ(adapter->initialised, 1);
  for (const auto& placement : AdvertisementPlacements::GetAllPlacements()) EXPECT_EQ(Watched(placement), 0) << placement.Id;
}

// One property for every placement: nothing for its first 20 seconds, then
// the start of the day after that moment, kept from then on.
TEST_F(AdvertisementServiceTest, TheRenewTimeIsTheNextMidnightSeenTwentySecondsAfterStart) {
  const auto renew = service->GetTimeToAdsRenew(Chest);
  EXPECT_EQ(renew, service->GetTimeToAdsRenew(AdvertisementPlacements::BuyCurrencies));
  std::vector<platform::DateTime> heard;
  const auto subscription = renew->Subscribe([&](platform::DateTime value) { heard.push_back(value); });
  engine.Step(39, 0.5f);
  EXPECT_FALSE(renew->HasValue());
  EXPECT_TRUE(heard.empty());
  // The clock passes midnight before the timer fires: the next midnight is the one after that.
  clock->Advance(platform::TimeSpan::FromHours(12));
  const auto expected = CustomDate::DateTimeFromSeconds(CustomDate::BeginOfNextDay());
  ASSERT_TRUE(StepUntil([&] { return renew->HasValue(); }, 0.5f));
  EXPECT_EQ(renew->Value(), expected);
  clock->Advance(platform::TimeSpan::FromHours(30));
  engine.Step(120, 0.5f);
  EXPECT_EQ(renew->Value(), expected);
  EXPECT_EQ(heard, std::vector<platform::DateTime>{expected});
  subscription->Dispose();
}

}  // namespace
}  // namespace game::services::ads::testing
