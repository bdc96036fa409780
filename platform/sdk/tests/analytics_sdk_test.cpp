#include "platform/sdk/analytics_sdk.h"

#include <gtest/gtest.h>

#include "platform/engine/log_console.h"

namespace platform::sdk {
namespace {

using engine::LogType;

TEST(RecordingAnalyticsSdk, KeepsEachEventWithExactValuesAndWritesOneLine) {
  engine::ScopedLogCapture log;
  RecordingAnalyticsSdk sdk;
  std::vector<AnalyticsParameter> parameters{
      {"a", std::optional<std::string>("x")}, {"b", std::optional<std::string>()}, {"c", int64_t{-3}}, {"d", 0.5}};
  sdk.LogEvent("gp_test", parameters);
  // An event named like the line's own verb and without parameters gives "Log Log", with nothing
  // after the name.
  sdk.LogEvent("Log", {});
  ASSERT_EQ(sdk.Events().size(), 2u);
  EXPECT_EQ(sdk.Events()[0], (RecordingAnalyticsSdk::Event{"gp_test", parameters}));
  EXPECT_EQ(log->Texts(LogType::Log),
            (std::vector<std::string>{"[AnalyticsSdk] Log gp_test a=\"x\" b=null c=-3 d=0.5", "[AnalyticsSdk] Log Log"}));
  sdk.SetUserId("u1");
  EXPECT_TRUE(sdk.CheckDependencies());
  EXPECT_EQ(sdk.UserIds(), std::vector<std::string>{"u1"});
  EXPECT_EQ(sdk.DependencyChecks(), 1);
}

TEST(RecordingAnalyticsSdk, ToldToFailRecordsThenThrowsWithoutALine) {
  engine::ScopedLogCapture log;
  RecordingAnalyticsSdk sdk;
  sdk.SetFailing(true);
  EXPECT_THROW(sdk.LogEvent("e", {}), SdkFailure);
  EXPECT_THROW(sdk.CheckDependencies(), SdkFailure);
  // One event from the failed LogEvent; the failed dependency check adds none.
  EXPECT_EQ(sdk.Events().size(), 1u);
  EXPECT_TRUE(log->Texts(LogType::Log).empty());
  sdk.SetFailing(false);
  EXPECT_NO_THROW(sdk.LogEvent("e", {}));
}

TEST(RecordingSocialSdk, InitialisesWithItsCompletionAndKeepsAppEvents) {
  engine::ScopedLogCapture log;
  RecordingSocialSdk sdk;
  EXPECT_FALSE(sdk.IsInitialized());
  bool completed = false;
  // The completion calls back into the SDK, so Init must be able to run it while ActivateApp is
  // entered. It has run by the time Init returns, as the checks below do not wait.
  sdk.Init([&] {
    completed = true;
    sdk.ActivateApp();
  });
  EXPECT_TRUE(completed);
  EXPECT_TRUE(sdk.IsInitialized());
  EXPECT_EQ(sdk.InitCalls(), 1);
  EXPECT_EQ(sdk.Activations(), 1);

  sdk.LogAppEvent("lvl", std::nullopt, {{"fb_level", int64_t{7}}});
  sdk.LogAppEvent("spent", 30.f, {{"Soft", int64_t{5}}, {"id", std::string("shop")}});
  ASSERT_EQ(sdk.AppEvents().size(), 2u);
  // An absent sum stays absent rather than becoming 0, and its log line has no valueToSum part.
  EXPECT_EQ(sdk.AppEvents()[0].ValueToSum, std::nullopt);
  EXPECT_EQ(sdk.AppEvents()[1].ValueToSum, 30.f);
  EXPECT_EQ(log->Texts(LogType::Log),
            (std::vector<std::string>{"[SocialSdk] LogAppEvent lvl fb_level=7",
                                      "[SocialSdk] LogAppEvent spent valueToSum=30 Soft=5 id=\"shop\""}));
  sdk.SetFailing(true);
  EXPECT_THROW(sdk.LogAppEvent("x", std::nullopt, {}), SdkFailure);
  // Two successful events plus the one that threw.
  EXPECT_EQ(sdk.AppEvents().size(), 3u);
}

TEST(AnalyticsSdks, ScopedInstallReplacesAndRestoresTheCurrentOnes) {
  // Compared by address: the same object must be current again after the scope, not merely an
  // equal one.
  IAnalyticsSdk* before = &AnalyticsSdk::Current();
  {
    ScopedAnalyticsSdks sdks;
    EXPECT_EQ(&AnalyticsSdk::Current(), sdks.analytics.get());
    EXPECT_EQ(&SocialSdk::Current(), sdks.social.get());
  }
  EXPECT_EQ(&AnalyticsSdk::Current(), before);
}

}  // namespace
}  // namespace platform::sdk
