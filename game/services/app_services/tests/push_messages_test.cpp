// In-app data messages from the messaging plug-in's own thread to the game:
// each a dictionary of its own, raised on the main thread in arrival order,
// a dismissed one like a received one, and none before the service listens.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/services/app_services/analytics_messaging_sdk_service.h"
#include "game/services/app_services/in_app_message_receiver.h"
#include "game/services/app_services/tests/sdk_test_rig.h"
#include "platform/async/main_thread.h"
#include "platform/sdk/analytics_sdk.h"

namespace game::services::app_services {
namespace {

using Orvendal::Logger::CapturingLogWriter;
using Messages = std::vector<PushDataMessage>;
using Strings = std::vector<std::string>;

// The service over a receiver made by the real factory, with every raised message collected in
// order. The handler is added before the service starts, so a message missing from the list was
// not raised at all, and not merely missed by the test.
class PushMessagesTest : public ::testing::Test {
 protected:
  PushMessagesTest() {
    subscription = service->OnDataMessageReceived.Add([this](const PushDataMessage& message) {
      EXPECT_TRUE(platform::async::IsMainThread());
      raised.push_back(message);
    });
  }
  // The frames have to run before the check, because the start goes on to the main thread after
  // work done elsewhere. A failed assertion here leaves only this helper, not the test that called
  // it.
  void Start() {
    auto initialising = service->Initialise();
    rig.Settle();
    ASSERT_TRUE(initialising.IsCompletedSuccessfully());
  }

  testing::SdkTestRig rig;
  // Made in an initialiser, so the receiver is already registered with the rig's plug-in when a
  // test's body begins.
  const std::shared_ptr<InAppMessageReceiver> receiver = InAppMessageReceiverFactory().Create();
  const std::shared_ptr<AnalyticsMessagingSdkService> service =
      std::make_shared<AnalyticsMessagingSdkService>(rig.userData, receiver, rig.MainThread());
  Messages raised;
  platform::DisposablePtr subscription;
};

TEST_F(PushMessagesTest, TheFactoryRegistersTheReceiverWithThePluginsActivity) {
  EXPECT_EQ(rig.messaging->Registrations(), Strings{"MessagingActivity"});
  const Strings engine = rig.EngineLines();
  // Searched for among the engine's lines, not compared with them whole, so other lines may stand
  // beside it.
  EXPECT_NE(std::find(engine.begin(), engine.end(), "[InAppMessageReceiver] addReceiver to: MessagingActivity"), engine.end());
  EXPECT_EQ(rig.GameLines(CapturingLogWriter::Op::Debug), Strings{"[InAppMessageReceiver] InAppMessageReceiver ctor"});
}

TEST_F(PushMessagesTest, AFailedRegistrationReachesTheFactorysCaller) {
  rig.messaging->SetFailing(true);
  EXPECT_THROW(InAppMessageReceiverFactory().Create(), platform::sdk::SdkFailure);
  rig.messaging->SetFailing(false);
  // The first registration is the fixture's own. The second is the refused one, which the
  // recording plug-in counts although it threw.
  EXPECT_EQ(rig.messaging->Registrations().size(), 2u);
}

// The plug-in's thread is waited for without a frame, then a single step raises all three
// messages. Each must arrive as a dictionary with one entry, not merged with its neighbours, and
// the dismissed one keeps its place between the two received.
TEST_F(PushMessagesTest, EachCallbackIsADictionaryOfItsOwnRaisedOnTheMainThreadInArrivalOrder) {
  Start();
  rig.messaging->DeliverMessage("ChampionshipEventID", "7");
  rig.messaging->DismissMessage("EventID", "3");
  rig.messaging->DeliverMessage("Other", "x");
  rig.messaging->WaitUntilDelivered();
  EXPECT_TRUE(raised.empty()) << "raised in the frame after the plug-in's call, not on its thread";
  rig.engine.Step();
  EXPECT_EQ(raised, (Messages{{{"ChampionshipEventID", "7"}}, {{"EventID", "3"}}, {{"Other", "x"}}}));
  const Strings lines = rig.GameLines(CapturingLogWriter::Op::Debug);
  // Only the last three lines are compared, because the receiver's construction and the start come
  // before them at the same level.
  EXPECT_EQ(Strings(lines.end() - 3, lines.end()), (Strings{"[InAppMessageReceiver] message received. Key: ChampionshipEventID Value: 7",
                                                            "[InAppMessageReceiver] message dismissed. Key: EventID Value: 3",
                                                            "[InAppMessageReceiver] message received. Key: Other Value: x"}));
}

// The early message is logged by the receiver but not kept for later, so starting the service does
// not raise it. The second one shows that the silence was not due to a service that never listens.
TEST_F(PushMessagesTest, AMessageBeforeTheServiceListensIsDroppedAfterItsLine) {
  rig.messaging->DeliverMessage("EventID", "2");
  rig.Settle(1);
  Start();
  rig.Settle();
  EXPECT_TRUE(raised.empty());
  EXPECT_TRUE(rig.Logged("[InAppMessageReceiver] message received. Key: EventID Value: 2"));
  rig.messaging->DismissMessage("EventID", "5");
  rig.Settle(1);
  EXPECT_EQ(raised, (Messages{{{"EventID", "5"}}}));
}

// Every third message is dismissed and the others received, so the two kinds must share one order.
// The full comparison with what was sent catches a lost, doubled or swapped message.
TEST_F(PushMessagesTest, ManyCallbacksFromThePluginsThreadKeepTheirOrder) {
  Start();
  Messages sent;
  for (int i = 0; i < 200; ++i) {
    const std::string value = std::to_string(i);
    if (i % 3 == 0) {
      rig.messaging->DismissMessage("EventID", value);
    } else {
      rig.messaging->DeliverMessage("EventID", value);
    }
    sent.push_back({{"EventID", value}});
    // The main thread drains while the plug-in still calls.
    if (i % 17 == 0) rig.engine.Step();
  }
  // Raises what was still queued after the last step inside the loop, which came at 187.
  rig.Settle(1);
  EXPECT_EQ(raised, sent);
}

}  // namespace
}  // namespace game::services::app_services
