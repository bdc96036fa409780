/*
 * Gives optional enumerations named codec classes on top of the serializer's nullable enumeration
 * codec. The shared template converts between the optional and the plain value, and a macro adds
 * the class names that CustomLibrary reads when it registers them.
 */
#pragma once
// Optional shared enumerations: the enumeration's byte when present, nothing
// when absent (the owning record's presence mask says which).
#include <optional>
#include <string>
#include <string_view>

#include "libs/serializer/nullable_data_types.h"
#include "platform/system/exceptions.h"
#include "shared_model/enums/item_type.h"
#include "shared_model/enums/login_provider.h"

namespace Common::Logic::ByteParser::Nullable {

// CustomLibrary::Init finds these codecs by the ending "ByteParser.Nullable", so the text must
// keep it.
inline constexpr std::string_view kNamespace = "Common.Logic.ByteParser.Nullable";

template <class E>
class GameNullableEnumDataType
    : public Orvendal::ByteParser::DataTypes::Nullable::NullableEnumBaseDataType<std::optional<E>, E> {
 public:
  static constexpr std::string_view kNamespace = Nullable::kNamespace;
  // The call needs this-> because the base class depends on E, and an unqualified name would not
  // be looked up there.
  GameNullableEnumDataType() { this->DeclarePassThrough(); }
  std::string_view Namespace() const final { return kNamespace; }

 protected:
  // A value that was read becomes a filled optional; the empty one is not produced here.
  std::optional<E> Convert(E value) const final { return value; }
  // The base asks only for present values.
  E Convert(const std::optional<E>& value) const final {
    // An empty optional ends in an exception, so absence is never turned into some enumeration
    // value.
    if (!value) throw platform::InvalidOperationException("Nullable object must have a value.");
    return *value;
  }
};

#define ORV_GAME_NULLABLE_CODEC_(Name, E)                                      \
  class Name final : public GameNullableEnumDataType<Common::Base::Types::Enums::E> { \
   public:                                                                      \
    static constexpr std::string_view kName = #Name;                            \
    std::string ClassName() const override { return #Name; }                    \
  };
// Each class made here also needs its entry in CustomLibrary::Types.
ORV_GAME_NULLABLE_CODEC_(CurrencyItemTypeNullableDataType, CurrencyItemType)
ORV_GAME_NULLABLE_CODEC_(DevicePlatformTypeNullableDataType, DevicePlatformType)
ORV_GAME_NULLABLE_CODEC_(ItemTypeNullableDataType, ItemType)
ORV_GAME_NULLABLE_CODEC_(LoginProviderNullableDataType, LoginProvider)
#undef ORV_GAME_NULLABLE_CODEC_

}  // namespace Common::Logic::ByteParser::Nullable
