/*
 * Turns the bytes of a push frame into a call of the matching event's handlers.
 * GetEventHandlerAction decodes the frame, finds the event by its code in the shared registry and
 * decodes the payload to the type that event names. The result is an action that runs CallHandler
 * later, or at once through HandleEvent. An undecodable frame throws straight away, while an
 * unknown code or a bad payload yields an action that deals with the problem when it is run.
 */
#pragma once
// Push events: the event actions and their registry, the event handler
// binding, and the client that decodes a push frame and runs the event's
// handlers in a fixed order.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "libs/protocol_client/base_event.h"
#include "libs/protocol_client/handler_kinds.h"
#include "libs/protocol_client/handler_table.h"
#include "libs/protocol_client/network_action.h"
#include "libs/protocol_client/operation_client.h"
#include "libs/protocol_client/protocol_log.h"
#include "libs/protocol_client/request_and_response.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"

namespace Orvendal::Protocol::Http::Events {

// Virtual inheritance lets a class that reaches IBaseEvent by several virtual paths hold a single
// copy of it.
class IBaseHttpEvent : public virtual CustomEvents::IBaseEvent {
 public:
  static constexpr std::string_view FullTypeName = "Orvendal.Protocol.Http.Events.IBaseHttpEvent";
};

template <class T, class TCodeType>
class BaseHttpEvent : public CustomEvents::BaseEvent<T, TCodeType>, public virtual IBaseHttpEvent {};

// The registry in which the client looks up a frame's code; queued actions keep references to the
// events found in it.
class BaseHttpEvents : public BaseNetwork::NetworkActions<IBaseHttpEvent> {};

}  // namespace Orvendal::Protocol::Http::Events

namespace Orvendal::Protocol::Http::Client {

// Events take pre-process subscribers only, so the post-process handler runs
// nothing but the built-in end of its list.
template <class TChangedDTO>
class BaseHttpEventsHandlerBinding : public virtual Protocol::Client::Interfaces::IEventHandlers<TChangedDTO>,
                                     public Protocol::Client::Interfaces::IEventHandlerBinding<TChangedDTO>,
                                     public Protocol::Client::HandlerTable<TChangedDTO> {
  using Lists = typename Protocol::Client::HandlerTable<TChangedDTO>::Lists;

 public:
  virtual void PreProcessHandlerSubscribe(Protocol::Client::OperationProcessHandler<TChangedDTO> operationProcessHandler) {
    this->lists_.Subscribe(Lists::Kind::Pre, operationProcessHandler);
  }
  // Looks the handler up by the event's code. The result may be empty, and
  // BaseEventClient::ProcessEvent tests it before calling.
  Protocol::Client::EventHandler ProcessEvent(const CustomEvents::IBaseEvent& eventData) const override {
    return this->Find(operationResponseHandlers_, eventData.Code());
  }

 private:
  // No operation fills it; the client still asks.
  std::unordered_map<uint8_t, Protocol::Client::EventHandler> operationResponseHandlers_;
};

// A view of the event client without its template parameters, so a caller can pass on raw bytes
// without knowing the frame or delta types.
class IHttpEventClient {
 public:
  virtual ~IHttpEventClient() = default;
  virtual void HandleEvent(std::span<const uint8_t> bytes) const = 0;
  virtual Protocol::Client::DeferredAction GetEventHandlerAction(std::span<const uint8_t> bytes) const = 0;
};

}  // namespace Orvendal::Protocol::Http::Client

namespace Orvendal::Protocol::Client {

template <class TChangedDTO, class TEventData>
class BaseEventClient : public NetworkActionClient<TChangedDTO> {
  static_assert(Protocol::RequestAndResponse::IEventData<TEventData>);

 public:
  // An event without a response handler is not an error here; the call simply does nothing and the
  // later steps of CallHandler still run.
  void ProcessEvent(const CustomEvents::IBaseEvent& baseOperation, const ByteParser::Object& response) const {
    if (const auto handler = handlers_->ProcessEvent(baseOperation)) handler(response);
  }

 protected:
  // Bases are initialised before members, so the base gets a copy of the handlers pointer first
  // and only then is it moved into handlers_. Moving it in the base call would leave handlers_
  // null.
  BaseEventClient(std::shared_ptr<const IProtocolSerializer> serializer,
                  std::shared_ptr<const Interfaces::IEventHandlers<TChangedDTO>> handlers)
      : NetworkActionClient<TChangedDTO>(std::move(serializer), handlers), handlers_(std::move(handlers)) {}

  const std::shared_ptr<const Interfaces::IEventHandlers<TChangedDTO>> handlers_;
};

}  // namespace Orvendal::Protocol::Client

namespace Orvendal::Protocol::Http::Client {

template <class TChangedDTO, class TEventData>
class BaseHttpEventClient : public Protocol::Client::BaseEventClient<TChangedDTO, TEventData>, public IHttpEventClient {
  using Base = Protocol::Client::BaseEventClient<TChangedDTO, TEventData>;

 public:
  BaseHttpEventClient(std::shared_ptr<const Types::Interfaces::IProtocolSerializer> serializer,
                      std::shared_ptr<const Protocol::Client::Interfaces::IEventHandlers<TChangedDTO>> handlers,
                      std::shared_ptr<const Events::BaseHttpEvents> httpEvents)
      : Base(std::move(serializer), std::move(handlers)), httpEvents_(std::move(httpEvents)) {}

  // Decoding and handlers both run on the calling thread before this returns, and an exception
  // from decoding the frame goes to the caller.
  void HandleEvent(std::span<const uint8_t> bytes) const override { GetEventHandlerAction(bytes)(); }

  // Decodes now; the handlers run when the action runs. The client must
  // outlive the action.
  Protocol::Client::DeferredAction GetEventHandlerAction(std::span<const uint8_t> bytes) const override {
    std::optional<TEventData> frame = this->Serializer->template Deserialize<TEventData>(bytes);
    if (!frame)
      throw platform::ArgumentException(
          platform::FormatText("Can't deserialize {0} from given bte array!", ByteParser::TypeOf<TEventData>().FullName),
          "bytes");
    Events::IBaseHttpEvent* httpEvent = nullptr;
    if (httpEvents_->TryGetOperation(frame->Code(), httpEvent)) return GetHandlerAction(*httpEvent, *frame);
    // An unknown code does not throw. The action only logs the code, which it holds by value, and
    // no subscriber is called.
    return [code = frame->Code()] { InternalLog::Log().Error("[{0}] '{1}' Cannot find event by  Code: {0}", code, code); };
  }

 protected:
  virtual Protocol::Client::DeferredAction GetHandlerAction(const Events::IBaseHttpEvent& httpEvent,
                                                            const TEventData& frame) const {
    // Only an absent payload fails here; one that is present but has zero bytes goes on to the
    // deserializer, which decides what it means.
    const std::optional<std::vector<uint8_t>> payload = frame.GetResponse();
    if (!payload)
      return Protocol::Client::FailingAction(
          platform::FormatText("Failed to response data is empty for event: {0}|'{1}'", httpEvent.Code(), httpEvent.CodeName()));
    // The target type is known only at run time, from the registered event, so the result is a
    // type-erased object that may turn out to hold no value.
    ByteParser::Object response = this->Serializer->Deserialize(*payload, httpEvent.RequestType());
    if (!response.HasValue())
      return Protocol::Client::FailingAction(
          platform::FormatText("Failed to deserialize response for event: {0}|'{1}'", httpEvent.Code(), httpEvent.CodeName()));
    // The delta is decoded while the capture is built, so a failure there surfaces now and not
    // when the action runs. The frame is not captured, but the client and the event are held by
    // pointer and reference; the event stays valid through the registry the client shares.
    return [this, &httpEvent, delta = this->DecodeDelta(frame.GetChanged()), response = std::move(response)] {
      CallHandler(httpEvent, delta, response);
    };
  }

  // The order is fixed: pre-process subscribers see the delta before the event's own handler gets
  // the response, and Success comes last. Nothing is caught here, so a step that throws skips all
  // the steps after it. The delta may be empty and is passed on as it is.
  virtual void CallHandler(const Events::IBaseHttpEvent& httpEvent, const std::optional<TChangedDTO>& changedDTO,
                           const ByteParser::Object& response) const {
    this->PreProcessResponse(httpEvent, changedDTO);
    // The text is passed as a callable, so it is built only if LogResponse asks for it.
    BaseNetwork::NetworkActionExt::LogResponse(httpEvent, true, [&] { return this->Text(response, httpEvent.RequestType()); });
    this->ProcessEvent(httpEvent, response);
    this->PostProcessResponse(httpEvent, changedDTO);
    this->Success(httpEvent);
  }

 private:
  const std::shared_ptr<const Events::BaseHttpEvents> httpEvents_;
};

}  // namespace Orvendal::Protocol::Http::Client
