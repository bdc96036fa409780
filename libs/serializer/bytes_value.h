#pragma once
// Values that are their encoded bytes unchanged: a text is its UTF-8 bytes,
// and a list of fixed-width numbers (or identifiers) its elements' little-endian images back
// to back. A caller that keeps the bytes may keep such a value as where they
// lie and make the value from them when it is read.
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace Orvendal::ByteParser {

template <class T>
inline constexpr bool kIsBytesValue = std::is_same_v<T, std::string>;
template <class E>
inline constexpr bool kIsBytesValue<std::vector<E>> =
    std::is_trivially_copyable_v<E> && !std::is_same_v<E, bool> && std::endian::native == std::endian::little;

// The value whose bytes `bytes` are (for a list, whole elements only).
template <class T>
  requires kIsBytesValue<T>
T ValueOfBytes(std::span<const uint8_t> bytes) {
  if constexpr (std::is_same_v<T, std::string>) {
    return T(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  } else {
    T out(bytes.size() / sizeof(typename T::value_type));
    if (!out.empty()) std::memcpy(out.data(), bytes.data(), out.size() * sizeof(typename T::value_type));
    return out;
  }
}

}  // namespace Orvendal::ByteParser
