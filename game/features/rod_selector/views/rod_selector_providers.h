#pragma once
// The two asset providers the wheel's sectors and its details window draw
// with, injected by the scene's container; a drawing before the injection
// fails naming the missing one.
#include <memory>

#include "platform/async/task.h"
#include "shared_model/enums/item_type.h"

namespace platform::engine {
class Material;
}
namespace platform::ui {
class Graphic;
}
namespace game::services::dynamic_assets {
class RodSpriteProvider;
class RodSelectorMaterialsProvider;
enum class RodSelectorMaterialVariant : int32_t;
}  // namespace game::services::dynamic_assets

namespace game::features::rod_selector {

using services::dynamic_assets::RodSelectorMaterialVariant;

struct RodSelectorProviders {
  std::shared_ptr<services::dynamic_assets::RodSpriteProvider> _rodSpriteProvider;
  std::shared_ptr<services::dynamic_assets::RodSelectorMaterialsProvider> _rodSelectorMaterialsProvider;

  // NullReferenceException "<provider> is null, perhaps Construct method was
  // not called" before the injection.
  services::dynamic_assets::RodSpriteProvider& RodSprites() const;
  services::dynamic_assets::RodSelectorMaterialsProvider& RodSelectorMaterials() const;
  // The material of the variant for the rarity, set on `graphic`.
  platform::async::Task<> SetMaterialAsync(std::shared_ptr<platform::ui::Graphic> graphic, RodSelectorMaterialVariant variant,
                                           ::Common::Base::Types::Enums::ItemRarity rarity) const;
};

}  // namespace game::features::rod_selector
