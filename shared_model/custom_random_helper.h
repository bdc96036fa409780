#pragma once
// The weighted random choice shared with the server. Each candidate costs one
// draw from the shared random source, so both sides consume the same stream.
#include <vector>

#include "libs/foundation/custom_random.h"
#include "platform/system/exceptions.h"
#include "shared_model/structs/random_item.h"

namespace Common::Logic::Helpers {

class CustomRandomHelper {
 public:
  template <class T>
  static T SelectRandomItemBasedOnProbability(const std::vector<Base::Types::Classes::RandomItem<T>>& selection) {
    double probabilitySum = 0;
    return Select(selection, probabilitySum);
  }
  // Starts from the caller's running total and leaves the new total in it.
  template <class T>
  static T SelectRandomItemBasedOnProbability(const std::vector<Base::Types::Classes::RandomItem<T>>& selection,
                                              double& probabilitySum) {
    return Select(selection, probabilitySum);
  }
  template <class T>
  static T SelectRandomItemBasedOnProbability(const std::vector<Base::Types::Structs::ValueRandomItem<T>>& selection) {
    double probabilitySum = 0;
    return Select(selection, probabilitySum);
  }
  // Two draws: (trueProbability, true), then (falseProbability, false).
  static bool SelectBooleanItemBasedOnProbability(double trueProbability, double falseProbability);

 private:
  // A candidate replaces the choice when a draw over the total so far lands
  // on its own share; a zero weight after a positive one never does.
  template <class Items>
  static auto Select(const Items& selection, double& sum) {
    if (selection.empty()) throw platform::ArgumentNullException("selection");
    const auto* chosen = &selection.front();
    for (const auto& candidate : selection) {
      const double upper = sum + candidate.Probability;
      const double r = Orvendal::Common::CustomRandom::RandomRange(0.0, upper);
      if (sum <= r) chosen = &candidate;
      sum = upper;
    }
    return chosen->Value;
  }
};

}  // namespace Common::Logic::Helpers
