/*
 * Defines in one translation unit the codecs and enumeration support for the records and enums the
 * header declares.
 */
#include "libs/protocol_client/testing/test_protocol.h"

#include "libs/serializer/codec_family.h"
#include "libs/serializer/enum_family.h"

namespace TestProtocol {

ORV_DEFINE_CODECS(TestProtocolRecords, PingRequest, PingResponse, BuyRequest, BuyResponse, Delta, PingRequestEx)
ORV_DEFINE_ENUMS(TestOperationCode, TestErrorCode)

}  // namespace TestProtocol
