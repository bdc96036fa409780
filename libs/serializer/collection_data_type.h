#pragma once
// What the sequence and dictionary codecs share: the collection base (at
// least 2 bytes, a count; the typed view text built by ToCustomString with
// the codec's separator; text split at carriage return and line feed), the
// element codec taken from the registry on first use, and the text helpers.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "libs/serializer/base_data_type.h"
#include "libs/foundation/string_ext.h"
#include "libs/serializer/base_library.h"

namespace Orvendal::ByteParser::DataTypes {

namespace detail {

// "<t0><sep><t1>..." of n texts; empty for n = 0.
template <class TextOf>
std::string JoinTexts(size_t n, std::string_view separator, TextOf&& textOf) {
  std::string out;
  for (size_t i = 0; i < n; ++i) {
    if (i) out += separator;
    out += textOf(i);
  }
  return out;
}

}  // namespace detail

// A codec of T taken from the registry when first needed and kept. A failed
// lookup leaves it empty, so the next use asks again; threads that race on
// the first use all store the registry's one codec.
template <class T>
class LazyDataType {
 public:
  const BaseDataType<T>& Get() const {
    if (const BaseDataType<T>* codec = fast_.load(std::memory_order_acquire)) return *codec;
    auto codec = BaseLibrary::GetValue<T>();
    std::lock_guard lock(mutex_);
    if (!owner_) owner_ = std::move(codec);
    fast_.store(owner_.get(), std::memory_order_release);
    return *owner_;
  }

 private:
  mutable std::atomic<const BaseDataType<T>*> fast_{nullptr};
  mutable std::mutex mutex_;
  mutable std::shared_ptr<const BaseDataType<T>> owner_;
};

}  // namespace Orvendal::ByteParser::DataTypes

namespace Orvendal::ByteParser::DataTypes::Generic {

inline constexpr std::string_view kGenericNamespace = "Orvendal.ByteParser.DataTypes.Generic";

template <class T>
class BaseCollectionDataType : public BaseDataType<T> {
 public:
  uint8_t Size() const override { return 2; }
  std::string ToViewString(const T& data) const override { return ToCustomString(data, ToViewStringSeparator()); }
  using BaseDataType<T>::ToViewString;

 protected:
  BaseCollectionDataType() = default;
  virtual std::string_view ToViewStringSeparator() const = 0;
  virtual std::string_view CustomParseSplitChars() const { return "\r\n"; }
  virtual std::string ToCustomString(const T& data, std::string_view separator) const = 0;
};

}  // namespace Orvendal::ByteParser::DataTypes::Generic

namespace Orvendal::ByteParser::DataTypes::detail {

// Whether a read left the reader exactly as it found it. The next read then
// gives the same value again (reads depend on nothing else), so a sequence
// can take copies for the rest of its count: at the end of the input, or
// where too few bytes are left for an element.
class ReadProgress {
 public:
  explicit ReadProgress(const BinaryReader& reader)
      : position_(reader.Position()), allocated_(reader.Allocated()), failures_(reader.Failures()) {}
  bool None(const BinaryReader& reader) const {
    return reader.Position() == position_ && reader.Allocated() == allocated_ && reader.Failures() == failures_;
  }

 private:
  int64_t position_;
  int64_t allocated_;
  uint32_t failures_;
};

// Reads `count` elements in order; from the first read that makes no
// progress on, `fill(n, value)` puts the n remaining copies in one go.
template <class ReadOne, class Put, class Fill>
void ReadElements(BinaryReader& reader, int64_t count, ReadOne&& readOne, Put&& put, Fill&& fill) {
  for (int64_t i = 0; i < count; ++i) {
    const ReadProgress before(reader);
    auto value = readOne();
    if (before.None(reader)) return fill(count - i, std::move(value));
    put(std::move(value));
  }
}

}  // namespace Orvendal::ByteParser::DataTypes::detail
