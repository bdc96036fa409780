#pragma once
// The widgets on the rods tab's sections: the real rarity tag and the fish
// album's cell, both from game/ui.
#include <memory>

#include "game/features/cards_menu/composition/rods_menu_layout.h"
#include "game/ui/collections/fish_album_item_view.h"
#include "game/ui/results/result_tags.h"
#include "platform/engine/game_object.h"

namespace game::startup {

inline features::cards_menu::RodsMenuWidgetMakers RodsMenuWidgets() {
  return {[](platform::engine::GameObject& object) -> std::shared_ptr<ui::IRarityTag> { return ui::BuildRarityTag(object); },
          [](platform::engine::GameObject& object) -> std::shared_ptr<ui::IFishAlbumItemView> {
            return ui::BuildFishAlbumItemView(object);
          }};
}

}  // namespace game::startup
