// The deep-link bindings as the application container makes them: one
// listener for all, the reporter and the event's sender made with the
// container and hearing the first sign-in, and all of it let go on disposal.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "game/networking/api_protocol.h"
#include "game/networking/custom_network.h"
#include "game/networking/testing/scripted_network.h"
#include "game/services/analytics/deep_link_event_model.h"
#include "game/services/app_services/attribution_deep_link_listener.h"
#include "game/services/app_services/deep_link_analytics_sender.h"
#include "game/services/app_services/deep_link_installer.h"
#include "game/services/app_services/messenger_id_reporter.h"
#include "game/services/app_services/tests/sdk_test_rig.h"
#include "libs/serializer/object.h"
#include "platform/di/di_container.h"
#include "platform/di/signal_bus.h"
#include "shared_model/byte_parser/custom_library.h"
#include "shared_model/protocol/operations/authenticate_operation.h"

namespace game::services::app_services {
namespace {

namespace Records = ::Common::Protocol::RequestAndResponse;
using Operations = MessengerIdSignInHandler::Operations;

// The listener, the reporter and the sender all come from the installer's bindings here, while the
// network, the operations and the handler binding are the test's own instances. That lets the test
// play the server: it feeds a sign-in reply through the same binding and operations the
// container's objects were given, then looks at the scripted network and the signal bus.
TEST(DeepLinkInstallerTest, BindsOneListenerAndMakesTheReporterAndTheSenderWithTheContainer) {
  ::Common::Logic::ByteParser::CustomLibrary::Init();
  testing::SdkTestRig rig;
  networking::testing::ScriptedNetwork scripted(std::make_shared<networking::testing::EventLog>());
  // One answer is enough: the test signs in twice, but the second time comes after the disposal
  // and must send nothing.
  scripted.Push(networking::testing::ScriptedNetwork::Ok(Records::SetUserTelegramIdResponse{}));
  const auto operations = std::make_shared<Operations>();
  const auto binding = std::make_shared<networking::ApiOperationHandlerBinding>();

  auto container = std::make_shared<platform::di::DiContainer>();
  platform::di::SignalBus::Install(*container);
  container->Bind<networking::GameNetwork>().FromInstance(scripted.Network());
  container->Bind<Operations>().FromInstance(operations);
  container->Bind<networking::ApiOperationHandlerBinding>().FromInstance(binding);
  container->Bind<platform::engine::IMainThreadRunner>().FromInstance(rig.MainThread());
  container->Install<DeepLinkInstaller>();
  container->ResolveRoots();

  const auto bus = container->Resolve<platform::di::SignalBus>();
  ASSERT_TRUE(bus->IsSignalDeclared<analytics::DeepLinkReceivedModel>());
  std::vector<int64_t> events;
  const auto subscription =
      bus->Subscribe<analytics::DeepLinkReceivedModel>([&](const analytics::DeepLinkReceivedModel& e) { events.push_back(e.MessengerId); });
  const auto listener = container->Resolve<AttributionDeepLinkListener>();
  // The addresses are compared after the cast to the interface, so a second listener bound to the
  // interface would fail here even if it worked by itself.
  EXPECT_EQ(container->Resolve<IMessengerDeepLinkListener>().get(), static_cast<IMessengerDeepLinkListener*>(listener.get()));

  // Nothing but the bindings resolved the reporter and the sender: the
  // reply reaches them because they were made with the container.
  listener->SetMessengerId("123456789012");
  // The reply's messenger id is left unset, which is what makes this a sign-in the server has no
  // id for.
  Records::AuthenticateResponse reply;
  // ProcessResponse gives back a callable for the operation, and calling it with the wrapped reply
  // stands for the reply's arrival.
  binding->ProcessResponse(*operations->AuthenticateOp)(Orvendal::ByteParser::Object(reply));
  rig.Settle(1);
  ASSERT_EQ(scripted.Requests().size(), 1u);
  EXPECT_EQ(scripted.Requests()[0].TryGet<Records::SetUserTelegramIdRequest>()->TelegramId, 123456789012);
  EXPECT_EQ(events, std::vector<int64_t>{123456789012});

  // The listener still holds 123456789012, and a live reporter sends again at each sign-in without
  // an id. The same reply after the disposal would therefore make a second request if the reporter
  // still heard it.
  container->Disposables().Dispose();
  binding->ProcessResponse(*operations->AuthenticateOp)(Orvendal::ByteParser::Object(reply));
  rig.Settle(1);
  EXPECT_EQ(scripted.Requests().size(), 1u);
}

}  // namespace
}  // namespace game::services::app_services
