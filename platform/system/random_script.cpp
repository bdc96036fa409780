#include "platform/system/random_script.h"

#include "platform/system/exceptions.h"

namespace platform {

double RandomScript::NextUnit(double min, double max) {
  draws_.push_back({false, min, max});
  if (nextUnit_ == units_.size()) throw InvalidOperationException("No scripted unit draw left.");
  return units_[nextUnit_++];
}

int32_t RandomScript::NextInteger(int32_t min, int32_t max) {
  draws_.push_back({true, static_cast<double>(min), static_cast<double>(max)});
  if (min == max) return min;
  if (nextInteger_ == integers_.size()) throw InvalidOperationException("No scripted integer draw left.");
  return integers_[nextInteger_++];
}

}  // namespace platform
