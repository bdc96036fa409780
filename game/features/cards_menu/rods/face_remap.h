#pragma once
// The rods tab's sections hold some widgets of later features by their
// faces; a copied section finds the copy of such a widget through its object.
#include <memory>

#include "platform/engine/object.h"

namespace game::features::cards_menu {

template <class TFace>
void RemapFace(const platform::engine::CloneMap& map, std::shared_ptr<TFace>& face) {
  if (auto* original = dynamic_cast<const platform::engine::Object*>(face.get()))
    if (auto copy = std::dynamic_pointer_cast<TFace>(map.Find(original))) face = copy;
}

}  // namespace game::features::cards_menu
