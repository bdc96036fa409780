#pragma once
// Push events as network actions: the event code, its name and the payload
// record to decode.
#include <type_traits>

#include "libs/protocol_client/network_action.h"
#include "libs/protocol_client/request_and_response.h"

namespace Orvendal::Protocol::CustomEvents {

class IBaseEvent : public virtual BaseNetwork::INetworkAction {};

template <class T, class TCodeType>
class BaseEvent : public BaseNetwork::NetworkAction<T, TCodeType>, public virtual IBaseEvent {
  static_assert(std::is_base_of_v<Protocol::RequestAndResponse::IBaseResponse, T>, "an event payload is a response record");
};

}  // namespace Orvendal::Protocol::CustomEvents
