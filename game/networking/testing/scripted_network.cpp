/*
 * Runs the facade's send cycle without a transport by answering from a queue. Exchange serves the
 * networking module both as request runner and as reachability check, so a lost connection is
 * reported before a request runs, while the other answers come out of RunRequest. Push appends to
 * the queue and each send takes from its front, so answers must be queued before the send that
 * needs them. Log lines go to the EventLog shared with the other fakes, which places sends among
 * their events.
 */
#include "game/networking/testing/scripted_network.h"

#include "game/networking/api_protocol.h"
#include "game/networking/protocol_session.h"
#include "libs/protocol_client/diagnostics.h"
#include "libs/protocol_client/network_listener_builder.h"
#include "libs/protocol_client/networking_module.h"
#include "libs/protocol_client/reachability.h"
#include "libs/protocol_client/task_request_runner.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/memory_protected_store.h"
#include "platform/system/exceptions.h"
#include "shared_model/protocol/data/change_properties_dto.h"

namespace game::networking::testing {

namespace RR = Orvendal::Protocol::Http::Client::RequestRunner;
using Orvendal::Exapmle::Networking::CustomNetwork;
using platform::async::Task;

// The runner and the reachability check of the module. It holds no facade,
// so the facade that holds it goes when its owner does.
class ScriptedNetwork::Exchange final : public RR::Runner::IRequestRunnerLayer, public RR::Reachability::IReachability {
 public:
  // The log is shared with the caller, who must pass a non-null pointer because every send writes
  // to it.
  explicit Exchange(std::shared_ptr<EventLog> log) : log_(std::move(log)) {}

  // The module asks CheckMobile first and CheckWiFi only when it says no.
  bool CheckMobile() override { return script_.empty() || script_.front().What != Answer::Kind::ConnectionLost; }
  // Reached after CheckMobile has seen a ConnectionLost answer at the front, so the queue is not
  // empty here. The answer is consumed in this method because RunRequest does not follow for an
  // unreachable network.
  bool CheckWiFi() override {
    script_.pop_front();
    log_->push_back("send <no connection>");
    return false;
  }

  Task<RR::Models::RequestRunResult> RunRequest(std::shared_ptr<RR::Models::RequestInfo<>> requestInfo) override {
    log_->push_back("send " + requestInfo->Operation().CodeName());
    // Logged and recorded before the script is looked at, so a send that fails on an empty script
    // still shows up in both places.
    requests_.push_back(requestInfo->Request);
    const int64_t id = ++lastId_;
    if (script_.empty())
      return Task<RR::Models::RequestRunResult>::FromException(
          std::make_exception_ptr(platform::InvalidOperationException("The script has no answer left")));
    // Moved out before the pop, which destroys the front element. From here the answer counts as
    // used, whatever its kind.
    Answer answer = std::move(script_.front());
    script_.pop_front();
    switch (answer.What) {
      // The failure is delivered through the task instead of being thrown from this call, as a
      // failing transport would do it.
      case Answer::Kind::Throw: return Task<RR::Models::RequestRunResult>::FromException(answer.Error);
      case Answer::Kind::Timeout:
        return Task<RR::Models::RequestRunResult>::FromResult(
            RR::Models::RequestRunResult(id, std::make_shared<const RR::Models::Errors::TimeoutError>(requestInfo)));
      default: break;
    }
    Orvendal::Protocol::Http::RequestAndResponse::CustomHttpOperationResponse frame;
    // The code is copied from the request, so a script entry need not know which operation it will
    // answer.
    frame.OperationCode = requestInfo->Operation().Code();
    frame.ReturnCode = answer.ReturnCode;
    frame.DebugMessage = std::move(answer.DebugMessage);
    // Key 1 holds the response record. A bare result code leaves Parameters unset.
    if (answer.Response) {
      frame.Parameters.emplace();
      frame.Parameters->try_emplace(1, std::move(*answer.Response));
    }
    const std::vector<uint8_t> bytes = serializer_.Serialize(frame);
    // The frame goes through the request's own response action as bytes, so decoding and result
    // handling are exercised just as for a received body.
    return Task<RR::Models::RequestRunResult>::FromResult(RR::Models::RequestRunResult(id, requestInfo->OperationResponseAction(bytes, {})));
  }
  void AddDiagnostic(std::shared_ptr<RR::IDiagnostics>) override {}

  std::deque<Answer> script_;
  // Holds the requests that reached RunRequest; a scripted lost connection adds a log line but no
  // entry here.
  std::vector<Orvendal::ByteParser::Object> requests_;

 private:
  const std::shared_ptr<EventLog> log_;
  const Orvendal::Protocol::BinaryProtocolSerializer serializer_;
  int64_t lastId_ = 0;
};

// The facade is built on top of exchange_, and the pointer kept here lets Push, Left and Requests
// reach the script behind it.
ScriptedNetwork::ScriptedNetwork(std::shared_ptr<EventLog> log) : exchange_(std::make_shared<Exchange>(std::move(log))) {
  auto configuration = std::make_shared<RR::Configuration::NetworkingConfiguration>();
  configuration->DefaultRetryCount = 1;
  // The same object is passed twice, as runner and as reachability, so both roles read one script.
  auto module = std::make_shared<RR::NetworkingModule>(exchange_, exchange_, RR::EmptyDiagnostics::Instance(), RR::AuthenticationHandler{}, 1);
  auto listener = std::make_shared<RR::NetworkListener>(std::move(module), configuration);
  auto operations = std::make_shared<::Common::Protocol::CustomOperations::Operations>();
  auto client = std::make_shared<ApiOperationClient>(std::make_shared<Orvendal::Protocol::BinaryProtocolSerializer>(),
                                                     std::make_shared<ApiOperationHandlerBinding>(), operations, configuration);
  auto session = std::make_shared<ProtocolSession>(
      "en", std::make_shared<Orvendal::Exapmle::Networking::MainThreadRunner>(),
      std::make_shared<LocalPreferences>(std::make_shared<platform::storage::MemoryPreferences>(),
                                         std::make_shared<platform::storage::MemoryProtectedStore>()));
  // The operations set is the one the client was given above, so both look up the same operation
  // objects.
  network_ = std::make_shared<CustomNetwork>(std::move(session), std::move(operations),
                                             std::make_shared<Orvendal::Exapmle::Networking::Events>(), std::move(listener),
                                             std::make_shared<ApiEventsHandlerBinding>(), std::move(client));
}

void ScriptedNetwork::Push(Answer answer) { exchange_->script_.push_back(std::move(answer)); }

void ScriptedNetwork::Push(std::vector<Answer> answers) {
  // Queued in vector order: the first element answers the next send once earlier entries are used
  // up.
  for (Answer& answer : answers) Push(std::move(answer));
}

// Zero at the end of a test shows that every scripted answer was consumed.
size_t ScriptedNetwork::Left() const { return exchange_->script_.size(); }
const std::vector<Orvendal::ByteParser::Object>& ScriptedNetwork::Requests() const { return exchange_->requests_; }

}  // namespace game::networking::testing
