/*
 * Applies one active flag to a group's objects, skipping SetActive calls that would change
 * nothing.
 */
#include "game/ui/interface_groups.h"

#include "platform/engine/game_object.h"

namespace game::ui {

void BaseInterfaceGroup::SetItemsActiveness(const GameObjects& items, bool value) {
  for (const auto& item : items)
    if (item->activeSelf() != value) item->SetActive(value);
}

}  // namespace game::ui
