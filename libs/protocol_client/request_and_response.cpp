/*
 * Defines the HttpRecords codecs, the family declared in the header, for both server frame
 * records.
 */
#include "libs/protocol_client/request_and_response.h"

#include "libs/serializer/codec_family.h"

namespace Orvendal::Protocol::Http::RequestAndResponse {

ORV_DEFINE_CODECS(HttpRecords, CustomHttpOperationResponse, CustomHttpEventData)

}  // namespace Orvendal::Protocol::Http::RequestAndResponse
