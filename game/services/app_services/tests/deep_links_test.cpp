// The messenger id an attribution link brings: the SDK's report handed to the
// main thread, the click label read as a number, and after each sign-in the
// server told and one analytics event sent, only when the server has no id.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/networking/log_client.h"
#include "game/networking/testing/game_network.h"
#include "game/networking/testing/scripted_network.h"
#include "game/services/analytics/deep_link_event_model.h"
#include "game/services/analytics/sdk_providers.h"
#include "game/services/app_services/attribution_configuration.h"
#include "game/services/app_services/attribution_deep_link_listener.h"
#include "game/services/app_services/attribution_sdk_service.h"
#include "game/services/app_services/deep_link_analytics_sender.h"
#include "game/services/app_services/messenger_id_reporter.h"
#include "game/services/app_services/tests/sdk_test_rig.h"
#include "libs/serializer/dto_data_types.h"
#include "libs/serializer/object.h"
#include "platform/async/main_thread.h"
#include "platform/di/signal_bus.h"
#include "platform/system/exceptions.h"
#include "shared_model/byte_parser/custom_library.h"
#include "shared_model/protocol/custom_error_code.h"
#include "shared_model/protocol/operations/authenticate_operation.h"

namespace game::services::app_services {
namespace {

using Orvendal::Logger::CapturingLogWriter;
using platform::sdk::AttributionRecord;
using Strings = std::vector<std::string>;
using Ids = std::vector<int64_t>;
namespace Records = ::Common::Protocol::RequestAndResponse;

// Only the label varies between tests. The other fields are fixed because a listener test compares
// the whole attribution line with them, and the token must be recognisable when the log is
// searched for it.
AttributionRecord Labelled(std::optional<std::string> label) {
  AttributionRecord record;
  record.Network = "Organic";
  record.ClickLabel = std::move(label);
  record.TrackerToken = "tracker5x";
  record.TrackerName = "Spring";
  record.AdGroup = "anglers";
  return record;
}

// Blanks are allowed around the number but not within it, as "1 2" and "- 4" show, and one sign at
// most. The ends of the range are tried on both sides: 9223372036854775807 is read, while one more
// gives no value instead of wrapping or stopping at the limit.
TEST(MessengerIdLabel, IsASigned64BitDecimalWithBlanksAroundAndASign) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  const std::pair<std::string, std::optional<int64_t>> cases[] = {
      {"123456789012", 123456789012},
      {" -42 ", -42},
      {"+7", 7},
      {"\t15\r\n", 15},
      {"007", 7},
      {"9223372036854775807", kMax},
      {"-9223372036854775808", kMin},
      {"9223372036854775808", std::nullopt},
      {"-9223372036854775809", std::nullopt},
      {"12abc", std::nullopt},
      {"1 2", std::nullopt},
      {"- 4", std::nullopt},
      {"--4", std::nullopt},
      {"4.0", std::nullopt},
      {"0x10", std::nullopt},
      {"-", std::nullopt},
      {"", std::nullopt},
      {"\xD9\xA3", std::nullopt},  // a digit of another script
  };
  // The text is quoted in the failure message so that blanks and the empty case can be seen.
  for (const auto& [text, expected] : cases) EXPECT_EQ(ParseMessengerId(text), expected) << '"' << text << '"';
}

// A listener on the rig's main thread and the ids it has raised. No SDK service is made here, so a
// test either makes one over the listener or calls the listener itself.
class AttributionListenerTest : public ::testing::Test {
 protected:
  AttributionListenerTest() {
    // The thread is checked inside the handler, so each test of the fixture that raises an id also
    // checks where it was raised.
    subscription = listener->MessengerIdReceived.Add([this](int64_t id) {
      EXPECT_TRUE(platform::async::IsMainThread());
      raised.push_back(id);
    });
  }

  // The order of the members matters. The rig comes first because the listener's initialiser asks
  // it for the main thread, and the subscription comes last so that it is destroyed first, while
  // the listener and the vector its handler writes to still exist.
  testing::SdkTestRig rig;
  const std::shared_ptr<AttributionDeepLinkListener> listener = std::make_shared<AttributionDeepLinkListener>(rig.MainThread());
  Ids raised;
  platform::DisposablePtr subscription;
};

// Follows one report from the SDK to the listener in two halves: what holds once the SDK's thread
// has finished, and what one engine step then changes. The environment "prod" of the configuration
// must become the SDK's Production value.
TEST_F(AttributionListenerTest, TheSdkStartsWithTheAppsTokenAndItsReportIsReadOnTheMainThread) {
  AttributionSdkService service(listener, AttributionConfiguration{"prod", "abcdefgh2345"});
  // No frame is stepped before this check, so the start has to complete within the call itself.
  ASSERT_TRUE(service.Initialise().IsCompletedSuccessfully());
  const auto starts = rig.attribution->Starts();
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].AppToken, "abcdefgh2345");
  EXPECT_EQ(starts[0].Environment, platform::sdk::AttributionEnvironment::Production);
  EXPECT_EQ(starts[0].LogLevel, platform::sdk::AttributionLogLevel::Error);
  EXPECT_TRUE(starts[0].LaunchDeferredDeepLink);

  rig.attribution->ReportAttribution(Labelled("123456789012"));
  // Waiting for the SDK's side to finish makes the next two checks mean something: the report has
  // been made by then, and only the main thread's frame is still to come.
  rig.attribution->WaitUntilReported();
  EXPECT_FALSE(listener->MessengerId()) << "the report waits for the main thread";
  EXPECT_TRUE(rig.GameLines().empty()) << "nothing is logged on the SDK's thread";
  rig.engine.Step();
  EXPECT_EQ(listener->MessengerId(), std::optional<int64_t>(123456789012));
  EXPECT_EQ(raised, Ids{123456789012});
  // The label and the token are masked while the network, the name and the group are shown. The
  // lists are compared whole, so one more line at either level would fail the test too.
  EXPECT_EQ(rig.GameLines(CapturingLogWriter::Op::Error),
            Strings{"[AttributionDeepLinkListener] Got attribution: Network: Organic; Label: ***; Token ***; Name: Spring; Group anglers"});
  EXPECT_EQ(rig.GameLines(CapturingLogWriter::Op::Debug), Strings{"[AttributionDeepLinkListener] UserId: ***"});
  // The exact lines above cover two levels of the game's log; this search looks for the raw values
  // themselves, the app token among them.
  for (const char* secret : {"123456789012", "tracker5x", "abcdefgh2345"}) EXPECT_FALSE(rig.Logged(secret)) << secret;
  EXPECT_TRUE(listener->AdditionalData().empty());
}

// An absent, empty or blank label counts as no label and is noted at Debug, while a text that is
// not a number is an Error whose line masks the text. In none of the cases may an id be stored or
// raised.
TEST_F(AttributionListenerTest, ALabelThatIsNoNumberOrNoneStoresNothing) {
  struct Case {
    std::optional<AttributionRecord> attribution;
    CapturingLogWriter::Op op;
    std::string line;
  };
  const Case cases[] = {
      {std::nullopt, CapturingLogWriter::Op::Error, "[AttributionDeepLinkListener] Attribution null"},
      {Labelled(std::nullopt), CapturingLogWriter::Op::Debug, "[AttributionDeepLinkListener] No label parameter in conversion data"},
      {Labelled(""), CapturingLogWriter::Op::Debug, "[AttributionDeepLinkListener] No label parameter in conversion data"},
      {Labelled(" \t "), CapturingLogWriter::Op::Debug, "[AttributionDeepLinkListener] No label parameter in conversion data"},
      {Labelled("12abc"), CapturingLogWriter::Op::Error, "[AttributionDeepLinkListener] Error: user id is not a long: ***"},
  };
  for (const Case& c : cases) {
    // Without clearing, the three cases that expect the same line could pass on the line of an
    // earlier one.
    rig.log->Clear();
    rig.attribution->ReportAttribution(c.attribution);
    std::shared_ptr<const AttributionRecord> record;
    // A missing attribution becomes a null pointer, which ProcessAttribution must accept and log
    // as "Attribution null".
    if (c.attribution) record = std::make_shared<const AttributionRecord>(*c.attribution);
    // The record is handed to the listener directly, on the test's own thread, so no frame has to
    // run before the log is read.
    listener->ProcessAttribution(record);
    const Strings lines = rig.GameLines(c.op);
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end()) << c.line;
  }
  EXPECT_FALSE(listener->MessengerId());
  EXPECT_TRUE(raised.empty());
  EXPECT_FALSE(rig.Logged("12abc"));
}

// "oops" neither clears the stored -42 nor raises anything, so two ids are raised for three calls.
// A valid label replaces the id even when one is already held.
TEST_F(AttributionListenerTest, ALaterValidLabelReplacesTheId) {
  listener->SetMessengerId(" -42 ");
  listener->SetMessengerId("oops");
  EXPECT_EQ(listener->MessengerId(), std::optional<int64_t>(-42));
  listener->SetMessengerId("900");
  EXPECT_EQ(listener->MessengerId(), std::optional<int64_t>(900));
  EXPECT_EQ(raised, (Ids{-42, 900}));
}

// The SDK outlives the application container; what it reports after the
// container has gone, or had posted before, reaches no listener.
TEST(AttributionAfterTheContainer, ReachesNoListener) {
  testing::SdkTestRig rig;
  auto listener = std::make_shared<AttributionDeepLinkListener>(rig.MainThread());
  Ids raised;
  const auto subscription = listener->MessengerIdReceived.Add([&](int64_t id) { raised.push_back(id); });
  // The service is held by a pointer of its own so that the test can destroy it halfway, before
  // the listener.
  auto service = std::make_unique<AttributionSdkService>(listener, AttributionConfiguration{"prod", "abcdefgh2345"});
  ASSERT_TRUE(service->Initialise().IsCompletedSuccessfully());
  // This report is posted but not yet run when the objects go: the engine is stepped only after
  // the listener has been destroyed.
  rig.attribution->ReportAttribution(Labelled("5"));
  rig.attribution->WaitUntilReported();
  const std::weak_ptr<AttributionDeepLinkListener> weak = listener;
  service.reset();
  listener.reset();
  // An expired pointer shows that neither the SDK's callback nor the work already posted keeps the
  // listener alive. If one did, the step below would still reach it and the test would prove
  // nothing about a listener that has gone.
  ASSERT_TRUE(weak.expired());
  rig.engine.Step();
  // The second report starts after the service has gone, so it tests the SDK's side, as the first
  // tested the work left in the main thread's queue.
  rig.attribution->ReportAttribution(Labelled("6"));
  rig.Settle(1);
  EXPECT_TRUE(raised.empty());
  // No handler ran, and no failure was left unobserved either, so the late reports end quietly and
  // not in a hidden error.
  EXPECT_TRUE(rig.Unobserved().empty());
}

TEST(AttributionConfigurationAsset, IsTheFirstOfTheEnvironmentInFileNameOrder) {
  networking::testing::ScopedResources resources({
      {"AdsCfg.json", R"({"$type": "AdvertisementConfiguration", "environment": "prod"})"},
      {"AttributionCfg.json", R"({"$type": "AttributionConfiguration", "environment": "prod", "appToken": "abcdefgh2345"})"},
      {"AttributionDev.json", R"({"$type": "AttributionConfiguration", "environment": "dev", "appToken": "devtoken0001"})"},
      {"Zz.json", R"({"$type": "AttributionConfiguration", "environment": "prod", "appToken": "latertoken01"})"},
  });
  EXPECT_EQ(FindAttributionConfiguration("prod").AppToken, "abcdefgh2345");
  EXPECT_EQ(FindAttributionConfiguration("dev").AppToken, "devtoken0001");
  try {
    FindAttributionConfiguration("uat");
    // Reached only if the call above returned, which would mean that an asset of another
    // environment had been taken as a fallback.
    ADD_FAILURE() << "no asset of the environment";
  } catch (const platform::InvalidOperationException& e) {
    EXPECT_EQ(e.Message(), "No attribution configuration for the environment \"uat\".");
  }
}

// Three ways to be unreadable: text that is not JSON, an asset without its app token, and a token
// that is a number and not a string. All give the same message, which names the file, so a broken
// asset is not mistaken for a missing environment.
TEST(AttributionConfigurationAsset, AnUnreadableOneIsNamed) {
  for (const std::string& text : {std::string("{broken"), std::string(R"({"$type": "AttributionConfiguration", "environment": "prod"})"),
                                 std::string(R"({"$type": "AttributionConfiguration", "environment": "prod", "appToken": 5})")}) {
    // Made anew for each text, so that an asset of one pass is not there in the next.
    networking::testing::ScopedResources resources({{"AttributionCfg.json", text}});
    try {
      FindAttributionConfiguration("prod");
      ADD_FAILURE() << text;
    } catch (const platform::InvalidOperationException& e) {
      EXPECT_EQ(e.Message(), "The configuration AttributionCfg.json cannot be read.") << text;
    }
  }
}

// The reporter and the event's sender over one listener, a scripted server
// and the Authenticate replies a test hands to the response handlers.
class MessengerIdSignInTest : public ::testing::Test {
 protected:
  using Code = ::Common::Protocol::CustomErrorCode;

  // The members are initialised before this body runs, so the reporter and the sender already
  // exist when the signal is declared. That is early enough, as an event is sent only once a test
  // signs in or sets an id.
  MessengerIdSignInTest() {
    ::Common::Logic::ByteParser::CustomLibrary::Init();
    bus->DeclareSignal<analytics::DeepLinkReceivedModel>();
    eventSubscription = bus->Subscribe<analytics::DeepLinkReceivedModel>(
        [this](const analytics::DeepLinkReceivedModel& model) { events.push_back(model.MessengerId); });
  }
  // Both are let go while the listener, the binding and the bus still exist. One test disposes
  // them itself, so Dispose runs twice there and a second call has to be harmless.
  ~MessengerIdSignInTest() override {
    reporter->Dispose();
    sender->Dispose();
  }

  // Plays one Authenticate reply; without an argument the server has no messenger id for the
  // player. It settles before returning, so a test can read the requests and the events at once.
  void SignIn(std::optional<int64_t> known = std::nullopt) {
    Records::AuthenticateResponse reply;
    reply.UserId = 1;
    reply.TelegramId = known;
    binding->ProcessResponse(*operations->AuthenticateOp)(Orvendal::ByteParser::Object(reply));
    rig.Settle(1);
  }
  // The ids of the messenger-id requests sent so far.
  Ids Sent() const {
    Ids ids;
    // Requests of other kinds are passed over, so an empty result means only that no messenger id
    // was sent.
    for (const auto& request : scripted.Requests())
      if (const auto* sent = request.TryGet<Records::SetUserTelegramIdRequest>()) ids.push_back(sent->TelegramId);
    return ids;
  }
  // Queues a single success. Tests call it before the step that sends, once for each request they
  // expect.
  void AnswerOk() { scripted.Push(networking::testing::ScriptedNetwork::Ok(Records::SetUserTelegramIdResponse{})); }

  // The declaration order is the construction order: the reporter and the sender need the network,
  // operations, binding, bus and listener above them. The event subscription stands last, so it is
  // destroyed before the vector its handler fills.
  testing::SdkTestRig rig;
  const std::shared_ptr<networking::testing::EventLog> sends = std::make_shared<networking::testing::EventLog>();
  networking::testing::ScriptedNetwork scripted{sends};
  const std::shared_ptr<MessengerIdSignInHandler::Operations> operations = std::make_shared<MessengerIdSignInHandler::Operations>();
  const std::shared_ptr<networking::ApiOperationHandlerBinding> binding = std::make_shared<networking::ApiOperationHandlerBinding>();
  const std::shared_ptr<platform::di::SignalBus> bus = std::make_shared<platform::di::SignalBus>();
  const std::shared_ptr<AttributionDeepLinkListener> listener = std::make_shared<AttributionDeepLinkListener>(rig.MainThread());
  const std::shared_ptr<MessengerIdReporter> reporter =
      std::make_shared<MessengerIdReporter>(scripted.Network(), operations, binding, listener);
  const std::shared_ptr<DeepLinkAnalyticsSender> sender = std::make_shared<DeepLinkAnalyticsSender>(bus, operations, binding, listener);
  Ids events;
  platform::DisposablePtr eventSubscription;
};

// The reporter and the sender differ here. The reporter sends at each sign-in that brings no id,
// the sender only the first time, so two sign-ins give two requests and one event.
TEST_F(MessengerIdSignInTest, AnIdHeldBeforeASignInWithoutOneIsSentOnceAndCountedOnce) {
  listener->SetMessengerId("123456789012");
  AnswerOk();
  SignIn();
  EXPECT_EQ(Sent(), Ids{123456789012});
  EXPECT_EQ(events, Ids{123456789012});

  // A second sign-in whose reply still has none sends again; the event went once.
  AnswerOk();
  SignIn();
  EXPECT_EQ(Sent(), (Ids{123456789012, 123456789012}));
  EXPECT_EQ(events, Ids{123456789012});
  // Both queued answers were used, so both requests really reached the scripted server.
  EXPECT_EQ(scripted.Left(), 0u);
}

// The first sign-in comes while no id is held and must not leave anything waiting, or setting 777
// would send it. The second comes with 777 held, and the server's 555 still wins although the two
// differ.
TEST_F(MessengerIdSignInTest, AReplyThatCarriesAnIdSendsNothingWhateverIdIsHeld) {
  SignIn(555);
  listener->SetMessengerId("777");
  SignIn(555);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(events.empty());
  // The network's own log is checked too, because Sent() ignores requests of other kinds.
  EXPECT_TRUE(sends->empty());
}

// The reverse order: the sign-in comes first and the id later, through the SDK's report. Whatever
// waits for the id has to be released by the first one and then stop listening, so the later 99 is
// stored at most and never sent.
TEST_F(MessengerIdSignInTest, AnAttributionAfterTheSignInIsSentAtOnceAndOnlyOnce) {
  AttributionSdkService service(listener, AttributionConfiguration{"prod", "abcdefgh2345"});
  ASSERT_TRUE(service.Initialise().IsCompletedSuccessfully());
  // Two sign-ins without an id before the link is known wait for one id.
  SignIn();
  SignIn();
  EXPECT_TRUE(Sent().empty());
  // One answer for two waiting sign-ins, since they must share one request.
  AnswerOk();
  rig.attribution->ReportAttribution(Labelled("123456789012"));
  rig.Settle(1);
  EXPECT_EQ(Sent(), Ids{123456789012});
  EXPECT_EQ(events, Ids{123456789012});
  // A later label is no longer awaited.
  rig.attribution->ReportAttribution(Labelled("99"));
  rig.Settle(1);
  EXPECT_EQ(Sent(), Ids{123456789012});
  EXPECT_EQ(events, Ids{123456789012});
}

// The event is counted even though the server refuses the id, so it does not depend on the answer.
TEST_F(MessengerIdSignInTest, ARefusedIdIsLoggedAndNotSentAgainUntilTheNextSignIn) {
  listener->SetMessengerId("42");
  scripted.Push(networking::testing::ScriptedNetwork::Code(Code::SetUserTelegramIdFailed, "already linked"));
  SignIn();
  // Further frames after the refusal give a repeated request the time to show itself before the
  // ids are counted.
  rig.Settle();
  EXPECT_EQ(Sent(), Ids{42});
  EXPECT_EQ(rig.GameLines(CapturingLogWriter::Op::Error),
            (Strings{"SetUserTelegramId failed: (SetUserTelegramIdFailed) 'already linked'"}));
  EXPECT_EQ(events, Ids{42});
  EXPECT_TRUE(rig.Unobserved().empty());
}

// The sign-in before the disposal leaves both waiting for an id, so Dispose has two things to end:
// that wait, which 42 would otherwise release, and the hearing of later sign-ins, which the second
// SignIn tries with the id already held.
TEST_F(MessengerIdSignInTest, DisposedTheyHearNoSignInAndNoId) {
  SignIn();
  reporter->Dispose();
  sender->Dispose();
  listener->SetMessengerId("42");
  SignIn();
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(events.empty());
  // The count shows that no handler is left behind on the listener, which lives on after the two.
  EXPECT_EQ(listener->MessengerIdReceived.Count(), 0u);
}

// The id is the player's elsewhere: the request and the reply that carry it,
// and the event's parameter, show it in no log line.
TEST(MessengerIdInLogs, IsMaskedInTheRecordsAndTheEventsLine) {
  ::Common::Logic::ByteParser::CustomLibrary::Init();
  networking::SerializerClient::Initialize();
  using Orvendal::ByteParser::Extensions::IBaseDTOExt;
  Records::SetUserTelegramIdRequest request;
  request.TelegramId = 123456789012;
  Records::AuthenticateResponse reply;
  reply.UserName = "Pike";
  reply.TelegramId = 123456789012;
  // Two checks for each text: the digits are absent, and the mask is present. The second is needed
  // because a field left out of the text altogether would pass the first.
  for (const std::string& text : {IBaseDTOExt::IBaseDTOToString(request), IBaseDTOExt::IBaseDTOToString(reply)}) {
    EXPECT_EQ(text.find("123456789012"), std::string::npos) << text;
    EXPECT_NE(text.find("***"), std::string::npos) << text;
  }

  platform::engine::ScopedLogCapture console;
  platform::sdk::ScopedAnalyticsSdks sdks;
  const analytics::DeepLinkReceivedModel model(123456789012);
  analytics::AnalyticsSdkProvider::LogEvent(model);
  ASSERT_EQ(sdks.analytics->Events().size(), 1u);
  EXPECT_EQ(sdks.analytics->Events()[0].Name, "tc_appLinkHandled");
  ASSERT_EQ(sdks.analytics->Events()[0].Parameters.size(), 1u);
  // The SDK still receives the real number; the mask belongs to the console line only, which the
  // next check reads.
  EXPECT_EQ(sdks.analytics->Events()[0].Parameters[0], analytics::IntParam("tg_userid", 123456789012));
  EXPECT_EQ(console->Texts(platform::engine::LogType::Log), Strings{"[AnalyticsSdk] Log tc_appLinkHandled tg_userid=***"});
}

}  // namespace
}  // namespace game::services::app_services
