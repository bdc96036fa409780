#pragma once
// Well-formed UTF-8 as Unicode defines it (no overlong forms, no surrogates,
// nothing above U+10FFFF), and the steps a decoder that replaces what is not
// takes through it.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace platform::text {

// The length of the ASCII run at the start of `bytes`.
size_t AsciiRun(std::span<const uint8_t> bytes);
// The sequence that starts with the byte at `i`, not ASCII: how many bytes a
// decoder takes for it (the whole sequence, or the maximal invalid run that
// becomes one U+FFFD), and in `whole` whether it is whole and well formed.
size_t Utf8Sequence(std::span<const uint8_t> bytes, size_t i, bool& whole);
bool IsWellFormedUtf8(std::span<const uint8_t> bytes);
inline bool IsWellFormedUtf8(std::string_view text) {
  return IsWellFormedUtf8({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

}  // namespace platform::text
