#pragma once
// The base of configuration decorators: a value of the override answers
// unless it is masked, and then the original's does.
#include <memory>
#include <optional>

namespace Quellbay::Utils {

// An override configuration disables a number by holding the mask or more,
// an object or optional value by leaving it empty.
class BaseDecorator {
 public:
  static constexpr float FloatDisabledMask = 100000000.0f;
  static constexpr float IntDisabledMask = 100000000.0f;
  virtual ~BaseDecorator() = default;

 protected:
  // Compared as floats, so the four largest ints below the mask (which round
  // up to it) count as disabled too.
  static int CheckInt(int currentValue, int originalValue) {
    return static_cast<float>(currentValue) < IntDisabledMask ? currentValue : originalValue;
  }
  // Not-a-number is disabled as well.
  static float CheckFloat(float currentValue, float originalValue) {
    return currentValue < FloatDisabledMask ? currentValue : originalValue;
  }
  template <class T>
  static std::shared_ptr<T> CheckObject(std::shared_ptr<T> currentValue, std::shared_ptr<T> originalValue) {
    return currentValue ? currentValue : originalValue;
  }
  template <class T>
  static std::optional<T> CheckNullable(std::optional<T> currentValue, std::optional<T> originalValue) {
    return currentValue.has_value() ? currentValue : originalValue;
  }
};

}  // namespace Quellbay::Utils
