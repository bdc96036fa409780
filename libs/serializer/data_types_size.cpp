#include "libs/serializer/data_types_size.h"

#include <bit>
#include <cstring>
#include <string>

#include "platform/system/exceptions.h"

namespace Orvendal::ByteParser::DataTypes {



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

void DataTypesSize::CheckReadBudget(BinaryReader& reader, int64_t count, size_t elementBytes) {
  CheckReadBudget(count, elementBytes);
  const int64_t bytes = count * static_cast<int64_t>(elementBytes ? elementBytes : 1);
  const int64_t allowance = kReadBudgetBytes + 64 * reader.Length();
  if (reader.Allocated() + bytes > allowance)
    throw platform::InvalidOperationException("The counts of this input ask for more than " + std::to_string(allowance) +
                                              " bytes in all.");
  reader.AddAllocated(bytes);
}

}  // namespace Orvendal::ByteParser::DataTypes
