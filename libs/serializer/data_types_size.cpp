/*
 * Holds the out-of-line branches of size handling: widening a length placeholder once the body
 * behind it passes 255 bytes, and refusing counts that ask for too much memory.
 */
#include "libs/serializer/data_types_size.h"

#include <bit>
#include <cstring>
#include <string>

#include "platform/system/exceptions.h"

namespace Orvendal::ByteParser::DataTypes {

// Width 2 needs 3 bytes and width 4 needs 5, against the 2 reserved, so the body moves up by width
// - 1: one byte for a length of 300. The limit is checked first, so a throw leaves the buffer
// unchanged.
void DataTypesSize::PatchWideSize(BinaryWriter& writer, size_t at, size_t length) {
  if (length > 2147483647u) throw platform::InvalidOperationException("A body of more than 2147483647 bytes cannot be written.");
  const size_t width = length <= 65535 ? 2 : 4;
  writer.OpenGap(at + 2, width - 1);
  uint8_t* p = writer.Data() + at;
  p[0] = static_cast<uint8_t>(width);
  if (width == 2) {
    const auto v = static_cast<uint16_t>(length);
    std::memcpy(p + 1, &v, 2);
  } else {
    const auto v = static_cast<int32_t>(length);
    std::memcpy(p + 1, &v, 4);
  }
}

// Dividing the budget instead of multiplying the count cannot overflow: 16-byte elements pass up
// to a count of 4194304.
void DataTypesSize::CheckReadBudget(int64_t count, size_t elementBytes) {
  if (count < 0) throw platform::InvalidOperationException("Count " + std::to_string(count) + " is negative.");
  const size_t unit = elementBytes ? elementBytes : 1;
  if (count > kReadBudgetBytes / static_cast<int64_t>(unit))
    throw platform::InvalidOperationException("Count " + std::to_string(count) + " of " + std::to_string(unit) +
                                              "-byte elements exceeds the read budget of 67108864 bytes.");
}

void DataTypesSize::ThrowOverAllowance(int64_t allowance) {
  throw platform::InvalidOperationException("The counts of this input ask for more than " + std::to_string(allowance) +
                                            " bytes in all.");
}

}  // namespace Orvendal::ByteParser::DataTypes
