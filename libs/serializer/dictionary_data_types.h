#pragma once
// Dictionaries: a count (width byte and count), then per entry the key and
// the value, each in its codec's form. A missing dictionary writes count 0;
// a read always gives a new dictionary in which the first occurrence of a key
// wins. A negative count gives no entry; a count whose entries would pass the
// read budget fails the read.
//
// Text: "<key>:<value>" and the separator (CR LF) after every entry; the
// parse takes one entry per line, key and value split at colons.
//
// DictionaryStrongDataType<K, V> serves Types::Dictionary<K, V> through typed
// key and value codecs. DictionaryDataType<T> serves any dictionary type T
// (key_type, mapped_type, try_emplace, contains, iteration of pairs) through
// untyped ones; the registry never builds it: codecs registered by hand
// derive from it and replace what they need.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "libs/serializer/collection_data_type.h"
#include "libs/serializer/collection_types.h"
#include "libs/serializer/data_types_size.h"
#include "libs/serializer/record_json.h"

namespace Orvendal::ByteParser::DataTypes::Generic {

namespace detail {

template <class D, class ReadKey, class ReadValue>
D ReadDictionary(BinaryReader& reader, ReadKey&& readKey, ReadValue&& readValue) {
  const int32_t count = DataTypesSize::ReadSize(reader);
  D out;
  if (count <= 0) return out;
  DataTypesSize::CheckReadBudget(reader, count, sizeof(typename D::key_type) + sizeof(typename D::mapped_type));
  // Never more entries than the input has bytes left, whatever the count says.
  if constexpr (requires { out.reserve(size_t{}); })
    out.reserve(static_cast<size_t>(std::min<int64_t>(count, reader.Remaining())));
  for (int32_t i = 0; i < count; ++i) {
    // An entry read without progress comes again and again, and its key is
    // then dropped: past the end, or where too few bytes are left.
    const DataTypes::detail::ReadProgress before(reader);
    auto key = readKey(reader);
    auto value = readValue(reader);
    out.try_emplace(std::move(key), std::move(value));
    if (before.None(reader)) break;
  }
  return out;
}

template <class D, class WriteEntry>
void WriteDictionary(BinaryWriter& writer, const D& data, WriteEntry&& writeEntry) {
  DataTypesSize::WriteSize(writer, static_cast<int32_t>(data.size()));
  for (const auto& [key, value] : data) writeEntry(key, value);
}

template <class D, class KeyText, class ValueText>
std::string DictionaryText(const D& data, std::string_view separator, KeyText&& keyText, ValueText&& valueText) {
  std::string out;
  for (const auto& [key, value] : data) {
    out += keyText(key);
    out += ':';
    out += valueText(value);
    out += separator;
  }
  return out;
}

template <class D, class ParseKey, class ParseValue>
D ParseDictionary(std::string_view text, std::string_view splitChars, ParseKey&& parseKey, ParseValue&& parseValue) {
  D out;
  for (std::string_view line : ::Orvendal::Extensions::StringExt::SplitAtAny(text, splitChars)) {
    const auto parts = ::Orvendal::Extensions::StringExt::SplitAtAny(line, ":");
    if (parts.size() < 2) continue;
    auto key = parseKey(parts[0]);
    if (out.contains(key)) continue;
    out.try_emplace(std::move(key), parseValue(parts[1]));
  }
  return out;
}

// The X that an untyped value from X's codec holds.
template <class X>
X FromObject(const Object& value) {
  if (!value.HasValue()) {
    if constexpr (IsReferenceType<X>::value || IsStdOptional<X>::value) return X{};
    else throw platform::NullReferenceException();
  }
  if constexpr (IsStdOptional<X>::value) {
    if (auto v = value.As<typename X::value_type>()) return X(std::move(*v));
  } else {
    if (auto v = value.As<X>()) return std::move(*v);
  }
  throw platform::InvalidCastException();
}

}  // namespace detail

template <class K, class V>
class DictionaryStrongDataType : public BaseCollectionDataType<Types::Dictionary<K, V>> {
 public:
  using D = Types::Dictionary<K, V>;
  DictionaryStrongDataType() : _keyDataType(BaseLibrary::GetValue<K>()), _valueDataType(BaseLibrary::GetValue<V>()) {}

  D DefaultObject() const override { return D(); }
  void WriteData(BinaryWriter& writer, const D& data) const override {
    detail::WriteDictionary(writer, data, [&](const K& key, const V& value) {
      _keyDataType->WriteValue(writer, key);
      _valueDataType->WriteValue(writer, value);
    });
  }
  void WriteNull(BinaryWriter& writer) const override { DataTypesSize::WriteSize(writer, 0); }
  D CustomParse(std::string_view text) const override {
    return detail::ParseDictionary<D>(
        text, this->CustomParseSplitChars(), [&](std::string_view t) { return _keyDataType->CustomParse(t); },
        [&](std::string_view t) { return _valueDataType->CustomParse(t); });
  }

  static std::string GenericName() { return "DictionaryStrongDataType<" + ShortNames<K, V>() + ">"; }
  std::string ClassName() const override { return GenericName(); }
  std::string_view Namespace() const override { return kGenericNamespace; }

 protected:
  D Read(BinaryReader& reader) const override {
    return detail::ReadDictionary<D>(reader, [&](BinaryReader& r) { return _keyDataType->ReadData(r); },
                                     [&](BinaryReader& r) { return _valueDataType->ReadData(r); });
  }
  std::string_view ToViewStringSeparator() const override { return "\r\n"; }
  std::string ToCustomString(const D& data, std::string_view separator) const override {
    return detail::DictionaryText(data, separator, [&](const K& k) { return _keyDataType->ToViewString(k); },
                                  [&](const V& v) { return _valueDataType->ToViewString(v); });
  }

 private:
  const std::shared_ptr<const BaseDataType<K>> _keyDataType;
  const std::shared_ptr<const BaseDataType<V>> _valueDataType;
};

template <class T>
class DictionaryDataType : public BaseCollectionDataType<T> {
 public:
  using KeyType = typename T::key_type;
  using ValueType = typename T::mapped_type;

  T DefaultObject() const override { return T(); }
  void WriteData(BinaryWriter& writer, const T& data) const override {
    detail::WriteDictionary(writer, data, [&](const KeyType& key, const ValueType& value) {
      _keyDataType->ToByteArray(writer, Object(key));
      _valueDataType->ToByteArray(writer, Object(value));
    });
  }
  void WriteNull(BinaryWriter& writer) const override { DataTypesSize::WriteSize(writer, 0); }
  // Key and value through their codecs' Parse: a part "-" is the default.
  T CustomParse(std::string_view text) const override {
    return detail::ParseDictionary<T>(
        text, this->CustomParseSplitChars(), [&](std::string_view t) { return detail::FromObject<KeyType>(_keyDataType->Parse(t)); },
        [&](std::string_view t) { return detail::FromObject<ValueType>(_valueDataType->Parse(t)); });
  }

  std::string ClassName() const override { return "DictionaryDataType<" + TypeOf<T>().ShortName + ">"; }
  std::string_view Namespace() const override { return kGenericNamespace; }

 protected:
  // Takes the key codec, then the value codec, from the registry.
  DictionaryDataType()
      : _keyDataType(BaseLibrary::GetValue(TypeOf<KeyType>())), _valueDataType(BaseLibrary::GetValue(TypeOf<ValueType>())) {}

  T Read(BinaryReader& reader) const override {
    return detail::ReadDictionary<T>(reader, [&](BinaryReader& r) { return detail::FromObject<KeyType>(_keyDataType->ToObject(r)); },
                                     [&](BinaryReader& r) { return detail::FromObject<ValueType>(_valueDataType->ToObject(r)); });
  }
  std::string_view ToViewStringSeparator() const override { return "\r\n"; }
  std::string ToCustomString(const T& data, std::string_view separator) const override {
    return detail::DictionaryText(data, separator, [&](const KeyType& k) { return _keyDataType->ToViewString(Object(k)); },
                                  [&](const ValueType& v) { return _valueDataType->ToViewString(Object(v)); });
  }

  const TypeDescriptor::Codec _keyDataType;
  const TypeDescriptor::Codec _valueDataType;
};

}  // namespace Orvendal::ByteParser::DataTypes::Generic

namespace Orvendal::ByteParser::Json {

// A JSON object whose names are the keys' view texts.
template <class K, class V>
struct JsonAdapter<Types::Dictionary<K, V>> {
  static Json ToJson(const Types::Dictionary<K, V>& value, bool redact) {
    Json out = Json::object();
    const auto keys = BaseLibrary::GetValue<K>();
    for (const auto& [k, v] : value) out[keys->ToViewString(k)] = ::Orvendal::ByteParser::Json::ToJson(v, redact);
    return out;
  }
  static Types::Dictionary<K, V> FromJson(const Json& json) {
    if (!json.is_object()) throw platform::FormatException("Expected an object, found " + std::string(json.type_name()) + ".");
    const auto keys = BaseLibrary::GetValue<K>();
    Types::Dictionary<K, V> out;
    for (const auto& [name, v] : json.items()) out.try_emplace(keys->CustomParse(name), ::Orvendal::ByteParser::Json::FromJson<V>(v));
    return out;
  }
};

}  // namespace Orvendal::ByteParser::Json
