#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/log_console.h"
#include "platform/sdk/analytics_sdk.h"
#include "platform/sdk/session_recorder.h"
#include "platform/sdk/store_review.h"

namespace platform::sdk {
namespace {

using engine::LogType;
using Strings = std::vector<std::string>;

TEST(RecordingStoreReview, GrantsAndEndsAtOnceUnlessToldOtherwise) {
  engine::ScopedLogCapture log;
  ScopedStoreReview store;
  auto client = StoreReview::Current().CreateClient();
  auto request = client->RequestReviewFlow();
  ASSERT_TRUE(request->IsDone());
  EXPECT_EQ(request->Error(), StoreReviewErrorCode::NoError);
  ASSERT_TRUE(request->Result());
  auto launch = client->LaunchReviewFlow(request->Result());
  EXPECT_TRUE(launch->IsDone());
  EXPECT_EQ(launch->Error(), StoreReviewErrorCode::NoError);
  EXPECT_EQ(store->Launched(), std::vector<int64_t>{request->Result()->Id});

  store->SetRequestError(StoreReviewErrorCode::ServiceUnavailable);
  store->SetRequestWithoutResult(true);
  store->SetLaunchError(StoreReviewErrorCode::InvalidRequest);
  auto refused = client->RequestReviewFlow();
  EXPECT_EQ(refused->Error(), StoreReviewErrorCode::ServiceUnavailable);
  EXPECT_FALSE(refused->Result());
  EXPECT_EQ(client->LaunchReviewFlow(nullptr)->Error(), StoreReviewErrorCode::InvalidRequest);
  EXPECT_EQ(store->Requests(), 2);
  EXPECT_EQ(log->Texts(LogType::Log),
            (Strings{"[StoreReview] CreateClient", "[StoreReview] RequestReviewFlow -> NoError flow 1", "[StoreReview] LaunchReviewFlow 1 -> NoError",
                     "[StoreReview] RequestReviewFlow -> ServiceUnavailable no flow", "[StoreReview] LaunchReviewFlow none -> InvalidRequest"}));
}

TEST(RecordingStoreReview, HeldCallsWaitForTheTestAndEndOnce) {
  engine::ScopedLogCapture log;
  ScopedStoreReview store;
  store->SetHolding(true);
  auto client = StoreReview::Current().CreateClient();
  auto request = client->RequestReviewFlow();
  auto launch = client->LaunchReviewFlow(std::make_shared<const StoreReviewFlow>(StoreReviewFlow{7}));
  EXPECT_FALSE(request->IsDone());
  EXPECT_FALSE(launch->IsDone());
  ASSERT_EQ(store->PendingRequests().size(), 1u);
  ASSERT_EQ(store->PendingLaunches().size(), 1u);
  request->Finish(StoreReviewErrorCode::ErrorUnknown, nullptr);
  request->Finish(StoreReviewErrorCode::NoError, std::make_shared<const StoreReviewFlow>());
  EXPECT_EQ(request->Error(), StoreReviewErrorCode::ErrorUnknown) << "a second end changes nothing";
  EXPECT_FALSE(request->Result());
  launch->Finish();
  EXPECT_TRUE(launch->IsDone());
  EXPECT_TRUE(store->PendingRequests().empty());
  EXPECT_TRUE(store->PendingLaunches().empty());
  EXPECT_EQ(store->Launched(), std::vector<int64_t>{7});

  store->SetFailing(true);
  EXPECT_THROW(StoreReview::Current().CreateClient(), SdkFailure);
  EXPECT_EQ(store->ClientsCreated(), 2);
}

TEST(RecordingSessionRecorder, KeepsEveryCallAndItsLinesNameNeitherTheKeyNorTheId) {
  engine::ScopedLogCapture log;
  ScopedSessionRecorder recorder;
  EXPECT_FALSE(recorder->Recording());
  SessionRecorder::Current().SetupAndStartRecording({"secret-key", true, true, false});
  SessionRecorder::Current().SetUserIdentifier("123456789");
  SessionRecorder::Current().SetRenderingMode(SessionRenderingMode::NoRendering);
  EXPECT_TRUE(recorder->Recording());
  const auto calls = recorder->Calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].Options.ProjectKey, "secret-key");
  EXPECT_EQ(calls[1].UserId, "123456789");
  EXPECT_EQ(calls[2].Mode, SessionRenderingMode::NoRendering);
  EXPECT_EQ(log->Texts(LogType::Log),
            (Strings{"[SessionRecorder] SetupAndStartRecording crashReporterLink=1 newSession=1 newUser=0",
                     "[SessionRecorder] SetUserIdentifier", "[SessionRecorder] SetRenderingMode NoRendering"}));
}

}  // namespace
}  // namespace platform::sdk
