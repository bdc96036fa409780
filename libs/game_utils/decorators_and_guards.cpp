/*
 * Folds the verdicts of a list of float ranges into one result, and unpacks floats from std::any
 * by exact type, so a stored int or double is refused.
 */
#include "libs/game_utils/decorators_and_guards.h"

namespace Quellbay::Utils {

float detail::FloatOf(const std::any& value) {
  if (const float* f = std::any_cast<float>(&value)) return *f;
  throw platform::InvalidCastException("Specified cast is not valid.");
}

bool FloatRangeCondition::Eval(float value) {
  if (Entries.empty()) throw platform::IndexOutOfRangeException("FloatRangeCondition has no entries to eval");
  bool result = Entries.front().Eval(value);
  for (size_t i = 1; i < Entries.size(); ++i) {
    // The operator joining two entries sits on the earlier one. There is no precedence: true Or
    // false And false is (true or false) and false, which gives false.
    switch (Entries[i - 1].NextLogicOperation) {
      case NextLogicOperation::None:
        return result;
      case NextLogicOperation::And:
        if (!(Entries[i].Eval(value) && result)) return false;
        break;
      case NextLogicOperation::Or:
        result = result || Entries[i].Eval(value);
        break;
      default:
        throw platform::ArgumentOutOfRangeException("NextLogicOperation");
    }
  }
  return result;
}

}  // namespace Quellbay::Utils
