/*
 * Drives HttpEventsHandler and the ConnectionHandler beneath it against fake connections that a
 * case can fail, hold, close or feed with messages. The PushClientTest fixture owns one
 * ConnectionHandler and hands it out for every setting, so connection state, logged errors and the
 * count of connections made are shared within a case. Connect() goes to the ConnectionHandler
 * directly, while ConnectAsync is waited for with SpinUntil, without stepping frames. Reconnection
 * waits move on with engine.Step, which lets cases count attempts per quarter second and prove
 * that none follow a stop. Delivered messages are decoded on the thread that brings them and
 * handled in a later frame.
 */
#include "libs/protocol_client/push_event_client.h"

#include <gtest/gtest.h>

#include <thread>

#include "libs/foundation/capturing_log_writer.h"
#include "libs/protocol_client/testing/test_protocol.h"
#include "libs/protocol_client/tests/fake_hub_connection.h"
#include "libs/serializer/enum_family.h"
#include "platform/engine/application_quit.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"

using namespace Orvendal::Protocol;

namespace TestProtocol {

namespace {

// Reward is 4 to match the OperationCode that the delivery case puts in its frame; another value
// there would not find RewardEvent.
ORV_ENUM(PushTestEventCode, uint8_t, "Tests.Push", None = 0, Reward = 4)
ORV_DEFINE_ENUMS(PushTestEventCode)

using namespace Http::Client::EventsHandling;
using Orvendal::Logger::CapturingLogWriter;
using Orvendal::SignalR::Configuration::ConnectionList;
using Orvendal::SignalR::Configuration::ManualConfiguration;
using TestPush::ConnectionState;
using TestPush::FakeConnectionFactory;
using Op = CapturingLogWriter::Op;
using platform::async::Task;

// Half of the 500 ms retry wait, so two steps finish one wait and the step in between shows that
// no attempt comes early.
constexpr float kQuarterSecond = 0.25f;
// This and the next constant are prefixes: the exception's text follows them in the log, so they
// are matched with StartingWith instead of compared whole.
const std::string kClosedLine = "[ConnectionHandler] Connection Closed with exception ";
const std::string kRetryLine = "[ConnectionHandler] Exception while trying to reconnect wait and try to reconnect:\n";

// Records what reaches it; the action form runs where the executor puts it.
class RecordingEventClient final : public Http::Client::IHttpEventClient {
 public:
  // Builds the deferred action and runs it at once, so direct and deferred handling record through
  // the same code.
  void HandleEvent(std::span<const uint8_t> bytes) const override { GetEventHandlerAction(bytes)(); }
  // The bytes are copied into the closure because a span owns nothing and the action may run after
  // the caller's buffer is gone. The closure also holds a bare this, so the client must outlive
  // the actions it gives out.
  Client::DeferredAction GetEventHandlerAction(std::span<const uint8_t> bytes) const override {
    return [this, bytes = std::vector<uint8_t>(bytes.begin(), bytes.end())] {
      std::lock_guard lock(mutex_);
      handled_.push_back(bytes);
    };
  }
  // Copies under the lock, so the caller can look through the result while further events arrive.
  std::vector<std::vector<uint8_t>> Handled() const {
    std::lock_guard lock(mutex_);
    return handled_;
  }

 private:
  // Guards handled_, as actions may run on another thread than the one reading. Both members are
  // mutable because the interface's handling methods are const.
  mutable std::mutex mutex_;
  mutable std::vector<std::vector<uint8_t>> handled_;
};

// Settings(2) gives S0 and S1, each with its own URL; Settings(0) gives a list that is present but
// empty.
std::vector<SignalRConfigurionDetails> Settings(int count) {
  std::vector<SignalRConfigurionDetails> settings;
  for (int i = 0; i < count; ++i) settings.emplace_back("S" + std::to_string(i), "https://hub.test/" + std::to_string(i));
  return settings;
}

// Keeps the order of the lines. Searching with rfind from position 0 can match nowhere but at the
// start, so a prefix found later in a line does not count.
std::vector<std::string> StartingWith(const std::vector<std::string>& lines, const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& line : lines)
    if (line.rfind(prefix, 0) == 0) out.push_back(line);
  return out;
}

// Makes the exception without throwing it. Its text is what the close case looks for in the logged
// line.
std::exception_ptr ConnectionReset() { return std::make_exception_ptr(platform::IOException("connection reset")); }

class PushClientTest : public ::testing::Test {
 protected:
  // The quit signal and the log sink are static and outlive the fixture, so a case that cancels or
  // installs a sink would otherwise affect the next one.
  void TearDown() override {
    platform::engine::ApplicationQuit::Reset();
    platform::engine::EngineLog::InstallSink(nullptr);
  }

  // Pool threads hand work back without the frame loop; waits for them spin
  // with a bound, frames are never stepped while they wait.
  static bool SpinUntil(const std::function<bool()>& done) {
    // The bound turns a hang into a failed assertion. The check after the loop still catches a
    // condition that came true during the last yield.
    for (int i = 0; i < 50'000'000; ++i) {
      if (done()) return true;
      std::this_thread::yield();
    }
    return done();
  }

  // The subscriber ignores its messages, since the cases that use this look at connection state
  // and log lines.
  Task<void> Connect() {
    return handler->ConnectAndSubscribeHubEvent<std::vector<uint8_t>>("https://hub.test/push", "UserHub", "SendData",
                                                                     [](const auto&) {});
  }
  // The factory lambda gives the same handler whatever the setting, so two settings compete for
  // one connection. A nullopt list stands for an absent one, which is treated differently from an
  // empty list.
  std::shared_ptr<HttpEventsHandler> EventsHandler(ConnectionList settings) {
    return HttpEventsHandler::CreateBoundedToCurrentThread(std::make_shared<ManualConfiguration>(std::move(settings)),
                                                           [this](const SignalRConfigurionDetails&) { return handler; },
                                                           eventClient);
  }
  std::vector<std::string> Errors() const { return writer->Texts(Op::Error); }

  // Declared first, so the frame loop exists before the other members are built and is destroyed
  // after them. Which executor a handler gets depends on that loop.
  platform::engine::FrameDriver engine;
  std::shared_ptr<FakeConnectionFactory> factory = std::make_shared<FakeConnectionFactory>();
  std::shared_ptr<CapturingLogWriter> writer = std::make_shared<CapturingLogWriter>();
  // Built from factory and writer, which must stay declared above it because members are
  // initialised in order of declaration.
  std::shared_ptr<ConnectionHandler> handler =
      ConnectionHandler::Create(factory, std::make_shared<Orvendal::Logger::BasicLog>(Orvendal::Logger::LogLevel::All, writer));
  std::shared_ptr<RecordingEventClient> eventClient = std::make_shared<RecordingEventClient>();
};

TEST_F(PushClientTest, AbsentArgumentsAreNamedInOrder) {
  const auto configuration = std::make_shared<ManualConfiguration>(Settings(1));
  const HttpEventsHandler::ConnectionHandlerFactory handlers = [this](const auto&) { return handler; };
  struct Case {
    std::shared_ptr<const IConfiguration> configuration;
    HttpEventsHandler::ConnectionHandlerFactory handlers;
    std::shared_ptr<const Http::Client::IHttpEventClient> client;
    std::string name;
  };
  // Each row supplies one more argument than the row before. The first lacks all three and must
  // still name configuration, which pins the order of the checks and not just their presence.
  const Case cases[] = {
      {nullptr, nullptr, nullptr, "configuration"},
      {configuration, nullptr, nullptr, "connectionHandlerFactory"},
      {configuration, handlers, nullptr, "httpEventClient"},
  };
  for (const auto& c : cases) {
    // Both creators take the same parameters and must refuse the same gaps, so each row runs
    // against both.
    for (auto create : {&HttpEventsHandler::CreateBoundedToCurrentThread, &HttpEventsHandler::CreateUnbounded}) {
      try {
        create(c.configuration, c.handlers, c.client);
        ADD_FAILURE() << "made without " << c.name;
      } catch (const platform::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), c.name);
      }
    }
  }
  const auto log = std::make_shared<Orvendal::Logger::BasicLog>(Orvendal::Logger::LogLevel::All, writer);
  // The same scheme for ConnectionHandler: with both absent the factory is named, and with a
  // factory given the log is.
  const std::pair<std::shared_ptr<Orvendal::SignalR::Abstractions::IConnectionFactory>, std::shared_ptr<Orvendal::Logger::ILog>>
      handlerCases[] = {{nullptr, nullptr}, {factory, nullptr}};
  const std::string names[] = {"factory", "log"};
  for (size_t i = 0; i < std::size(handlerCases); ++i) {
    try {
      ConnectionHandler::Create(handlerCases[i].first, handlerCases[i].second);
      ADD_FAILURE() << "made without " << names[i];
    } catch (const platform::ArgumentNullException& e) {
      EXPECT_EQ(e.ParamName(), names[i]);
    }
  }
}

TEST_F(PushClientTest, AbsentListFailsAtOnceAndAnEmptyListWarnsAndCompletes) {
  try {
    // Nothing waits for the task, so the exception has to come straight out of this statement to
    // reach the catch; a fault kept in the task would end in FAIL.
    EventsHandler(std::nullopt)->ConnectAsync().Forget();
    FAIL() << "an absent list was accepted";
  } catch (const platform::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "_configuration");
    EXPECT_NE(std::string(e.what()).find("Can't use Orvendal.SignalR.Configuration.ManualConfiguration because of "
                                         "missing connections list in it"),
              std::string::npos)
        << e.what();
  }

  // The warning goes to the engine's log and not to the fixture's writer, so a sink of its own is
  // needed to see it.
  auto console = std::make_shared<platform::engine::CapturingLogSink>();
  platform::engine::EngineLog::InstallSink(console);
  const Task<void> connect = EventsHandler(std::vector<SignalRConfigurionDetails>{})->ConnectAsync();
  ASSERT_TRUE(SpinUntil([&] { return connect.IsCompleted(); }));
  EXPECT_TRUE(connect.IsCompletedSuccessfully());
  EXPECT_EQ(console->Texts(platform::engine::LogType::Warning),
            std::vector<std::string>{"[HttpEventsHandler] No connections configurations. Nothing to do"});
  // An empty list completes successfully without making a connection.
  EXPECT_EQ(factory->Count(), 0u);
}

TEST_F(PushClientTest, TwoSettingsSharingOneHandlerKeepOneConnection) {
  const auto events = EventsHandler(Settings(2));
  const Task<void> connect = events->ConnectAsync();
  ASSERT_TRUE(SpinUntil([&] { return connect.IsCompleted(); }));
  connect.Result();
  const auto connections = factory->Connections();
  // Each setting made a connection, but the second took the place of the first in the shared
  // handler, so the first is stopped and one stays open.
  ASSERT_EQ(connections.size(), 2u);
  EXPECT_EQ(connections[0]->State(), ConnectionState::Disconnected);
  EXPECT_EQ(connections[1]->State(), ConnectionState::Connected);
  EXPECT_EQ(handler->ConnectionState(), ConnectionState::Connected);
  EXPECT_TRUE(Errors().empty()) << "the first connection's stop started a reconnection";

  // One stop is enough, because the handler holds just the later connection.
  const Task<void> stop = events->StopConnectionAsync();
  ASSERT_TRUE(SpinUntil([&] { return stop.IsCompleted(); }));
  stop.Result();
  EXPECT_EQ(connections[1]->State(), ConnectionState::Disconnected);
  EXPECT_EQ(handler->InternalStateValue(), InternalState::Stoped);
}

TEST_F(PushClientTest, FailedConnectLeavesTheHandlerDisconnectedAndIsNotRetried) {
  // Fails one start, so a retry would succeed and show up as a second connection.
  factory->FailStarts(1);
  const Task<void> connect = EventsHandler(Settings(1))->ConnectAsync();
  ASSERT_TRUE(SpinUntil([&] { return connect.IsCompleted(); }));
  EXPECT_TRUE(connect.IsFaulted());
  EXPECT_EQ(handler->InternalStateValue(), InternalState::Disconnected);
  EXPECT_EQ(handler->ConnectionState(), ConnectionState::Disconnected);
  // Eight steps are two seconds, room for four 500 ms retries. The count staying at 1 shows that
  // the retry loop belongs to connections that had opened and then closed.
  engine.Step(8, kQuarterSecond);
  EXPECT_EQ(factory->Count(), 1u);
}

TEST_F(PushClientTest, CloseWithAnErrorLogsOnceAndReconnectsAsReconnecting) {
  Connect().Result();
  // The internal state still reads Connecting after the connect has finished; whether the link is
  // open is told by ConnectionState.
  EXPECT_EQ(handler->InternalStateValue(), InternalState::Connecting);
  // Holding the start keeps the replacement unfinished, so the Reconnecting state can be observed
  // before ReleaseStart lets it through.
  factory->HoldStarts(true);
  factory->Last()->CloseWithError(ConnectionReset());

  // No frame has been stepped yet: the first reconnection begins during the close itself.
  ASSERT_EQ(factory->Count(), 2u);
  const auto second = factory->Last();
  EXPECT_EQ(handler->InternalStateValue(), InternalState::Reconnecting);
  EXPECT_EQ(second->State(), ConnectionState::Connecting);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_EQ(StartingWith(Errors(), kClosedLine).size(), 1u) << Errors()[0];
  EXPECT_NE(Errors()[0].find("connection reset"), std::string::npos) << Errors()[0];

  second->ReleaseStart();
  EXPECT_EQ(handler->ConnectionState(), ConnectionState::Connected);
  // Two more seconds show that a successful reconnection ends the loop.
  engine.Step(8, kQuarterSecond);
  EXPECT_EQ(factory->Count(), 2u);
  EXPECT_EQ(Errors().size(), 1u);
  // One line for the first connect and one for the reconnection.
  EXPECT_EQ(writer->Texts(Op::Info), (std::vector<std::string>(2, "[ConnectionHandler] Starting Connection")));
}

TEST_F(PushClientTest, FailingReconnectIsRetriedEvery500MillisecondsOfRealTime) {
  Connect().Result();
  factory->FailAllStarts(true);
  factory->Last()->CloseWithError(ConnectionReset());
  // Attempts so far after each further quarter second.
  const size_t attempts[] = {1, 1, 2, 2, 3, 3};
  // One is taken off for the connection that Connect() made. The first attempt comes with the
  // close, the second after 0.5 s and the third after 1.0 s, which gives the pairs in the table.
  EXPECT_EQ(factory->Count() - 1, 1u);
  for (size_t i = 1; i < std::size(attempts); ++i) {
    engine.Step(1, kQuarterSecond);
    EXPECT_EQ(factory->Count() - 1, attempts[i]) << "after " << i << " quarter seconds";
  }
  // Each failed attempt logs its own retry line, while the close that began it all is logged once.
  EXPECT_EQ(StartingWith(Errors(), kRetryLine).size(), 3u);
  EXPECT_EQ(StartingWith(Errors(), kClosedLine).size(), 1u);
  EXPECT_EQ(handler->InternalStateValue(), InternalState::Disconnected);

  factory->FailAllStarts(false);
  // The loop above ended at 1.25 s, so these two steps reach 1.75 s and pass the attempt due at
  // 1.5 s, which now succeeds.
  engine.Step(2, kQuarterSecond);
  EXPECT_EQ(handler->ConnectionState(), ConnectionState::Connected);
  const size_t made = factory->Count();
  engine.Step(8, kQuarterSecond);
  EXPECT_EQ(factory->Count(), made);
}

TEST_F(PushClientTest, StopBeforeAnyErrorStartsNoReconnection) {
  Connect().Result();
  // Kept here so the connection can still be closed by the test once the handler has let go of it.
  const auto first = factory->Last();
  handler->StopConnectionAsync().Result();
  EXPECT_EQ(first->State(), ConnectionState::Disconnected);
  EXPECT_EQ(handler->InternalStateValue(), InternalState::Stoped);
  // A close after the stop took the connection away is not reconnected either.
  first->CloseWithError(ConnectionReset());
  engine.Step(8, kQuarterSecond);
  EXPECT_EQ(factory->Count(), 1u);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(PushClientTest, StopDuringTheWaitEndsTheLoopAndALaterConnectReconnectsAgain) {
  Connect().Result();
  factory->FailAllStarts(true);
  factory->Last()->CloseWithError(ConnectionReset());
  // The first connection and the failed immediate attempt; the loop is now waiting for its next
  // try.
  ASSERT_EQ(factory->Count(), 2u);
  handler->StopConnectionAsync().Result();
  // Starts work again before time moves, so a loop that survived the stop would connect and raise
  // the count.
  factory->FailAllStarts(false);
  engine.Step(8, kQuarterSecond);
  EXPECT_EQ(factory->Count(), 2u);
  EXPECT_EQ(handler->InternalStateValue(), InternalState::Stoped);

  Connect().Result();
  factory->Last()->CloseWithError(ConnectionReset());
  // Two from before, one for the new connect and one for its immediate reconnection. The earlier
  // stop must not keep a later connection from being replaced.
  EXPECT_EQ(factory->Count(), 4u);
  EXPECT_EQ(handler->ConnectionState(), ConnectionState::Connected);
}

TEST_F(PushClientTest, QuitAndDisposeStopTheConnectionsAndEndTheirLoops) {
  const std::function<void(HttpEventsHandler&)> endings[] = {
      [](HttpEventsHandler&) { platform::engine::ApplicationQuit::Cancel(); },
      [](HttpEventsHandler& events) { events.Dispose(); },
  };
  for (size_t i = 0; i < std::size(endings); ++i) {
    SCOPED_TRACE(i == 0 ? "quit" : "dispose");
    // Both rounds share the fixture's handler and factory, so the quit signal and the failing
    // starts of the first round have to be undone before the second connects.
    platform::engine::ApplicationQuit::Reset();
    factory->FailAllStarts(false);
    const auto events = EventsHandler(Settings(1));
    const Task<void> connect = events->ConnectAsync();
    ASSERT_TRUE(SpinUntil([&] { return connect.IsCompleted(); }));
    connect.Result();
    // With starts failing, the close leaves a retry loop running, and that loop is what the ending
    // has to stop.
    factory->FailAllStarts(true);
    factory->Last()->CloseWithError(ConnectionReset());
    const size_t made = factory->Count();

    endings[i](*events);
    // Neither ending returns a task to wait on, so the stop is recognised by the handler's state.
    ASSERT_TRUE(SpinUntil([&] { return handler->InternalStateValue() == InternalState::Stoped; }));
    engine.Step(8, kQuarterSecond);
    EXPECT_EQ(factory->Count(), made);
    // After Dispose a further stop must already be complete and successful; the quit round accepts
    // either outcome.
    EXPECT_TRUE(events->StopConnectionAsync().IsCompletedSuccessfully() || i == 0);
  }
}

TEST_F(PushClientTest, DisposeLogsAFailedStopAtFatalLevel) {
  Connect().Result();
  factory->Last()->FailStops(std::make_exception_ptr(platform::IOException("stop refused")));
  // Dispose gives the caller no task, so a failed stop can be seen through the log alone, and the
  // line may come after the call returns.
  handler->Dispose();
  ASSERT_TRUE(SpinUntil([&] { return !writer->Texts(Op::Fatal).empty(); }));
  const auto fatal = writer->Texts(Op::Fatal);
  ASSERT_EQ(fatal.size(), 1u);
  EXPECT_EQ(fatal[0].rfind("[ConnectionHandler] Exception while disposing connection ", 0), 0u) << fatal[0];
  EXPECT_NE(fatal[0].find("stop refused"), std::string::npos) << fatal[0];
}

TEST_F(PushClientTest, QuitWritesAFailedStopToTheEngineConsole) {
  auto console = std::make_shared<platform::engine::CapturingLogSink>();
  platform::engine::EngineLog::InstallSink(console);
  const auto events = EventsHandler(Settings(1));
  const Task<void> connect = events->ConnectAsync();
  ASSERT_TRUE(SpinUntil([&] { return connect.IsCompleted(); }));
  connect.Result();
  factory->Last()->FailStops(std::make_exception_ptr(platform::IOException("stop refused")));
  platform::engine::ApplicationQuit::Cancel();
  // Frames are stepped here, unlike in the SpinUntil waits, because the quit path's failure is
  // awaited through the frame loop.
  ASSERT_TRUE(engine.StepUntil([&] { return !console->Texts(platform::engine::LogType::Exception).empty(); }, 10));
  const auto exceptions = console->Texts(platform::engine::LogType::Exception);
  ASSERT_EQ(exceptions.size(), 1u);
  EXPECT_NE(exceptions[0].find("stop refused"), std::string::npos) << exceptions[0];
}

TEST_F(PushClientTest, ExecutorFollowsTheCreatingThread) {
  const auto configuration = std::make_shared<ManualConfiguration>(Settings(1));
  const HttpEventsHandler::ConnectionHandlerFactory handlers = [this](const auto&) { return handler; };
  const auto onMain = HttpEventsHandler::CreateBoundedToCurrentThread(configuration, handlers, eventClient);
  std::shared_ptr<HttpEventsHandler> onWorker;
  // The join comes before onWorker is read, so the pointer needs no lock.
  std::thread([&] { onWorker = HttpEventsHandler::CreateBoundedToCurrentThread(configuration, handlers, eventClient); }).join();
  const auto unbounded = HttpEventsHandler::CreateUnbounded(configuration, handlers, eventClient);
  // A dynamic_cast of a pointer gives null for another type, so each line checks the concrete
  // executor. The thread running the frame loop gets the single-thread one, a worker thread the
  // unbounded one, and CreateUnbounded gives the latter even here.
  EXPECT_NE(dynamic_cast<const SingleThreadEventExecutor*>(&onMain->Executor()), nullptr);
  EXPECT_NE(dynamic_cast<const UnboundedEventExecutor*>(&onWorker->Executor()), nullptr);
  EXPECT_NE(dynamic_cast<const UnboundedEventExecutor*>(&unbounded->Executor()), nullptr);
}

// Uses TEST and not the fixture, whose FrameDriver would supply a loop. The factory may return
// null because nothing connects; just the executor chosen at creation is examined.
TEST(PushClientWithoutLoopTest, NoFrameLoopGivesTheUnboundedExecutor) {
  const auto events = HttpEventsHandler::CreateBoundedToCurrentThread(
      std::make_shared<ManualConfiguration>(Settings(1)), [](const auto&) { return nullptr; },
      std::make_shared<RecordingEventClient>());
  EXPECT_NE(dynamic_cast<const UnboundedEventExecutor*>(&events->Executor()), nullptr);
}

// Ties code 4 to a PingResponse body; the Delta travels beside it in the same frame.
class RewardEvent : public Http::Events::BaseHttpEvent<PingResponse, PushTestEventCode> {
 public:
  PushTestEventCode CodeType() const override { return PushTestEventCode::Reward; }
};
class RewardEvents : public Http::Events::BaseHttpEvents {
 public:
  RewardEvents() { Add(std::make_shared<RewardEvent>()); }
  // Names no codes, so the event is known through the Add in the constructor alone.
  std::vector<uint8_t> Codes() const override { return {}; }
};

TEST_F(PushClientTest, DeliveredEventIsDecodedOnTheReceivingThreadAndHandledOnTheMainThread) {
  auto binding = std::make_shared<Http::Client::BaseHttpEventsHandlerBinding<Delta>>();
  std::vector<int32_t> golds;
  std::thread::id handledOn;
  // Writes golds and handledOn without a lock. That holds because the handler is expected to run
  // in engine.Step on the test's own thread, after the hub thread has been joined.
  binding->PreProcessHandlerSubscribe(Client::OperationProcessHandler<Delta>([&](const Delta& d) {
    golds.push_back(d.Gold);
    handledOn = std::this_thread::get_id();
  }));
  auto client = std::make_shared<Http::Client::BaseHttpEventClient<Delta, Http::RequestAndResponse::CustomHttpEventData>>(
      std::make_shared<BinaryProtocolSerializer>(), binding, std::make_shared<RewardEvents>());
  const auto events = HttpEventsHandler::CreateBoundedToCurrentThread(
      std::make_shared<ManualConfiguration>(Settings(1)), [this](const auto&) { return handler; }, client);
  const Task<void> connect = events->ConnectAsync();
  ASSERT_TRUE(SpinUntil([&] { return connect.IsCompleted(); }));
  connect.Result();

  Http::RequestAndResponse::CustomHttpEventData frame;
  frame.OperationCode = 4;
  Delta delta;
  delta.Gold = 12;
  frame.Parameters.emplace();
  // Parameter 1 carries the event's body and parameter 0 the Delta, whose gold of 12 is what the
  // handler must receive.
  frame.Parameters->try_emplace(1, Bytes(PingResponse{}));
  frame.Parameters->try_emplace(0, Bytes(delta));
  const auto connection = factory->Last();
  bool undecodableRefused = false;
  std::thread hub([&] {
    connection->Deliver("SendData", {std::any(Bytes(frame))});
    try {
      // A lone 0xFF cannot be decoded. The exception coming out of Deliver shows that decoding
      // happens on the receiving thread and is not put off to the frame. It is caught inside the
      // thread because one leaving a std::thread function ends the process.
      connection->Deliver("SendData", {std::any(std::vector<uint8_t>{0xFF})});
    } catch (const platform::ArgumentException&) {
      undecodableRefused = true;
    }
  });
  hub.join();
  EXPECT_TRUE(undecodableRefused);
  // The valid frame has been decoded by now, yet its handler waits for the next step.
  EXPECT_TRUE(golds.empty());
  engine.Step();
  EXPECT_EQ(golds, std::vector<int32_t>{12});
  EXPECT_EQ(handledOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace TestProtocol
