#pragma once
// A closed range stored in balance tables (min then max, each in T's width).
#include <cstdint>
#include <functional>
#include <string>

#include "libs/serializer/record_decl.h"
#include "libs/serializer/value_text.h"
#include "platform/system/exceptions.h"

namespace Common::Base::Types::Structs {

template <class T>
struct MinMaxTuple {
  // Plain fields, as the decoder and the text parser fill them: a decoded
  // tuple is not checked and may hold a minimum above its maximum.
  T MinValue{};
  T MaxValue{};
  ORV_STRUCT_RECORD(MinMaxTuple, "Common.Base.Types.Structs")
  ORV_M(MinValue, 0, Required)
  ORV_M(MaxValue, 1, Required)

  MinMaxTuple() = default;
  MinMaxTuple(T minValue, T maxValue) {
    if (minValue > maxValue)
      throw platform::ArgumentException("Min value " + Orvendal::ByteParser::ValueText(minValue) +
                                        " can not be greater than max value " +
                                        Orvendal::ByteParser::ValueText(maxValue) + "!");
    MinValue = minValue;
    MaxValue = maxValue;
  }

  bool operator==(const MinMaxTuple&) const = default;

  int32_t GetHashCode() const {
    const auto h = [](const T& v) { return static_cast<uint32_t>(std::hash<T>{}(v)); };
    return static_cast<int32_t>(h(MinValue) * static_cast<uint32_t>(-1521134295) + h(MaxValue) +
                                static_cast<uint32_t>(-844216206));
  }

  std::string ToString() const {
    return "Min:" + Orvendal::ByteParser::ValueText(MinValue) + ",Max:" + Orvendal::ByteParser::ValueText(MaxValue);
  }
};

}  // namespace Common::Base::Types::Structs

template <class T>
struct std::hash<Common::Base::Types::Structs::MinMaxTuple<T>> {
  size_t operator()(const Common::Base::Types::Structs::MinMaxTuple<T>& value) const noexcept {
    return static_cast<size_t>(static_cast<uint32_t>(value.GetHashCode()));
  }
};
