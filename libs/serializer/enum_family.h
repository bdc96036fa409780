#pragma once
// Enum families: where each declared enum's text form and registration are
// compiled, once. The header that declares the enums stays as it is; the
// family's source lists them:
//
//   #include "libs/serializer/enum_family.h"
//   ORV_DEFINE_ENUMS(ItemRarity, CardType, Common::Protocol::CustomErrorCode)
//
// at namespace scope, naming each enum as it is found from there. The listed
// enums are registered by run-time type (FindEnumTypeInfo) before main, and
// every other unit links to their ToString and EnumTypeInfoOf. An enum may be
// listed by more than one family source; each compiles the same weak code.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "libs/serializer/enum_decl.h"
#include "libs/serializer/preprocessor.h"

namespace Orvendal {
namespace detail {

// What the registry copies of a declared enum: plain constants, so that a
// family of many enums compiles one call per enum, not a builder.
struct EnumTable {
  std::string_view Name;
  std::string_view FullName;
  const std::type_info* Type;
  uint8_t Width;
  bool IsSigned;
  std::span<const std::pair<std::string_view, int64_t>> Members;
};
const EnumTypeInfo& RegisterEnum(const EnumTable& table);

template <DeclaredEnum E>
constexpr auto EnumMembersOf() {
  using U = std::underlying_type_t<E>;
  const auto& members = EnumInfo<E>().Members;
  std::array<std::pair<std::string_view, int64_t>, std::tuple_size_v<std::remove_cvref_t<decltype(members)>>> out{};
  for (size_t i = 0; i < members.size(); ++i) out[i] = {members[i].Name, static_cast<int64_t>(static_cast<U>(members[i].Value))};
  return out;
}
template <DeclaredEnum E>
inline constexpr auto EnumMembers = EnumMembersOf<E>();

template <DeclaredEnum E>
inline constexpr EnumTable EnumTableOf{EnumInfo<E>().Name, EnumInfo<E>().FullName, &typeid(E), sizeof(E),
                                       std::is_signed_v<std::underlying_type_t<E>>, EnumMembers<E>};

template <DeclaredEnum... E>
bool RegisterEnums() {
  (EnumFamily<E>::Info(), ...);
  return true;
}
// The family's members of each listed enum, referenced from an object the
// family source emits, so that they are compiled there and linked from there.
template <DeclaredEnum... E>
inline constexpr auto EnumFamilyMembers = std::tuple{std::pair{&EnumFamily<E>::Text, &EnumFamily<E>::Info}...};

}  // namespace detail

template <class E>
std::string EnumFamily<E>::Text(E value) {
  if (auto name = EnumName(value)) return std::string(*name);
  return std::to_string(static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(value)));
}

template <class E>
const EnumTypeInfo& EnumFamily<E>::Info() {
  static const EnumTypeInfo& info = detail::RegisterEnum(detail::EnumTableOf<E>);
  return info;
}

}  // namespace Orvendal

#define ORV_DEFINE_ENUMS(...)                                                                 \
  namespace {                                                                                 \
  [[gnu::used]] constexpr const auto& ORV_PP_CAT(OrvEnums_, __LINE__) =                       \
      ::Orvendal::detail::EnumFamilyMembers<__VA_ARGS__>;                                     \
  [[maybe_unused]] const bool ORV_PP_CAT(OrvEnumsRegistered_, __LINE__) =                     \
      ::Orvendal::detail::RegisterEnums<__VA_ARGS__>();                                       \
  }
