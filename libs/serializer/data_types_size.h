#pragma once
// Counts: a width byte (1, 2 or 4) and the count in the narrowest width that
// holds it, so 2 bytes up to 255, 3 up to 65535, else 5. Lists, dictionaries,
// two-dimensional arrays and class record bodies carry their sizes this way.
#include <bit>
#include <cstddef>
#include <cstring>
#include <cstdint>

#include "libs/serializer/binary_reader.h"
#include "libs/serializer/binary_writer.h"
#include "platform/system/exceptions.h"

namespace Orvendal::ByteParser::DataTypes {

struct DataTypesSize {
  // The most memory a count read from the wire may make a reader allocate:
  // 64 MiB. A count whose elements would need more fails the read.
  static constexpr int64_t kReadBudgetBytes = int64_t{64} << 20;

  static void WriteSize(BinaryWriter& writer, int32_t size);
  // 0 at the end of the data and for an unknown width byte (after consuming
  // only that byte); the count bytes themselves are read strictly.
  static int32_t ReadSize(BinaryReader& reader);

  // Writes a one-byte-width placeholder for a length not known yet and
  // returns where it starts; PatchSize then writes the length of everything
  // after the placeholder, widening it in place when needed, so the bytes
  // equal writing the length first.
  static size_t ReserveSize(BinaryWriter& writer) {
    const size_t at = writer.Length();
    uint8_t* p = writer.Extend(2);
    p[0] = 1;
    p[1] = 0;
    return at;
  }
  static void PatchSize(BinaryWriter& writer, size_t at) {
    const size_t length = writer.Length() - at - 2;
    if (length > 255) return PatchWideSize(writer, at, length);
    writer.Data()[at + 1] = static_cast<uint8_t>(length);
  }

  // Throws when `count` elements of `elementBytes` each exceed the read
  // budget, or when the count is negative.
  static void CheckReadBudget(int64_t count, size_t elementBytes);
  // The same for a count read from `reader`, which also keeps what all its
  // counts allocate together within the budget plus 64 bytes per input byte.
  static void CheckReadBudget(BinaryReader& reader, int64_t count, size_t elementBytes);

 private:
  static void PatchWideSize(BinaryWriter& writer, size_t at, size_t length);
  [[noreturn]] static void ThrowOverAllowance(int64_t allowance);
};

// Presence masks: leading one-bits (one per 7 members past the first 7), a
// stop bit, then one flag per member.
struct DataTypeMask {
  static void WriteMask(BinaryWriter& writer, const bool* flags, size_t count) { PutMask(writer.Extend(Bytes(count)), flags, count); }
  // The same mask stored at `at`; returns the end of it.
  static uint8_t* PutMask(uint8_t* at, const bool* flags, size_t count);
  static constexpr size_t Bytes(size_t count) { return count / 7 + 1; }
  // Stores `count` flags: false for those past the mask; mask bits past
  // `count` are ignored. A mask cut short throws and stores nothing.
  static void ReadMask(BinaryReader& reader, bool* flags, size_t count);
};


inline void DataTypesSize::WriteSize(BinaryWriter& writer, int32_t size) {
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

inline int32_t DataTypesSize::ReadSize(BinaryReader& reader) {
  if (reader.Remaining() < 1) return 0;
  switch (reader.ReadByte()) {
    case 1: return reader.ReadByte();
    case 2: return reader.Read<uint16_t>();
    case 4: return reader.Read<int32_t>();
    default: return 0;
  }
}

inline void DataTypesSize::CheckReadBudget(BinaryReader& reader, int64_t count, size_t elementBytes) {
  const int64_t unit = static_cast<int64_t>(elementBytes ? elementBytes : 1);
  if (count < 0 || count > kReadBudgetBytes / unit) CheckReadBudget(count, elementBytes);  // throws
  const int64_t bytes = count * unit;
  const int64_t allowance = kReadBudgetBytes + 64 * reader.Length();
  if (reader.Allocated() + bytes > allowance) ThrowOverAllowance(allowance);
  reader.AddAllocated(bytes);
}

inline uint8_t* DataTypeMask::PutMask(uint8_t* mask, const bool* flags, size_t count) {
  const size_t k = count / 7;
  // Bit p: k leading ones, the stop bit, then the flags. Each byte is built
  // in a register: or-ing bits into memory one by one chains every store on
  // the one before.
  size_t p = 0;
  for (size_t at = 0; at <= k; ++at) {
    unsigned byte = 0;
    for (unsigned bit = 0; bit < 8; ++bit, ++p) {
      const unsigned set = p < k || (p > k && p - k - 1 < count && flags[p - k - 1]);
      byte |= set << bit;
    }
    mask[at] = static_cast<uint8_t>(byte);
  }
  return mask + k + 1;
}

inline void DataTypeMask::ReadMask(BinaryReader& reader, bool* flags, size_t count) {
  const int64_t start = reader.Position();
  uint8_t b = reader.ReadByte();
  if ((b & 1) == 0) {  // up to 7 members: the stop bit and the flags share one byte
    for (size_t i = 0; i < count; ++i) flags[i] = i < 7 && ((b >> (i + 1)) & 1);
    return;
  }
  // Count the leading ones; the stop bit ends them.
  int64_t k = 0;
  while (b == 0xFF) {
    k += 8;
    b = reader.ReadByte();
  }
  k += std::countr_one(b);
  const int64_t maskBytes = k + 1;
  if (reader.Length() - start < maskBytes) {
    reader.SetPosition(reader.Length());
    throw platform::EndOfStreamException();
  }
  for (size_t i = 0; i < count; ++i) {
    const int64_t p = k + 1 + static_cast<int64_t>(i);
    flags[i] = p < 8 * maskBytes && ((reader.At(start + (p >> 3)) >> (p & 7)) & 1);
  }
  reader.SetPosition(start + maskBytes);
}

}  // namespace Orvendal::ByteParser::DataTypes
