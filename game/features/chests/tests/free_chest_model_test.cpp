// The free chest model over the real balancing, localisation and inventory:
// when there is an offer, how its record is built, how an opening is paid,
// what an opening hands on and counts, and what the counter's drop leaves.
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/features/chests/free_chest/free_chest_model.h"
#include "game/features/chests/free_chest/free_chest_network_handler.h"
#include "game/features/chests/free_chest/free_chest_settings.h"
#include "game/networking/api_protocol.h"
#include "game/networking/testing/counting_game_session.h"
#include "game/player_state/currency_accounting.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/measurement_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/stand_ins/startup_services.h"
#include "libs/foundation/capturing_log_writer.h"
#include "libs/foundation/custom_date.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/async/cancellation.h"
#include "platform/async/error_sink.h"
#include "platform/engine/frame_driver.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/system/device_clock.h"
#include "platform/system/exceptions.h"

namespace game::features::chests {
namespace {

namespace ps = player_state;
namespace si = stand_ins;
namespace Records = ::Common::Protocol::RequestAndResponse;
using ::Common::Base::Types::Enums::CurrencyItemType;
using ::Common::Base::Types::Enums::ItemType;
using Orvendal::Common::CustomDate;
using Op = Orvendal::Logger::CapturingLogWriter::Op;
using Prices = std::optional<std::vector<ItemValue>>;
using Strings = std::vector<std::string>;

constexpr int16_t FreeChest = 1;

class ScriptedFreeChestServer final : public IFreeChestNetworkHandler {
 public:
  platform::async::Task<Records::UserFreeChestInfoGetResponse> FreeChestInfoGet() override {
    ++infoRequests;
    if (infoFailure) std::rethrow_exception(infoFailure);
    co_return offer;
  }
  platform::async::Task<Records::UserFreeChestOpenResponse> FreeChestOpen(FreeChestOpenType openType) override {
    openTypes.push_back(openType);
    Records::UserFreeChestOpenResponse reply;
    reply.Rewards = rewards;
    co_return reply;
  }
  Records::UserFreeChestInfoGetResponse offer;
  std::exception_ptr infoFailure;
  std::vector<ItemValue> rewards;
  int infoRequests = 0;
  std::vector<FreeChestOpenType> openTypes;
};

// What the model hands to the opening model and the journal.
class OpeningsAndJournal final : public ps::IChestRewardModel, public ps::IChestsCurrencyAccountingModel {
 public:
  struct Opened {
    int16_t ChestId;
    ps::ChestRewards Rewards;
    ps::ChestSource Source;
    bool operator==(const Opened&) const = default;
  };
  void ReceiveLocationReward(int16_t, const std::string&) override {}
  platform::async::Task<> ReceiveLocationRewardAsync(int16_t, std::string, bool) override { co_return; }
  void RewardClaimed() override {}
  void ChestReceived(int16_t chestId, ps::ChestRewards rewards, ps::ChestSource source, std::optional<state_machine::FishingGameStates>,
                     int32_t, ps::ChestOpenSource) override {
    opened.push_back({chestId, std::move(rewards), source});
  }
  void ChestReceived(const ps::ChestData&, ps::ChestRewards, ps::ChestSource, std::optional<state_machine::FishingGameStates>, int32_t,
                     ps::ChestOpenSource) override {
    ADD_FAILURE() << "the free chest is handed over by its table id";
  }
  platform::async::Task<> DoubleAndStoreReward() override { co_return; }
  void OnChestAccelerated(const ps::ChestData&) override {}
  void OnAccumulativeChestOpened(const std::vector<ItemValue>&) override {}
  void OnChestOpened(const std::vector<ItemValue>&) override {}
  void OnFreeChestOpened(const std::vector<ItemValue>& rewards) override { journal.push_back(rewards); }
  std::vector<Opened> opened;
  std::vector<std::vector<ItemValue>> journal;
};

class ScriptedAds final : public si::IAdsService {
 public:
  platform::async::Task<> Initialise() override { co_return; }
  platform::async::Task<si::AdAvailabilityState> CheckAvailableAsync(std::string placement, platform::async::CancellationToken,
                                                                     bool sendAnalytics) override {
    calls.push_back("check " + placement + (sendAnalytics ? " analytics" : ""));
    if (checkFailure) std::rethrow_exception(checkFailure);
    co_return available;
  }
  platform::async::Task<si::AdShowState> ShowRewardedAsync(std::string placement, platform::async::CancellationToken) override {
    calls.push_back("show " + placement);
    co_return shown;
  }
  void LaunchTestSuite() override {}
  si::AdAvailabilityState available = si::AdAvailabilityState::Unavailable;
  si::AdShowState shown = si::AdShowState::Completed;
  std::exception_ptr checkFailure;
  Strings calls;
};

class FreeChestModelTest : public services::balancing::testing::BalancingTest {
 protected:
  void SetUp() override {
    BalancingTest::SetUp();
    // In place of the balancing fixture's own store, which its tear-down removes.
    platform::storage::PreferencesHolder::Install(preferences);
    logWriter = Orvendal::Logger::CapturingLogWriter::InstallGlobal();
    platform::async::SetErrorSink([this](const std::exception_ptr& error) { unobserved.push_back(error); });
    Load({{"ChestGSI", services::balancing::testing::Rows({{std::to_string(FreeChest),
                                                            {{"SpriteId", "chest_free"}, {"Description", {{"EN", "A gift a day"}}}}}})}});
    facade = Facade();
    appEvents_->OnStorageSynced.Trigger();
    itemConsts = std::make_shared<ps::ItemConsts>(appEvents_, facade);
    localisation = std::make_shared<services::localisation::LocalisationDataProvider>(
        itemConsts, std::make_shared<services::localisation::StorageLocalisationProvider>(), facade,
        std::make_shared<services::localisation::MeasurementProvider>(), facade);
    inventory = std::make_shared<ps::UserInventory>(
        std::make_shared<networking::ApiOperationHandlerBinding>(), facade, std::make_shared<ps::CustomFishValidator>(itemConsts),
        appEvents_, std::make_shared<platform::async::CancellationTokenSource>(),
        std::shared_ptr<platform::engine::IMainThreadRunner>(std::shared_ptr<void>(), &engine.MainThread()));
    At(900);
  }
  void TearDown() override {
    inventory.reset();
    platform::async::SetErrorSink({});
    Orvendal::Logger::Log::SetLogger(nullptr);
    BalancingTest::TearDown();
  }

  std::shared_ptr<FreeChestModel> Make() {
    auto model = std::make_shared<FreeChestModel>(server, inventory, openings, settings, localisation, facade, session, openings, ads,
                                                  cancellation);
    model->OnChestAvailable.Add([this, raw = model.get()] { availability.push_back(raw->IsChestAvailable()); });
    return model;
  }
  // The game clock at that second.
  void At(int32_t second) { clock->Set(CustomDate::DateTimeFromSeconds(second)); }
  void FreeChestCounter(int32_t value) {
    inventory->UpdateItemCount(ps::UserInventory::PersonalId(ps::PersonalItemType::FreeChestAvailable), value);
  }
  Strings Errors() const { return logWriter->Texts(Op::Error); }

  platform::engine::FrameDriver engine;
  std::shared_ptr<platform::FakeDeviceClock> clock = std::make_shared<platform::FakeDeviceClock>();
  platform::ScopedDeviceClock scopedClock{clock};
  std::shared_ptr<platform::storage::MemoryPreferences> preferences = std::make_shared<platform::storage::MemoryPreferences>();
  std::shared_ptr<Orvendal::Logger::CapturingLogWriter> logWriter;
  std::vector<std::exception_ptr> unobserved;
  std::shared_ptr<services::balancing::GameBalancingProvider> facade;
  std::shared_ptr<ps::ItemConsts> itemConsts;
  std::shared_ptr<services::localisation::LocalisationDataProvider> localisation;
  std::shared_ptr<ps::UserInventory> inventory;
  std::shared_ptr<ScriptedFreeChestServer> server = std::make_shared<ScriptedFreeChestServer>();
  std::shared_ptr<OpeningsAndJournal> openings = std::make_shared<OpeningsAndJournal>();
  std::shared_ptr<FreeChestSettings> settings = std::make_shared<FreeChestSettings>();
  std::shared_ptr<networking::testing::CountingGameSession> session = std::make_shared<networking::testing::CountingGameSession>();
  std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
  std::shared_ptr<platform::async::CancellationTokenSource> cancellation = std::make_shared<platform::async::CancellationTokenSource>();
  std::vector<bool> availability;
};

const ItemValue AdPrice{CurrencyItemType::Ad, 1};
const ItemValue HardPrice{CurrencyItemType::Hard, 20};

TEST_F(FreeChestModelTest, AStartUpOfferWithoutAChestOrATimeIsNoOfferButTheCounterStillBringsTheNext) {
  struct Case {
    const char* name;
    int16_t chestId;
    int32_t availableAt;
  };
  for (const Case& c : {Case{"no chest", 0, 1000}, Case{"no time", FreeChest, 0}}) {
    SCOPED_TRACE(c.name);
    availability.clear();
    server->infoRequests = 0;
    FreeChestCounter(0);
    auto model = Make();
    model->Setup(c.chestId, c.availableAt, Prices{{AdPrice}});
    EXPECT_FALSE(model->IsChestAvailable());
    EXPECT_EQ(availability, std::vector<bool>{});
    EXPECT_EQ(model->ChestData().State, ps::ChestState::Empty);

    server->offer.ChestId = FreeChest;
    server->offer.AvailableAt = 2000;
    FreeChestCounter(1);
    EXPECT_EQ(server->infoRequests, 1);
    EXPECT_TRUE(model->IsChestAvailable());
    EXPECT_EQ(model->ChestId(), FreeChest);
    EXPECT_EQ(availability, (std::vector<bool>{false, true}));
  }
}

TEST_F(FreeChestModelTest, TheOffersRecordWaitsTheSettingsSecondsLongerThanTheServerSays) {
  auto model = Make();
  model->Setup(FreeChest, 1000, Prices{{AdPrice}});
  const auto& record = model->ChestData();
  EXPECT_EQ(record.Id, 0);
  EXPECT_EQ(record.StorageId, FreeChest);
  EXPECT_EQ(record.Name, "FREE CHEST");
  EXPECT_EQ(record.SpriteId, "chest_free");
  EXPECT_EQ(record.Description, "A gift a day");
  EXPECT_EQ(record.State, ps::ChestState::Available);
  EXPECT_EQ(record.AvailableAt, 1005);
  EXPECT_TRUE(record.CanBeAccelerated);
  EXPECT_EQ(model->AvailableAt(), 1000) << "the server's second is kept as sent";

  At(1004);
  EXPECT_EQ(model->GetFreeChestOpenType(), FreeChestOpenType::ByAds) << "a second before, the price pays";
  At(1005);
  EXPECT_EQ(model->GetFreeChestOpenType(), FreeChestOpenType::ByTime);
}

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
    EXPECT_GT(model->ChestData().SecondsLeft(), 0);
    EXPECT_EQ(model->GetFreeChestOpenType(), c.expected);
    EXPECT_EQ(model->ChestData().CanBeAccelerated, c.canBeAccelerated);
  }
}

TEST_F(FreeChestModelTest, AFailedAdCheckCountsAsNoAdAndTheOfferIsStillShown) {
  ads->checkFailure = std::make_exception_ptr(platform::InvalidOperationException("no ad network"));
  auto model = Make();
  model->Setup(FreeChest, 1000, Prices{{AdPrice}});
  EXPECT_TRUE(model->IsChestAvailable()) << "time alone may still open it";
  EXPECT_FALSE(model->IsAdAvailable().Value());
  EXPECT_EQ(availability, (std::vector<bool>{false, true}));
  EXPECT_EQ(Errors(), Strings{"[FreeChest] The ad check failed, counted as no ad: InvalidOperationException: no ad network"});
  EXPECT_TRUE(unobserved.empty());

  ads->checkFailure = nullptr;
  ads->available = si::AdAvailabilityState::Available;
  model->Setup(FreeChest, 1000, Prices{{AdPrice}});
  EXPECT_TRUE(model->IsAdAvailable().Value());
  EXPECT_EQ(ads->calls, (Strings{"check DailyChestTimerSkip", "check DailyChestTimerSkip"})) << "without analytics";
}

TEST_F(FreeChestModelTest, EachOpeningIsHandedOnBookedAndCountedOnTheDevice) {
  preferences->SetInt("OpensTotal", 3);
  auto model = Make();
  int opened = 0;
  model->OnChestOpened.Add([&] { ++opened; });
  model->Setup(FreeChest, 1000, Prices{{HardPrice}});
  server->rewards = {{ItemType::Currency, 1, 150}, {ItemType::Card, 3, 2}};

  At(1001);
  auto first = model->FreeChestOpenAsync(false);
  ASSERT_TRUE(first.IsCompleted());
  first.Result();
  At(1010);
  auto second = model->FreeChestOpenAsync(false);
  ASSERT_TRUE(second.IsCompleted());
  second.Result();

  EXPECT_EQ(server->openTypes, (std::vector<FreeChestOpenType>{FreeChestOpenType::ByPurchase, FreeChestOpenType::ByTime}));
  EXPECT_EQ(openings->opened.size(), 2u);
  EXPECT_EQ(openings->opened[0], (OpeningsAndJournal::Opened{FreeChest, server->rewards, ps::ChestSource::FreeChest}));
  EXPECT_EQ(openings->journal, (std::vector<std::vector<ItemValue>>{server->rewards, server->rewards}));
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(model->Rewards(), server->rewards);
  EXPECT_EQ(preferences->GetInt("OpensTotal"), 5);
  EXPECT_EQ(preferences->GetInt("FreeChestLastOpenTime"), 1010);
  EXPECT_TRUE(model->IsChestAvailable()) << "the next offer comes from the server, not from the opening";
}

TEST_F(FreeChestModelTest, TheLastOpenTimeIsTheModelsCreationUntilAChestWasOpenedOnTheDevice) {
  At(1234);
  EXPECT_EQ(Make()->LastOpenTime(), 1234);
  EXPECT_EQ(Make()->OpensTotal(), 0);
  preferences->SetInt("FreeChestLastOpenTime", 77);
  EXPECT_EQ(Make()->LastOpenTime(), 77);
}

TEST_F(FreeChestModelTest, TheCounterDroppingToZeroWithdrawsTheOfferAndKeepsItsRecord) {
  FreeChestCounter(1);
  auto model = Make();
  model->Setup(FreeChest, 1000, Prices{{AdPrice}});
  availability.clear();
  FreeChestCounter(0);
  EXPECT_EQ(availability, std::vector<bool>{false});
  EXPECT_EQ(model->ChestId(), 0);
  EXPECT_EQ(model->AvailableAt(), 0);
  EXPECT_EQ(model->ChestData().StorageId, FreeChest);
  EXPECT_EQ(model->ChestData().State, ps::ChestState::Available);
  EXPECT_EQ(server->infoRequests, 0);
}

TEST_F(FreeChestModelTest, AFailedOfferRequestIsLoggedAndEndsTheSessionOnlyWhenAsked) {
  auto model = Make();
  server->infoFailure = std::make_exception_ptr(platform::TaskCanceledException("Request was cancelled automatically"));
  auto quiet = model->FreeChestGetTimerAsync(false);
  ASSERT_TRUE(quiet.IsCompleted());
  EXPECT_TRUE(quiet.IsCompletedSuccessfully());
  EXPECT_EQ(session->invalidated, 0);
  auto loud = model->FreeChestGetTimerAsync(true);
  ASSERT_TRUE(loud.IsCompleted());
  EXPECT_EQ(loud.Exception(), server->infoFailure);
  EXPECT_EQ(session->invalidated, 1);
  const std::string line = "UserFreeChestInfoGetOperation Fail! error: TaskCanceledException: Request was cancelled automatically";
  EXPECT_EQ(Errors(), (Strings{line, line}));
  EXPECT_FALSE(model->IsChestAvailable());
}

TEST_F(FreeChestModelTest, TheFreeChestsAdIsShownOnlyWhenOneIsThereAndPaysOnlyWatchedToTheEnd) {
  struct Case {
    const char* name;
    si::AdAvailabilityState available;
    si::AdShowState shown;
    bool paid;
    Strings calls;
  };
  const Case cases[] = {
      {"watched", si::AdAvailabilityState::Available, si::AdShowState::Completed, true,
       {"check DailyChestTimerSkip analytics", "show DailyChestTimerSkip"}},
      {"closed early", si::AdAvailabilityState::Available, si::AdShowState::Canceled, false,
       {"check DailyChestTimerSkip analytics", "show DailyChestTimerSkip"}},
      {"no ad", si::AdAvailabilityState::Unavailable, si::AdShowState::Completed, false, {"check DailyChestTimerSkip analytics"}},
  };
  auto model = Make();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ads->calls.clear();
    ads->available = c.available;
    ads->shown = c.shown;
    auto watched = model->FreeChesAccelerateWIthAdsAsync();
    ASSERT_TRUE(watched.IsCompleted());
    EXPECT_EQ(watched.Result(), c.paid);
    EXPECT_EQ(ads->calls, c.calls);
  }
}

TEST(FreeChestSettingsTest, AnAssetWithoutTheExtraSecondsGivesFive) {
  EXPECT_EQ(FreeChestSettings::FromJson(nlohmann::json::object())->AdditionalTimerTime, 5);
  EXPECT_EQ(FreeChestSettings::FromJson({{"AdditionalTimerTime", 12}})->AdditionalTimerTime, 12);
}

}  // namespace
}  // namespace game::features::chests
