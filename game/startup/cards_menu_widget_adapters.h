#pragma once
// The widgets of later features on the rods tab's sections, until their
// subsystems land: the rarity tag and the fish album cell keep what they
// were last told.
#include <memory>
#include <optional>

#include "game/features/cards_menu/composition/rods_menu_layout.h"
#include "game/ui/fish_album_faces.h"
#include "game/ui/result_widget_faces.h"
#include "platform/engine/game_object.h"

namespace game::startup {

class RecordingRarityTag final : public platform::engine::Component, public ui::IRarityTag {
 public:
  void UpdateModel(::Common::Base::Types::Enums::ItemRarity rarity) override { Rarity = rarity; }
  std::optional<::Common::Base::Types::Enums::ItemRarity> Rarity;
};

class RecordingAlbumCell final : public platform::engine::Component, public ui::IFishAlbumItemView {
 public:
  void Initialize(ui::FishAlbumItemViewData data) override { Data = std::move(data); }
  void TrySetRedDotController(const std::shared_ptr<ui::IRedDotService>&, platform::engine::Vector2) override {
    HasRedDot = true;
  }
  std::optional<ui::FishAlbumItemViewData> Data;
  bool HasRedDot = false;
};

inline features::cards_menu::RodsMenuWidgetMakers RecordingRodsMenuWidgets() {
  return {[](platform::engine::GameObject& object) -> std::shared_ptr<ui::IRarityTag> {
            return object.AddComponent<RecordingRarityTag>();
          },
          [](platform::engine::GameObject& object) -> std::shared_ptr<ui::IFishAlbumItemView> {
            return object.AddComponent<RecordingAlbumCell>();
          }};
}

}  // namespace game::startup
