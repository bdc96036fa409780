#pragma once
// Stand-in for the balancing subsystem's global configuration row, as far as
// the built subsystems read it; the balancing subsystem replaces it with the
// row its store holds.
#include <cstdint>

namespace game::stand_ins {

class IGlobalConfig {
 public:
  virtual ~IGlobalConfig() = default;
  // Whole seconds a pause may last before the game session expires; 0: never.
  virtual int32_t SessionDuration() const = 0;
  // The network observers' tuning, in seconds; a threshold of 0 or less
  // grades nothing.
  virtual float PingUpdateDelaySeconds() const = 0;
  virtual float ReachabilityUpdateDelaySeconds() const = 0;
  virtual float ServerResponseLoaderTime() const = 0;
  virtual float BadConnectionResponseTime() const = 0;
};

struct GlobalConfigValues {
  int32_t SessionDuration = 120;
  float PingUpdateDelaySeconds = 20;
  float ReachabilityUpdateDelaySeconds = 0;
  float ServerResponseLoaderTime = 0;
  float BadConnectionResponseTime = 0;
};

// The values the balance data fixes; the two popup timings stay off until
// the balancing reads its tables.
class FixedGlobalConfig final : public IGlobalConfig {
 public:
  explicit FixedGlobalConfig(GlobalConfigValues values = {}) : values_(values) {}
  int32_t SessionDuration() const override { return values_.SessionDuration; }
  float PingUpdateDelaySeconds() const override { return values_.PingUpdateDelaySeconds; }
  float ReachabilityUpdateDelaySeconds() const override { return values_.ReachabilityUpdateDelaySeconds; }
  float ServerResponseLoaderTime() const override { return values_.ServerResponseLoaderTime; }
  float BadConnectionResponseTime() const override { return values_.BadConnectionResponseTime; }

 private:
  GlobalConfigValues values_;
};

}  // namespace game::stand_ins
