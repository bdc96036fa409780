#include "libs/protocol_client/testing/test_protocol.h"

#include "libs/serializer/codec_family.h"

namespace TestProtocol {

ORV_DEFINE_CODECS(TestProtocolRecords, PingRequest, PingResponse, BuyRequest, BuyResponse, Delta, PingRequestEx)

}  // namespace TestProtocol
