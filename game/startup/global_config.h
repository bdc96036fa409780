#pragma once
// The global configuration row of the balance data, as far as start-up
// reads it; the balancing subsystem provides it.
#include <cstdint>

namespace game::startup {

class IGlobalConfig {
 public:
  virtual ~IGlobalConfig() = default;
  // Whole seconds a pause may last before the game session expires; 0: never.
  virtual int32_t SessionDuration() const = 0;
};

}  // namespace game::startup
