#pragma once
// Stand-ins for what the fishing screen's hub drives of subsystems built
// later, one class each (the subsystem in its comment): the main screen's
// panels and buttons and the quest event. They hold what they were told and raise their events
// when a test presses them; each goes when its subsystem lands.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/engine/asset_types.h"
#include "platform/engine/transform.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/event.h"
#include "shared_model/enums/shop_item_type.h"

namespace game::stand_ins {

// Main menu: the free chest's timer button. It keeps what it was last told.
class FreeChestTimerButtonView {
 public:
  virtual ~FreeChestTimerButtonView() = default;
  platform::Event<> OnClick;
  platform::engine::RectTransform* Rect = nullptr;

  virtual void SetChestSprite(std::shared_ptr<platform::engine::Sprite> sprite) { ChestSprite = std::move(sprite); }
  virtual void SetTimerText(std::string text) { TimerText = std::move(text); }
  // The ready effect and the ready animation together.
  virtual void SetChestReadyToOpen(bool value) { ChestReadyToOpen = value; }
  virtual void SetButtonInteractable(bool value) { Interactable = value; }
  virtual void Show() { Shown = true; }
  virtual void Hide() { Shown = false; }

  std::shared_ptr<platform::engine::Sprite> ChestSprite;
  std::string TimerText;
  bool ChestReadyToOpen = false;
  bool Interactable = true;
  bool Shown = false;
};

}  // namespace game::stand_ins
