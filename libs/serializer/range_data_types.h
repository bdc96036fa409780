#pragma once
// Ranges and two-component vectors: the two items back to back in the item
// codec's form, nothing around or between them. An absent range writes two
// item defaults. Text: "<first>:<second>"; the parse splits at colons (empty
// parts dropped) and takes each item through the item codec's Parse, so a
// missing or "-" part is the item's default.
#include <cstdint>
#include <string>
#include <string_view>

#include "libs/serializer/collection_data_type.h"
#include "libs/serializer/collection_types.h"
#include "libs/serializer/record_json.h"

namespace Orvendal::ByteParser::DataTypes::Generic {

namespace detail {

// S: Range<X> (From, To) or Vector2<X> (Xp, Yp).
template <class S, class X, X S::*First, X S::*Second>
class PairDataType : public BaseDataType<S> {
 public:
  // Twice the item width, kept to 8 bits as every Size is.
  uint8_t Size() const override { return static_cast<uint8_t>(2 * DataType().Size()); }
  S DefaultObject() const override { return S(); }
  void WriteData(BinaryWriter& writer, const S& value) const override {
    DataType().WriteData(writer, value.*First);
    DataType().WriteData(writer, value.*Second);
  }
  S CustomParse(std::string_view text) const override {
    const auto parts = ::Orvendal::Extensions::StringExt::SplitAtAny(text, ":");
    const auto& codec = DataType();
    S value;
    value.*First = parts.size() > 0 ? codec.ParseValue(parts[0]) : codec.DefaultObject();
    value.*Second = parts.size() > 1 ? codec.ParseValue(parts[1]) : codec.DefaultObject();
    return value;
  }
  std::string ToViewString(const S& value) const override {
    return DataType().ToViewString(value.*First) + ":" + DataType().ToViewString(value.*Second);
  }
  using BaseDataType<S>::ToViewString;
  std::string_view Namespace() const override { return kGenericNamespace; }

 protected:
  S Read(BinaryReader& reader) const override {
    S value;
    value.*First = DataType().ReadData(reader);
    value.*Second = DataType().ReadData(reader);
    return value;
  }
  const BaseDataType<X>& DataType() const { return _dataType.Get(); }

 private:
  LazyDataType<X> _dataType;
};

}  // namespace detail

template <class R>
class RangeDataType;
template <class X>
class RangeDataType<Types::Structs::Range<X>> final
    : public detail::PairDataType<Types::Structs::Range<X>, X, &Types::Structs::Range<X>::From, &Types::Structs::Range<X>::To> {
 public:
  void WriteNull(BinaryWriter& writer) const override { this->WriteData(writer, Types::Structs::Range<X>{this->DataType().DefaultObject(), this->DataType().DefaultObject()}); }
  static std::string GenericName() { return "RangeDataType<" + TypeName<Types::Structs::Range<X>>::Short() + "[" + TypeName<X>::Short() + "]>"; }
  std::string ClassName() const override { return GenericName(); }
};

template <class V>
class Vector2DataType;
template <class X>
class Vector2DataType<Types::Structs::Vector2<X>> final
    : public detail::PairDataType<Types::Structs::Vector2<X>, X, &Types::Structs::Vector2<X>::Xp, &Types::Structs::Vector2<X>::Yp> {
 public:
  static std::string GenericName() { return "Vector2DataType<" + TypeName<Types::Structs::Vector2<X>>::Short() + "[" + TypeName<X>::Short() + "]>"; }
  std::string ClassName() const override { return GenericName(); }
};

}  // namespace Orvendal::ByteParser::DataTypes::Generic

namespace Orvendal::ByteParser::Json {

template <class X>
struct JsonAdapter<Types::Structs::Range<X>> {
  static Json ToJson(const Types::Structs::Range<X>& v, bool redact) {
    return Json{{"From", ::Orvendal::ByteParser::Json::ToJson(v.From, redact)}, {"To", ::Orvendal::ByteParser::Json::ToJson(v.To, redact)}};
  }
  static Types::Structs::Range<X> FromJson(const Json& json) {
    return {::Orvendal::ByteParser::Json::FromJson<X>(json.at("From")), ::Orvendal::ByteParser::Json::FromJson<X>(json.at("To"))};
  }
};
template <class X>
struct JsonAdapter<Types::Structs::Vector2<X>> {
  static Json ToJson(const Types::Structs::Vector2<X>& v, bool redact) {
    return Json{{"Xp", ::Orvendal::ByteParser::Json::ToJson(v.Xp, redact)}, {"Yp", ::Orvendal::ByteParser::Json::ToJson(v.Yp, redact)}};
  }
  static Types::Structs::Vector2<X> FromJson(const Json& json) {
    return {::Orvendal::ByteParser::Json::FromJson<X>(json.at("Xp")), ::Orvendal::ByteParser::Json::FromJson<X>(json.at("Yp"))};
  }
};

}  // namespace Orvendal::ByteParser::Json
