#pragma once
// The enum declaration every enum of the game uses. One line declares the C++
// enum and what the serializer, the text forms and the helpers need of it:
// its C# simple and full names, its underlying width, and its members' names
// and values in declaration order.
//
//   namespace Orvendal::Common {
//   ORV_ENUM(ItemRarity, uint8_t, "Orvendal.Common",
//            None = 0, Common = 1, Uncommon = 2, Rare = 3, Exceptional = 4, Legendary = 5)
//   }
//
// gives `enum class ItemRarity : uint8_t { ... }`, `EnumInfo<ItemRarity>()`
// (names "ItemRarity" and "Orvendal.Common.ItemRarity"), `ToString(value)`
// ("Rare", or the number for a value no member declares) and, once the
// enum's family source lists it (ORV_DEFINE_ENUMS, enum_family.h), the
// type-erased description registered under the enum's run-time type. Members
// may leave out the value (previous plus one) but must not refer to other
// members by name: write the number. Declare it at namespace scope.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "libs/serializer/preprocessor.h"

namespace Orvendal {

template <class E>
struct EnumMember {
  std::string_view Name;
  E Value;
};

template <class E, size_t N>
struct EnumDescriptor {
  std::string_view Name;      // C# simple name
  std::string_view FullName;  // namespace-qualified C# name
  std::array<EnumMember<E>, N> Members;  // declaration order
};

// The type-erased view of a declared enum: what untyped code (codecs looked up
// by run-time type, text parsing) needs.
struct EnumTypeInfo {
  std::string_view Name;
  std::string_view FullName;
  std::type_index Type;
  uint8_t Width;      // bytes of the underlying type: 1, 2, 4 or 8
  bool IsSigned;
  std::vector<std::pair<std::string_view, int64_t>> Members;  // declaration order
  // Member values sorted ascending by their bits read as unsigned numbers;
  // a value declared twice appears twice.
  std::vector<int64_t> SortedValues;

  // The first declared name of a value, if any.
  std::optional<std::string_view> NameOf(int64_t value) const;
  std::optional<int64_t> ValueOf(std::string_view name) const;
  int64_t MinValue() const;
  int64_t MaxValue() const;
};

// The registered description of an enum by its run-time type, or null.
const EnumTypeInfo* FindEnumTypeInfo(std::type_index type);

namespace detail {

// Swallows "= value" so the declared value can be read back: (EnumEater)E::X = 3
// is an assignment to the eater and yields E::X as the compiler numbered it.
template <class E>
struct EnumEater {
  E value;
  constexpr EnumEater(E v) : value(v) {}
  template <class Any>
  constexpr EnumEater& operator=(Any) { return *this; }
};

constexpr std::string_view MemberName(std::string_view text) {
  const size_t end = text.find_first_of(" =\t\n");
  return end == std::string_view::npos ? text : text.substr(0, end);
}
}  // namespace detail

template <class E>
concept DeclaredEnum = std::is_enum_v<E> && requires { OrvEnumDescriptor(static_cast<E*>(nullptr)); };

template <DeclaredEnum E>
constexpr const auto& EnumInfo() { return OrvEnumDescriptor(static_cast<E*>(nullptr)); }

// What a declared enum's family source compiles for it (ORV_DEFINE_ENUMS,
// enum_family.h): every other unit sees these declarations only, so a
// program that uses an enum's text or registered description without
// linking its family fails to link, naming the enum.
template <class E>
struct EnumFamily {
  static std::string Text(E value);
  static const EnumTypeInfo& Info();
};

// The registered description of a declared enum: registered before main by
// its family source, or at its first use if that comes earlier (another
// unit's static initialiser).
template <DeclaredEnum E>
const EnumTypeInfo& EnumTypeInfoOf() {
  return EnumFamily<E>::Info();
}

// First declared name of a value, if any member has it.
template <DeclaredEnum E>
constexpr std::optional<std::string_view> EnumName(E value) {
  for (const auto& m : EnumInfo<E>().Members)
    if (m.Value == value) return m.Name;
  return std::nullopt;
}

// The member's name, or the number for a value no member declares.
template <DeclaredEnum E>
std::string EnumToString(E value) {
  return EnumFamily<E>::Text(value);
}

}  // namespace Orvendal

#define ORV_ENUM_MEMBER_(Enum, elem)                                    \
  ::Orvendal::EnumMember<Enum>{::Orvendal::detail::MemberName(#elem), \
                               (((::Orvendal::detail::EnumEater<Enum>)Enum::elem).value)},

#define ORV_ENUM(Enum, Underlying, Namespace, ...)                                                     \
  enum class Enum : Underlying { __VA_ARGS__ };                                                        \
  inline constexpr ::Orvendal::EnumDescriptor<Enum, ORV_PP_COUNT(__VA_ARGS__)> Enum##_OrvDescriptor{ \
      #Enum, Namespace "." #Enum, {{ORV_PP_FOR_EACH(ORV_ENUM_MEMBER_, Enum, __VA_ARGS__)}}};           \
  constexpr const auto& OrvEnumDescriptor(Enum*) { return Enum##_OrvDescriptor; }                     \
  [[maybe_unused]] inline std::string ToString(Enum value) { return ::Orvendal::EnumFamily<Enum>::Text(value); }
