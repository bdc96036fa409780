/*
 * Turns a fish id into a picture in two steps, load data first and then the sprite, using the
 * player's location at the moment of the call, so a later call follows a change of location.
 */
#include "game/features/duels/screens/duel_panel_sprites.h"

#include "game/player_state/player_state_model.h"
#include "game/services/dynamic_assets/addressable_sprite_factory.h"
#include "game/services/dynamic_assets/card_load_data.h"
#include "platform/di/di_container.h"

namespace game::features::duels::screens {

std::shared_ptr<platform::engine::Sprite> DuelPanelSprites::GetFishSprite(int16_t fishId) const {
  if (!SpriteFactory || !LureLoadDataProvider || !PlayerStateModel) return nullptr;
  return SpriteFactory->Create(LureLoadDataProvider->GetData(PlayerStateModel->CurrentLocation(), fishId, true));
}

DuelPanelSprites DuelPanelSprites::From(platform::di::DiContainer& container) {
  // Aggregate initialisation: these three have to stay in the order of the struct's fields.
  return {container.TryResolve<services::dynamic_assets::AddressableSpriteFactory>(),
          container.TryResolve<services::dynamic_assets::ILureCardAddressablesLoadDataProvider>(),
          container.TryResolve<player_state::PlayerStateModel>()};
}

}  // namespace game::features::duels::screens
