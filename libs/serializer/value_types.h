#pragma once
// The library's small value types: the identifier and the three value
// structs of Orvendal.Types.Structs. Each is a plain value with its own text
// form; the codecs in simple_data_types.h give their wire forms.
#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "libs/serializer/record_decl.h"

namespace Orvendal::Types {

// A 128-bit identifier, held in its wire byte order: the first group as a
// little-endian 32-bit number, the next two as little-endian 16-bit numbers,
// then eight bytes in text order.
struct Guid {
  std::array<uint8_t, 16> Bytes{};

  // Any of the accepted text forms (32 digits; grouped with "-"; inside {}
  // or (); the hexadecimal-field form). Throws platform::FormatException.
  static Guid Parse(std::string_view text);
  // 32 lower-case digits grouped 8-4-4-4-12.
  std::string ToString() const;
  auto operator<=>(const Guid&) const = default;
};

}  // namespace Orvendal::Types

namespace Orvendal::ByteParser {
template <>
struct HasCodec<Types::Guid> : std::true_type {};
}  // namespace Orvendal::ByteParser

namespace Orvendal::Types {

}  // namespace Orvendal::Types

namespace Orvendal::Types::Structs {

// Struct records for their JSON form; their codecs are the built-in ones.
struct ColorType {
  int32_t Color = 0;
  ORV_STRUCT_RECORD(ColorType, "Orvendal.Types.Structs")
  ORV_M(Color, 0, Required)
  ColorType() = default;
  explicit ColorType(int32_t color) : Color(color) {}
  // Decimal integer syntax; throws platform::FormatException or OverflowException.
  explicit ColorType(std::string_view text);
  std::string ToString() const { return std::to_string(Color); }
  auto operator<=>(const ColorType&) const = default;
};

struct ImageType {
  int32_t ImageId = 0;
  ORV_STRUCT_RECORD(ImageType, "Orvendal.Types.Structs")
  ORV_M(ImageId, 0, Required)
  ImageType() = default;
  explicit ImageType(int32_t imageId) : ImageId(imageId) {}
  explicit ImageType(std::string_view text);
  std::string ToString() const { return std::to_string(ImageId); }
  auto operator<=>(const ImageType&) const = default;
};

// No calendar check: every combination, 0.0.0 included, is a valid Date.
struct Date {
  uint8_t Day = 0;
  uint8_t Month = 0;
  int16_t Year = 0;
  ORV_STRUCT_RECORD(Date, "Orvendal.Types.Structs")
  ORV_M(Day, 0, Required)
  ORV_M(Month, 1, Required)
  ORV_M(Year, 2, Required)
  Date() = default;
  Date(uint8_t day, uint8_t month, int16_t year) : Day(day), Month(month), Year(year) {}
  // "d.m.y": split at ".", empty pieces dropped, pieces after the third ignored.
  explicit Date(std::string_view text);
  std::string ToString() const;
  auto operator<=>(const Date&) const = default;
};

ORV_CODEC_FAMILY(ValueStructs);

}  // namespace Orvendal::Types::Structs

namespace Orvendal::ByteParser {
template <>
struct HasOwnCodec<Types::Structs::ColorType> : std::true_type {};
template <>
struct HasOwnCodec<Types::Structs::ImageType> : std::true_type {};
template <>
struct HasOwnCodec<Types::Structs::Date> : std::true_type {};
}  // namespace Orvendal::ByteParser
