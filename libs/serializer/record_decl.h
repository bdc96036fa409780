#pragma once
// The declaration grammar: how a struct tells the serializer, once, which of
// its fields are record members. The binary codecs, the text forms, JSON, the
// log text that masks secrets and the member accessors all derive from it.
//
// Worked example:
//
//   namespace Common::Protocol::RequestAndResponse {
//   struct AuthenticateRequest {
//     std::optional<std::string> DeviceToken;   // text: null is not ""
//     Enums::LoginProvider LoginProvider{};     // an ORV_ENUM enum
//     int32_t ClientTime = 0;
//     std::shared_ptr<DeviceInfoDTO> Device;    // nested class record
//     ItemTypeItemId Item;                      // key struct, a value
//     std::optional<int32_t> Bonus;             // optional value
//
//     ORV_RECORD(AuthenticateRequest, "Common.Protocol.RequestAndResponse")
//     ORV_M(DeviceToken,   0, Required, Sensitive, "push token of the device")
//     ORV_M(LoginProvider, 1, Optional)
//     ORV_M(ClientTime,    2, Optional, "seconds on the game clock")
//     ORV_M(Device,        3, Optional)
//     ORV_M(Item,          4, Required)
//     ORV_M(Bonus,         5, Optional)
//   };
//   ORV_CODEC_FAMILY(AuthRecords);   // in the header; the family's source says
//   }                                // ORV_DEFINE_CODECS(AuthRecords, AuthenticateRequest, ...)
//
// One ORV_M line per member, after the record line: (field, order number,
// Required or Optional, then optionally Sensitive and a description text).
// The record's simple name is the struct's name and its full name the
// namespace text, a point and the name. ORV_STRUCT_RECORD declares a struct
// record (a key struct: members back to back, every member Required);
// ORV_ABSTRACT_RECORD an abstract record or record interface (no members;
// written polymorphically). Fields without a line are not members.
//
// Rules, checked when the code is built, each at the member's own line:
//  - members are listed in order-number order, numbered 0, 1, ..., n - 1;
//  - an optional value (std::optional of a number, enum, key struct ...) is
//    never Required, and never a member of a struct record;
//  - in a class record, text, list, array, dictionary and nested-record
//    members have a null state: std::optional<...> (std::shared_ptr<...> for
//    a nested record), because null and empty differ on the wire;
//  - the member's type has a codec (a type given one at run time says so
//    with CodecAtRunTime).
// Members may be inherited from a base struct: name them as usual.
//
// A record's codec is compiled once, in its family's source (codec_family.h);
// elsewhere the record costs its declaration only, and a record whose family
// is not linked is a link error naming it (OrvTypeOf(Record*)).
//
// The record's code module, which polymorphic values write in front of the
// full name, is the first part of the namespace ("Common" above) unless the
// struct says otherwise with ORV_RECORD_MODULE("Common.Shared") next to its
// declaration.
#include <array>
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
#include <functional>
#include <vector>

#include "libs/serializer/preprocessor.h"

namespace Orvendal::ByteParser {
class TypeDescriptor;
}  // namespace Orvendal::ByteParser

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

namespace detail {
template <size_t I, class M>
struct MemberLeaf {
  M Member;
};
template <class Indices, class... Members>
struct MemberListBase;
template <size_t... I, class... Members>
struct MemberListBase<std::index_sequence<I...>, Members...> : MemberLeaf<I, Members>... {};
}  // namespace detail

// A record's member lines in order: a plain aggregate, which costs the
// compiler far less per record than a std::tuple.
template <class... Members>
struct MemberList : detail::MemberListBase<std::index_sequence_for<Members...>, Members...> {};

// Member line I of a list.
template <size_t I, class M>
constexpr const M& GetMember(const detail::MemberLeaf<I, M>& leaf) {
  return leaf.Member;
}
// f(member line 0, member line 1, ...).
template <class F, size_t... I, class... Members>
constexpr decltype(auto) ApplyMembers(F&& f, const detail::MemberListBase<std::index_sequence<I...>, Members...>& list) {
  return f(static_cast<const detail::MemberLeaf<I, Members>&>(list).Member...);
}

template <class Self, class... Members>
struct RecordDecl {
  using Type = Self;
  static constexpr size_t Count = sizeof...(Members);
  RecordKind Kind;
  std::string_view Name;      // C# simple name
  std::string_view FullName;  // C# namespace and name
  MemberList<Members...> Members_;
};

template <class Self, size_t I>
struct MemberSlot {};

// Declared by the record line itself (not inherited from a declared base).
template <class T>
concept DeclaredRecord = requires { typename T::OrvRecordSelf_; } && std::is_same_v<typename T::OrvRecordSelf_, T>;

namespace detail {

template <class S, size_t I>
concept HasMemberSlot = requires { S::OrvSlot_(MemberSlot<S, I>{}); };
template <class S, size_t I>
constexpr bool FollowsMember() {
  if constexpr (I == 0) return true;
  else return HasMemberSlot<S, I - 1>;
}
template <class S, size_t I = 0>
constexpr size_t CountMembers() {
  if constexpr (HasMemberSlot<S, I>) return CountMembers<S, I + 1>();
  else return I;
}

template <class S>
constexpr auto CollectRecord() {
  if constexpr (CountMembers<S>() == 0)
    return RecordDecl<S>{S::OrvRecordKind_, S::OrvRecordName_, S::OrvRecordFullName_, {}};
  else return []<size_t... I>(std::index_sequence<I...>) {
    return RecordDecl<S, decltype(S::OrvMember_(MemberSlot<S, I>{}))...>{
        S::OrvRecordKind_, S::OrvRecordName_, S::OrvRecordFullName_, {{{S::OrvMember_(MemberSlot<S, I>{})}...}}};
  }(std::make_index_sequence<CountMembers<S>()>{});
}

}  // namespace detail

template <DeclaredRecord T>
constexpr auto RecordOf() { return detail::CollectRecord<T>(); }

// The declaration of T as a constant, and its member I.
template <DeclaredRecord T>
inline constexpr auto RecordDeclOf = RecordOf<T>();
template <DeclaredRecord T, size_t I>
constexpr const auto& MemberOf() { return GetMember<I>(RecordDeclOf<T>.Members_); }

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
  if constexpr (DeclaredRecord<T>) return T::OrvRecordKind_ == kind;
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

// A struct record whose codec is a built-in of its own, not the record codec.
template <class T>
struct HasOwnCodec : std::false_type {};
// The records the record codec serves (record_data_type.h).
template <class T>
concept RecordCodecType = (ClassRecord<T> || StructRecord<T>) && !HasOwnCodec<T>::value;

// Whether a member type has a codec the registry can make. Types whose codec
// is added at run time (BaseLibrary::Add) opt in with CodecAtRunTime.
template <class T>
struct CodecAtRunTime : std::false_type {};
template <class T>
struct HasCodec : std::bool_constant<std::is_arithmetic_v<T> || std::is_enum_v<T> || DeclaredRecord<T> ||
                                     CodecAtRunTime<T>::value> {};
template <>
struct HasCodec<std::string> : std::true_type {};
// The serializer's own containers and the standard ones: by their elements.
template <template <class...> class C, class... A>
struct HasCodec<C<A...>> : std::bool_constant<CodecAtRunTime<C<A...>>::value || (HasCodec<A>::value && ...)> {};
template <class T, class A>
struct HasCodec<std::vector<T, A>> : HasCodec<T> {};
template <class K, class V, class C, class A>
struct HasCodec<std::map<K, V, C, A>> : std::bool_constant<HasCodec<K>::value && HasCodec<V>::value> {};
template <class T>
struct HasCodec<const T> : HasCodec<T> {};
template <class T, size_t N>
struct HasCodec<std::array<T, N>> : HasCodec<T> {};
template <class T>
struct HasCodec<std::less<T>> : std::true_type {};
template <class T>
struct HasCodec<std::hash<T>> : std::true_type {};
template <class T>
struct HasCodec<std::allocator<T>> : std::true_type {};

namespace detail {

template <class P>
struct MemberPointer;
template <class M, class C>
struct MemberPointer<M C::*> {
  using Type = M;
  using Class = C;
};

template <class P>
constexpr bool MemberHasCodec() {
  if constexpr (std::is_member_object_pointer_v<P>) return HasCodec<typename MemberPointer<P>::Type>::value;
  else return true;  // Member() names the fault
}

template <class Self, class M>
constexpr void ApplyExtra(MemberDecl<Self, M>& d, RecordMarks::SensitiveMark) { d.IsSensitive = true; }
template <class Self, class M>
constexpr void ApplyExtra(MemberDecl<Self, M>& d, const char* description) { d.Description = description; }
template <class Self, class M, class X>
constexpr void ApplyExtra(MemberDecl<Self, M>&, X) {
  static_assert(sizeof(X) == 0, "after Required or Optional a member line takes only Sensitive and a description text");
}

// The checks of one member line, all stated here.
template <class Self, RecordKind Kind, size_t Order, class P, class Mark, class... Extra>
constexpr auto Member(std::string_view name, P pointer, Mark, Extra... extra) {
  static_assert(std::is_member_object_pointer_v<P>, "a member line starts with the name of a field of the record");
  using M = typename MemberPointer<P>::Type;
  static_assert(Kind != RecordKind::Abstract, "an abstract record declares no members");
  static_assert(Order < 255, "a record has at most 255 members");
  static_assert(std::is_same_v<Mark, RecordMarks::RequiredMark> || std::is_same_v<Mark, RecordMarks::OptionalMark>,
                "the third item of a member line is Required or Optional");
  constexpr bool required = std::is_same_v<Mark, RecordMarks::RequiredMark>;
  static_assert(!(required && IsOptionalValue<M>),
                "a Required member cannot have an optional-value type: mark it Optional, or give it a plain type");
  static_assert(Kind != RecordKind::Struct || !IsOptionalValue<M>,
                "a struct record cannot have an optional-value member: its wire form has no presence bits");
  static_assert(Kind != RecordKind::Class || MemberTraits<M>::Shape != MemberShape::PlainReference,
                "a text, list or nested-record member of a class record needs a null state: declare it "
                "std::optional<...> (or std::shared_ptr<...> for a record)");
  MemberDecl<Self, M> d{name, static_cast<M Self::*>(pointer), static_cast<int>(Order), required, false, {}};
  (ApplyExtra(d, extra), ...);
  return d;
}

}  // namespace detail
}  // namespace Orvendal::ByteParser

namespace Orvendal::Types::Interfaces {
// The record marker: a type with a record declaration.
template <class T>
concept IBaseDTO = ByteParser::DeclaredRecord<T>;
}  // namespace Orvendal::Types::Interfaces

// Names a family of records whose codecs one source defines (codec_family.h).
#define ORV_CODEC_FAMILY(Family) \
  struct Family {                \
    static void Register();      \
  }

#define ORV_RECORD_MODULE(Module) static constexpr std::string_view OrvRecordModule_ = Module;

// For a large record that nothing builds as an aggregate: its special members
// are declared in the record and defined once, in its family's source, by
// ORV_DEFINE_SPECIAL_MEMBERS. A unit that makes, copies or destroys one then
// calls them instead of compiling every member's copy itself. The record is
// no longer an aggregate: it is made by `Self{}` and member assignment.
#define ORV_OUT_OF_LINE_SPECIAL_MEMBERS(Self) \
  Self();                                     \
  Self(const Self&);                          \
  Self(Self&&) noexcept;                      \
  Self& operator=(const Self&);               \
  Self& operator=(Self&&) noexcept;           \
  ~Self();
#define ORV_DEFINE_SPECIAL_MEMBERS(Self)                   \
  Self::Self() = default;                                  \
  Self::Self(const Self&) = default;                       \
  Self::Self(Self&&) noexcept = default;                   \
  Self& Self::operator=(const Self&) = default;            \
  Self& Self::operator=(Self&&) noexcept = default;        \
  Self::~Self() = default;

#define ORV_RECORD(Self, Namespace) ORV_RECORD_DECLARE_(Class, Self, Namespace)
#define ORV_STRUCT_RECORD(Self, Namespace) ORV_RECORD_DECLARE_(Struct, Self, Namespace)
#define ORV_ABSTRACT_RECORD(Self, Namespace) ORV_RECORD_DECLARE_(Abstract, Self, Namespace)

// OrvTypeOf is defined by the family's ORV_DEFINE_CODECS line.
#define ORV_RECORD_DECLARE_(Kind, Self, Namespace)                                                                \
  using OrvRecordSelf_ = Self;                                                                                    \
  static constexpr ::Orvendal::ByteParser::RecordKind OrvRecordKind_ = ::Orvendal::ByteParser::RecordKind::Kind;  \
  static constexpr std::string_view OrvRecordName_ = #Self;                                                       \
  static constexpr std::string_view OrvRecordFullName_ = Namespace "." #Self;                                     \
  ORV_RECORD_FRIEND_TYPE_OF_(Self)

#if defined(__clang__)
#define ORV_RECORD_FRIEND_TYPE_OF_(Self) friend const ::Orvendal::ByteParser::TypeDescriptor& OrvTypeOf(Self*);
#else
// A record template declares one plain function per instance, which is the intent.
#define ORV_RECORD_FRIEND_TYPE_OF_(Self)                                \
  _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wnon-template-friend\"") \
  friend const ::Orvendal::ByteParser::TypeDescriptor& OrvTypeOf(Self*); \
  _Pragma("GCC diagnostic pop")
#endif

// One member line: (field, order number, Required or Optional[, Sensitive][, "description"]).
#define ORV_M(Name, Order, ...)                                                                                \
  static constexpr auto OrvMember_(::Orvendal::ByteParser::MemberSlot<OrvRecordSelf_, Order>) {                \
    using ::Orvendal::ByteParser::RecordMarks::Required;                                                       \
    using ::Orvendal::ByteParser::RecordMarks::Optional;                                                       \
    using ::Orvendal::ByteParser::RecordMarks::Sensitive;                                                      \
    static_cast<void>(Required), static_cast<void>(Optional), static_cast<void>(Sensitive);                    \
    return ::Orvendal::ByteParser::detail::Member<OrvRecordSelf_, OrvRecordKind_, Order>(#Name, &OrvRecordSelf_::Name, \
                                                                                         __VA_ARGS__);         \
  }                                                                                                            \
  static void OrvSlot_(::Orvendal::ByteParser::MemberSlot<OrvRecordSelf_, Order>);                             \
  static_assert(::Orvendal::ByteParser::detail::MemberHasCodec<decltype(&OrvRecordSelf_::Name)>(),              \
                "member " #Name " has a type without a codec: declare it as a record or enum, or, when its codec " \
                "is added at run time, specialise CodecAtRunTime for it");                                     \
  static_assert(::Orvendal::ByteParser::detail::FollowsMember<OrvRecordSelf_, Order>(),                        \
                "member " #Name " is listed out of order: order numbers run 0, 1, ..., n - 1 without a gap");
