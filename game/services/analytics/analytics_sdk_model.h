#pragma once
// What a provider reads of an event it forwards: the name the analytics SDK
// receives and the ordered parameters, each a text, a 64-bit integer or a
// double. Models map their fields onto these kinds the same way everywhere.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/analytics_sdk.h"

namespace game::services::analytics {

using SdkParameter = platform::sdk::AnalyticsParameter;
using SdkParameters = std::vector<SdkParameter>;

inline SdkParameter TextParam(std::string_view name, std::optional<std::string> value) {
  return {std::string(name), std::move(value)};
}
inline SdkParameter IntParam(std::string_view name, int64_t value) { return {std::string(name), value}; }
// A 32-bit float is sent as the double of the same value.
inline SdkParameter FloatParam(std::string_view name, double value) { return {std::string(name), value}; }
inline SdkParameter BoolParam(std::string_view name, bool value) { return IntParam(name, value ? 1 : 0); }

class IAnalyticsSdkModel {
 public:
  virtual ~IAnalyticsSdkModel() = default;
  virtual std::string GetName() const = 0;
  virtual SdkParameters GetParameters() const = 0;
};

}  // namespace game::services::analytics
