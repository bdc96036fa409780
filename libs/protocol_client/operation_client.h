/*
 * Turns request records into HTTP requests and response frames into work to be run later. Decoding
 * and the choice between success, failure and unknown operation happen at once; the returned
 * action then calls hooks and handlers through steps that a derived client can partly override.
 * The base layers hold the serializer and the handler source, and the HTTP layer adds the
 * operation table and the configuration. Subscribed handlers are looked up while the action runs,
 * so a subscription made after decoding still counts.
 */
#pragma once
// The operation client: a request record becomes a RequestData (URL, header
// map, body); a response body becomes a deferred action that runs the
// operation's hooks and every subscribed handler in a fixed order. The
// client keeps no mutable state, so both directions may run on any thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "libs/protocol_client/base_operation.h"
#include "libs/protocol_client/handler_kinds.h"
#include "libs/protocol_client/network_action.h"
#include "libs/protocol_client/persistence.h"
#include "libs/protocol_client/protocol_log.h"
#include "libs/protocol_client/protocol_serializer.h"
#include "libs/protocol_client/request_data.h"
#include "libs/protocol_client/request_signature.h"
#include "libs/serializer/object.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"

namespace Orvendal::Protocol::Client {

using Types::Interfaces::IProtocolSerializer;
using DeferredAction = std::function<void()>;

// An action that fails with the message when it runs.
inline DeferredAction FailingAction(std::string message) {
  // The closure owns the message, so the action doesn't depend on the frame or operation it
  // describes.
  return [message = std::move(message)] { throw platform::InvalidOperationException(message); };
}

// What the clients share with the push-event client: the serializer, the
// handler source and the delta and success steps.
template <class TChangedDTO>
class NetworkActionClient {
 public:
  virtual ~NetworkActionClient() = default;
  const std::shared_ptr<const IProtocolSerializer> Serializer;

 protected:
  NetworkActionClient(std::shared_ptr<const IProtocolSerializer> serializer,
                      std::shared_ptr<const Interfaces::INetworkActionHandlers<TChangedDTO>> handlers)
      : Serializer(std::move(serializer)), handlers_(std::move(handlers)) {}

  // Looks up the handler for this action first and the global one second; the global one is passed
  // the action because it isn't tied to one. An empty handler is skipped, and an exception from
  // the first keeps the global one from running.
  virtual void Success(const BaseNetwork::INetworkAction& networkAction) const {
    if (const auto handler = handlers_->SuccessHandler(networkAction)) handler();
    if (const auto global = handlers_->SuccessGlobalHandler()) global(networkAction);
  }
  // Comes first on both the success and the failure path, so its handler gets the delta before any
  // response or fail handler is called.
  void PreProcessResponse(const BaseNetwork::INetworkAction& networkAction, const std::optional<TChangedDTO>& delta) const {
    ProcessDelta(networkAction, delta, false);
  }
  // On success this follows the response handlers; on failure it follows the pre step directly.
  void PostProcessResponse(const BaseNetwork::INetworkAction& networkAction, const std::optional<TChangedDTO>& delta) const {
    ProcessDelta(networkAction, delta, true);
  }
  // A delta that is absent or does not decode is no delta.
  std::optional<TChangedDTO> DecodeDelta(const std::optional<std::vector<uint8_t>>& bytes) const {
    if (!bytes) return std::nullopt;
    return Serializer->template Deserialize<TChangedDTO>(*bytes);
  }
  std::string Text(const ByteParser::Object& record, const RecordType& type) const { return Serializer->ToString(record, type); }

 private:
  // Shared body of the pre and post steps. Without a delta or a handler nothing is logged either,
  // so a missing log line doesn't prove that the step wasn't reached.
  void ProcessDelta(const BaseNetwork::INetworkAction& networkAction, const std::optional<TChangedDTO>& delta, bool post) const {
    if (!delta) return;
    const auto handler = post ? handlers_->PostProcessHandler() : handlers_->PreProcessHandler();
    if (!handler) return;
    // Passed as a callable, so the delta is turned into text only if the logging helper calls it.
    const auto text = [&] { return Serializer->ToString(*delta); };
    if (post) BaseNetwork::NetworkActionExt::LogPostProcess<TChangedDTO>(networkAction, text);
    else BaseNetwork::NetworkActionExt::LogPreProcess<TChangedDTO>(networkAction, text);
    handler(networkAction, *delta);
  }

  const std::shared_ptr<const Interfaces::INetworkActionHandlers<TChangedDTO>> handlers_;
};

// The per-call callbacks of one request; each may hold several subscribers.
struct BaseHttpCallbacks {
  BaseHttpCallbacks() = default;
  BaseHttpCallbacks(Client::OperationResponseHandler<> operationResponseHandler, Client::FailHandler failHandler,
                    Client::SuccessHandler successHandler)
      : OperationResponseHandler(std::move(operationResponseHandler)),
        FailHandler(std::move(failHandler)),
        SuccessHandler(std::move(successHandler)) {}

  Client::OperationResponseHandler<> OperationResponseHandler;
  // Its presence also lowers the log level of a failed response from Error to Info in
  // OperationResponseAction.
  Client::FailHandler FailHandler;
  Client::SuccessHandler SuccessHandler;
};

// Adds the failure path in two halves: GetFailHandlerAction takes what it needs from the frame at
// once, and CallFailHandler with Fail does the calling when the action runs.
template <class TChangedDTO, class TOperationResponse>
class BaseOperationClient : public NetworkActionClient<TChangedDTO> {
  static_assert(Protocol::RequestAndResponse::IOperationResponse<TOperationResponse>);

 protected:
  // The base gets a copy of the handler pointer because bases are initialised before members;
  // moving it there would leave handlers_ null.
  BaseOperationClient(std::shared_ptr<const IProtocolSerializer> serializer,
                      std::shared_ptr<const Interfaces::IOperationHandlers<TChangedDTO>> handlers)
      : NetworkActionClient<TChangedDTO>(std::move(serializer), handlers), handlers_(std::move(handlers)) {}

  // The delta is decoded now; the fail handlers run when the action runs.
  virtual DeferredAction GetFailHandlerAction(const CustomOperations::IBaseOperation<>& operation,
                                              const TOperationResponse& frame, const Client::FailHandler& failHandler) const {
    auto delta = this->DecodeDelta(frame.GetChanged());
    // Return code, message and fail handler are copied, since the frame and the callbacks may be
    // gone when the action runs. The operation is held by reference and the client by raw pointer,
    // so both must still exist then.
    return [this, &operation, returnCode = frame.ReturnCode, debugMessage = frame.DebugMessage, failHandler,
            delta = std::move(delta)] { CallFailHandler(operation, returnCode, debugMessage, failHandler, delta); };
  }
  // A failed response may still carry a delta, so both delta steps run before any fail handler.
  // The handler of this call precedes the subscribed ones in Fail; if it throws, those are not
  // reached.
  virtual void CallFailHandler(const CustomOperations::IBaseOperation<>& operation, int16_t returnCode,
                               const std::optional<std::string>& debugMessage, const Client::FailHandler& failHandler,
                               const std::optional<TChangedDTO>& delta) const {
    this->PreProcessResponse(operation, delta);
    this->PostProcessResponse(operation, delta);
    if (failHandler) failHandler(returnCode, debugMessage);
    Fail(operation, returnCode, debugMessage);
  }
  // The handler found for the operation gets only code and message; the global one also needs the
  // operation to tell which one failed.
  virtual void Fail(const CustomOperations::IBaseOperation<>& operation, int16_t returnCode,
                    const std::optional<std::string>& debugMessage) const {
    if (const auto handler = handlers_->FailHandler(operation)) handler(returnCode, debugMessage);
    if (const auto global = handlers_->FailGlobalHandler()) global(operation, returnCode, debugMessage);
  }
  void ProcessResponse(const CustomOperations::IBaseOperation<>& baseOperation, const ByteParser::Object& response) const {
    if (const auto handler = handlers_->ProcessResponse(baseOperation)) handler(response);
  }

  // Hides the private base member of the same name. Both point to the same object, but this type
  // also offers the fail and response lookups.
  const std::shared_ptr<const Interfaces::IOperationHandlers<TChangedDTO>> handlers_;
};

}  // namespace Orvendal::Protocol::Client

namespace Orvendal::Protocol::Http::Client {

using Protocol::Client::BaseHttpCallbacks;
using Protocol::Client::DeferredAction;

// What the request runner sees of the client.
template <class TSession>
class IBaseHttpOperationClient {
 public:
  virtual ~IBaseHttpOperationClient() = default;
  // `request` holds the request record of any registered operation.
  virtual Operations::RequestData GetRequestData(const ByteParser::Object& request, TSession& sessionPersistence) const = 0;
  // For an answer with status 200. Decoding and the choice of path happen
  // now; the hooks and handlers run when the action is invoked. The client
  // and the session store must outlive the action. `sentOperation`, when
  // given, is checked against the operation the frame names.
  virtual DeferredAction OperationResponseAction(std::span<const uint8_t> bytes,
                                                 const std::shared_ptr<TSession>& sessionPersistence,
                                                 const Operations::HeaderMap& headers, const BaseHttpCallbacks& callbacks,
                                                 const Operations::IBaseHttpOperation<>* sentOperation = nullptr) const = 0;
};

// A frame that decodes can end as an unknown operation, a non-zero return code, an unusable
// payload or a full run of the handlers. Only the last two need the session-typed operation, so
// the cast from the table's untyped interface comes after the first two are ruled out.
template <class TChangedDTO, class TSession, class TOperationResponse>
class BaseHttpOperationClient : public Protocol::Client::BaseOperationClient<TChangedDTO, TOperationResponse>,
                                public IBaseHttpOperationClient<TSession> {
  using Base = Protocol::Client::BaseOperationClient<TChangedDTO, TOperationResponse>;
  using HttpOperation = Operations::IBaseHttpOperation<TSession>;

 public:
  BaseHttpOperationClient(std::shared_ptr<const Types::Interfaces::IProtocolSerializer> serializer,
                          std::shared_ptr<const Protocol::Client::Interfaces::IOperationHandlers<TChangedDTO>> handlers,
                          std::shared_ptr<const Operations::HttpOperations> httpOperations,
                          std::shared_ptr<const Interfaces::IConfigurationsPersistence> configurations)
      : Base(std::move(serializer), std::move(handlers)),
        httpOperations_(std::move(httpOperations)),
        configurations_(std::move(configurations)) {}

  // Finds the operation by the record's type; a type the table doesn't know throws before anything
  // is logged or serialized.
  Operations::RequestData GetRequestData(const ByteParser::Object& request, TSession& sessionPersistence) const override {
    Operations::IBaseHttpOperation<>* operation = nullptr;
    if (!httpOperations_->TryGet(request.Type(), operation)) throw platform::InvalidOperationException();
    BaseNetwork::NetworkActionExt::LogRequest(*operation, request.HasValue(),
                                              [&] { return this->Text(request, operation->RequestType()); });
    // Serialized before the headers are built, since the signature step is given these bytes. They
    // are moved into the result only afterwards, so the step and the request use the same body.
    std::vector<uint8_t> body = this->Serializer->Serialize(request, operation->RequestType());
    const std::string& canonical = operation->GetCanonicalUrl();
    std::string url = Interfaces::IConfigurationsPersistenceExt::GetCurrentServerUrl(*configurations_);
    // No slash is added after the server address, so it has to end with one. With the canonical
    // URL "shop/buy" and code 12 the appended part is "api/shop/buy/12".
    url.append("api/").append(canonical).append("/").append(std::to_string(operation->Code()));
    Operations::HeaderMap headers = GetRequestRequiredHeaders(*operation, sessionPersistence, body, canonical);
    return Operations::RequestData(std::move(body), std::move(url), std::move(headers));
  }

  DeferredAction OperationResponseAction(std::span<const uint8_t> bytes, const std::shared_ptr<TSession>& sessionPersistence,
                                         const Operations::HeaderMap& headers, const BaseHttpCallbacks& callbacks,
                                         const Operations::IBaseHttpOperation<>* sentOperation = nullptr) const override {
    std::optional<TOperationResponse> frame = this->Serializer->template Deserialize<TOperationResponse>(bytes);
    // An unreadable frame throws here, during decoding; an unusable payload in a readable frame
    // throws only when the returned action is invoked.
    if (!frame) throw platform::InvalidOperationException("Failed to deserialize TOperationResponse");
    Operations::IBaseHttpOperation<>* operation = nullptr;
    const bool known = httpOperations_->TryGetOperation(frame->OperationCode, operation);
    // Stands before the unknown check, so a mismatch is logged for unregistered codes too.
    if (sentOperation && sentOperation->Code() != frame->OperationCode) LogOtherOperation(*sentOperation, *frame, operation);
    if (!known) {
      InternalLog::Log().Error("[{0}] '{1}' Cannot find operation by  operationCode: {0}", frame->OperationCode,
                               frame->OperationCode);
      // Without an operation there is nothing to look up subscribers by, so only the fail handler
      // of this call is told, whatever the return code, 0 included. The action captures copies and
      // no pointer to the client.
      return [failHandler = callbacks.FailHandler, returnCode = frame->ReturnCode, debugMessage = frame->DebugMessage] {
        if (failHandler) failHandler(returnCode, debugMessage);
      };
    }
    // Zero is the one success value: 5 and -1 both take the fail path, where the delta is decoded
    // but the payload isn't.
    if (frame->ReturnCode != 0) {
      constexpr std::string_view format = "[{0}] '{1}' OnOperationResponse errorCode: {2} debugMessage: \"{3}\"";
      // With a fail handler the caller learns of the error anyway, so Info is enough; without one
      // the line is an Error, even if subscribed fail handlers exist.
      if (callbacks.FailHandler)
        InternalLog::Log().Info(format, operation->Code(), operation->CodeName(), frame->ReturnCode, frame->DebugMessage);
      else InternalLog::Log().Error(format, operation->Code(), operation->CodeName(), frame->ReturnCode, frame->DebugMessage);
      return this->GetFailHandlerAction(*operation, *frame, callbacks.FailHandler);
    }
    // An operation written for another session type fails this cast and throws at decoding time,
    // not in the action.
    const auto* httpOperation = dynamic_cast<const HttpOperation*>(operation);
    if (!httpOperation) throw platform::InvalidCastException();
    return GetHandlerAction(*httpOperation, *frame, sessionPersistence, headers, callbacks.OperationResponseHandler,
                            callbacks.SuccessHandler);
  }

 protected:
  // A payload that is missing or yields no value becomes an action that throws, so the error
  // appears where handlers run. No hook, handler or delta step is called in that case.
  virtual DeferredAction GetHandlerAction(const HttpOperation& operation, const TOperationResponse& frame,
                                          const std::shared_ptr<TSession>& sessionPersistence,
                                          const Operations::HeaderMap& headers,
                                          const Protocol::Client::OperationResponseHandler<>& responseHandler,
                                          const Protocol::Client::SuccessHandler& successHandler) const {
    const std::optional<std::vector<uint8_t>> payload = frame.GetResponse();
    if (!payload)
      return Protocol::Client::FailingAction(platform::FormatText("Failed to response data is empty for operation: {0}|'{1}'",
                                                                  operation.Code(), operation.CodeName()));
    ByteParser::Object response = this->Serializer->Deserialize(*payload, operation.ResponseType());
    if (!response.HasValue())
      return Protocol::Client::FailingAction(platform::FormatText("Failed to deserialize response for operation: {0}|'{1}'",
                                                                  operation.Code(), operation.CodeName()));
    // Headers, handlers and the session pointer are captured by value, so the caller's own copies
    // may go away. The operation stays a reference and has to remain valid until the action has
    // run.
    return [this, &operation, sessionPersistence, headers, responseHandler, successHandler,
            delta = this->DecodeDelta(frame.GetChanged()), response = std::move(response)] {
      CallHandler(operation, *sessionPersistence, headers, responseHandler, successHandler, delta, response);
    };
  }

  // Each step runs on the invoking thread in this order; an error stops the rest.
  virtual void CallHandler(const HttpOperation& operation, TSession& sessionPersistence, const Operations::HeaderMap& headers,
                           const Protocol::Client::OperationResponseHandler<>& responseHandler,
                           const Protocol::Client::SuccessHandler& successHandler, const std::optional<TChangedDTO>& delta,
                           const ByteParser::Object& response) const {
    this->PreProcessResponse(operation, delta);
    // Headers are handled before the body, and both hooks before any response handler, so whatever
    // they store in the session is there when those handlers run.
    operation.OnResponseHeadersInner(headers, sessionPersistence);
    BaseNetwork::NetworkActionExt::LogResponse(operation, true, [&] { return this->Text(response, operation.ResponseType()); });
    operation.OnResponseInner(response, sessionPersistence);
    if (responseHandler) responseHandler(response);
    this->ProcessResponse(operation, response);
    this->PostProcessResponse(operation, delta);
    // Success is reported last, so an exception from a response handler or the post step means
    // that no success handler runs.
    if (successHandler) successHandler();
    this->Success(operation);
  }

  // Splits the required names into those filled here, from the configuration or the signature, and
  // the rest, which the session fills in one call. For X-APP-V, AuthorizationApp and a name foo,
  // only foo goes to the session. The comparison is exact, so x-app-v would go there as well.
  Operations::HeaderMap GetRequestRequiredHeaders(const Operations::IBaseHttpOperation<>& operation, TSession& session,
                                                  std::span<const uint8_t> dataBytes, const std::string& canonicalUri) const {
    Operations::HeaderMap headers;
    std::vector<std::string> forSession;
    const std::vector<std::string>& names = operation.RequiredRequestHeaders();
    for (size_t i = 0; i < names.size(); ++i) {
      const std::string& name = names[i];
      // A name listed twice would otherwise slip through the session's set.
      for (size_t j = 0; j < i; ++j)
        if (names[j] == name) throw platform::ArgumentException("An item with the same key has already been added. Key: " + name);
      if (name == "X-APP-V") headers.Add(name, configurations_->AppVersion());
      else if (name == "X-APP-ID") headers.Add(name, configurations_->AppId());
      else if (name == "Content-Type") headers.Add(name, configurations_->ContentType());
      else if (name == "Content-Encoding") headers.Add(name, configurations_->ContentEncoding());
      else if (name == "AuthorizationApp")
        Security::OperationPVA4::AddSignatureHeaders(operation, canonicalUri, dataBytes, *configurations_, headers);
      else forSession.push_back(name);
    }
    // The signature's own headers may not be asked of the session as well.
    for (const std::string& name : forSession)
      if (headers.ContainsKey(name))
        throw platform::ArgumentException("An item with the same key has already been added. Key: " + name);
    // Must follow the clash check: the session writes into the same map, and afterwards a name it
    // filled couldn't be told from a clash.
    session.GetRequestRequiredHeaderValues(forSession, headers);
    // A name the session didn't fill is logged, not thrown; the request is still built without
    // that header.
    for (const std::string& name : forSession)
      if (!headers.ContainsKey(name))
        InternalLog::Log().Error("[{0}] '{1}' GetRequestRequiredHeaders: please add case for header: {2}", operation.Code(),
                                 operation.CodeName(), name);
    return headers;
  }

 private:
  // Dispatch still follows the frame; the mismatch is worth an Error line
  // on the channel the game attaches.
  static void LogOtherOperation(const Operations::IBaseHttpOperation<>& sent, const TOperationResponse& frame,
                                const Operations::IBaseHttpOperation<>* named) {
    // The last argument is null when the frame's code isn't in the table. The code then takes the
    // place of the name, so an unregistered 14 is given both as code and as name.
    Protocol::InternalLog::Log().Error("[{0}] '{1}' Response frame names another operation: [{2}] '{3}'", sent.Code(),
                                       sent.CodeName(), frame.OperationCode,
                                       named ? named->CodeName() : std::to_string(frame.OperationCode));
  }

  // Searched by record type for a request and by operation code for a response; pending actions
  // refer to operations obtained from it.
  const std::shared_ptr<const Operations::HttpOperations> httpOperations_;
  const std::shared_ptr<const Interfaces::IConfigurationsPersistence> configurations_;
};

}  // namespace Orvendal::Protocol::Http::Client
