#include "libs/serializer/dto_data_types.h"

namespace Orvendal::ByteParser::DataTypes::Generic::DTO::detail {

void ThrowJsonParse(const std::exception& e) { throw platform::FormatException(e.what()); }

void LogBodyOverrun(std::string_view fullName) {
  InternalLog::Log().Error("'{0} Read(BinaryReader reader)': 'BinaryReader reader' read more data than the size of data type",
                           fullName);
}

}  // namespace Orvendal::ByteParser::DataTypes::Generic::DTO::detail

namespace Orvendal::ByteParser::Extensions {

const std::vector<CachedProperty>& IBaseDTOExt::GetCachedPropertiesByDataMemberAttribute(const TypeDescriptor& type) {
  static const std::vector<CachedProperty> none;
  const auto* properties = type.Properties();
  return properties ? *properties : none;
}

void IBaseDTOExt::LogToStringFailure(std::string_view typeName, const std::exception_ptr& error) {
  InternalLog::Log().Error("Exception ToViewString('{0}').\r\n{1}", typeName, platform::ExceptionToString(error));
}

}  // namespace Orvendal::ByteParser::Extensions
