#pragma once
// Plain range records; none checks that Min is not above Max.
#include <cstdint>

namespace Quellbay::Utils {

struct Range {
  float Min = 0.0f;
  float Max = 0.0f;
  constexpr Range() = default;
  constexpr Range(float min, float max) : Min(min), Max(max) {}
  constexpr explicit Range(float amount) : Min(amount), Max(amount) {}
  constexpr bool operator==(const Range&) const = default;
};

struct IntRange {
  int32_t Min = 0;
  int32_t Max = 0;
  constexpr IntRange() = default;
  constexpr IntRange(int32_t min, int32_t max) : Min(min), Max(max) {}
  constexpr explicit IntRange(int32_t amount) : Min(amount), Max(amount) {}
  constexpr bool Equal() const { return Min == Max; }
  constexpr bool operator==(const IntRange&) const = default;
};

template <class T>
struct ValueRange {
  T Min{};
  T Max{};
  constexpr ValueRange() = default;
  constexpr ValueRange(T min, T max) : Min(min), Max(max) {}
  constexpr bool operator==(const ValueRange&) const = default;
};

}  // namespace Quellbay::Utils
