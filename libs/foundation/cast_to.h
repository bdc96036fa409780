#pragma once
// CastTo<T>::From(s): a checked conversion. A value outside T's range (for an
// enum, its underlying type's range) throws OverflowException instead of
// being truncated; any value inside it is accepted, member or not.
#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

#include "platform/system/exceptions.h"

namespace Orvendal {

template <class T>
struct CastTo {
  template <class S>
  static T From(S s) {
    if constexpr (std::is_enum_v<T>) {
      using U = std::underlying_type_t<T>;
      return static_cast<T>(CastTo<U>::From(s));
    } else if constexpr (std::is_enum_v<S>) {
      return CastTo<T>::From(static_cast<std::underlying_type_t<S>>(s));
    } else if constexpr (std::is_integral_v<T> && std::is_integral_v<S>) {
      if (!std::in_range<T>(s)) throw platform::OverflowException();
      return static_cast<T>(s);
    } else if constexpr (std::is_integral_v<T> && std::is_floating_point_v<S>) {
      // Truncation toward zero; NaN and values past either bound overflow.
      const long double t = std::trunc(static_cast<long double>(s));
      if (!(t >= static_cast<long double>(std::numeric_limits<T>::min()) &&
            t <= static_cast<long double>(std::numeric_limits<T>::max())))
        throw platform::OverflowException();
      return static_cast<T>(t);
    } else {
      return static_cast<T>(s);
    }
  }
};

}  // namespace Orvendal
