#pragma once
// Stand-ins for the location scene's part of the chests subsystem, which
// replaces them with its scene mechanics and screens. They hold what the
// lessons set and read.
#include <cstdint>
#include <memory>

#include "game/ui/chest_slots_faces.h"
#include "platform/di/dependencies.h"
#include "platform/engine/transform.h"
#include "platform/system/event.h"

namespace game::stand_ins {

class ChestSceneMechanics final : public ui::IChestSlotsReopenRequest {
 public:
  using Interfaces = platform::di::Contracts<ui::IChestSlotsReopenRequest>;
  bool ChestSlotsOpenRequired() const override { return _openRequired; }
  void SetChestSlotsOpenRequired(bool value) override { _openRequired = value; }
  // While set, the chest popup's own close requests are ignored; opening
  // the chest still closes it.
  bool PopupCloseLock = false;

 private:
  bool _openRequired = false;
};

// One slot of the chest slots screen.
class ChestSlotView {
 public:
  virtual ~ChestSlotView() = default;
  std::shared_ptr<platform::engine::RectTransform> OpenButtonRect;
  std::shared_ptr<platform::engine::RectTransform> ClaimPriceTextRect;
  std::shared_ptr<platform::engine::RectTransform> IconTransform;
  // With the slot's id.
  platform::Event<int32_t> OnPressed;
};

// The chest slots screen as the lessons see it, beside its popup view.
class IChestSlotsView {
 public:
  virtual ~IChestSlotsView() = default;
  // The screen's blocker: no slot takes a tap while it is on.
  virtual void LockInput() = 0;
  virtual void UnlockInput() = 0;
  // The slot of one chest entry; null for an index without one.
  virtual std::shared_ptr<ChestSlotView> SlotView(int32_t index) const = 0;
};

// The chest details popup as the lessons see it.
class IChestPopupView {
 public:
  virtual ~IChestPopupView() = default;
  virtual std::shared_ptr<platform::engine::RectTransform> OpenButtonRect() const = 0;
  // The duel accumulative chest's popup.
  virtual bool ShowsAccumulativeChest() const = 0;
};

}  // namespace game::stand_ins
