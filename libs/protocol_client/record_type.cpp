/*
 * Forwards an untyped record and its descriptor to the serializer's printer, which keeps
 * dto_data_types.h out of the header.
 */
#include "libs/protocol_client/record_type.h"

#include "libs/serializer/dto_data_types.h"

namespace Orvendal::Protocol {

std::string RecordLogText(const void* record, const ByteParser::TypeDescriptor& type) {
  return ByteParser::Extensions::IBaseDTOExt::IBaseDTOToString(record, type);
}

}  // namespace Orvendal::Protocol
