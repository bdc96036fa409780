/*
 * Converts untyped Objects to and from bytes and view text, one value by its TypeDescriptor or a
 * whole row by a list of codecs. DataTypeExt fetches the codec from BaseLibrary, while Methods is
 * handed its codecs and runs them in order over one shared writer or reader. Read failures are
 * added to the caller's ReadStatus, so one status can total several calls.
 */
#include "libs/serializer/data_type_ext.h"

#include "platform/system/exceptions.h"
#include "platform/system/format.h"

namespace Orvendal::ByteParser::DataTypes {

std::vector<uint8_t> DataTypeExt::ToBytes(const Object& data, const TypeDescriptor& type) {
  const auto codec = BaseLibrary::GetValue(type);
  Pools::PooledWriter writer;
  codec->ToByteArray(*writer, data);
  return writer->ToArray();
}

void DataTypeExt::ToBytes(const Object& data, const TypeDescriptor& type, BinaryWriter& writer) {
  BaseLibrary::GetValue(type)->ToByteArray(writer, data);
}

Object DataTypeExt::ToDataType(std::span<const uint8_t> bytes, const TypeDescriptor& type, ReadStatus* status) {
  const auto codec = BaseLibrary::GetValue(type);
  // Empty input stands for the type's default value and leaves status untouched.
  if (bytes.empty()) return codec->GetDefaultObject();
  BinaryReader reader(bytes);
  Object value = codec->ToObject(reader);
  if (status) status->Failures += reader.Failures();
  return value;
}

std::string DataTypeExt::ToViewString(const Object& data, const TypeDescriptor& type) {
  return BaseLibrary::GetValue(type)->ToViewString(data);
}

}  // namespace Orvendal::ByteParser::DataTypes

namespace Orvendal::ByteParser {

std::vector<uint8_t> Methods::ToByteArray(std::span<const Codec> description, std::span<const Object> data) {
  // Surplus data is ignored: three codecs and four objects write the first three.
  if (data.size() < description.size()) throw platform::IndexOutOfRangeException();
  Pools::PooledWriter writer;
  for (size_t i = 0; i < description.size(); ++i) {
    try {
      description[i]->ToByteArray(*writer, data[i]);
    } catch (...) {
      // The first failing item ends the row; its exception is kept inside the new one.
      std::string all;
      for (const Codec& codec : description) all += codec->ToString() + ", ";
      throw platform::Exception(platform::FormatText("DataTypes[{0}], description[{1}]={2}, data[{1}]={3}", all, i,
                                                     description[i]->ToString(), data[i].ToString()),
                                std::current_exception());
    }
  }
  return writer->ToArray();
}

std::vector<Object> Methods::ToObjects(std::span<const Codec> description, std::span<const uint8_t> bytes, ReadStatus* status) {
  std::vector<Object> row;
  if (description.empty()) return row;
  row.reserve(description.size());
  BinaryReader reader(bytes);
  for (const Codec& codec : description) {
    try {
      row.push_back(codec->ToObject(reader));
    } catch (const platform::EndOfStreamException&) {
      // A codec that hits the end of input yields its default, so the row keeps one value per
      // codec; other exceptions pass through.
      row.push_back(codec->GetDefaultObject());
    }
  }
  if (status) status->Failures += reader.Failures();
  return row;
}

}  // namespace Orvendal::ByteParser
