#pragma once
// What the chest lessons point at on the chest views: a slot item by its
// chest entry and the details popup's open button.
#include <cstdint>
#include <memory>
#include <type_traits>

#include "game/features/chests/views/chest_popup_controller.h"
#include "game/features/chests/views/chest_slots_view.h"
#include "game/features/chests/views/chests_slots_view_controller.h"

namespace game::tutorial {

// The item of one chest entry, on the slots screen or the main screen's
// strip; none for an entry without one.
template <class TView>
auto SlotViewOf(const TView& view, int32_t slotId) -> std::decay_t<decltype(view.Controllers().front())> {
  for (const auto& slot : view.Controllers())
    if (slot && slot->SlotId() == slotId) return slot;
  return nullptr;
}

inline std::shared_ptr<platform::engine::RectTransform> ChestPopupOpenButtonRect(
    const features::chests::ChestPopupController& popup) {
  const auto& button = popup.OpenButtonController();
  return button ? button->GetComponent<platform::engine::RectTransform>() : nullptr;
}

}  // namespace game::tutorial
