#pragma once
// Value lists of declared enums (cached per type) and parsing of enum values
// from text.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "libs/foundation/cast_to.h"
#include "libs/serializer/enum_decl.h"
#include "platform/system/exceptions.h"

namespace Orvendal::Extensions {

class EnumExt {
 public:
  using Values = std::shared_ptr<const std::vector<int64_t>>;

  // The values of a declared enum in ascending order of their bits read as
  // unsigned numbers, cached; the shared list must not be changed. A type
  // that is not a declared enum throws ArgumentException.
  static Values Elements(std::type_index type);
  // A fresh copy the caller may change freely.
  template <DeclaredEnum T>
  static std::vector<T> Elements() {
    const EnumTypeInfo& info = EnumTypeInfoOf<T>();
    const Values values = Elements(info.Type);
    std::vector<T> out;
    out.reserve(values->size());
    for (const int64_t v : *values) out.push_back(static_cast<T>(v));
    return out;
  }

  static bool TryGet(std::type_index type, Values& values);
  // Stores or replaces.
  static void Add(std::type_index type, Values values);

  // A number (int32, white space around and a sign allowed) is converted
  // with CastTo, member or not; otherwise the exact, case-sensitive member
  // name. Empty text throws ArgumentNullException("s"); anything else throws
  // "Value: '<s>' not defined in enum: '<enum name>'".
  template <DeclaredEnum T>
  static T ParseToEnum(std::string_view s) {
    if (s.empty()) throw platform::ArgumentNullException("s");
    if (const std::optional<int32_t> number = ParseInt32(s)) return CastTo<T>::From(*number);
    for (const auto& member : EnumInfo<T>().Members)
      if (member.Name == s) return member.Value;
    throw platform::Exception("Value: '" + std::string(s) + "' not defined in enum: '" +
                              std::string(EnumInfo<T>().Name) + "'");
  }

  // The platform's int32 parse: optional white space, an optional sign,
  // decimal digits, optional white space; nothing when out of range.
  static std::optional<int32_t> ParseInt32(std::string_view s);
};

}  // namespace Orvendal::Extensions
