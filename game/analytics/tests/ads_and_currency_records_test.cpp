// The rewarded ads' analytics records, made from the ads service's
// impressions and sent nowhere: a request's availability, a loaded show's
// status, and the impressions that make no record; and the currency
// journal's analytics names.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/analytics/records/advertisement_analytics.h"
#include "game/analytics/records/currency_events.h"
#include "game/analytics/tests/families_rig.h"
#include "game/player_state/currency_accounting.h"
#include "game/services/ads/ads_service.h"
#include "game/services/analytics/analytics_service.h"

namespace game::analytics::records {
namespace {

namespace ads = services::ads;
using analytics::testing::Strings;

// Stands in for the ads service: a test adds an impression to the public list, and the model under
// test reacts to the addition.
class ImpressionSource final : public ads::IAdsImpressionService {
 public:
  const platform::reactive::ReactiveCollection<std::shared_ptr<const ads::AdImpression>>& Impressions() const override {
    return List;
  }
  platform::reactive::ReactiveCollection<std::shared_ptr<const ads::AdImpression>> List;
};

// Neither a request nor a show.
struct OtherImpression final : ads::AdImpression {
  // This text ends up in the warning about an unknown impression type.
  std::string ToString() const override { return "other"; }
};

// Feeds impressions to a model built by hand, without the container, and collects the records its
// data object publishes. Request and Show add one impression each; the three lists then hold what
// came out.
class AdvertisementRecordsTest : public analytics::testing::FamiliesRig {
 protected:
  // The members are built before this body runs, so the model already listens to the service; the
  // handlers are in place before a test adds its first impression.
  AdvertisementRecordsTest() {
    // Only the result text is kept, which lets a test compare the presses with a plain list of
    // strings.
    data->OnAdvertisementButtonPressEventTriggered().Add(
        [this](const AdvertisementButtonPressEventData& r) { presses.push_back(r.Result); });
    data->OnAdvertisementStartedEventTriggered().Add([this](const AdvertisementStartedEventData& r) { started.push_back(r); });
    data->OnAdvertisementFinishedEventTriggered().Add([this](const AdvertisementFinishedEventData& r) { finished.push_back(r); });
  }
  void Request(ads::AdAvailabilityState available) {
    auto impression = std::make_shared<ads::AdClickImpression>();
    impression->Placement = ads::AdvertisementPlacements::DoubleChest;
    impression->AdAvailable = available;
    // The impression is filled in before it is added, as the model reads it on the addition.
    service->List.Add(impression);
  }
  // The click flag is separate from the show state, so a test can combine a click with a
  // completed, failed or invalid show.
  void Show(ads::AdLoadState load, ads::AdShowState state, bool clicked = false) {
    auto impression = std::make_shared<ads::AdShowImpression>();
    impression->Placement = ads::AdvertisementPlacements::BuyCurrencies;
    // The default result comes first, because the lines below overwrite its fields.
    impression->ShowResult = ads::AdShowResult::CreateDefault(impression->Placement);
    impression->ShowResult.LoadState = load;
    impression->ShowResult.ShowState = state;
    impression->ShowResult.DidClick = clicked;
    impression->ShowResult.AdSource = "network-a";
    impression->ShowResult.AdMediator = "mediator-b";
    impression->ShowResult.Cost = ads::DecimalFromDouble(0.0125);
    service->List.Add(impression);
  }

  // The order of these three matters: members are initialised as declared, and the model's
  // initialiser takes the data and the service.
  std::shared_ptr<ImpressionSource> service = std::make_shared<ImpressionSource>();
  std::shared_ptr<AdvertisementAnalyticsData> data = std::make_shared<AdvertisementAnalyticsData>();
  std::shared_ptr<AdvertisementAnalyticsModel> model = std::make_shared<AdvertisementAnalyticsModel>(data, service);
  Strings presses;
  std::vector<AdvertisementStartedEventData> started;
  std::vector<AdvertisementFinishedEventData> finished;
};

// Six shows go in and four records come out: a show that failed to load is dropped whatever its
// show state or click says, and a loaded one gets its status from the click first, then from the
// show state.
TEST_F(AdvertisementRecordsTest, ALoadedShowIsRecordedStartedThenFinishedWithItsStatus) {
  using S = ads::AdShowState;
  using L = ads::AdLoadState;
  Show(L::Loaded, S::Failed);
  Show(L::Loaded, S::Canceled);
  Show(L::Loaded, S::Completed);
  // Completed as above, but the click turns the status from fullComplete into click.
  Show(L::Loaded, S::Completed, true);
  Show(L::FailedToLoad, S::Failed);
  // Neither completion nor a click makes a record when the ad did not load.
  Show(L::FailedToLoad, S::Completed, true);

  std::vector<std::string> statuses;
  for (const auto& record : started) statuses.push_back(record.Status);
  EXPECT_EQ(statuses, (std::vector<std::string>{"failedshown", "skiped", "fullComplete", "click"}));
  // A loaded show adds one entry to each list, so equal indices mean the same show. The assertion
  // stops the test before the loop could read past a shorter list.
  ASSERT_EQ(finished.size(), started.size());
  for (size_t i = 0; i < started.size(); ++i) {
    EXPECT_EQ(finished[i].Status, started[i].Status);
    EXPECT_EQ(finished[i].Cost, started[i].Cost);
  }
  // Show gives the same source, mediator, cost and placement each time, so the first record stands
  // for the rest.
  const auto& record = started[0];
  EXPECT_EQ(record.ADType, "rewarded");
  EXPECT_EQ(record.ADSource, "network-a");
  EXPECT_EQ(record.ADMediator, "mediator-b");
  // Compared as text, to see that the cost made from a double keeps exactly its four decimals.
  EXPECT_EQ(ads::ToString(record.Cost), "0.0125");
  EXPECT_EQ(record.Placement, ads::AdvertisementPlacements::BuyCurrencies);
  // Shows must not be taken for requests; the next test checks the other direction.
  EXPECT_TRUE(presses.empty());
}

TEST_F(AdvertisementRecordsTest, ARequestRecordsWhetherAnAdWasThere) {
  Request(ads::AdAvailabilityState::Unavailable);
  Request(ads::AdAvailabilityState::Available);
  EXPECT_EQ(presses, (Strings{"not_available", "proceed_to_ad"}));
  EXPECT_TRUE(started.empty());
}

// Five impressions go in: a bad availability and a bad show state give an error line each, the
// same bad state with a click still gives a record, the unknown type gives a warning, and the
// valid request at the end proves that the model is still listening.
TEST_F(AdvertisementRecordsTest, AnImpressionWithAStateOutsideItsValuesIsAnErrorLineAndTheServiceGoesOn) {
  Request(static_cast<ads::AdAvailabilityState>(5));
  Show(ads::AdLoadState::Loaded, static_cast<ads::AdShowState>(7));
  // A click decides the status before the show state is looked at.
  Show(ads::AdLoadState::Loaded, static_cast<ads::AdShowState>(7), true);
  service->List.Add(std::make_shared<OtherImpression>());
  Request(ads::AdAvailabilityState::Available);

  EXPECT_EQ(presses, Strings{"proceed_to_ad"});
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].Status, "click");
  const auto errors = Errors();
  // The count is asserted first, since the lines below index into the list.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("Unknown available state"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("Unknown show state"), std::string::npos) << errors[1];
  EXPECT_EQ(Warnings(), Strings{"Unknown type of impression received: other"});
  // The impressions that failed stay in the service's list too.
  EXPECT_EQ(service->List.Count(), 5u);
}

// Calls the two conversions directly, where the exception reaches the caller instead of becoming
// an error line.
TEST_F(AdvertisementRecordsTest, TheStatesOutsideTheirValuesAreArgumentErrorsNamingTheirParameter) {
  try {
    AdvertisementAnalyticsModel::ButtonPressResult(static_cast<ads::AdAvailabilityState>(2));
    // Without this, a call that returns normally would let the test pass.
    ADD_FAILURE() << "no error";
  } catch (const platform::ArgumentOutOfRangeException& error) {
    EXPECT_EQ(error.ParamName(), "adAvailable");
  }
  // Relies on a default result carrying no click, since a click would decide the status before
  // ShowState is looked at.
  ads::AdShowResult result;
  result.ShowState = static_cast<ads::AdShowState>(3);
  try {
    AdvertisementAnalyticsModel::ShowStatus(result);
    ADD_FAILURE() << "no error";
  } catch (const platform::ArgumentOutOfRangeException& error) {
    // The name is that of the result's field, not of the function's argument.
    EXPECT_EQ(error.ParamName(), "ShowState");
  }
}

// Here the container makes its own data and model from the installers. The fixture's model hears
// the same service, so the test listens only to the installed data.
TEST_F(AdvertisementRecordsTest, TheInstallersMakeTheirListenersAndModelsWithTheContainer) {
  // The service and the journal are supplied by the test, as the installed classes read from them;
  // they are bound before Start.
  container->Bind<ads::IAdsImpressionService>().FromInstance(service);
  auto journal = std::make_shared<player_state::CurrencyAccountantData>();
  container->Bind<player_state::ICurrencyAccountantData>().FromInstance(journal);
  container->Install<AdvertisementAnalyticsInstaller>();
  container->Install<CurrencyEventsInstaller>();
  Start();
  auto installed = container->Resolve<AdvertisementAnalyticsData>();
  // The interface and the class must lead to one object, or a listener on one would miss the
  // records published through the other.
  EXPECT_EQ(container->Resolve<IAdvertisementAnalyticsData>(), installed);
  Strings heard;
  auto subscription = installed->OnAdvertisementButtonPressEventTriggered().Add(
      [&heard](const AdvertisementButtonPressEventData& record) { heard.push_back(record.Result); });
  Request(ads::AdAvailabilityState::Available);
  // A default journal entry goes through the currency side; the advertisement results heard must
  // not change.
  journal->EarningEntries().Add({});
  EXPECT_EQ(heard, Strings{"proceed_to_ad"});

  Stop();
  // The service outlives the container and still takes impressions, but the installed listener
  // must be gone, so heard keeps its single entry.
  Request(ads::AdAvailabilityState::Unavailable);
  EXPECT_EQ(heard, Strings{"proceed_to_ad"});
}

// Needs no fixture, as the names come from static functions.
TEST(CurrencyEventsNames, TheTablesNameReasonsAndSpendKindsAndTheRestGoByTheirEnumeratorNames) {
  using A = player_state::ActionType;
  using S = player_state::SpendType;
  // The last pair shows the fallback: PurchaseByReal comes back spelled as its enumerator, while
  // PurchaseByBucks has a table name starting in lower case.
  const std::vector<std::pair<A, std::string>> actions{
      {A::Upgrade, "upgrade"},          {A::PurchaseByBucks, "purchaseByBucks"},
      {A::AccumulativeDuelChest, "accumulative_chest"}, {A::AccelerateDuelChest, "duel_chest_speed_up"},
      {A::DuelReward, "duel_end"},      {A::LevelUp, "level_up ?"},
      {A::ClaimCollectionsFishReward, "collections_fish_reward_claim"}, {A::ShopChest, "shop_chest"},
      {A::PurchaseByReal, "PurchaseByReal"}};
  for (const auto& [action, name] : actions) EXPECT_EQ(CurrencyEventsConstants::GetActionTypeName(action), name);
  EXPECT_EQ(CurrencyEventsConstants::GetSpendTypeName(S::Lure), "Lure");
  EXPECT_EQ(CurrencyEventsConstants::GetSpendTypeName(S::Quest), "Quest");
  EXPECT_EQ(CurrencyEventsConstants::GetSpendTypeName(S::Unknown), "Unknown");
}

}  // namespace
}  // namespace game::analytics::records
