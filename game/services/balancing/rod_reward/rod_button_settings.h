#pragma once
// The rod button's effect period, set by the designer.
#include "platform/di/dependencies.h"

namespace game::services::balancing {

class IRodButtonSettings {
 public:
  virtual ~IRodButtonSettings() = default;
  // Seconds.
  virtual float EffectPeriod() const = 0;
};

class RodButtonSettings final : public IRodButtonSettings {
 public:
  using Interfaces = platform::di::Contracts<IRodButtonSettings>;
  float _effectPeriod = 0;
  float EffectPeriod() const override { return _effectPeriod; }
};

}  // namespace game::services::balancing
