#pragma once
// Counts: a width byte (1, 2 or 4) and the count in the narrowest width that
// holds it, so 2 bytes up to 255, 3 up to 65535, else 5. Lists, dictionaries,
// two-dimensional arrays and class record bodies carry their sizes this way.
#include <cstddef>
#include <cstdint>

#include "libs/serializer/binary_reader.h"
#include "libs/serializer/binary_writer.h"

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
  static void PatchSize(BinaryWriter& writer, size_t at);

  // Throws when `count` elements of `elementBytes` each exceed the read
  // budget, or when the count is negative.
  static void CheckReadBudget(int64_t count, size_t elementBytes);
};

// Presence masks: leading one-bits (one per 7 members past the first 7), a
// stop bit, then one flag per member.
struct DataTypeMask {
  static void WriteMask(BinaryWriter& writer, const bool* flags, size_t count);
  // Stores the first `count` flags; flags past the mask stay false and
  // mask bits past `count` are ignored.
  static void ReadMask(BinaryReader& reader, bool* flags, size_t count);
};

}  // namespace Orvendal::ByteParser::DataTypes
