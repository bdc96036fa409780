/*
 * Fixes the protocol client's generic templates to one state delta, ChangePropertiesDTO, so a
 * handler subscribed to the operation binding and one subscribed to the event binding take the
 * same type. The delta is only forward-declared here; code that needs its members includes the
 * full header itself.
 */
#pragma once
// The game's concrete protocol classes over the shared model's state delta
// and session store; each only forwards its constructor.
#include <memory>

#include "libs/protocol_client/event_client.h"
#include "libs/protocol_client/operation_client.h"
#include "libs/protocol_client/operation_handler_binding.h"
#include "libs/protocol_client/request_and_response.h"
#include "shared_model/protocol/data/change_properties_dto_fwd.h"
#include "shared_model/protocol/operations/custom_session_persistence.h"

namespace game::networking {

using ChangePropertiesDTO = ::Common::Protocol::Data::ChangePropertiesDTO;

class ApiOperationHandlerBinding final : public Orvendal::Protocol::Http::Client::BaseHttpOperationHandlerBinding<ChangePropertiesDTO> {};

// Works with an ApiOperationHandlerBinding, handed to its constructor; both must name the same
// delta type.
class ApiOperationClient final
    : public Orvendal::Protocol::Http::Client::BaseHttpOperationClient<
          ChangePropertiesDTO, ::Common::Protocol::CustomOperations::ICustomSessionPersistence,
          Orvendal::Protocol::Http::RequestAndResponse::CustomHttpOperationResponse> {
 public:
  using BaseHttpOperationClient::BaseHttpOperationClient;
};

// A type apart from the operation binding, so subscribers to pushed events and to operation
// answers are kept separately.
class ApiEventsHandlerBinding final : public Orvendal::Protocol::Http::Client::BaseHttpEventsHandlerBinding<ChangePropertiesDTO> {};

class ApiEventsClient final
    : public Orvendal::Protocol::Http::Client::BaseHttpEventClient<ChangePropertiesDTO,
                                                                   Orvendal::Protocol::Http::RequestAndResponse::CustomHttpEventData> {
 public:
  using BaseHttpEventClient::BaseHttpEventClient;
};

}  // namespace game::networking
