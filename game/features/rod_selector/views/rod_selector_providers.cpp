/*
 * Gives the rod views shared access to their sprite and material providers, and one routine that
 * puts a rarity material on a widget. The derived views fill the two pointers in Construct; using
 * either before that throws instead of dereferencing null.
 */
#include "game/features/rod_selector/views/rod_selector_providers.h"

#include "game/services/dynamic_assets/material_providers.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "platform/system/exceptions.h"
#include "platform/ui/widgets.h"

namespace game::features::rod_selector {

namespace da = services::dynamic_assets;

da::RodSpriteProvider& RodSelectorProviders::RodSprites() const {
  if (!_rodSpriteProvider) throw platform::NullReferenceException("RodSpriteProvider is null, perhaps Construct method was not called");
  return *_rodSpriteProvider;
}

da::RodSelectorMaterialsProvider& RodSelectorProviders::RodSelectorMaterials() const {
  if (!_rodSelectorMaterialsProvider)
    throw platform::NullReferenceException("RodSelectorMaterialsProvider is null, perhaps Construct method was not called");
  return *_rodSelectorMaterialsProvider;
}

platform::async::Task<> RodSelectorProviders::SetMaterialAsync(std::shared_ptr<platform::ui::Graphic> graphic,
                                                              RodSelectorMaterialVariant variant,
                                                              ::Common::Base::Types::Enums::ItemRarity rarity) const {
  // Requested even when the graphic is missing, so an absent provider throws either way. The
  // graphic is passed by value, which keeps the widget alive while the material loads.
  auto material = co_await RodSelectorMaterials().GetAssetAsync(da::RarityVariant(variant, rarity));
  if (graphic) graphic->material = std::move(material);
}

}  // namespace game::features::rod_selector
