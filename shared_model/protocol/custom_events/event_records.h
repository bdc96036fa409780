/*
 * Describes what the push events carry, as records built on BaseHttpResponse. The classes in
 * events.h pair these payloads with their event codes, and event_records.cpp defines their codecs.
 * A new payload therefore needs an entry in both places, and its ORV_M numbers start again from 0.
 */
#pragma once
// The payloads of the push events.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/protocol_client/request_and_response.h"
#include "shared_model/protocol/custom_error_code.h"
#include "shared_model/protocol/custom_event_code.h"
#include "shared_model/protocol/data/inventory_records.h"
#include "shared_model/protocol/record_grammar.h"

namespace Common::Protocol::CustomEvents {

struct MissedEventsEventData : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  // The inner vectors are raw bytes, not yet decoded at this level. The optional keeps an absent
  // list distinct from an empty one.
  std::optional<std::vector<std::vector<uint8_t>>> Events;

  ORV_RECORD(MissedEventsEventData, "Common.Protocol.CustomEvents")
  ORV_M(Events, 0, Required)
};

struct ErrorEventData : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  CustomEventCode EventId{};
  CustomErrorCode ErrorCode{};
  std::optional<std::string> DebugMessage;

  ORV_RECORD(ErrorEventData, "Common.Protocol.CustomEvents")
  ORV_M(EventId, 0, Required)
  ORV_M(ErrorCode, 1, Required)
  ORV_M(DebugMessage, 2, Optional)
};

// Has the same members, numbers and flags as ErrorEventData but stays a separate type, so that
// ValidationEvent has a payload of its own.
struct ValidationEventData : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  CustomEventCode EventId{};
  CustomErrorCode ErrorCode{};
  std::optional<std::string> DebugMessage;

  ORV_RECORD(ValidationEventData, "Common.Protocol.CustomEvents")
  ORV_M(EventId, 0, Required)
  ORV_M(ErrorCode, 1, Required)
  ORV_M(DebugMessage, 2, Optional)
};

struct SendMessageEventData : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  // Held by pointer, so it can be null in a newly constructed record even though the member is
  // marked Required.
  std::shared_ptr<Data::MessageDTO> MessageDTO;

  ORV_RECORD(SendMessageEventData, "Common.Protocol.CustomEvents")
  ORV_M(MessageDTO, 0, Required)
};

// Adds no members of its own to the base response.
struct QuestChangeEventData : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  ORV_RECORD(QuestChangeEventData, "Common.Protocol.CustomEvents")
};

ORV_CODEC_FAMILY(EventRecords);

}  // namespace Common::Protocol::CustomEvents
