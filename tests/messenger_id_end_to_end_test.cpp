// The messenger id an attribution link brings, from the attribution SDK's own
// thread through the application container's deep-link bindings to the local
// server: sent once for the player who has none, never again once the
// server's sign-in reply carries it.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/services/analytics/deep_link_event_model.h"
#include "game/services/app_services/attribution_deep_link_listener.h"
#include "game/services/app_services/attribution_sdk_service.h"
#include "game/services/app_services/deep_link_installer.h"
#include "platform/di/di_container.h"
#include "platform/di/signal_bus.h"
#include "platform/sdk/attribution.h"
#include "tests/end_to_end_fixture.h"

namespace EndToEnd {
namespace {

namespace app = game::services::app_services;
namespace analytics = game::services::analytics;
namespace sdk = platform::sdk;
namespace di = platform::di;

class MessengerIdEndToEnd : public EndToEndTest {
 protected:
  void SetUp() override {
    EndToEndTest::SetUp();
    StartServer();
    network_ = Network();
    // The application container's part that hears sign-ins and links.
    container_ = std::make_shared<di::DiContainer>();
    di::SignalBus::Install(*container_);
    container_->Bind<CustomNetwork>().FromInstance(network_);
    container_->Bind<CO::Operations>().FromInstance(operations_);
    container_->Bind<game::networking::ApiOperationHandlerBinding>().FromInstance(binding_);
    container_->Bind<platform::engine::IMainThreadRunner>().FromInstance(
        std::shared_ptr<platform::engine::IMainThreadRunner>(std::shared_ptr<void>(), &engine_.MainThread()));
    container_->Install<app::DeepLinkInstaller>();
    container_->ResolveRoots();
    events_ = container_->Resolve<di::SignalBus>()->Subscribe<analytics::DeepLinkReceivedModel>(
        [this](const analytics::DeepLinkReceivedModel& model) { ids_.push_back(model.MessengerId); });
    attribution_ = std::make_shared<app::AttributionSdkService>(container_->Resolve<app::AttributionDeepLinkListener>(),
                                                                 app::AttributionConfiguration{"test", "testtoken123"});
    ASSERT_TRUE(attribution_->Initialise().IsCompleted());
  }
  void TearDown() override {
    events_->Dispose();
    attribution_.reset();
    container_.reset();
    network_.reset();
    EndToEndTest::TearDown();
  }

  void ReportLabel(const std::string& label) {
    sdk::AttributionRecord record;
    record.ClickLabel = label;
    record.TrackerToken = "abc123";
    sdkScope_->ReportAttribution(record);
    sdkScope_->WaitUntilReported();
  }
  void SignIn() { ASSERT_TRUE(EndToEndTest::SignIn(*network_).Success()); }
  // The count once the reporter's request, if one was started, has had its
  // answer: it runs on its own, queued before a request made after it.
  std::string Sent(const std::string& expected) {
    PlayFrames([&] { return Command("count 98") == expected; });
    Startup(*network_, 0);
    return Command("count 98");
  }

  sdk::ScopedAttributionSdk sdkScope_;
  std::shared_ptr<CustomNetwork> network_;
  std::shared_ptr<di::DiContainer> container_;
  std::shared_ptr<app::AttributionSdkService> attribution_;
  platform::DisposablePtr events_;
  std::vector<int64_t> ids_;
};

TEST_F(MessengerIdEndToEnd, ALinkFromTheSdksThreadIsSentOnceAfterSignInAndTheNextSignInsReplyCarriesIt) {
  ReportLabel("123456789012");
  SignIn();
  EXPECT_EQ(Sent("1"), "1");
  EXPECT_EQ(ids_, std::vector<int64_t>{123456789012});

  // The server now knows the id: its reply says so, and nothing more is sent.
  SignIn();
  EXPECT_EQ(Sent("1"), "1");
  EXPECT_EQ(ids_, std::vector<int64_t>{123456789012});
}

TEST_F(MessengerIdEndToEnd, ALinkAfterSignInIsSentAtOnceAndALabelThatIsNoNumberSendsNothing) {
  SignIn();
  ReportLabel("12abc");
  EXPECT_EQ(Sent("0"), "0");
  ReportLabel(" -42 ");
  EXPECT_EQ(Sent("1"), "1");
  EXPECT_EQ(ids_, std::vector<int64_t>{-42});
}

}  // namespace
}  // namespace EndToEnd
