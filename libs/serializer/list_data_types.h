#pragma once
// Lists: a count (width byte and count), then the elements in order, each
// in its element codec's form. A missing list writes count 0 (01 00); a read
// always gives a new list of exactly count elements, defaults where the
// input ran out. A negative count, or one whose elements would pass the read
// budget, fails the read.
//
// View text: the elements' texts joined by ","; parse text: one element per
// line (CR and LF separate, empty lines dropped, nothing trimmed).
//
//   ListStrongDataType<E>   std::vector<E> of any other element type; the
//                           element codec is taken on the first element
//   ListDataType<T>         another generic list type T (std::deque<E>),
//                           through the typed element codec
//   ByteListDataType ...    std::vector of the eleven fixed-width numbers and
//   GuidListDataType        identifiers: the elements as one raw block
#include <cstdint>
#include <compare>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "libs/serializer/collection_data_type.h"
#include "libs/serializer/data_types_size.h"
#include "libs/serializer/dictionary_data_types.h"
#include "libs/serializer/simple_data_types.h"

namespace Orvendal::ByteParser::DataTypes::Generic::List {

inline constexpr std::string_view kListNamespace = "Orvendal.ByteParser.DataTypes.Generic.List";

// T: a list type with size(), operator[], push_back and value_type.
template <class T>
class BaseListDataType : public BaseCollectionDataType<T> {
 public:
  using E = typename T::value_type;

  T DefaultObject() const override { return T(); }
  void WriteData(BinaryWriter& writer, const T& data) const override {
    DataTypesSize::WriteSize(writer, static_cast<int32_t>(data.size()));
    WriteList(writer, data);
  }
  void WriteNull(BinaryWriter& writer) const override { DataTypesSize::WriteSize(writer, 0); }
  // Each line through the element codec's Parse: a line "-" is the default.
  T CustomParse(std::string_view text) const override {
    T out;
    for (std::string_view piece : ::Orvendal::Extensions::StringExt::SplitAtAny(text, this->CustomParseSplitChars()))
      out.push_back(Generic::detail::FromObject<E>(ValueDataType->Parse(piece)));
    return out;
  }
  std::string_view Namespace() const override { return kListNamespace; }

 protected:
  BaseListDataType() : ValueDataType(BaseLibrary::GetValue(TypeOf<E>())) {}

  T Read(BinaryReader& reader) const override { return ReadList(reader, DataTypesSize::ReadSize(reader)); }
  std::string_view ToViewStringSeparator() const override { return ","; }
  std::string ToCustomString(const T& data, std::string_view separator) const override {
    return DataTypes::detail::JoinTexts(data.size(), separator, [&](size_t i) { return ValueDataType->ToViewString(Object(data[i])); });
  }
  virtual T ReadList(BinaryReader& reader, int32_t count) const = 0;
  virtual void WriteList(BinaryWriter& writer, const T& data) const = 0;

  const TypeDescriptor::Codec ValueDataType;
};

// The raw list of a fixed-width number or identifier: its elements are
// their little-endian images back to back, moved as one block.
template <class E>
class BaseSimpleListDataType : public BaseListDataType<std::vector<E>> {
  static_assert(std::is_trivially_copyable_v<E>);
  static_assert(std::endian::native == std::endian::little, "the raw block is the elements' little-endian images");

 public:
  BaseSimpleListDataType() : width_(this->ValueDataType->Size()) {
    if (width_ != sizeof(E)) throw platform::InvalidOperationException("The element codec of a raw list must be " + std::to_string(sizeof(E)) + " bytes wide.");
  }

  // Final: ToNewBytes writes the same bytes without a writer.
  void WriteData(BinaryWriter& writer, const std::vector<E>& data) const final {
    BaseListDataType<std::vector<E>>::WriteData(writer, data);
  }
  // A list whose block is whole may be kept as its place in its input.
  const ValueSlot* Slot() const override { return this->template PlacedSlot<BaseSimpleListDataType>(); }
  // ReadInto's list as its block: false where the block is cut short, whose
  // list holds zero elements past the bytes that were there.
  bool ReadBytes(BinaryReader& reader, std::span<const uint8_t>& bytes) const {
    const int32_t count = DataTypesSize::ReadSize(reader);
    if (count < 0 || static_cast<uint64_t>(count) * width_ > static_cast<uint64_t>(reader.Remaining())) return false;
    DataTypesSize::CheckReadBudget(reader, count, width_);
    bytes = reader.ReadSpan(static_cast<size_t>(count) * width_);
    return true;
  }
  // The bytes of WriteData in a new buffer, copied once: the count, then the block.
  std::vector<uint8_t> ToNewBytes(const std::vector<E>& data) const {
    BinaryWriter count(8);
    DataTypesSize::WriteSize(count, static_cast<int32_t>(data.size()));
    const auto* block = reinterpret_cast<const uint8_t*>(data.data());
    std::vector<uint8_t> out;
    out.reserve(count.Length() + data.size() * width_);
    out.insert(out.end(), count.Data(), count.Data() + count.Length());
    out.insert(out.end(), block, block + data.size() * width_);
    return out;
  }

 protected:
  std::vector<E> ReadList(BinaryReader& reader, int32_t count) const override {
    DataTypesSize::CheckReadBudget(reader, count, width_);
    const auto bytes = reader.ReadSpan(static_cast<size_t>(count) * width_);
    // Filled from the block as it is made, not zeroed first. A short block
    // leaves zero elements after it, the first of them holding the bytes
    // that were there.
    const size_t whole = bytes.size() / width_;
    std::vector<E> out(ImageIterator{bytes.data()}, ImageIterator{bytes.data() + whole * width_});
    out.resize(static_cast<size_t>(count));
    if (const size_t tail = bytes.size() - whole * width_) std::memcpy(out.data() + whole, bytes.data() + whole * width_, tail);
    return out;
  }
  void WriteList(BinaryWriter& writer, const std::vector<E>& data) const override {
    writer.WriteBytes(data.data(), data.size() * width_);
  }

 private:
  // The elements of a raw block, each read from its image.
  struct ImageIterator {
    using iterator_category = std::random_access_iterator_tag;
    using value_type = E;
    using difference_type = std::ptrdiff_t;
    using pointer = const E*;
    using reference = E;
    const uint8_t* at;
    E operator*() const {
      E value;
      std::memcpy(&value, at, sizeof(E));
      return value;
    }
    E operator[](difference_type i) const { return *(*this + i); }
    ImageIterator& operator++() { return at += sizeof(E), *this; }
    ImageIterator operator++(int) { ImageIterator was = *this; ++*this; return was; }
    ImageIterator& operator--() { return at -= sizeof(E), *this; }
    ImageIterator operator--(int) { ImageIterator was = *this; --*this; return was; }
    ImageIterator& operator+=(difference_type n) { return at += n * static_cast<difference_type>(sizeof(E)), *this; }
    ImageIterator& operator-=(difference_type n) { return at -= n * static_cast<difference_type>(sizeof(E)), *this; }
    friend ImageIterator operator+(ImageIterator i, difference_type n) { return i += n; }
    friend ImageIterator operator+(difference_type n, ImageIterator i) { return i += n; }
    friend ImageIterator operator-(ImageIterator i, difference_type n) { return i -= n; }
    friend difference_type operator-(ImageIterator a, ImageIterator b) { return (a.at - b.at) / static_cast<difference_type>(sizeof(E)); }
    friend bool operator==(ImageIterator a, ImageIterator b) { return a.at == b.at; }
    friend auto operator<=>(ImageIterator a, ImageIterator b) { return a.at <=> b.at; }
  };

  const size_t width_;
};

#define ORV_RAW_LIST_CODEC_(Name, E)                                  \
  class Name final : public BaseSimpleListDataType<E> {               \
   public:                                                            \
    std::string ClassName() const override { return #Name; }          \
  };
ORV_RAW_LIST_CODEC_(ByteListDataType, uint8_t)
ORV_RAW_LIST_CODEC_(SByteListDataType, int8_t)
ORV_RAW_LIST_CODEC_(ShortListDataType, int16_t)
ORV_RAW_LIST_CODEC_(UShortListDataType, uint16_t)
ORV_RAW_LIST_CODEC_(IntListDataType, int32_t)
ORV_RAW_LIST_CODEC_(UIntListDataType, uint32_t)
ORV_RAW_LIST_CODEC_(LongListDataType, int64_t)
ORV_RAW_LIST_CODEC_(ULongListDataType, uint64_t)
ORV_RAW_LIST_CODEC_(FloatListDataType, float)
ORV_RAW_LIST_CODEC_(DoubleListDataType, double)
ORV_RAW_LIST_CODEC_(GuidListDataType, Types::Guid)
#undef ORV_RAW_LIST_CODEC_

// Another generic list type, element by element through the typed element
// codec, as the vector is.
template <class T>
class ListDataType final : public BaseListDataType<T> {
  using E = typename T::value_type;

 public:
  ListDataType() : codec_(dynamic_cast<const BaseDataType<E>*>(this->ValueDataType.get())) {
    if (!codec_) throw platform::InvalidOperationException("The element codec of " + GenericName() + " serves another type.");
  }
  static std::string GenericName() { return "ListDataType<" + TypeName<T>::Short() + ">"; }
  std::string ClassName() const override { return GenericName(); }

 protected:
  T ReadList(BinaryReader& reader, int32_t count) const override {
    DataTypesSize::CheckReadBudget(reader, count, sizeof(E));
    T out;
    const auto& codec = Codec();
    DataTypes::detail::ReadElements(
        reader, count, [&] { return codec.ReadData(reader); }, [&](E value) { out.push_back(std::move(value)); },
        [&](int64_t n, const E& value) { out.resize(out.size() + static_cast<size_t>(n), value); });
    return out;
  }
  void WriteList(BinaryWriter& writer, const T& data) const override {
    const auto& codec = Codec();
    for (const auto& element : data) codec.WriteValue(writer, element);
  }

 private:
  const BaseDataType<E>& Codec() const { return *codec_; }
  // The typed face of the inherited element codec, which keeps it alive.
  const BaseDataType<E>* const codec_;
};

template <class E>
class ListStrongDataType final : public BaseCollectionDataType<std::vector<E>> {
 public:
  using T = std::vector<E>;
  ListStrongDataType() = default;

  T DefaultObject() const override { return T(); }
  void WriteData(BinaryWriter& writer, const T& data) const override {
    DataTypesSize::WriteSize(writer, static_cast<int32_t>(data.size()));
    if (data.empty()) return;
    const auto& codec = _valueDataType.Get();
    for (const auto& element : data) codec.WriteValue(writer, element);
  }
  void WriteNull(BinaryWriter& writer) const override { DataTypesSize::WriteSize(writer, 0); }
  // Each line through the element codec's CustomParse: "-" has no meaning here.
  T CustomParse(std::string_view text) const override {
    T out;
    for (std::string_view piece : ::Orvendal::Extensions::StringExt::SplitAtAny(text, this->CustomParseSplitChars()))
      out.push_back(_valueDataType.Get().CustomParse(piece));
    return out;
  }

  static std::string GenericName() { return "ListStrongDataType<" + TypeName<E>::Short() + ">"; }
  std::string ClassName() const override { return GenericName(); }
  std::string_view Namespace() const override { return kListNamespace; }

 protected:
  T Read(BinaryReader& reader) const override {
    const int32_t count = DataTypesSize::ReadSize(reader);
    DataTypesSize::CheckReadBudget(reader, count, sizeof(E));
    T out;
    if (count == 0) return out;
    out.reserve(static_cast<size_t>(count));
    const auto& codec = _valueDataType.Get();
    const auto fill = [&](int64_t, const E& value) { out.resize(static_cast<size_t>(count), value); };
    if constexpr (std::is_same_v<E, bool>) {  // std::vector<bool> has no element references to fill
      DataTypes::detail::ReadElements(
          reader, count, [&] { return codec.ReadData(reader); }, [&](E value) { out.push_back(value); }, fill);
    } else {
      // Each element is read where it lies; the rest are copies from the
      // first read that makes no progress on, as in ReadElements.
      for (int32_t i = 0; i < count; ++i) {
        const DataTypes::detail::ReadProgress before(reader);
        codec.ReadDataInto(reader, out.emplace_back());
        if (before.None(reader)) {
          E last = std::move(out.back());
          out.pop_back();
          fill(0, last);
          break;
        }
      }
    }
    return out;
  }
  std::string_view ToViewStringSeparator() const override { return ","; }
  std::string ToCustomString(const T& data, std::string_view separator) const override {
    if (data.empty()) return std::string();
    const auto& codec = _valueDataType.Get();
    return DataTypes::detail::JoinTexts(data.size(), separator, [&](size_t i) { return codec.ToViewString(data[i]); });
  }

 private:
  LazyDataType<E> _valueDataType;
};

}  // namespace Orvendal::ByteParser::DataTypes::Generic::List
