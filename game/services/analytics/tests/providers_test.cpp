/*
 * Follows events from the analytics service over the signal bus to the providers and on to
 * recording SDKs. The fixture declares the signals first, and each test then makes the providers
 * and fires models through the service. Results are read from three places: the calls the SDKs
 * recorded, the console lines and the captured error log. The cases cover forwarding, currency
 * spending, SDK start-up, failing SDK calls and the development logger.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/services/analytics/analytics_service.h"
#include "game/services/analytics/development_log.h"
#include "game/services/analytics/economy_event_models.h"
#include "game/services/analytics/sdk_providers.h"
#include "game/services/analytics/tests/provider_signals.h"
#include "game/services/analytics/tests/sdk_parameter_printing.h"
#include "libs/foundation/capturing_log_writer.h"
#include "platform/engine/log_console.h"
#include "platform/sdk/analytics_sdk.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"

namespace game::services::analytics {
namespace {

using Orvendal::Logger::CapturingLogWriter;
using platform::engine::LogType;
using platform::sdk::RecordingAnalyticsSdk;
using platform::sdk::SocialParameters;
using Strings = std::vector<std::string>;

// Published but forwarded by nobody, like the interface taps.
struct ShopOpenedStandInModel {};

// Member order matters here: the recording SDKs and the bus come before the service and the
// providers that use them, and are destroyed after them.
class ProvidersTest : public ::testing::Test {
 protected:
  // The declarations run in the constructor, so the bus knows the types before a test body calls
  // MakeProviders.
  ProvidersTest() : log(CapturingLogWriter::InstallGlobal()) {
    testing::DeclareProviderSignals(*bus);
    bus->DeclareSignal<ShopOpenedStandInModel>();
  }
  // The captured writer was installed globally, so it is taken out again to keep it from leaking
  // into the next test.
  ~ProvidersTest() override { Orvendal::Logger::Log::SetLogger(nullptr); }

  // Left to each test instead of the constructor, because making the social provider already
  // initialises and activates its SDK. The failing-SDK test also expects errors in this order,
  // social before analytics.
  void MakeProviders() {
    attribution = std::make_shared<AttributionSdkProvider>(bus);
    social = std::make_shared<SocialSdkProvider>(bus);
    analytics = std::make_shared<AnalyticsSdkProvider>(bus);
  }
  Strings Errors() const {
    Strings out;
    for (const auto& e : log->Entries())
      if (e.op == CapturingLogWriter::Op::Error) out.push_back(e.text);
    return out;
  }

  platform::sdk::ScopedAnalyticsSdks sdks;
  platform::engine::ScopedLogCapture console;
  std::shared_ptr<CapturingLogWriter> log;
  std::shared_ptr<platform::di::SignalBus> bus = std::make_shared<platform::di::SignalBus>();
  AnalyticsService service{bus};
  std::shared_ptr<AttributionSdkProvider> attribution;
  std::shared_ptr<SocialSdkProvider> social;
  std::shared_ptr<AnalyticsSdkProvider> analytics;
};

TEST_F(ProvidersTest, ALevelUpReachesBothSdksAndWritesTheTwoLines) {
  MakeProviders();
  // Drops whatever was written while the providers were made, so that the counts below concern
  // this one event.
  console->Clear();
  service.FireEvent(LevelUpgradeAnalyticsModel(7));
  EXPECT_EQ(sdks.analytics->Events(),
            (std::vector<RecordingAnalyticsSdk::Event>{{"level_up", {IntParam("level", 7)}}}));
  ASSERT_EQ(sdks.social->AppEvents().size(), 1u);
  // The social SDK gets its own event and parameter names, and no value to sum, since a level up
  // spends nothing.
  EXPECT_EQ(sdks.social->AppEvents()[0],
            (platform::sdk::RecordingSocialSdk::AppEvent{"fb_mobile_level_achieved", std::nullopt,
                                                         {{"fb_level", int64_t{7}}}}));
  Strings lines = console->Texts(LogType::Log);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "AttributionSdkProvider.OnLevelUpgrade(levelUpgradeEvent.level=7)"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "SocialSdkProvider.OnLevelUpgrade(levelUpgradeEvent.level=7)"), 1);
}

// Each forwarded model of this module: the name and parameters the analytics SDK receives.
TEST_F(ProvidersTest, ForwardedModelsReachTheAnalyticsSdkUnchanged) {
  MakeProviders();
  struct Row {
    const char* what;
    std::function<void()> fire;
    RecordingAnalyticsSdk::Event expected;
  };
  // The payment arguments end with the soft and then the hard price. A price of 0 leaves its
  // currency out: 0 and 10 give a single Hard pair, while 50 and 5 give Soft 50 followed by Hard 5
  // under repeated parameter names.
  const Row rows[] = {
      {"development log", [&] { service.FireEvent(DevelopmentLogAnalyticModel("abc", 3)); },
       {"Log", {TextParam("Msg", "abc"), IntParam("Reload", 3)}}},
      {"level up", [&] { service.FireEvent(LevelUpgradeAnalyticsModel(12)); }, {"level_up", {IntParam("level", 12)}}},
      {"hard payment",
       [&] { service.FireEvent(VirtualCurrencyPaymentAnalyticsModel("chest_1", "chests", 1, 0, 10)); },
       {"spend_virtual_currency",
        {TextParam("item_name", "chest_1"), TextParam("virtual_currency_name", "Hard"), IntParam("value", 10)}}},
      {"both currencies repeat the names",
       [&] { service.FireEvent(VirtualCurrencyPaymentAnalyticsModel("lure_5", "upgrade", 2, 50, 5)); },
       {"spend_virtual_currency",
        {TextParam("item_name", "lure_5"), TextParam("virtual_currency_name", "Soft"), IntParam("value", 50),
         TextParam("virtual_currency_name", "Hard"), IntParam("value", 5)}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // The recorder accumulates events, so it is emptied for each row.
    sdks.analytics->Clear();
    row.fire();
    // Comparing the whole list also fails a row whose model is forwarded twice or along with
    // something else.
    EXPECT_EQ(sdks.analytics->Events(), std::vector<RecordingAnalyticsSdk::Event>{row.expected});
  }
}

TEST_F(ProvidersTest, SpendingsReachTheSocialSdkWithTheHardValueToSum) {
  MakeProviders();
  service.FireEvent(VirtualCurrencyPaymentAnalyticsModel("p1", "shop", 1, 0, 30));
  service.FireEvent(VirtualCurrencyPaymentAnalyticsModel("p2", "shop", 3, 20, 0));
  auto events = sdks.social->AppEvents();
  ASSERT_EQ(events.size(), 2u);
  // The first payment costs 30 hard, which becomes the value to sum. The third argument, 1,
  // arrives as the purchase amount.
  EXPECT_EQ(events[0], (platform::sdk::RecordingSocialSdk::AppEvent{
                           "fb_mobile_spent_credits", 30.f,
                           SocialParameters{{"fb_purchase_id", std::string("p1")},
                                            {"fb_purchase_type", std::string("shop")},
                                            {"fb_purchase_amount", int64_t{1}}}}));
  // The second payment costs 20 soft and no hard, so the sum is 0 and the soft price travels as
  // the leading parameter instead.
  EXPECT_EQ(events[1].ValueToSum, 0.f);
  EXPECT_EQ(events[1].Parameters.front(), (std::pair<std::string, platform::sdk::SocialParameterValue>{"Soft", int64_t{20}}));
}

TEST_F(ProvidersTest, UnforwardedTypesAndIdleSignalsCallNoSdk) {
  MakeProviders();
  // The fixture declared this type on the bus, so firing it is allowed even though no provider
  // listens.
  service.FireEvent(ShopOpenedStandInModel{});
  service.FireEvent(LoginEvent{});
  EXPECT_TRUE(sdks.analytics->Events().empty());
  EXPECT_TRUE(sdks.social->AppEvents().empty());
  Strings lines = console->Texts(LogType::Log);
  // The login was delivered all the same: the attribution provider writes its line without any SDK
  // call.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "AttributionSdkProvider.OnLogin"), 1);
}

TEST_F(ProvidersTest, SocialSdkIsInitialisedOnceAndActivatedEachConstruction) {
  MakeProviders();
  EXPECT_EQ(sdks.social->InitCalls(), 1);
  EXPECT_EQ(sdks.social->Activations(), 1);
  // A rebuilt container's provider finds the SDK initialised.
  SocialSdkProvider again(bus);
  EXPECT_EQ(sdks.social->InitCalls(), 1);
  // Activation is counted per provider, from 1 to 2, while initialisation stays at one call for
  // the process-wide SDK.
  EXPECT_EQ(sdks.social->Activations(), 2);
}

TEST_F(ProvidersTest, AFailingSdkCallIsOneErrorLineAndTheFireReturns) {
  MakeProviders();
  sdks.analytics->SetFailing(true);
  sdks.social->SetFailing(true);
  // Both SDK calls fail, yet the caller sees no exception. Each failure ends in its provider's log
  // line, so the social failure does not keep the analytics call from being tried.
  EXPECT_NO_THROW(service.FireEvent(LevelUpgradeAnalyticsModel(7)));
  auto errors = Errors();
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("fb_mobile_level_achieved"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("level_up"), std::string::npos) << errors[1];
  // The attribution line still came before the SDK calls.
  Strings lines = console->Texts(LogType::Log);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "AttributionSdkProvider.OnLevelUpgrade(levelUpgradeEvent.level=7)"), 1);
}

TEST_F(ProvidersTest, TheDevelopmentLogReachesTheAnalyticsSdkThroughTheLogger) {
  MakeProviders();
  // The stored count goes in before the reload counter is made, and it comes back below as Reload
  // 2.
  platform::storage::ScopedPreferences preferences(std::make_shared<platform::storage::MemoryPreferences>(
      platform::storage::PreferenceMap{{"ReloadCount", 2}}));
  auto counter = std::make_shared<startup::ReloadCounter>();
  // This logger has its own service, yet its event reaches the providers because both services
  // share the bus. The local variable keeps the logger alive for the static Log call.
  auto logger = std::make_shared<DTDLogger>(std::make_shared<AnalyticsService>(bus),
                                            std::make_shared<DevelopmentLogAnalyticModel::Factory>(counter));
  DTDLogger::Log("auth_completed");
  ASSERT_EQ(sdks.analytics->Events().size(), 1u);
  EXPECT_EQ(sdks.analytics->Events()[0].Name, "Log");
  EXPECT_EQ(sdks.analytics->Events()[0].Parameters,
            (SdkParameters{TextParam("Msg", "auth_completed"), IntParam("Reload", 2)}));
}

}  // namespace
}  // namespace game::services::analytics
