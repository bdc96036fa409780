#pragma once
// The one-byte codes of the push events shared with the server.
#include <cstdint>

#include "libs/serializer/enum_decl.h"

namespace Common::Protocol {

ORV_ENUM(CustomEventCode, uint8_t, "Common.Protocol", MissedEvents = 1, Error = 2, Validation = 3, SendMessage = 4,
         QuestChange = 5)

}  // namespace Common::Protocol
