#pragma once
// The outcome of one send as the request runner reports it; the numbers are
// part of what the send cycle and its logs show.
#include <cstdint>

#include "libs/serializer/enum_decl.h"

namespace Orvendal::Protocol::Http::Client::RequestRunner {
// The outcome of one send.
ORV_ENUM(SendResult, int32_t, "Orvendal.Protocol.Http.Client.RequestRunner", Success = 0, ConnectionLost = 1, ServerError = 2,
         OutOfReconnectionAttempts = 3, Skipped = 4, NotAuthenticated = 5, Timeout = 6, Canceled = 7)
}  // namespace Orvendal::Protocol::Http::Client::RequestRunner
