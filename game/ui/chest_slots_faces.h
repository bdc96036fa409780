#pragma once
// The main screen's chest slots strip as the fishing round sees it: shown
// and hidden with the hub, its button that opens the chest slots screen and
// where each slot's red dot sits. The chests feature implements it.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/system/event.h"

namespace platform::engine {
class RectTransform;
}
namespace game::player_state {
class ChestData;
}

namespace game::ui {

class IChestsSlotsPanel {
 public:
  virtual ~IChestsSlotsPanel() = default;
  // The button that opens the chest slots screen.
  platform::Event<> OnButtonPressed;

  virtual void Show() = 0;
  virtual void Hide() = 0;
  // One rectangle per chest entry, in entry order.
  virtual std::vector<platform::engine::RectTransform*> SlotRedDotRects() const = 0;
};

}  // namespace game::ui

namespace game::ui {

// Set by the chest mechanics when the chest slots screen must come back once
// the player is in the ready-to-fish state again (after a claimed chest, after
// leaving for the shop); that state reads and clears it.
class IChestSlotsReopenRequest {
 public:
  virtual ~IChestSlotsReopenRequest() = default;
  virtual bool ChestSlotsOpenRequired() const = 0;
  virtual void SetChestSlotsOpenRequired(bool value) = 0;
};

// While set, the chest details popup cannot be closed by its own requests;
// opening the chest still closes it. The lessons hold it while they point
// at the popup's open button.
class IChestPopupCloseLock {
 public:
  virtual ~IChestPopupCloseLock() = default;
  virtual bool PopupCloseLock() const = 0;
  virtual void SetPopupCloseLock(bool value) = 0;
};

// What a chest won elsewhere (a duel's) asks of the chest scene once it has
// landed: its details popup, opened as a tap on its slot would, or as a
// chest outside the slots. The chests feature implements it.
class IChestPopupOpener {
 public:
  virtual ~IChestPopupOpener() = default;
  // The popup was closed by its close or plus button, and after a claim.
  platform::Event<> OnPopupClosed;

  virtual void OpenSlot(int32_t slotId) = 0;
  virtual void OpenNonListedChest(std::shared_ptr<player_state::ChestData> chest) = 0;
};

}  // namespace game::ui
