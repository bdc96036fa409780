#pragma once
// The widgets on the rods tab's sections: the real rarity tag, and the fish
// album cell, which keeps what it was last told until the album lands.
#include <memory>
#include <optional>

#include "game/features/cards_menu/composition/rods_menu_layout.h"
#include "game/ui/fish_album_faces.h"
#include "game/ui/results/result_tags.h"
#include "platform/engine/game_object.h"

namespace game::startup {

class RecordingAlbumCell final : public platform::engine::Component, public ui::IFishAlbumItemView {
 public:
  void Initialize(ui::FishAlbumItemViewData data) override { Data = std::move(data); }
  void TrySetRedDotController(const std::shared_ptr<ui::IRedDotService>&, platform::engine::Vector2) override {
    HasRedDot = true;
  }
  std::optional<ui::FishAlbumItemViewData> Data;
  bool HasRedDot = false;
};

inline features::cards_menu::RodsMenuWidgetMakers RodsMenuWidgets() {
  return {[](platform::engine::GameObject& object) -> std::shared_ptr<ui::IRarityTag> { return ui::BuildRarityTag(object); },
          [](platform::engine::GameObject& object) -> std::shared_ptr<ui::IFishAlbumItemView> {
            return object.AddComponent<RecordingAlbumCell>();
          }};
}

}  // namespace game::startup
