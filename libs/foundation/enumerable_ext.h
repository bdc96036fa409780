/*
 * Both overloads end in one CustomRandom draw, so scripts and streams steer the choice as they do
 * other draws.
 */
#pragma once
// A random element of a list, drawn from the shared rule-code generator.
#include <cstdint>
#include <ranges>

#include "libs/foundation/custom_random.h"
#include "platform/system/exceptions.h"

namespace Orvendal::Extensions {

class EnumerableExt {
 public:
  template <std::ranges::random_access_range List>
    requires std::ranges::sized_range<List>
  static decltype(auto) RandomElement(List& list) {
    const auto count = std::ranges::size(list);
    // This check has to come first: RandomRange(0, 0) would return 0 without throwing, and index 0
    // of an empty list does not exist.
    if (count == 0) throw platform::Exception("Can't get random element from list. List not contains element.");
    const int32_t index = Common::CustomRandom::RandomRange(0, static_cast<int32_t>(count));
    // For a std::vector this is a reference to the element itself, valid only while the list keeps
    // it.
    return std::ranges::begin(list)[index];
  }
  template <class List>
  static decltype(auto) RandomElement(List* list) {
    if (!list) throw platform::ArgumentNullException("enumerable");
    return RandomElement(*list);
  }
};

}  // namespace Orvendal::Extensions
