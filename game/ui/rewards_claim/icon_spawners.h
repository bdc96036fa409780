#pragma once
// Swarms of small fly icons for a won amount: a group from the group pool
// placed at a point, holding icons from an icon pool, each showing the
// reward's picture. The claim flows fly them into their panels.
#include <memory>

#include "game/player_state/rewards_claim_settings.h"
#include "game/services/dynamic_assets/asset_provider_base.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/ui/rewards_claim/fly_icon_group.h"
#include "game/ui/rewards_claim/flying_icon_pools.h"
#include "platform/engine/value_types.h"

namespace platform::engine {
class Transform;
class Sprite;
}  // namespace platform::engine

namespace game::ui {

class IconsSpawner {
 public:
  // A group under `parent` at the world position `center` with `count`
  // icons of `iconPool`, each at the group's origin.
  static std::shared_ptr<FlyIconGroup> CreateIcons(platform::engine::Transform& parent, platform::engine::Vector3 center, int count,
                                                   FlyIconGroupPool& groupPool, std::shared_ptr<FlyingIconPool> iconPool);
};

class CurrenciesIconsSpawner final : public IconsSpawner {
 public:
  // Every icon shows the currency's sprite, without a glow material.
  static std::shared_ptr<FlyIconGroup> Spawn(platform::engine::Transform& parent, platform::engine::Vector3 center, int count,
                                             FlyIconGroupPool& groupPool, std::shared_ptr<FlyingIconPool> iconPool,
                                             player_state::CurrencyItemType currencyId, const player_state::ICurrenciesIconSettings& settings);
};

class BoostersIconsSpawner final : public IconsSpawner {
 public:
  using SpriteSource = services::dynamic_assets::IAssetProvider<platform::engine::Sprite, services::dynamic_assets::BoosterSpriteKey>;
  // The group comes back at once; the booster's picture and glow material
  // reach its icons when the picture has loaded. A failed load leaves the
  // icons as they were and goes to the error sink.
  static std::shared_ptr<FlyIconGroup> Spawn(platform::engine::Transform& parent, platform::engine::Vector3 center, int count,
                                             FlyIconGroupPool& groupPool, std::shared_ptr<FlyingIconPool> iconPool,
                                             player_state::BoosterTypeEnum type, std::shared_ptr<SpriteSource> sprites,
                                             std::shared_ptr<const player_state::IBoosterIconSettings> settings);
};

}  // namespace game::ui
