#include "libs/serializer/simple_data_types.h"

#include <cstring>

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

// The length of the ASCII run at the start of `bytes`.
size_t AsciiRun(std::span<const uint8_t> bytes) {
  // Eight bytes at a time.
  size_t i = 0;
  for (uint64_t word; i + 8 <= bytes.size(); i += 8) {
    std::memcpy(&word, bytes.data() + i, 8);
    if (word & 0x8080808080808080u) break;
  }
  // The last few bytes of a text of eight or more, as one word that overlaps
  // the ones before: most texts end in ASCII.
  if (i < bytes.size() && i + 8 > bytes.size() && bytes.size() >= 8) {
    uint64_t word;
    std::memcpy(&word, bytes.data() + bytes.size() - 8, 8);
    if (!(word & 0x8080808080808080u)) i = bytes.size();
  }
  while (i < bytes.size() && bytes[i] < 0x80) ++i;
  return i;
}

// The sequence that starts with the byte at `i`, not ASCII: how many bytes a
// decoder takes for it (the whole sequence, or the maximal invalid run that
// becomes one U+FFFD), and whether it is whole and well formed.
size_t Utf8Sequence(std::span<const uint8_t> bytes, size_t i, bool& whole) {
  const uint8_t b = bytes[i];
  size_t need;
  uint8_t lo = 0x80, hi = 0xBF;  // the allowed range of the second byte
  if (b >= 0xC2 && b <= 0xDF) need = 1;
  else if (b >= 0xE0 && b <= 0xEF) {
    need = 2;
    if (b == 0xE0) lo = 0xA0;
    if (b == 0xED) hi = 0x9F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    need = 3;
    if (b == 0xF0) lo = 0x90;
    if (b == 0xF4) hi = 0x8F;
  } else {
    whole = false;
    return 1;
  }
  size_t k = 1;
  for (; k <= need && i + k < bytes.size(); ++k) {
    const uint8_t c = bytes[i + k];
    if (k == 1 ? (c < lo || c > hi) : (c < 0x80 || c > 0xBF)) break;
  }
  whole = k == need + 1;
  return k;
}

}  // namespace

std::string StringDataType::Read(BinaryReader& reader) const { return DecodeUtf8(ReadTextBytes(reader)); }
void StringDataType::ReadInto(BinaryReader& reader, std::string& into) const { DecodeUtf8(ReadTextBytes(reader), into); }
bool StringDataType::ReadBytes(BinaryReader& reader, std::span<const uint8_t>& bytes) const {
  bytes = ReadTextBytes(reader);
  return IsWellFormedUtf8(bytes);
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
  size_t i = AsciiRun(bytes);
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
    const size_t k = Utf8Sequence(bytes, i, whole);
    if (whole) out.append(reinterpret_cast<const char*>(bytes.data() + i), k);
    else out += kReplacement;
    i += k;
  }
}

bool IsWellFormedUtf8(std::span<const uint8_t> bytes) {
  for (size_t i = AsciiRun(bytes); i < bytes.size();) {
    if (bytes[i] < 0x80) {
      ++i;
      continue;
    }
    bool whole = false;
    i += Utf8Sequence(bytes, i, whole);
    if (!whole) return false;
  }
  return true;
}

}  // namespace Orvendal::ByteParser::DataTypes::Simple
