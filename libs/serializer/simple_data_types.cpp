#include "libs/serializer/simple_data_types.h"

#include "platform/system/utf8.h"

namespace Orvendal::ByteParser::DataTypes::Simple {

namespace {
// The text's bytes in place, after its length.
std::span<const uint8_t> ReadTextBytes(BinaryReader& reader) {
  const int32_t length = reader.Read7BitEncoded();
  if (length < 0)
    throw platform::IOException("BinaryReader encountered an invalid string length of " + std::to_string(length) + " characters.");
  // Checked before anything is allocated: a hostile length cannot make the
  // reader reserve more than the input holds.
  if (length > reader.Remaining()) {
    reader.SetPosition(reader.Length());
    throw platform::EndOfStreamException();
  }
  return reader.ReadSpan(static_cast<size_t>(length));
}
}  // namespace

std::string StringDataType::Read(BinaryReader& reader) const { return DecodeUtf8(ReadTextBytes(reader)); }
void StringDataType::ReadInto(BinaryReader& reader, std::string& into) const { DecodeUtf8(ReadTextBytes(reader), into); }
bool StringDataType::ReadBytes(BinaryReader& reader, std::span<const uint8_t>& bytes) const {
  bytes = ReadTextBytes(reader);
  return platform::text::IsWellFormedUtf8(bytes);
}
const ValueSlot* StringDataType::Slot() const { return PlacedSlot<StringDataType>(); }

Types::Guid GuidDataType::Read(BinaryReader& reader) const {
  const auto bytes = reader.ReadSpan(16);
  if (bytes.size() != 16) throw platform::EndOfStreamException();
  Types::Guid g;
  std::copy(bytes.begin(), bytes.end(), g.Bytes.begin());
  return g;
}

std::string DecodeUtf8(std::span<const uint8_t> bytes) {
  std::string out;
  DecodeUtf8(bytes, out);
  return out;
}

void DecodeUtf8(std::span<const uint8_t> bytes, std::string& out) {
  size_t i = platform::text::AsciiRun(bytes);
  out.assign(reinterpret_cast<const char*>(bytes.data()), i);
  if (i == bytes.size()) return;

  out.reserve(bytes.size() + 8);
  static constexpr char kReplacement[] = "\xEF\xBF\xBD";
  const size_t n = bytes.size();
  while (i < n) {
    if (bytes[i] < 0x80) {
      out += static_cast<char>(bytes[i]);
      ++i;
      continue;
    }
    bool whole = false;
    const size_t k = platform::text::Utf8Sequence(bytes, i, whole);
    if (whole) out.append(reinterpret_cast<const char*>(bytes.data() + i), k);
    else out += kReplacement;
    i += k;
  }
}

}  // namespace Orvendal::ByteParser::DataTypes::Simple
