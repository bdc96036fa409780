#pragma once
// The lure-card pictures the duel panels show for a fish: that fish's lure
// picture in the player's current location. Any missing service gives no
// sprite, so a panel without them still counts and colours.
#include <cstdint>
#include <memory>

namespace platform::engine {
class Sprite;
}
namespace platform::di {
class DiContainer;
}
namespace game::player_state {
class PlayerStateModel;
}
namespace game::services::dynamic_assets {
class AddressableSpriteFactory;
class ILureCardAddressablesLoadDataProvider;
}  // namespace game::services::dynamic_assets

namespace game::features::duels::screens {

struct DuelPanelSprites {
  std::shared_ptr<services::dynamic_assets::AddressableSpriteFactory> SpriteFactory;
  std::shared_ptr<services::dynamic_assets::ILureCardAddressablesLoadDataProvider> LureLoadDataProvider;
  std::shared_ptr<player_state::PlayerStateModel> PlayerStateModel;

  std::shared_ptr<platform::engine::Sprite> GetFishSprite(int16_t fishId) const;
  // Whichever of the three the container has.
  static DuelPanelSprites From(platform::di::DiContainer& container);
};

}  // namespace game::features::duels::screens
