/*
 * Checks how many ads a player may still watch per placement and how often an ad-paid shop item
 * may still be bought. Each test feeds the service through its start-up data, a response sent
 * through the handler binding or a direct update, then reads the limits back. Time comes from a
 * fake device clock, so days and periods run out only when a test moves it. Shop limits come from
 * the loaded shop table, placement limits from the balancing values and the player's ads data.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/networking/api_protocol.h"
#include "game/services/ads/advertisement_limit_service.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "libs/foundation/capturing_log_writer.h"
#include "libs/foundation/custom_date.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/protocol_client/record_type.h"
#include "platform/sdk/crash_reporter.h"
#include "platform/system/device_clock.h"
#include "platform/system/exceptions.h"
#include "shared_model/protocol/data/change_properties_dto.h"

namespace game::services::ads::testing {
namespace {

namespace Dto = ::Common::Protocol::Data;
namespace Enums = ::Common::Base::Types::Enums;
using Orvendal::Common::CustomDate;
using Orvendal::Logger::CapturingLogWriter;
using balancing::testing::Rows;

constexpr int32_t DaySeconds = 24 * 60 * 60;

// Three different values, so a placement that reads another one's limit gives a wrong number in
// the tests.
class Balancing final : public balancing::IAdsLimitBalancingProvider {
 public:
  uint8_t ChestDoublingLimit() const override { return 3; }
  uint8_t ChestSpeedUpLimit() const override { return 4; }
  uint8_t DailyLureUpdate() const override { return 5; }
};

// A response the limits hear of; which one does not matter to them.
class AnyResponse final : public Orvendal::Protocol::BaseNetwork::INetworkAction {
 public:
  uint8_t Code() const override { return 1; }
  const std::string& CodeName() const override { return name_; }
  const Orvendal::Protocol::RecordType& RequestType() const override { return Orvendal::Protocol::RecordTypeOf<Dto::UserAdsDTO>(); }

 private:
  // Kept as a member because CodeName returns a reference, which has to outlive the call.
  std::string name_ = "Any";
};

// The Price decides whether a row counts as paid by ads: the fixture overwrites it for the one row
// that must get no limit. Hours may be fractional; 1.5 becomes a period of 5400 seconds.
nlohmann::json AdPaid(int allowed, double hours) {
  return {{"Name", {{"EN", "Ad item"}}}, {"Description", {{"EN", ""}}}, {"Resources", {"Currency,1,100"}},
          {"Price", "Currency,5,1"},     {"SpriteId", ""},               {"Enabled", true},
          {"AllowedPurchaseNumberPerTimePeriod", allowed},                {"TimePeriodInHours", hours}};
}

class AdvertisementLimitServiceTest : public balancing::testing::BalancingTest {
 protected:
  void SetUp() override {
    BalancingTest::SetUp();
    auto soft = AdPaid(9, 1.0);
    soft["Price"] = "Currency,1,50";
    // Two sections sell an ad-paid item at index 7; the boosters' row comes first in key order.
    Load({{"ShopConfigGSI",
           Rows({{"Boosters,7", AdPaid(2, 1.5)}, {"Currencies,1", soft}, {"Currencies,7", AdPaid(5, 24.0)}})}});
    // Installed after the table has loaded and before the service is built, so the shop test's
    // count of warnings covers the service's work and not the loading.
    log = CapturingLogWriter::InstallGlobal();
    service = std::make_shared<AdvertisementLimitService>(binding, std::make_shared<Balancing>(), appEvents_);
    // Fires last, when the table is loaded and the service that was given these events exists.
    appEvents_->OnStorageSynced.Trigger();
  }
  int32_t Now() const { return CustomDate::Now(); }
  // Fetches the handler anew on each call, so after Dispose it uses whatever the binding holds
  // then, which the last step of the response test relies on.
  void Respond(const Dto::ChangePropertiesDTO& delta) { binding->PostProcessHandler()(AnyResponse(), delta); }
  // Carries the number of refreshes used, not those left: a count of 4 against the limit of 5
  // leaves 1.
  static Dto::ResourcesItemDTO LureRefreshes(int32_t used) {
    return Dto::ResourcesItemDTO(Enums::ItemType::Counter, static_cast<int16_t>(Enums::CounterItemType::LureOfferRefresh), used);
  }

  std::shared_ptr<platform::FakeDeviceClock> clock = std::make_shared<platform::FakeDeviceClock>(
      platform::DateTime(2026, 3, 14, 12, 0, 0, 0, platform::DateTimeKind::Utc));
  // Declared after the clock it is given, since members are built in order. It makes the fake
  // clock the device clock for the length of the test.
  platform::ScopedDeviceClock clockScope{clock};
  platform::sdk::ScopedCrashReporter crashReporter;
  std::shared_ptr<networking::ApiOperationHandlerBinding> binding = std::make_shared<networking::ApiOperationHandlerBinding>();
  std::shared_ptr<CapturingLogWriter> log;
  std::shared_ptr<AdvertisementLimitService> service;
};

TEST_F(AdvertisementLimitServiceTest, APlacementWithoutALimitHasAHundredAttempts) {
  // No ads record and no resources: the data of a player about whom the server has said nothing.
  service->Initialise(nullptr, std::nullopt);
  for (const auto& placement : {AdvertisementPlacements::BuyCurrencies, AdvertisementPlacements::DoubleDuelChest,
                                AdvertisementPlacements::DailyChestTimerSkip, AdvertisementPlacements::Test})
    EXPECT_EQ(service->GetAvailableLimit(placement), 100) << placement.Id;
}

// What start-up says of the player's ads, and what each limited placement
// then answers, today and three days on.
TEST_F(AdvertisementLimitServiceTest, TheStartUpDataSetsEachPlacementsAttempts) {
  struct Row {
    const char* name;
    std::optional<Dto::UserAdsDTO> ads;
    std::optional<std::vector<Dto::ResourcesItemDTO>> resources;
    AdPlacement placement;
    int32_t today;
    int32_t threeDaysOn;
  };
  // Read once for all rows; the loop sets the clock back to this same instant, so the dates built
  // from it stay right for each row.
  const int32_t now = Now();
  Dto::UserAdsDTO yesterday;
  yesterday.ChestSpeedupsLeft = 1;
  // The clock stands at noon on 14 March, so this is noon on the 13th: the one attempt left
  // belongs to a past day and the answer is the full 4.
  yesterday.LastChestSpeedupAt = now - DaySeconds;
  Dto::UserAdsDTO usedUp;
  // None left and dated today: 0 now, and the full 3 once the clock is three days on.
  usedUp.DoubleRewardsLeft = 0;
  usedUp.LastDoubleRewardsAt = now;
  Dto::UserAdsDTO undated;
  // LastDoubleRewardsAt stays unset, so there is no day to renew from and the answer is 1 both
  // times.
  undated.DoubleRewardsLeft = 1;
  const std::vector<Row> rows{
      {"no ads data: speed-ups", std::nullopt, std::nullopt, AdvertisementPlacements::ChestOpeningTimerSkip, 4, 4},
      {"no ads data: doublings", std::nullopt, std::nullopt, AdvertisementPlacements::DoubleChest, 3, 3},
      {"no ads data: lure refreshes", std::nullopt, std::nullopt, AdvertisementPlacements::DailyLureUpdate, 5, 5},
      {"dated yesterday: full and dated now", yesterday, std::nullopt, AdvertisementPlacements::ChestOpeningTimerSkip, 4, 4},
      {"none left today", usedUp, std::nullopt, AdvertisementPlacements::DoubleChest, 0, 3},
      {"no date: never renewed", undated, std::nullopt, AdvertisementPlacements::DoubleChest, 1, 1},
      {"two refreshes used of five", Dto::UserAdsDTO{}, std::vector{LureRefreshes(2)}, AdvertisementPlacements::DailyLureUpdate, 3, 5},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    clock->Set(platform::DateTime(2026, 3, 14, 12, 0, 0, 0, platform::DateTimeKind::Utc));
    // A new service for each row, because a second Initialise on the same one throws.
    service = std::make_shared<AdvertisementLimitService>(binding, std::make_shared<Balancing>(), appEvents_);
    service->Initialise(row.ads ? std::make_shared<Dto::UserAdsDTO>(*row.ads) : nullptr, row.resources);
    EXPECT_EQ(service->GetAvailableLimit(row.placement), row.today);
    // Asking only reads: it uses up no attempt, and on the same day it renews nothing.
    EXPECT_EQ(service->GetAvailableLimit(row.placement), row.today) << "asked again the same day";
    clock->Advance(platform::TimeSpan::FromDays(3));
    EXPECT_EQ(service->GetAvailableLimit(row.placement), row.threeDaysOn);
    // All rows share one binding, so each service is disposed before the next is built on it.
    service->Dispose();
  }
}

// Every response's delta: its last ads record, and the lure refresh counter
// alone renews the refreshes; the limits callback hears of placement updates only.
TEST_F(AdvertisementLimitServiceTest, ResponsesUpdateTheLimitsAndTheCallbackHearsOfPlacementsOnly) {
  service->Initialise(nullptr, std::nullopt);
  int updates = 0;
  service->SetShopItemsLimitsUpdated([&] { ++updates; });

  Dto::ChangePropertiesDTO counterOnly;
  // The delta has no ads record: four of five refreshes used leave 1, and the counter alone calls
  // the callback once.
  counterOnly.ResourcesItemsChanged = std::vector{LureRefreshes(4)};
  Respond(counterOnly);
  EXPECT_EQ(service->GetAvailableLimit(AdvertisementPlacements::DailyLureUpdate), 1);
  EXPECT_EQ(updates, 1);

  Dto::ChangePropertiesDTO ads;
  Dto::UserAdsDTO older, latest;
  older.DoubleRewardsLeft = 2;
  latest.DoubleRewardsLeft = 1;
  latest.LastDoubleRewardsAt = Now();
  // Both records differ from the full 3, and the answer of 1 shows that the last one wins. The
  // callback runs once for the whole delta, not once per record.
  ads.UserAdsChanged = std::vector{older, latest};
  Respond(ads);
  EXPECT_EQ(service->GetAvailableLimit(AdvertisementPlacements::DoubleChest), 1);
  EXPECT_EQ(updates, 2);

  Dto::ChangePropertiesDTO shop;
  shop.ShopItemsChanged = std::vector{Dto::ShopItemDTO{Enums::ShopItemType::Currencies, 7, 1, Now()}};
  Respond(shop);
  // The same record arrives a second time, now by a direct call. BoughtTimes is still 1, so the
  // server's count replaces the stored one and is not added to it.
  service->UpdateWatchedShopItems(*shop.ShopItemsChanged);
  EXPECT_EQ(updates, 2) << "shop item counts call nothing";
  EXPECT_EQ(service->GetLimits().at(7).BoughtTimes, 1);

  service->UpdatePlacementLimit(AdvertisementPlacements::DoubleChest, 0, Now());
  EXPECT_EQ(updates, 3);
  service->Dispose();
  // Without the Dispose this delta would raise the count to 4, as the first one raised it to 1.
  Respond(counterOnly);
  EXPECT_EQ(updates, 3) << "disposed, it hears no more responses";
}

TEST_F(AdvertisementLimitServiceTest, ASecondInitialiseIsRefusedAndChangesNothing) {
  service->Initialise(nullptr, std::nullopt);
  // Moves the limit away from its starting value of 3, so a second Initialise that reset anything
  // before it threw would show in the last check.
  service->UpdatePlacementLimit(AdvertisementPlacements::DoubleChest, 1, Now());
  try {
    service->Initialise(nullptr, std::nullopt);
    ADD_FAILURE() << "no exception";
  } catch (const platform::InvalidOperationException& e) {
    EXPECT_EQ(e.Message(), "Already initialised");
  }
  EXPECT_EQ(service->GetAvailableLimit(AdvertisementPlacements::DoubleChest), 1);
}

// The ad-paid rows of the shop table, keyed by index: the first row of an
// index is kept, a period that ran out starts anew and stays so, and the
// server's count overrides it.
TEST_F(AdvertisementLimitServiceTest, ShopItemLimitsRenewWithTheirPeriodAndFollowTheServer) {
  const int32_t now = Now();
  // `auto` takes a copy of the map, so these checks see the limits as they were at this moment.
  auto limits = service->GetLimits();
  ASSERT_EQ(limits.size(), 1u) << "the soft-priced row has no limit";
  // The fields are times bought, times allowed, last update and period in seconds. The boosters'
  // row gives 2 and 5400; the currencies' row for the same index, with 5 a day, is dropped with
  // the one warning.
  EXPECT_EQ(limits.at(7), (ShopItemsLimits{0, 2, now, 5400}));
  ASSERT_EQ(log->Texts(CapturingLogWriter::Op::Warning).size(), 1u);

  // Dated 6000 seconds back, this purchase lies outside the 5400-second period. Asked ten seconds
  // later, the item is at 0 bought and its new period starts at the time of asking, now + 10.
  service->UpdateWatchedShopItems({Dto::ShopItemDTO{Enums::ShopItemType::Boosters, 7, 3, now - 6000}});
  clock->Advance(platform::TimeSpan::FromSeconds(10));
  EXPECT_EQ(service->GetLimits().at(7), (ShopItemsLimits{0, 2, now + 10, 5400}));
  clock->Advance(platform::TimeSpan::FromSeconds(10));
  EXPECT_EQ(service->GetLimits().at(7).LastUpdate, now + 10) << "the renewed period is kept";
  // The clock stands at now + 20, so this record is five seconds old and its period still runs:
  // its count and its date both replace the renewed ones.
  service->UpdateWatchedShopItems({Dto::ShopItemDTO{Enums::ShopItemType::Boosters, 7, 2, now + 15}});
  EXPECT_EQ(service->GetLimits().at(7), (ShopItemsLimits{2, 2, now + 15, 5400}));
}

TEST_F(AdvertisementLimitServiceTest, AnIndexWithoutALimitIsAnErrorAndAnswersZeros) {
  // An unknown index does not throw: the caller gets a zeroed record, and the same text goes to
  // the log and to the crash reporter.
  EXPECT_EQ(service->GetAvailableShopItemLimit(42), ShopItemsLimits{});
  EXPECT_EQ(log->Texts(CapturingLogWriter::Op::Error), std::vector<std::string>{"cant find shop item limit for itemindex 42"});
  EXPECT_EQ(crashReporter->Logs(), std::vector<std::string>{"cant find shop item limit for itemindex 42"});
}

}  // namespace
}  // namespace game::services::ads::testing
