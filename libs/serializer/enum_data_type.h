#pragma once
// Enumerations: the underlying integer in the enumeration's own width,
// through the registry's shared codec of that width (byte, short, int or
// long, whatever the signedness: the bits pass unchanged). No member check:
// any integer of the width is read, kept and written back.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "libs/foundation/cast_to.h"
#include "libs/serializer/enum_decl.h"
#include "libs/foundation/enum_ext.h"
#include "libs/serializer/base_data_type.h"
#include "libs/serializer/base_library.h"
#include "libs/serializer/simple_data_types.h"

namespace Orvendal::ByteParser::DataTypes {

namespace detail {
template <size_t Width>
struct EnumWidth;
template <>
struct EnumWidth<1> {
  using Type = uint8_t;
  static auto Codec() { return BaseLibrary::Byte(); }
};
template <>
struct EnumWidth<2> {
  using Type = int16_t;
  static auto Codec() { return BaseLibrary::Short(); }
};
template <>
struct EnumWidth<4> {
  using Type = int32_t;
  static auto Codec() { return BaseLibrary::Int(); }
};
template <>
struct EnumWidth<8> {
  using Type = int64_t;
  static auto Codec() { return BaseLibrary::Long(); }
};

// "Value: '<text>' not defined in enum: '<name>'"; the enumeration text rule.
[[noreturn]] void ThrowEnumNotDefined(std::string_view text, std::string_view enumName);
}  // namespace detail

template <class E>
class EnumDataType : public BaseDataType<E> {
  static_assert(std::is_enum_v<E>);
  using U = std::underlying_type_t<E>;
  using Width = detail::EnumWidth<sizeof(U)>;
  using W = typename Width::Type;

 public:
  // The read and the wire form are final: the value is its integer's image.
  // Building a declared enum's codec registers the enum too: what travels
  // by run-time type is also described by it (FindEnumTypeInfo).
  EnumDataType() : width_(Width::Codec()) {
    if constexpr (DeclaredEnum<E>) EnumTypeInfoOf<E>();
    this->DeclareFixedImage();
  }
  uint8_t Size() const final { return sizeof(U); }
  E DefaultObject() const final { return E{}; }
  void WriteData(BinaryWriter& writer, const E& data) const final {
    width_->WriteData(writer, static_cast<W>(static_cast<U>(data)));
  }
  // A decimal 32-bit integer gives that value (checked against the width,
  // not against the members); else a member name, case-sensitive.
  E CustomParse(std::string_view text) const override {
    if constexpr (DeclaredEnum<E>) {
      return ::Orvendal::Extensions::EnumExt::ParseToEnum<E>(text);
    } else {
      if (text.empty()) throw platform::ArgumentNullException("s");
      if (auto number = TextParse::TryParseInteger<int32_t>(text)) return CastTo<E>::From(*number);
      detail::ThrowEnumNotDefined(text, TypeOf<E>().ShortName);
    }
  }
  std::string ClassName() const override { return GenericCodecName<E>("EnumDataType"); }
  std::string_view Namespace() const override { return "Orvendal.ByteParser.DataTypes"; }

 protected:
  E Read(BinaryReader& reader) const final { return static_cast<E>(static_cast<U>(width_->ReadData(reader))); }

 private:
  std::shared_ptr<const BaseDataType<W>> width_;
};

}  // namespace Orvendal::ByteParser::DataTypes
