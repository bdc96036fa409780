#include "libs/serializer/data_types_size.h"

#include <bit>
#include <cstring>
#include <string>

#include "platform/system/exceptions.h"

namespace Orvendal::ByteParser::DataTypes {

void DataTypesSize::WriteSize(BinaryWriter& writer, int32_t size) {
  // Signed comparisons: a negative count takes the byte width and keeps its
  // low eight bits, as the format always did.
  if (size <= 255) {
    writer.WriteByte(1);
    writer.WriteByte(static_cast<uint8_t>(size));
  } else if (size <= 65535) {
    writer.WriteByte(2);
    writer.Write<uint16_t>(static_cast<uint16_t>(size));
  } else {
    writer.WriteByte(4);
    writer.Write<int32_t>(size);
  }
}

int32_t DataTypesSize::ReadSize(BinaryReader& reader) {
  if (reader.Remaining() < 1) return 0;
  switch (reader.ReadByte()) {
    case 1: return reader.ReadByte();
    case 2: return reader.Read<uint16_t>();
    case 4: return reader.Read<int32_t>();
    default: return 0;
  }
}

void DataTypesSize::PatchSize(BinaryWriter& writer, size_t at) {
  const size_t length = writer.Length() - at - 2;
  if (length > 2147483647u) throw platform::InvalidOperationException("A body of more than 2147483647 bytes cannot be written.");
  uint8_t* p = writer.Data() + at;
  if (length <= 255) {
    p[1] = static_cast<uint8_t>(length);
    return;
  }
  const size_t width = length <= 65535 ? 2 : 4;
  writer.OpenGap(at + 2, width - 1);
  p = writer.Data() + at;
  p[0] = static_cast<uint8_t>(width);
  if (width == 2) {
    const auto v = static_cast<uint16_t>(length);
    std::memcpy(p + 1, &v, 2);
  } else {
    const auto v = static_cast<int32_t>(length);
    std::memcpy(p + 1, &v, 4);
  }
}

void DataTypesSize::CheckReadBudget(int64_t count, size_t elementBytes) {
  if (count < 0) throw platform::InvalidOperationException("Count " + std::to_string(count) + " is negative.");
  const size_t unit = elementBytes ? elementBytes : 1;
  if (count > kReadBudgetBytes / static_cast<int64_t>(unit))
    throw platform::InvalidOperationException("Count " + std::to_string(count) + " of " + std::to_string(unit) +
                                              "-byte elements exceeds the read budget of 67108864 bytes.");
}

void DataTypeMask::WriteMask(BinaryWriter& writer, const bool* flags, size_t count) {
  const size_t k = count / 7;
  uint8_t* mask = writer.Extend(k + 1);
  std::memset(mask, 0, k + 1);
  for (size_t p = 0; p < k; ++p) mask[p >> 3] |= static_cast<uint8_t>(1u << (p & 7));
  for (size_t i = 0; i < count; ++i)
    if (flags[i]) {
      const size_t p = k + 1 + i;
      mask[p >> 3] |= static_cast<uint8_t>(1u << (p & 7));
    }
}

void DataTypeMask::ReadMask(BinaryReader& reader, bool* flags, size_t count) {
  const int64_t start = reader.Position();
  // Count the leading ones; the stop bit ends them.
  int64_t k = 0;
  for (;;) {
    const uint8_t b = reader.ReadByte();
    if (b == 0xFF) {
      k += 8;
      continue;
    }
    k += std::countr_one(b);
    break;
  }
  const int64_t maskBytes = k + 1;
  if (reader.Length() - start < maskBytes) {
    reader.SetPosition(reader.Length());
    throw platform::EndOfStreamException();
  }
  for (size_t i = 0; i < count; ++i) {
    const int64_t p = k + 1 + static_cast<int64_t>(i);
    if (p >= 8 * maskBytes) break;
    flags[i] = (reader.At(start + (p >> 3)) >> (p & 7)) & 1;
  }
  reader.SetPosition(start + maskBytes);
}

}  // namespace Orvendal::ByteParser::DataTypes
