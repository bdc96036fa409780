#pragma once
// Stand-ins for the interface services of the UI framework subsystem not
// built yet: the element transforms and the mutability settings.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/di/di_container.h"
#include "platform/engine/game_object.h"
#include "platform/system/disposable.h"

namespace game::stand_ins {

class IUiMutabilitySettingsSetup {
 public:
  virtual ~IUiMutabilitySettingsSetup() = default;
};
class InjectUiMutabilitySettingsSetup final : public IUiMutabilitySettingsSetup {};

}  // namespace game::stand_ins
