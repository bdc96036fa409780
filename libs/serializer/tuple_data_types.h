#pragma once
// Tuples of 1 to 8 items: the items in order, each in its own codec's form,
// nothing else. An eighth item that is itself a tuple of the same kind holds
// the rest, so longer tuples follow one another flat.
//
// ValueTupleDataType<Ts...> serves std::tuple<Ts...>, a plain value;
// TupleDataType<Ts...> serves Types::Tuple<Ts...>, shared and possibly
// absent: an absent one reads where the input has ended and cannot be
// written (a null-reference error).
//
// Text: "(" the items' texts joined by ", " ")", the rest's items continuing
// the list. The parse strips parentheses from both ends, splits at commas
// (empty parts dropped, nothing trimmed) and gives part i to item i's
// CustomParse; fewer parts than items fail with an index error.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "libs/serializer/collection_data_type.h"
#include "libs/serializer/collection_types.h"
#include "libs/serializer/record_json.h"

namespace Orvendal::ByteParser::DataTypes::Generic {

namespace detail {

// The items' texts of a tuple codec, for the text of a tuple that holds it as its rest.
template <class Items>
class ITupleItemsText {
 public:
  virtual ~ITupleItemsText() = default;
  virtual std::string ItemsText(const Items& items) const = 0;
};

template <class... Ts>
class TupleItems {
 public:
  using Items = std::tuple<Ts...>;
  static constexpr size_t N = sizeof...(Ts);

  // Item codecs in item order.
  TupleItems() : codecs_{BaseLibrary::GetValue<Ts>()...} {}

  uint8_t Size() const {
    return [&]<size_t... I>(std::index_sequence<I...>) {
      return static_cast<uint8_t>((0u + ... + std::get<I>(codecs_)->Size()));
    }(std::index_sequence_for<Ts...>{});
  }
  void Write(BinaryWriter& writer, const Items& items) const {
    [&]<size_t... I>(std::index_sequence<I...>) {
      (std::get<I>(codecs_)->WriteData(writer, std::get<I>(items)), ...);
    }(std::index_sequence_for<Ts...>{});
  }
  Items Read(BinaryReader& reader) const {
    return [&]<size_t... I>(std::index_sequence<I...>) {
      return Items{std::get<I>(codecs_)->ReadData(reader)...};  // braces: items are read in order
    }(std::index_sequence_for<Ts...>{});
  }
  Items Parse(std::string_view text) const {
    const size_t first = text.find_first_not_of("()");
    text = first == std::string_view::npos ? std::string_view() : text.substr(first, text.find_last_not_of("()") - first + 1);
    const auto parts = ::Orvendal::Extensions::StringExt::SplitAtAny(text, ",");
    if (parts.size() < N) throw platform::IndexOutOfRangeException();
    return [&]<size_t... I>(std::index_sequence<I...>) {
      return Items{std::get<I>(codecs_)->CustomParse(parts[I])...};
    }(std::index_sequence_for<Ts...>{});
  }
  std::string Text(const Items& items) const {
    std::string out;
    [&]<size_t... I>(std::index_sequence<I...>) {
      ((out += (I ? ", " : "") + ItemText<I>(std::get<I>(items))), ...);
    }(std::index_sequence_for<Ts...>{});
    return out;
  }

 private:
  template <class X>
  struct RestOf : std::false_type {};
  template <class... Xs>
  struct RestOf<std::tuple<Xs...>> : std::true_type {
    using Items = std::tuple<Xs...>;
    static const Items* Get(const Items& x) { return &x; }
  };
  template <class... Xs>
  struct RestOf<Types::Tuple<Xs...>> : std::true_type {
    using Items = std::tuple<Xs...>;
    static const Items* Get(const Types::Tuple<Xs...>& x) { return x.get(); }
  };

  template <size_t I, class X>
  std::string ItemText(const X& item) const {
    const auto& codec = std::get<I>(codecs_);
    if constexpr (I == 7 && RestOf<X>::value) {
      // The rest of a long tuple continues the list without parentheses of its own.
      using Rest = RestOf<X>;
      if (const auto* rest = dynamic_cast<const ITupleItemsText<typename Rest::Items>*>(codec.get())) {
        const auto* items = Rest::Get(item);
        return items ? rest->ItemsText(*items) : std::string();
      }
    }
    return codec->ToViewString(item);
  }

  std::tuple<std::shared_ptr<const BaseDataType<Ts>>...> codecs_;
};

}  // namespace detail

template <class... Ts>
class ValueTupleDataType final : public BaseDataType<std::tuple<Ts...>>, public detail::ITupleItemsText<std::tuple<Ts...>> {
  using T = std::tuple<Ts...>;

 public:
  uint8_t Size() const override { return items_.Size(); }
  T DefaultObject() const override { return T(); }
  void WriteData(BinaryWriter& writer, const T& data) const override { items_.Write(writer, data); }
  T CustomParse(std::string_view text) const override { return items_.Parse(text); }
  std::string ToViewString(const T& data) const override { return "(" + items_.Text(data) + ")"; }
  using BaseDataType<T>::ToViewString;
  std::string ItemsText(const T& items) const override { return items_.Text(items); }

  static std::string GenericName() { return "ValueTupleDataType<" + ShortNames<Ts...>() + ">"; }
  std::string ClassName() const override { return GenericName(); }
  std::string_view Namespace() const override { return kGenericNamespace; }

 protected:
  T Read(BinaryReader& reader) const override { return items_.Read(reader); }

 private:
  detail::TupleItems<Ts...> items_;
};

template <class... Ts>
class TupleDataType final : public BaseDataType<Types::Tuple<Ts...>>, public detail::ITupleItemsText<std::tuple<Ts...>> {
  using T = Types::Tuple<Ts...>;

 public:
  uint8_t Size() const override { return items_.Size(); }
  T DefaultObject() const override { return nullptr; }
  void WriteData(BinaryWriter& writer, const T& data) const override {
    if (!data) throw platform::NullReferenceException();
    items_.Write(writer, *data);
  }
  void WriteNull(BinaryWriter&) const override { throw platform::NullReferenceException(); }
  T CustomParse(std::string_view text) const override { return std::make_shared<const std::tuple<Ts...>>(items_.Parse(text)); }
  std::string ToViewString(const T& data) const override { return data ? "(" + items_.Text(*data) + ")" : std::string(); }
  using BaseDataType<T>::ToViewString;
  std::string ItemsText(const std::tuple<Ts...>& items) const override { return items_.Text(items); }

  static std::string GenericName() { return "TupleDataType<" + ShortNames<Ts...>() + ">"; }
  std::string ClassName() const override { return GenericName(); }
  std::string_view Namespace() const override { return kGenericNamespace; }

 protected:
  T Read(BinaryReader& reader) const override { return std::make_shared<const std::tuple<Ts...>>(items_.Read(reader)); }

 private:
  detail::TupleItems<Ts...> items_;
};

}  // namespace Orvendal::ByteParser::DataTypes::Generic

namespace Orvendal::ByteParser::Json {

// {"Item1": ..., "Item2": ...}; a reference tuple may be null.
template <class... Ts>
struct JsonAdapter<std::tuple<Ts...>> {
  static Json ToJson(const std::tuple<Ts...>& v, bool redact) {
    Json out = Json::object();
    [&]<size_t... I>(std::index_sequence<I...>) {
      ((out["Item" + std::to_string(I + 1)] = ::Orvendal::ByteParser::Json::ToJson(std::get<I>(v), redact)), ...);
    }(std::index_sequence_for<Ts...>{});
    return out;
  }
  static std::tuple<Ts...> FromJson(const Json& json) {
    return [&]<size_t... I>(std::index_sequence<I...>) {
      return std::tuple<Ts...>{::Orvendal::ByteParser::Json::FromJson<Ts>(json.at("Item" + std::to_string(I + 1)))...};
    }(std::index_sequence_for<Ts...>{});
  }
};
template <class... Ts>
struct JsonAdapter<Types::Tuple<Ts...>> {
  static Json ToJson(const Types::Tuple<Ts...>& v, bool redact) { return v ? JsonAdapter<std::tuple<Ts...>>::ToJson(*v, redact) : Json(); }
  static Types::Tuple<Ts...> FromJson(const Json& json) {
    if (json.is_null()) return nullptr;
    return std::make_shared<const std::tuple<Ts...>>(JsonAdapter<std::tuple<Ts...>>::FromJson(json));
  }
};

}  // namespace Orvendal::ByteParser::Json
