#pragma once
// Stand-ins for what the end of a round calls of subsystems not built yet:
// the rate-us and championship models.
// Each does the least that lets a round end, and records what tests look
// at; each goes when its subsystem lands.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/task.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/event.h"

namespace game::stand_ins {

// The rate-us prompt's need and the championship's reward: never due here.
class IRateUsData {
 public:
  virtual ~IRateUsData() = default;
  virtual bool NeedToShow() const { return false; }
};

}  // namespace game::stand_ins
