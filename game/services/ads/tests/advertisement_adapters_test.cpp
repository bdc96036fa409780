/*
 * Drives the adapters that the factory builds through a recording SDK whose callbacks the tests
 * call by hand, so each task ends exactly when a test lets it. A test takes an adapter from the
 * shared factory, initialises it or leaves that out on purpose, then asks or shows and compares
 * the task's result, the SDK's recorded calls and the logged errors. The mediation adapters of one
 * factory share one SDK and therefore its initialised state. The test adapter needs no SDK
 * callbacks and runs on the frame loop's time instead.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/services/ads/advertisement_adapters.h"
#include "game/services/ads/tests/ads_test_support.h"
#include "platform/system/exceptions.h"

namespace game::services::ads::testing {
namespace {

using platform::async::TaskStatus;
using platform::sdk::AdError;
using platform::sdk::AdInfo;
using platform::sdk::AdSdkPlacement;
using platform::sdk::RecordingAdMediationSdk;

const AdPlacement& Chest = AdvertisementPlacements::DoubleChest;

// The last member starts empty and the loop fills it, so the ids keep the order given; the log
// line about missing placements repeats that order.
AdsProviderConfiguration Provider(AdvertisementProviderType type, std::vector<std::string> ids, bool debug = false) {
  AdsProviderConfiguration provider{type, "app-key", debug, {}};
  for (auto& id : ids) provider.AdvertisementPlacements.push_back({std::move(id)});
  return provider;
}

class AdvertisementAdaptersTest : public AdsTest {
 protected:
  std::shared_ptr<IAdsAdapter> Mediation(bool debug = false) {
    return factory.CreateAdapter(Provider(AdvertisementProviderType::Mediation, {"DoubleChest", "BuyCurrencies"}, debug));
  }
  // The SDK initialises when told to and has an ad loaded.
  std::shared_ptr<IAdsAdapter> InitialisedMediation() {
    auto adapter = Mediation();
    // Set before the SDK reports that it is ready: with an ad available the adapter's task ends
    // inside that callback, while without one it goes on to wait for OnRewardedVideoAdReady.
    sdk->RewardedVideoAvailable = true;
    auto initialised = adapter->Initialise();
    sdk->OnInitializationCompleted();
    // EXPECT and not ASSERT, because a failing ASSERT returns without a value and cannot be used
    // in a function that returns the adapter.
    EXPECT_EQ(initialised.Status(), TaskStatus::Succeeded);
    return adapter;
  }

  // Declared before the factory, whose initialiser takes it: members are built in the order of
  // their declaration.
  std::shared_ptr<RecordingAdMediationSdk> sdk = std::make_shared<RecordingAdMediationSdk>();
  AdvertisementAdapterFactory factory{AdvertisementPlacements::GetAllPlacements(), sdk};
};

TEST_F(AdvertisementAdaptersTest, PlacementIdsThatMatchNoPlacementAreLoggedOnceAndDropped) {
  const auto found = factory.FetchPlacements(
      Provider(AdvertisementProviderType::Mediation, {"DoubleChest", "Nowhere", "DailyLureRefresh", "Elsewhere"}));
  // The match goes by a placement's Id, which can differ from its constant's name:
  // "DailyLureRefresh" finds DailyLureUpdate. Found placements keep the configuration's order.
  EXPECT_EQ(found, (std::vector<AdPlacement>{Chest, AdvertisementPlacements::DailyLureUpdate}));
  // Comparing with a list of one string also proves that both unknown ids share a single error.
  EXPECT_EQ(Errors(), std::vector<std::string>{"Placement configuration [Mediation] has missing placements:\r\n\tNowhere\r\n\t"
                                               "Elsewhere\r\nAdd them to the $AdvertisementAdapterFactory"});
}

TEST_F(AdvertisementAdaptersTest, AProviderTypeTheFactoryDoesNotKnowIsRefusedByName) {
  try {
    factory.CreateAdapter(Provider(static_cast<AdvertisementProviderType>(7), {}));
    ADD_FAILURE() << "no exception";
  } catch (const platform::ArgumentOutOfRangeException& e) {
    // Compared letter for letter, so a change to the factory's wording has to be made here too.
    EXPECT_STREQ(e.what(), "Configuration for the 7 privider is not supported. Add it to the AdvertisementAdapterFactory");
  }
}

TEST_F(AdvertisementAdaptersTest, InitialiseSetsTheSdkUpOnceARunAndInDebugValidatesIt) {
  auto adapter = Mediation(true);
  auto initialised = adapter->Initialise();
  EXPECT_FALSE(initialised.IsCompleted()) << "waits for the SDK";
  sdk->OnInitializationCompleted();
  EXPECT_FALSE(initialised.IsCompleted()) << "then for an ad";
  sdk->OnRewardedVideoAdReady(AdInfo{"network", 0.1});
  ASSERT_EQ(initialised.Status(), TaskStatus::Succeeded);
  // The whole list is compared, so order counts: metadata, validation and the debug and manual
  // load settings come before Init, and the first load only after it.
  EXPECT_EQ(sdk->Calls(), (std::vector<std::string>{"SetMetaData is_test_suite enable", "ValidateIntegration",
                                                     "SetAdaptersDebug true", "SetManualLoadRewardedVideo true",
                                                     "Init app-key REWARDED_VIDEO", "LoadRewardedVideo"}));
  sdk->RewardedVideoAvailable = true;
  // A second adapter on the same SDK: no OnInitializationCompleted is sent this time, yet its task
  // has already succeeded. The still unchanged count of six calls shows that neither Init nor a
  // load was repeated.
  EXPECT_EQ(Mediation()->Initialise().Status(), TaskStatus::Succeeded) << "the SDK initialises once a run";
  EXPECT_EQ(sdk->Calls().size(), 6u);
}

TEST_F(AdvertisementAdaptersTest, BeforeInitialisingTheAdapterAnswersUnavailableAndFaultsAShow) {
  auto adapter = Mediation();
  auto check = adapter->CheckAvailableAsync(Chest);
  ASSERT_TRUE(check.IsCompleted());
  EXPECT_EQ(check.Result(), AdAvailabilityState::Unavailable);
  EXPECT_EQ(Errors().size(), 1u);
  // The failure arrives as a faulted task and not as an exception from the call itself, and the
  // SDK is never asked.
  EXPECT_EQ(adapter->ShowAsync(Chest).Status(), TaskStatus::Faulted);
  EXPECT_TRUE(sdk->Calls().empty());
}

TEST_F(AdvertisementAdaptersTest, AFailedLoadIsLoggedWithItsCodeAndAnswersUnavailable) {
  auto adapter = InitialisedMediation();
  // With no ad at hand the question stays open until the load ends, so the failure callback below
  // is what completes it.
  sdk->RewardedVideoAvailable = false;
  auto check = adapter->CheckAvailableAsync(Chest);
  sdk->OnRewardedVideoAdLoadFailed(AdError{508, "No fill"});
  ASSERT_TRUE(check.IsCompleted());
  EXPECT_EQ(check.Result(), AdAvailabilityState::Unavailable);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors().front().find("AdMediation Error [508] [508]: No fill"), std::string::npos) << Errors().front();
}

// The SDK's callbacks in the order a row gives them, and the show's result.
TEST_F(AdvertisementAdaptersTest, TheSdksCallbacksMakeTheShowsResult) {
  // Two infos with different networks and costs, so each row's result tells which callback's info
  // was kept.
  const AdInfo opened{"OpenNetwork", 0.5};
  const AdInfo last{"LastNetwork", 1715.1984};
  const AdError broken{520, "Show failed"};
  struct Row {
    const char* name;
    std::function<void(RecordingAdMediationSdk&)> callbacks;
    AdLoadState load;
    AdShowState show;
    bool clicked;
    std::string source;
    std::string cost;
  };
  const std::vector<Row> rows{
      {"opened, clicked, rewarded (name in another case)",
       [&](RecordingAdMediationSdk& s) {
         // The reward brings `last` and the close that follows brings `opened`; the result has
         // LastNetwork, so closing does not replace what the reward reported.
         s.OnRewardedVideoAdOpened(opened);
         s.OnRewardedVideoAdClicked(AdSdkPlacement{"DefaultRewardedVideo"}, opened);
         s.OnRewardedVideoAdRewarded(AdSdkPlacement{"defaultrewardedVIDEO"}, last);
         s.OnRewardedVideoAdClosed(opened);
       },
       AdLoadState::Loaded, AdShowState::Completed, true, "LastNetwork", "1715.1984"},
      {"a reward for another placement, then closed",
       [&](RecordingAdMediationSdk& s) {
         // Click and reward name another placement, so neither counts: the show ends as Canceled
         // and unclicked. Without a reward of its own it takes the source and cost from the close,
         // here `last`.
         s.OnRewardedVideoAdOpened(opened);
         s.OnRewardedVideoAdClicked(AdSdkPlacement{"Other"}, opened);
         s.OnRewardedVideoAdRewarded(AdSdkPlacement{"Other"}, opened);
         s.OnRewardedVideoAdClosed(last);
       },
       AdLoadState::Loaded, AdShowState::Canceled, false, "LastNetwork", "1715.1984"},
      {"closed before the reward",
       [&](RecordingAdMediationSdk& s) {
         s.OnRewardedVideoAdOpened(opened);
         s.OnRewardedVideoAdClosed(opened);
         // Comes after the close has already settled the result, so it turns neither Canceled into
         // Completed nor OpenNetwork into LastNetwork.
         s.OnRewardedVideoAdRewarded(AdSdkPlacement{"DefaultRewardedVideo"}, last);
       },
       AdLoadState::Loaded, AdShowState::Canceled, false, "OpenNetwork", "0.5"},
      {"failed to show", [&](RecordingAdMediationSdk& s) { s.OnRewardedVideoAdShowFailed(broken, AdInfo{"FailNetwork", {}}); },
       AdLoadState::FailedToLoad, AdShowState::Failed, false, "FailNetwork", "0"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row needs a fresh SDK, since an initialised one would skip Init and keep its earlier
    // calls. The factory holds the SDK it was given, so it is rebuilt as well, both before
    // InitialisedMediation uses them.
    sdk = std::make_shared<RecordingAdMediationSdk>();
    factory = AdvertisementAdapterFactory(AdvertisementPlacements::GetAllPlacements(), sdk);
    auto adapter = InitialisedMediation();
    auto shown = adapter->ShowAsync(Chest);
    // The SDK is asked by the placement's AdvertisementId and not by its Id, DoubleChest. That is
    // also the name the click and reward callbacks must carry to count.
    EXPECT_EQ(sdk->Calls().back(), "ShowRewardedVideo DefaultRewardedVideo");
    row.callbacks(*sdk);
    ASSERT_EQ(shown.Status(), TaskStatus::Succeeded);
    const auto result = shown.Result();
    EXPECT_EQ(result.Placement, Chest);
    EXPECT_EQ(result.LoadState, row.load);
    EXPECT_EQ(result.ShowState, row.show);
    EXPECT_EQ(result.DidClick, row.clicked);
    EXPECT_EQ(result.AdSource, row.source);
    EXPECT_EQ(result.AdMediator, "-");
    EXPECT_EQ(ToString(result.Cost), row.cost);
  }
}

TEST_F(AdvertisementAdaptersTest, TheTestAdapterRefusesQuestionsUntilItHasWaitedFiveSeconds) {
  auto adapter = factory.CreateAdapter(Provider(AdvertisementProviderType::Test, {"DoubleChest"}));
  auto initialised = adapter->Initialise();
  // Nine frames of 0.5 seconds make 4.5, just short of the five seconds, so the adapter must still
  // refuse.
  engine.Step(9, 0.5f);
  try {
    adapter->CheckSupported(Chest);
    ADD_FAILURE() << "no exception";
  } catch (const platform::InvalidOperationException& e) {
    EXPECT_EQ(e.Message(), "Test Ads Adapter is not initialised");
  }
  ASSERT_TRUE(StepUntil([&] { return initialised.IsCompleted(); }, 0.5f));
  EXPECT_EQ(adapter->CheckSupported(Chest), AdSupportState::Supported);
  // The placement exists but is not among the ids this provider was given, so support follows the
  // configuration.
  EXPECT_EQ(adapter->CheckSupported(AdvertisementPlacements::Test), AdSupportState::Unsupported);
  auto shown = adapter->ShowAsync(Chest);
  ASSERT_TRUE(StepUntil([&] { return shown.IsCompleted(); }, 0.5f));
  // The text covers every field at once, so a new field or another format in ToString shows up
  // here.
  EXPECT_EQ(shown.Result().ToString(),
            "AdShowResult { Placement = AdPlacement { Id = DoubleChest, AdvertisementId = DefaultRewardedVideo, Name = Double "
            "chest payout }, LoadState = Loaded, ShowState = Completed, AdSource = Test Ads Source, AdMediator = Test Ads "
            "Mediator, Cost = 1715.1984, DidClick = True }");
}

}  // namespace
}  // namespace game::services::ads::testing
