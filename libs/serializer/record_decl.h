#pragma once
// The record declaration: how a struct tells the serializer, once, which of
// its fields are record members. The binary codecs, the text forms, JSON, the
// log text that masks secrets and the member accessors all derive from it.
//
// Worked example:
//
//   namespace Common::Protocol::RequestAndResponse {
//   struct AuthenticateRequest {
//     std::optional<std::string> DeviceToken;   // text: null is not ""
//     std::optional<std::string> AccessToken;
//     Enums::LoginProvider LoginProvider{};     // an ORV_ENUM enum (qualified: same name)
//     std::optional<std::string> LoginId;
//     int32_t ClientTime = 0;
//     std::shared_ptr<DeviceInfoDTO> Device;    // nested class record
//     ItemTypeItemId Item;                      // key struct, a value
//     std::optional<int32_t> Bonus;             // optional value
//
//     ORV_RECORD(AuthenticateRequest, "Common.Protocol.RequestAndResponse",
//       (DeviceToken,    0, Required, Sensitive, "push token of the device"),
//       (AccessToken,    1, Required, Sensitive),
//       (LoginProvider,  2, Optional),
//       (LoginId,        3, Optional, Sensitive),
//       (ClientTime,     4, Optional, "seconds on the game clock"),
//       (Device,         5, Optional),
//       (Item,           6, Required),
//       (Bonus,          7, Optional))
//   };
//   }
//
// One line per member: (field, order number, Required or Optional, then
// optionally Sensitive and a description text). The record's C# simple name
// is the struct's name and its full name the namespace text, a point and the
// name. ORV_STRUCT_RECORD declares a struct record (a key struct: members back
// to back, every member Required); ORV_ABSTRACT_RECORD an abstract record or
// record interface (no members; written polymorphically). Fields that are not
// listed are not members.
//
// Rules, checked when the code is built:
//  - members are listed in order-number order and the numbers are exactly
//    0, 1, ..., n - 1;
//  - an optional value (std::optional of a number, enum, key struct ...) is
//    never Required, and never a member of a struct record;
//  - in a class record, text, list, array, dictionary and nested-record
//    members have a null state: std::optional<...> (std::shared_ptr<...> for
//    a nested record), because null and empty differ on the wire.
// Members may be inherited from a base struct: name them as usual.
//
// The record's code module, which polymorphic values write in front of the
// full name, is the first part of the namespace ("Common" above) unless the
// struct says otherwise with ORV_RECORD_MODULE("Common.Shared") next to its
// declaration.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "libs/foundation/preprocessor.h"

namespace Orvendal::ByteParser {

enum class RecordKind : uint8_t { Class, Struct, Abstract };

namespace RecordMarks {
struct RequiredMark {};
struct OptionalMark {};
struct SensitiveMark {};
inline constexpr RequiredMark Required{};
inline constexpr OptionalMark Optional{};
inline constexpr SensitiveMark Sensitive{};
}  // namespace RecordMarks

template <class Self, class M>
struct MemberDecl {
  using Owner = Self;
  using Type = M;
  std::string_view Name;
  M Self::*Ptr = nullptr;
  int Order = 0;
  bool IsRequired = false;
  bool IsSensitive = false;
  std::string_view Description;
};

template <class Self, class... Members>
struct RecordDecl {
  using Type = Self;
  static constexpr size_t Count = sizeof...(Members);
  RecordKind Kind;
  std::string_view Name;      // C# simple name
  std::string_view FullName;  // C# namespace and name
  std::tuple<Members...> Members_;
};

template <class T>
concept DeclaredRecord = requires { OrvRecordDescriptor(static_cast<T*>(nullptr)); };

template <DeclaredRecord T>
constexpr auto RecordOf() { return OrvRecordDescriptor(static_cast<T*>(nullptr)); }

// The declaration of T as a constant, and its member I.
template <DeclaredRecord T>
inline constexpr auto RecordDeclOf = RecordOf<T>();
template <DeclaredRecord T, size_t I>
constexpr const auto& MemberOf() { return std::get<I>(RecordDeclOf<T>.Members_); }

// The code module of a record: ORV_RECORD_MODULE's text, else the first
// part of the record's full name.
template <DeclaredRecord T>
constexpr std::string_view ModuleOf() {
  if constexpr (requires { T::OrvRecordModule_; }) {
    return T::OrvRecordModule_;
  } else {
    constexpr std::string_view full = RecordDeclOf<T>.FullName;
    return full.substr(0, full.find('.'));
  }
}

template <class T>
constexpr bool IsRecordOfKind(RecordKind kind) {
  if constexpr (DeclaredRecord<T>) return RecordOf<T>().Kind == kind;
  else return false;
}
template <class T>
concept ClassRecord = IsRecordOfKind<T>(RecordKind::Class);
template <class T>
concept StructRecord = IsRecordOfKind<T>(RecordKind::Struct);
template <class T>
concept AbstractRecord = IsRecordOfKind<T>(RecordKind::Abstract);

// Types whose missing value is their own null state, as references are:
// text, sequences, dictionaries, class records, shared pointers. The
// composite codecs add their container types here.
template <class T>
struct IsReferenceType : std::bool_constant<ClassRecord<T> || AbstractRecord<T>> {};
template <>
struct IsReferenceType<std::string> : std::true_type {};
template <class T, class A>
struct IsReferenceType<std::vector<T, A>> : std::true_type {};
template <class K, class V, class C, class A>
struct IsReferenceType<std::map<K, V, C, A>> : std::true_type {};
template <class T>
struct IsReferenceType<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsStdOptional : std::false_type {};
template <class T>
struct IsStdOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsStdOptionalInner {
  using type = T;
};
template <class T>
struct IsStdOptionalInner<std::optional<T>> {
  using type = T;
};

// std::optional of a plain value: the optional values of the wire format.
template <class T>
constexpr bool IsOptionalValue = [] {
  if constexpr (IsStdOptional<T>::value) return !IsReferenceType<typename T::value_type>::value;
  else return false;
}();

enum class MemberShape : uint8_t {
  PlainValue,      // always has a value
  OptionalValue,   // std::optional<value>: present when it holds one
  NullReference,   // std::optional<reference> or std::shared_ptr<record>: present when not null
  PlainReference,  // a reference type without a null state (struct records only)
};

// How a member's declared type maps onto the codec of its values.
template <class M>
struct MemberTraits {
  using CodecType = M;
  static constexpr MemberShape Shape = IsReferenceType<M>::value ? MemberShape::PlainReference : MemberShape::PlainValue;
  static const M* Get(const M& m) { return &m; }
  static void Set(M& m, M&& v) { m = std::move(v); }
};
template <class X>
struct MemberTraits<std::optional<X>> {
  static constexpr bool kReference = IsReferenceType<X>::value;
  using CodecType = std::conditional_t<kReference, X, std::optional<X>>;
  static constexpr MemberShape Shape = kReference ? MemberShape::NullReference : MemberShape::OptionalValue;
  static const CodecType* Get(const std::optional<X>& m) {
    if constexpr (kReference) return m ? &*m : nullptr;
    else return m ? &m : nullptr;
  }
  static void Set(std::optional<X>& m, CodecType&& v) { m = std::move(v); }
  // A new blank value in the member, for the codec to fill in place.
  static CodecType& Emplace(std::optional<X>& m)
    requires kReference
  {
    return m.emplace();
  }
};
template <class X>
struct MemberTraits<std::shared_ptr<X>> {
  // A shared pointer to a concrete class record holds that record; any other
  // shared pointer (a polymorphic value) is its own codec type.
  static constexpr bool kRecord = ClassRecord<X>;
  using CodecType = std::conditional_t<kRecord, X, std::shared_ptr<X>>;
  static constexpr MemberShape Shape = MemberShape::NullReference;
  static const CodecType* Get(const std::shared_ptr<X>& m) {
    if constexpr (kRecord) return m.get();
    else return m ? &m : nullptr;
  }
  static void Set(std::shared_ptr<X>& m, CodecType&& v) {
    if constexpr (kRecord) m = std::make_shared<X>(std::move(v));
    else m = std::move(v);
  }
  static CodecType& Emplace(std::shared_ptr<X>& m) {
    if constexpr (kRecord) {
      m = std::make_shared<X>();
      return *m;
    } else {
      m.reset();
      return m;
    }
  }
};

namespace detail {

template <class P>
struct MemberPointer;
template <class M, class C>
struct MemberPointer<M C::*> {
  using Type = M;
  using Class = C;
};

template <class Self, class M>
constexpr void ApplyExtra(MemberDecl<Self, M>& d, RecordMarks::SensitiveMark) { d.IsSensitive = true; }
template <class Self, class M>
constexpr void ApplyExtra(MemberDecl<Self, M>& d, const char* description) { d.Description = description; }
template <class Self, class M, class X>
constexpr void ApplyExtra(MemberDecl<Self, M>&, X) {
  static_assert(sizeof(X) == 0, "after Required or Optional a member line takes only Sensitive and a description text");
}

template <class Self, class P, class Mark, class... Extra>
constexpr auto Member(std::string_view name, P pointer, int order, Mark, Extra... extra) {
  static_assert(std::is_member_object_pointer_v<P>, "a member line starts with the name of a field of the record");
  using M = typename MemberPointer<P>::Type;
  static_assert(std::is_same_v<Mark, RecordMarks::RequiredMark> || std::is_same_v<Mark, RecordMarks::OptionalMark>,
                "the third item of a member line is Required or Optional");
  constexpr bool required = std::is_same_v<Mark, RecordMarks::RequiredMark>;
  static_assert(!(required && IsOptionalValue<M>),
                "a Required member cannot have an optional-value type: mark it Optional, or give it a plain type");
  MemberDecl<Self, M> d{name, static_cast<M Self::*>(pointer), order, required, false, {}};
  (ApplyExtra(d, extra), ...);
  return d;
}

template <class Self, class... Ms>
constexpr RecordDecl<Self, Ms...> MakeRecord(RecordKind kind, std::string_view name, std::string_view fullName, Ms... members) {
  return {kind, name, fullName, std::tuple<Ms...>(members...)};
}

template <class D>
constexpr bool OrdersAreExact(const D& d) {
  return std::apply([](const auto&... m) {
    int expected = 0;
    return ((m.Order == expected++) && ... && true);
  }, d.Members_);
}

template <class D>
constexpr bool StructHasNoOptionalValues(const D& d) {
  if (d.Kind != RecordKind::Struct) return true;
  return std::apply([](const auto&... m) {
    return (!IsOptionalValue<typename std::remove_cvref_t<decltype(m)>::Type> && ... && true);
  }, d.Members_);
}

template <class D>
constexpr bool ClassReferencesHaveNullState(const D& d) {
  if (d.Kind != RecordKind::Class) return true;
  return std::apply([](const auto&... m) {
    return ((MemberTraits<typename std::remove_cvref_t<decltype(m)>::Type>::Shape != MemberShape::PlainReference) && ... && true);
  }, d.Members_);
}

template <class D>
constexpr bool AbstractHasNoMembers(const D& d) { return d.Kind != RecordKind::Abstract || D::Count == 0; }

}  // namespace detail
}  // namespace Orvendal::ByteParser

namespace Orvendal::Types::Interfaces {
// The record marker: a type with a record declaration.
template <class T>
concept IBaseDTO = ByteParser::DeclaredRecord<T>;
}  // namespace Orvendal::Types::Interfaces

#define ORV_RECORD_MODULE(Module) static constexpr std::string_view OrvRecordModule_ = Module;

#define ORV_RECORD(Self, Namespace, ...) ORV_RECORD_DECLARE_(Class, Self, Namespace __VA_OPT__(, ) __VA_ARGS__)
#define ORV_STRUCT_RECORD(Self, Namespace, ...) ORV_RECORD_DECLARE_(Struct, Self, Namespace __VA_OPT__(, ) __VA_ARGS__)
#define ORV_ABSTRACT_RECORD(Self, Namespace) ORV_RECORD_DECLARE_(Abstract, Self, Namespace)

#define ORV_RECORD_DECLARE_(Kind, Self, Namespace, ...)                                                          \
  friend constexpr auto OrvRecordDescriptor(Self*) {                                                             \
    using ::Orvendal::ByteParser::RecordMarks::Required;                                                         \
    using ::Orvendal::ByteParser::RecordMarks::Optional;                                                         \
    using ::Orvendal::ByteParser::RecordMarks::Sensitive;                                                        \
    static_cast<void>(Required), static_cast<void>(Optional), static_cast<void>(Sensitive);                      \
    return ::Orvendal::ByteParser::detail::MakeRecord<Self>(::Orvendal::ByteParser::RecordKind::Kind, #Self,     \
                                                            Namespace "." #Self                                  \
                                                                ORV_PP_FOR_EACH(ORV_RECORD_MEMBER_, Self, __VA_ARGS__)); \
  }                                                                                                              \
  static void OrvRecordChecks_() {                                                                               \
    constexpr auto orvDecl = OrvRecordDescriptor(static_cast<Self*>(nullptr));                                   \
    static_assert(::Orvendal::ByteParser::detail::OrdersAreExact(orvDecl),                                       \
                  "record members must be listed in order-number order, numbered exactly 0, 1, ..., n - 1");     \
    static_assert(decltype(orvDecl)::Count <= 255, "a record has at most 255 members");                          \
    static_assert(::Orvendal::ByteParser::detail::StructHasNoOptionalValues(orvDecl),                            \
                  "a struct record cannot have an optional-value member: its wire form has no presence bits");   \
    static_assert(::Orvendal::ByteParser::detail::ClassReferencesHaveNullState(orvDecl),                         \
                  "a text, list or nested-record member of a class record needs a null state: declare it "       \
                  "std::optional<...> (or std::shared_ptr<...> for a record)");                                  \
    static_assert(::Orvendal::ByteParser::detail::AbstractHasNoMembers(orvDecl),                                 \
                  "an abstract record declares no members");                                                     \
  }

#define ORV_RECORD_MEMBER_(Self, line) , ORV_RECORD_MEMBER_EXPAND_(Self, ORV_RECORD_UNPAREN_ line)
#define ORV_RECORD_UNPAREN_(...) __VA_ARGS__
#define ORV_RECORD_MEMBER_EXPAND_(Self, ...) ORV_RECORD_MEMBER_LINE_(Self, __VA_ARGS__)
#define ORV_RECORD_MEMBER_LINE_(Self, Name, ...) \
  ::Orvendal::ByteParser::detail::Member<Self>(#Name, &Self::Name, __VA_ARGS__)
