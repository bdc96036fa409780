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
// ("Rare", or the number for a value no member declares) and registers the
// type-erased description under the enum's run-time type. Members may leave
// out the value (previous plus one) but must not refer to other members by
// name: write the number. Declare it at namespace scope.
#include <algorithm>
#include <deque>
#include <mutex>
#include <unordered_map>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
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
const EnumTypeInfo& RegisterEnum(EnumTypeInfo info);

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

template <DeclaredEnum E>
const EnumTypeInfo& EnumTypeInfoOf() {
  static const EnumTypeInfo& info = [] () -> const EnumTypeInfo& {
    using U = std::underlying_type_t<E>;
    const auto& d = EnumInfo<E>();
    EnumTypeInfo t{d.Name, d.FullName, std::type_index(typeid(E)), sizeof(U), std::is_signed_v<U>, {}, {}};
    for (const auto& m : d.Members) t.Members.emplace_back(m.Name, static_cast<int64_t>(static_cast<U>(m.Value)));
    return detail::RegisterEnum(std::move(t));
  }();
  return info;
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
  if (auto name = EnumName(value)) return std::string(*name);
  return std::to_string(static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(value)));
}

// The registry behind FindEnumTypeInfo; header-only, so that any module may
// declare enums without linking the serializer.
namespace detail {

inline std::mutex& RegistryMutex() {
  static std::mutex m;
  return m;
}

inline std::unordered_map<std::type_index, const EnumTypeInfo*>& Registry() {
  static std::unordered_map<std::type_index, const EnumTypeInfo*> map;
  return map;
}

inline uint64_t UnsignedBits(int64_t value, uint8_t width) {
  const uint64_t bits = static_cast<uint64_t>(value);
  return width >= 8 ? bits : bits & ((uint64_t{1} << (8 * width)) - 1);
}

}  // namespace detail

inline std::optional<std::string_view> EnumTypeInfo::NameOf(int64_t value) const {
  for (const auto& [name, v] : Members)
    if (v == value) return name;
  return std::nullopt;
}

inline std::optional<int64_t> EnumTypeInfo::ValueOf(std::string_view name) const {
  for (const auto& [n, v] : Members)
    if (n == name) return v;
  return std::nullopt;
}

inline int64_t EnumTypeInfo::MinValue() const {
  if (!IsSigned) return 0;
  return Width >= 8 ? INT64_MIN : -(int64_t{1} << (8 * Width - 1));
}

inline int64_t EnumTypeInfo::MaxValue() const {
  if (Width >= 8) return IsSigned ? INT64_MAX : -1;  // an unsigned 64-bit maximum does not fit; callers check IsSigned
  return IsSigned ? (int64_t{1} << (8 * Width - 1)) - 1 : (int64_t{1} << (8 * Width)) - 1;
}

inline const EnumTypeInfo* FindEnumTypeInfo(std::type_index type) {
  std::lock_guard lock(detail::RegistryMutex());
  auto it = detail::Registry().find(type);
  return it == detail::Registry().end() ? nullptr : it->second;
}

inline const EnumTypeInfo& detail::RegisterEnum(EnumTypeInfo info) {
  for (const auto& member : info.Members) info.SortedValues.push_back(member.second);
  std::stable_sort(info.SortedValues.begin(), info.SortedValues.end(), [&](int64_t a, int64_t b) {
    return detail::UnsignedBits(a, info.Width) < detail::UnsignedBits(b, info.Width);
  });
  std::lock_guard lock(detail::RegistryMutex());
  if (auto it = detail::Registry().find(info.Type); it != detail::Registry().end()) return *it->second;
  static std::deque<EnumTypeInfo> storage;
  const EnumTypeInfo& stored = storage.emplace_back(std::move(info));
  detail::Registry().emplace(stored.Type, &stored);
  return stored;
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
  [[maybe_unused]] inline std::string ToString(Enum value) { return ::Orvendal::EnumToString(value); } \
  inline const bool Enum##_OrvRegistered = (::Orvendal::EnumTypeInfoOf<Enum>(), true);
