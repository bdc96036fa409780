#pragma once
// The key structs' part of the declaration layer. A key struct lists its
// fields and their struct-record lines once (ORV_STRUCT_RECORD); the two
// macros here derive everything else from those lines:
//
//   struct ItemLevel {
//     int16_t Id = 0;
//     uint8_t Level = 0;
//     ORV_STRUCT_RECORD(ItemLevel, "Common.Base.Types.Structs")
//     ORV_M(Id, 0, Required)
//     ORV_M(Level, 1, Required)
//     ORV_KEY_STRUCT(ItemLevel)
//     ORV_KEY_STRUCT_PARSE(ItemLevel, Strict)
//   };
//
// ORV_KEY_STRUCT gives the zero value, a constructor taking every member in
// member order, member-wise equality, a hash over every member (std::hash)
// and ToString: the members' texts joined by "," (an enumeration member by
// its name, or its number when no member has it), or the struct's own
// `static constexpr std::string_view TextPattern` ("{0}"-style) when it has one.
//
// ORV_KEY_STRUCT_PARSE adds building from text: a constructor taking one text
// cut at "," (empty parts dropped), a constructor taking each member's text,
// and Set(texts...) overwriting an existing value. Numbers are decimal in the
// member's width; an enumeration part is read strictly (EnumExt.ParseToEnum)
// or leniently (a name or a fitting number, else the member keeps its value).
// This is not the struct codec's text parser, which balance text keys use.
//
// ToString and the text constructor are compiled in the key structs' family
// source (ORV_DEFINE_KEY_STRUCTS, key_struct_family.h): other units only call
// them, and a program that uses them without linking the family fails to
// link, naming the struct.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "libs/foundation/enum_ext.h"
#include "libs/foundation/string_ext.h"
#include "libs/serializer/enum_decl.h"
#include "libs/serializer/record_decl.h"
#include "libs/serializer/text_parse.h"
#include "libs/serializer/value_text.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"

namespace Orvendal::ByteParser {

enum class EnumTextParse : uint8_t { Strict, Lenient };

template <class T>
concept KeyStruct = StructRecord<T> && requires { typename T::OrvKeyStructTag; };

namespace KeyStructs {

using Orvendal::ByteParser::MemberOf;
using Orvendal::ByteParser::RecordDeclOf;

template <class T>
inline constexpr size_t kMembers = std::remove_cvref_t<decltype(RecordDeclOf<T>)>::Count;
template <class T, size_t I>
using MemberType = typename std::remove_cvref_t<decltype(MemberOf<T, I>())>::Type;

template <class T, class F>
void ForEachMember(F&& f) {
  [&]<size_t... I>(std::index_sequence<I...>) { (f(std::integral_constant<size_t, I>{}), ...); }(
      std::make_index_sequence<kMembers<T>>{});
}

template <class T, class Args, size_t... I>
constexpr bool ConvertibleToMembers(std::index_sequence<I...>) {
  return (std::is_convertible_v<std::tuple_element_t<I, Args>, MemberType<T, I>> && ...);
}
template <class T, class... Values>
concept MemberValues = sizeof...(Values) == kMembers<T> &&
                       ConvertibleToMembers<T, std::tuple<Values...>>(std::index_sequence_for<Values...>{});
template <class T, class... Texts>
concept MemberTexts =
    sizeof...(Texts) == kMembers<T> && (std::is_constructible_v<std::string_view, const Texts&> && ...);

template <class T, class... Values>
void Assign(T& self, Values&&... values) {
  auto args = std::forward_as_tuple(std::forward<Values>(values)...);
  ForEachMember<T>([&](auto i) {
    constexpr size_t I = decltype(i)::value;
    self.*MemberOf<T, I>().Ptr = static_cast<MemberType<T, I>>(std::get<I>(std::move(args)));
  });
}

template <class M>
size_t HashOf(const M& m);

template <class T>
size_t Hash(const T& value) {
  size_t h = 0;
  ForEachMember<T>([&](auto i) {
    const size_t x = HashOf(value.*MemberOf<T, decltype(i)::value>().Ptr);
    h ^= x + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  });
  return h;
}

template <class M>
size_t HashOf(const M& m) {
  if constexpr (KeyStruct<M>) return Hash(m);
  else if constexpr (std::is_enum_v<M>) return HashOf(static_cast<std::underlying_type_t<M>>(m));
  else return std::hash<M>{}(m);
}

template <class T>
std::string Text(const T& value) {
  std::array<std::string, kMembers<T>> texts;
  ForEachMember<T>([&](auto i) {
    texts[i] = Orvendal::ByteParser::ValueText(value.*MemberOf<T, decltype(i)::value>().Ptr);
  });
  if constexpr (requires { T::TextPattern; }) {
    std::array<platform::FormatArg, kMembers<T>> args;
    for (size_t i = 0; i < texts.size(); ++i) args[i] = platform::FormatArg(texts[i]);
    return platform::FormatComposite(T::TextPattern, args);
  } else {
    std::string out;
    for (size_t i = 0; i < texts.size(); ++i) out += (i ? "," : "") + texts[i];
    return out;
  }
}

// A member name with exact case, or a number that fits the width; nothing otherwise.
template <Orvendal::DeclaredEnum E>
std::optional<E> TryParseEnum(std::string_view text) {
  using U = std::underlying_type_t<E>;
  if (const auto number = Orvendal::ByteParser::TextParse::TryParseInteger<U>(text)) return static_cast<E>(*number);
  for (const auto& member : Orvendal::EnumInfo<E>().Members)
    if (member.Name == text) return member.Value;
  return std::nullopt;
}

template <class M>
void ParsePart(M& member, std::string_view text, EnumTextParse mode) {
  if constexpr (std::is_enum_v<M>) {
    if (mode == EnumTextParse::Strict) member = Orvendal::Extensions::EnumExt::ParseToEnum<M>(text);
    else if (const std::optional<M> value = TryParseEnum<M>(text)) member = *value;
  } else {
    static_assert(std::is_integral_v<M>, "a key struct built from text has number and enumeration members only");
    member = Orvendal::ByteParser::TextParse::ParseInteger<M>(text);
  }
}

// Parts beyond the members are ignored; fewer parts than members fail.
template <class T>
void ParseParts(T& value, std::span<const std::string_view> parts, EnumTextParse mode) {
  if (parts.size() < kMembers<T>) throw platform::IndexOutOfRangeException();
  ForEachMember<T>([&](auto i) {
    constexpr size_t I = decltype(i)::value;
    ParsePart(value.*MemberOf<T, I>().Ptr, parts[I], mode);
  });
}

template <class T>
void ParseJoined(T& value, std::string_view text, EnumTextParse mode) {
  const std::vector<std::string_view> parts = ::Orvendal::Extensions::StringExt::SplitDroppingEmpty(text, ",");
  ParseParts(value, parts, mode);
}

}  // namespace KeyStructs
}  // namespace Orvendal::ByteParser

namespace Orvendal::ByteParser {
template <class T>
struct KeyStructFamily {
  static std::string Text(const T& value);
  static void Parse(T& value, std::string_view text);
};
}  // namespace Orvendal::ByteParser

template <Orvendal::ByteParser::KeyStruct T>
struct std::hash<T> {
  size_t operator()(const T& value) const noexcept { return Orvendal::ByteParser::KeyStructs::Hash(value); }
};

#define ORV_KEY_STRUCT(Self)                                                                      \
  using OrvKeyStructTag = Self;                                                                   \
  Self() = default;                                                                               \
  template <class... Values>                                                                      \
    requires ::Orvendal::ByteParser::KeyStructs::MemberValues<Self, Values...>            \
  explicit(sizeof...(Values) == 1) Self(Values&&... values) {                                     \
    ::Orvendal::ByteParser::KeyStructs::Assign(*this, std::forward<Values>(values)...);   \
  }                                                                                               \
  bool operator==(const Self&) const = default;                                                   \
  std::string ToString() const { return ::Orvendal::ByteParser::KeyStructFamily<Self>::Text(*this); }

#define ORV_KEY_STRUCT_PARSE(Self, Mode)                                                                      \
  static constexpr ::Orvendal::ByteParser::EnumTextParse OrvTextParse = ::Orvendal::ByteParser::EnumTextParse::Mode; \
  explicit Self(std::string_view text) { ::Orvendal::ByteParser::KeyStructFamily<Self>::Parse(*this, text); }  \
  template <class... Texts>                                                                                   \
    requires ::Orvendal::ByteParser::KeyStructs::MemberTexts<Self, Texts...>                          \
  Self(const Texts&... texts) {                                                                               \
    Set(texts...);                                                                                            \
  }                                                                                                           \
  template <class... Texts>                                                                                   \
    requires ::Orvendal::ByteParser::KeyStructs::MemberTexts<Self, Texts...>                          \
  void Set(const Texts&... texts) {                                                                           \
    const std::string_view parts[] = {std::string_view(texts)...};                                            \
    ::Orvendal::ByteParser::KeyStructs::ParseParts(*this, parts,                                      \
                                                           ::Orvendal::ByteParser::EnumTextParse::Mode); \
  }
