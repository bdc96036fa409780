#include "libs/serializer/enum_data_type.h"

namespace Orvendal::ByteParser::DataTypes::detail {

void ThrowEnumNotDefined(std::string_view text, std::string_view enumName) {
  throw platform::Exception("Value: '" + std::string(text) + "' not defined in enum: '" + std::string(enumName) + "'");
}

}  // namespace Orvendal::ByteParser::DataTypes::detail
