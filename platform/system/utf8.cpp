#include "platform/system/utf8.h"

#include <cstring>

namespace platform::text {

size_t AsciiRun(std::span<const uint8_t> bytes) {
  // Eight bytes at a time.
  size_t i = 0;
  for (uint64_t word; i + 8 <= bytes.size(); i += 8) {
    std::memcpy(&word, bytes.data() + i, 8);
    if (word & 0x8080808080808080u) break;
  }
  // The last few bytes of a text of eight or more, as one word that overlaps
  // the ones before: most texts end in ASCII.
  if (i < bytes.size() && i + 8 > bytes.size() && bytes.size() >= 8) {
    uint64_t word;
    std::memcpy(&word, bytes.data() + bytes.size() - 8, 8);
    if (!(word & 0x8080808080808080u)) i = bytes.size();
  }
  while (i < bytes.size() && bytes[i] < 0x80) ++i;
  return i;
}

size_t Utf8Sequence(std::span<const uint8_t> bytes, size_t i, bool& whole) {
  const uint8_t b = bytes[i];
  size_t need;
  uint8_t lo = 0x80, hi = 0xBF;  // the allowed range of the second byte
  if (b >= 0xC2 && b <= 0xDF) need = 1;
  else if (b >= 0xE0 && b <= 0xEF) {
    need = 2;
    if (b == 0xE0) lo = 0xA0;
    if (b == 0xED) hi = 0x9F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    need = 3;
    if (b == 0xF0) lo = 0x90;
    if (b == 0xF4) hi = 0x8F;
  } else {
    whole = false;
    return 1;
  }
  size_t k = 1;
  for (; k <= need && i + k < bytes.size(); ++k) {
    const uint8_t c = bytes[i + k];
    if (k == 1 ? (c < lo || c > hi) : (c < 0x80 || c > 0xBF)) break;
  }
  whole = k == need + 1;
  return k;
}

bool IsWellFormedUtf8(std::span<const uint8_t> bytes) {
  for (size_t i = AsciiRun(bytes); i < bytes.size();) {
    if (bytes[i] < 0x80) {
      ++i;
      continue;
    }
    bool whole = false;
    i += Utf8Sequence(bytes, i, whole);
    if (!whole) return false;
  }
  return true;
}

}  // namespace platform::text
