#pragma once
// The callback kinds of the protocol clients and the interfaces through
// which the clients look their handlers up.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "libs/protocol_client/base_event.h"
#include "libs/protocol_client/base_operation.h"
#include "libs/protocol_client/callback_list.h"
#include "libs/protocol_client/network_action.h"
#include "libs/serializer/object.h"

namespace Orvendal::Protocol::Client {

template <class T>
using OperationProcessHandler = CallbackList<const T&>;
template <class T>
using OperationProcessHandlerWithAction = CallbackList<const BaseNetwork::INetworkAction&, const T&>;
// OperationResponseHandler<> takes any decoded response record; OperationResponseHandler<T> a T.
template <class T = void>
using OperationResponseHandler = CallbackList<const std::conditional_t<std::is_void_v<T>, ByteParser::Object, T>&>;
using SuccessHandler = CallbackList<>;
using SuccessGlobalHandler = CallbackList<const BaseNetwork::INetworkAction&>;
using FailHandler = CallbackList<int16_t, const std::optional<std::string>&>;
using FailGlobalHandler = CallbackList<const CustomOperations::IBaseOperation<>&, int16_t, const std::optional<std::string>&>;
// Called with a push event's decoded payload record.
using EventHandler = CallbackList<const ByteParser::Object&>;

}  // namespace Orvendal::Protocol::Client

namespace Orvendal::Protocol::Client::Interfaces {

template <class TChangedDTO>
class INetworkActionHandlers {
 public:
  virtual ~INetworkActionHandlers() = default;
  virtual OperationProcessHandlerWithAction<TChangedDTO> PreProcessHandler() const = 0;
  virtual OperationProcessHandlerWithAction<TChangedDTO> PostProcessHandler() const = 0;
  virtual Client::SuccessHandler SuccessHandler(const BaseNetwork::INetworkAction& networkAction) const = 0;
  virtual Client::SuccessGlobalHandler SuccessGlobalHandler() const = 0;
};

template <class TChangedDTO>
class IOperationHandlers : public virtual INetworkActionHandlers<TChangedDTO> {
 public:
  virtual OperationResponseHandler<> ProcessResponse(const CustomOperations::IBaseOperation<>& baseOperation) const = 0;
  virtual Client::FailHandler FailHandler(const BaseNetwork::INetworkAction& networkAction) const = 0;
  virtual Client::FailGlobalHandler FailGlobalHandler() const = 0;
};

template <class TChangedDTO>
class IOperationHandlerBinding {
 public:
  virtual ~IOperationHandlerBinding() = default;
  virtual void PreProcessHandlerSubscribe(OperationProcessHandler<TChangedDTO> operationProcessHandler) = 0;
  virtual void PreProcessHandlerUnsubscribe(const OperationProcessHandler<TChangedDTO>& operationProcessHandler) = 0;
  virtual void PostProcessHandlerSubscribe(OperationProcessHandler<TChangedDTO> operationProcessHandler) = 0;
  virtual void PostProcessHandlerUnsubscribe(const OperationProcessHandler<TChangedDTO>& operationProcessHandler) = 0;
};

template <class TChangedDTO>
class IEventHandlers : public virtual INetworkActionHandlers<TChangedDTO> {
 public:
  virtual EventHandler ProcessEvent(const CustomEvents::IBaseEvent& eventData) const = 0;
};

template <class TChangedDTO>
class IEventHandlerBinding {
 public:
  virtual ~IEventHandlerBinding() = default;
};

}  // namespace Orvendal::Protocol::Client::Interfaces
