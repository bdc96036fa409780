#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/log_console.h"
#include "platform/sdk/analytics_sdk.h"
#include "platform/sdk/haptics.h"
#include "platform/sdk/store_update.h"

namespace platform::sdk {
namespace {

using engine::LogType;
using Strings = std::vector<std::string>;

TEST(RecordingStoreUpdate, AnswersNoUpdateUnlessToldOtherwise) {
  engine::ScopedLogCapture log;
  ScopedStoreUpdate store;
  auto client = StoreUpdate::Current().CreateClient();
  auto first = client->RequestAppUpdateInfo();
  ASSERT_TRUE(first->IsDone());
  EXPECT_TRUE(first->IsSuccessful());
  EXPECT_EQ(first->Result(), RecordingStoreUpdateService::NoUpdateAvailable());
  EXPECT_FALSE(first->Result().ClientVersionStalenessDays.has_value());

  store->SetRequestError(StoreUpdateErrorCode::ErrorInternalError);
  auto failed = client->RequestAppUpdateInfo();
  EXPECT_TRUE(failed->IsDone());
  EXPECT_FALSE(failed->IsSuccessful());
  EXPECT_EQ(failed->Error(), StoreUpdateErrorCode::ErrorInternalError);

  store->SetRequestError(StoreUpdateErrorCode::NoError);
  store->SetHoldingRequests(true);
  auto held = client->RequestAppUpdateInfo();
  EXPECT_FALSE(held->IsDone());
  EXPECT_FALSE(held->IsSuccessful());
  ASSERT_EQ(store->PendingRequests().size(), 1u);
  // Failing without a code still fails; a second end changes nothing.
  held->Fail(StoreUpdateErrorCode::NoError);
  held->Succeed(RecordingStoreUpdateService::NoUpdateAvailable());
  EXPECT_FALSE(held->IsSuccessful());
  EXPECT_EQ(held->Error(), StoreUpdateErrorCode::ErrorUnknown);
  EXPECT_TRUE(store->PendingRequests().empty());

  EXPECT_EQ(store->ClientsCreated(), 1);
  EXPECT_EQ(store->InfoRequests(), 3);
  EXPECT_EQ(log->Texts(LogType::Log),
            (Strings{"[StoreUpdate] CreateClient", "[StoreUpdate] RequestAppUpdateInfo -> UpdateNotAvailable",
                     "[StoreUpdate] RequestAppUpdateInfo -> failed ErrorInternalError",
                     "[StoreUpdate] RequestAppUpdateInfo -> held"}));
}

TEST(RecordingStoreUpdate, ToldToFailRecordsTheClientCreationThenThrows) {
  engine::ScopedLogCapture log;
  ScopedStoreUpdate store;
  store->SetFailing(true);
  EXPECT_THROW(StoreUpdate::Current().CreateClient(), SdkFailure);
  EXPECT_EQ(store->ClientsCreated(), 1);
  EXPECT_TRUE(log->Texts(LogType::Log).empty());
}

TEST(StoreUpdateCodes, NamesAndUndefinedCodesAsNumbers) {
  EXPECT_EQ(ToString(StoreInstallStatus::Downloaded), "Downloaded");
  EXPECT_EQ(ToString(static_cast<StoreInstallStatus>(7)), "7");
  EXPECT_EQ(ToString(StoreUpdateAvailability::DeveloperTriggeredUpdateInProgress),
            "DeveloperTriggeredUpdateInProgress");
  EXPECT_EQ(ToString(static_cast<StoreUpdateAvailability>(-1)), "-1");
  EXPECT_EQ(ToString(StoreUpdateErrorCode::ErrorUnknown), "ErrorUnknown");
}

TEST(RecordingHaptics, KeepsEachCallWithExactValuesAndWritesOneLine) {
  engine::ScopedLogCapture log;
  RecordingHaptics haptics;
  haptics.PlayPattern(HapticPattern::HeavyImpact);
  haptics.PlayContinuous(0.3f, 0.8f, 1000, HapticPattern::SoftImpact);
  haptics.StopContinuous();
  using Kind = RecordingHaptics::CallKind;
  EXPECT_EQ(haptics.Calls(),
            (std::vector<RecordingHaptics::Call>{{Kind::Pattern, HapticPattern::HeavyImpact, 0, 0, 0},
                                                 {Kind::Continuous, HapticPattern::SoftImpact, 0.3f, 0.8f, 1000},
                                                 {Kind::Stop, HapticPattern::LightImpact, 0, 0, 0}}));
  EXPECT_EQ(log->Texts(LogType::Log),
            (Strings{"[Haptics] Play HeavyImpact",
                     "[Haptics] PlayContinuous intensity=0.3 sharpness=0.8 duration=1000 fallback=SoftImpact",
                     "[Haptics] StopContinuous"}));
  haptics.SetFailing(true);
  EXPECT_THROW(haptics.PlayPattern(HapticPattern::Success), SdkFailure);
  EXPECT_EQ(haptics.Calls().size(), 4u);
  EXPECT_EQ(log->Texts(LogType::Log).size(), 3u);
}

}  // namespace
}  // namespace platform::sdk
