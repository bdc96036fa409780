#pragma once
// Stand-ins for the rewards, results and area screens subsystem, which replaces them with
// its settings assets and level-up rewards popup. They only exist to be bound, unless start-up calls them.
#include "game/stand_ins/recording_bindings.h"
#include "game/stand_ins/recording_startup_services.h"
#include <memory>

#include "platform/di/di_container.h"
#include "platform/engine/game_object.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"

namespace game::stand_ins {

// The level-up rewards popup: its close button, the end of its hide and
// its background blur, which the popup captures again on UpdateBlur.
class LevelUpRewardsPopup {
 public:
  virtual ~LevelUpRewardsPopup() = default;
  std::shared_ptr<platform::engine::GameObject> CloseButton;
  platform::Event<> OnClose;
  virtual void UpdateBlur() { ++BlurUpdates; }
  int BlurUpdates = 0;
};

class LevelUpRewardsPopupSettings final {};
}  // namespace game::stand_ins
