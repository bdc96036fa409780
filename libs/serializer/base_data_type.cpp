/*
 * Counts a failed read on its reader and writes it to the error log for the codec templates, and
 * turns float and double values into text through the platform's formatter.
 */
#include "libs/serializer/base_data_type.h"

#include "libs/serializer/internal_log.h"

namespace Orvendal::ByteParser::DataTypes::detail {

void LogReadFailure(const BaseDataType<>& codec, BinaryReader& reader, const std::exception_ptr& error) {
  reader.AddFailure();
  InternalLog::Log().Error("{0}.ReadData exception: {1}", codec.ClassName(), platform::ExceptionToString(error));
}

}  // namespace Orvendal::ByteParser::DataTypes::detail

namespace Orvendal::ByteParser {

std::string FloatText(float value) { return platform::FloatToString(value); }
std::string DoubleText(double value) { return platform::DoubleToString(value); }

}  // namespace Orvendal::ByteParser
