// Feeds arbitrary bytes to the response decoder of the operation client and
// to the push-event decoder, then runs the deferred actions they give with
// handlers subscribed. Bad input may fail with the clients' own errors; it
// must never crash, read out of bounds or allocate beyond what it justifies.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "libs/serializer/codec_family.h"
#include "libs/protocol_client/event_client.h"
#include "libs/protocol_client/operation_client.h"
#include "libs/protocol_client/operation_handler_binding.h"
#include "libs/serializer/enum_family.h"

namespace Fuzz {

using namespace Orvendal::Protocol;
using Http::Operations::HeaderMap;
using Http::Operations::HttpMethodType;

// Get and Post are the codes that Operation and Event report below. The lookup in Setup spells Get
// as the literal 2, so renumbering it here means changing that literal too.
ORV_ENUM(FuzzCode, uint8_t, "Fuzz", None = 0, Get = 2, Post = 4)
ORV_ENUM(FuzzError, int16_t, "Fuzz", Ok = 0, Fail = 1)
ORV_DEFINE_ENUMS(FuzzCode, FuzzError)

struct Request : Http::RequestAndResponse::BaseHttpRequest {
  int32_t Id = 0;
  ORV_RECORD(Request, "Fuzz")
  ORV_M(Id, 0, Optional)
};
// Serves as the payload of both Operation and Event, so one record shape is reached through both
// decoders.
struct Response : Http::RequestAndResponse::BaseHttpResponse {
  // Marked Required below, yet its type can still hold no text, so the response handler in Setup
  // tests it before taking the size.
  std::optional<std::string> Name;
  std::optional<int64_t> Value;
  ORV_RECORD(Response, "Fuzz")
  ORV_M(Name, 0, Required, Sensitive)
  ORV_M(Value, 1, Optional)
};
// The type the bindings and both clients are instantiated with; the pre- and post-process handlers
// receive it, while the operation's own handler receives Response.
struct Delta {
  int32_t Gold = 0;
  std::optional<std::string> Note;
  ORV_RECORD(Delta, "Fuzz")
  ORV_M(Gold, 0, Required)
  ORV_M(Note, 1, Optional)
};
ORV_CODEC_FAMILY(FuzzFrames);
ORV_DEFINE_CODECS(FuzzFrames, Request, Response, Delta)

class Session : public Http::Interfaces::ISessionPersistence {
 public:
  void GetRequestRequiredHeaderValues(const std::vector<std::string>&, HeaderMap&) override {}
};

class Configuration : public Http::Interfaces::IConfigurationsPersistence {
 public:
  std::string AppId() const override { return {}; }
  std::string AppVersion() const override { return {}; }
  std::string AppKey() const override { return {}; }
  std::string ContentEncoding() const override { return {}; }
  std::string ContentType() const override { return {}; }
  std::string Environment() const override { return {}; }
  std::string GetServerUrl(std::string_view) const override { return "http://fuzz/"; }
};

// Ties Request, Response and the two enumerations together for the client. Setup subscribes its
// response handler against this exact type.
class Operation : public Http::Operations::BaseHttpOperation<Request, Response, FuzzCode, FuzzError, Session> {
 public:
  FuzzCode CodeType() const override { return FuzzCode::Get; }
  FuzzError ErrorCodeType() const override { return FuzzError::Fail; }
  HttpMethodType HttpMethod() const override { return HttpMethodType::Get; }
  std::string ControllerName() const override { return "Operations"; }
  std::string RouteName() const override { return "Get"; }
  bool IsConcurred() const override { return true; }
  bool IsAsync() const override { return true; }
  std::vector<std::string> RequiredRequestHeadersEnumerable() const override { return {}; }
  std::vector<std::string> RequiredResponseHeadersEnumerable() const override { return {}; }
};

class Operations : public Http::Operations::HttpOperations {
 public:
  Operations() { Add(std::make_shared<Operation>()); }
  std::vector<uint8_t> Codes() const override { return {}; }
};

class Event : public Http::Events::BaseHttpEvent<Response, FuzzCode> {
 public:
  FuzzCode CodeType() const override { return FuzzCode::Post; }
};

class Events : public Http::Events::BaseHttpEvents {
 public:
  Events() { Add(std::make_shared<Event>()); }
  std::vector<uint8_t> Codes() const override { return {}; }
};

// Member order matters: the clients are initialised from the serializer, bindings and operations
// declared above them. The handlers capture this, so an instance must stay at one address for as
// long as they can run.
struct Setup {
  std::shared_ptr<BinaryProtocolSerializer> serializer = std::make_shared<BinaryProtocolSerializer>();
  std::shared_ptr<Operations> operations = std::make_shared<Operations>();
  std::shared_ptr<Http::Client::BaseHttpOperationHandlerBinding<Delta>> binding =
      std::make_shared<Http::Client::BaseHttpOperationHandlerBinding<Delta>>();
  std::shared_ptr<Http::Client::BaseHttpEventsHandlerBinding<Delta>> eventBinding =
      std::make_shared<Http::Client::BaseHttpEventsHandlerBinding<Delta>>();
  std::shared_ptr<Session> session = std::make_shared<Session>();
  // Shares the binding with Setup, so handlers subscribed later, in the constructor body, are on
  // the same object the client holds.
  Http::Client::BaseHttpOperationClient<Delta, Session, Http::RequestAndResponse::CustomHttpOperationResponse> client{
      serializer, binding, operations, std::make_shared<Configuration>()};
  Http::Client::BaseHttpEventClient<Delta, Http::RequestAndResponse::CustomHttpEventData> eventClient{serializer, eventBinding,
                                                                                                      std::make_shared<Events>()};
  // Wraps freely: it only keeps the handlers' work observable.
  uint64_t sink = 0;

  Setup() {
    // The cast makes a negative Gold wrap instead of overflowing a signed sum: -1 becomes 2^64 -
    // 1, and adding that lowers sink by 1.
    binding->PreProcessHandlerSubscribe(
        Client::OperationProcessHandler<Delta>([this](const Delta& d) { sink += static_cast<uint64_t>(d.Gold); }));
    // Undoes the pre-process step for an equal Gold: with 5, a sink of 10 goes to 15 and back to
    // 10.
    binding->PostProcessHandlerSubscribe(
        Client::OperationProcessHandler<Delta>([this](const Delta& d) { sink -= static_cast<uint64_t>(d.Gold); }));
    eventBinding->PreProcessHandlerSubscribe(
        Client::OperationProcessHandler<Delta>([this](const Delta& d) { sink ^= static_cast<uint64_t>(d.Gold); }));
    // The cast result is dereferenced in the subscription, so the lookup has to yield an
    // Operation; the constructor of Operations adds one, whose code is 2.
    Http::Operations::IBaseHttpOperation<>* found = nullptr;
    operations->TryGetOperation(2, found);
    const auto* operation = dynamic_cast<const Operation*>(found);
    binding->OperationResponseHandlerSubscribe(*operation, Client::OperationResponseHandler<Response>([this](const Response& r) {
      // A missing Value or Name counts as 0. Value -1 with Name "abc" adds 2 in all.
      sink += static_cast<uint64_t>(r.Value.value_or(0)) + (r.Name ? r.Name->size() : 0);
    }));
  }
};

// Swallows platform::Exception and what derives from it; any other exception escapes and ends the
// run as a finding.
template <class F>
void Guarded(F&& f) {
  try {
    f();
  } catch (const platform::Exception&) {
    // The clients' specified failures.
  }
}

}  // namespace Fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Built on the first input and kept for the later ones, so handlers are subscribed once and sink
  // carries over between inputs.
  static Fuzz::Setup setup;
  // A view, not a copy: the actions run before this function returns, while data is still valid.
  const std::span<const uint8_t> bytes(data, size);
  Fuzz::Guarded([&] {
    const Orvendal::Protocol::Client::BaseHttpCallbacks callbacks(
        Orvendal::Protocol::Client::OperationResponseHandler<>([](const Orvendal::ByteParser::Object&) {}),
        Orvendal::Protocol::Client::FailHandler([](int16_t, const std::optional<std::string>&) {}), {});
    auto action = setup.client.OperationResponseAction(bytes, setup.session, {}, callbacks);
    // Decoding only returned the action; this call runs it, with callbacks still in scope.
    Fuzz::Guarded(action);
  });
  // A guard of its own, so the event decoder sees the same bytes even when the operation decoder
  // threw.
  Fuzz::Guarded([&] {
    auto action = setup.eventClient.GetEventHandlerAction(bytes);
    Fuzz::Guarded(action);
  });
  return 0;
}
