/*
 * Draws one rod into its sector of the wheel, or shows the sector as empty. Construct takes the
 * asset providers, sets the button's hit threshold and clears the sector; SetRodAsync then
 * switches the marks at once and loads the background, the picture and, for a locked rod, the
 * picture's material, in that order. Construct has to come first, as loading throws without
 * providers.
 */
#include "game/features/rod_selector/views/rod_selector_item_view.h"

#include "game/services/dynamic_assets/material_providers.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "platform/engine/container_contexts.h"
#include "platform/ui/widgets.h"

namespace game::features::rod_selector {

namespace da = services::dynamic_assets;
using ItemType = ::Common::Base::Types::Enums::ItemType;

void RodSelectorItemView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &RodSelectorItemView::Construct, container, arguments);
}

void RodSelectorItemView::Construct(std::shared_ptr<da::RodSpriteProvider> rodSpriteProvider,
                                    std::shared_ptr<da::RodSelectorMaterialsProvider> rodSelectorMaterialsProvider) {
  _rodSpriteProvider = std::move(rodSpriteProvider);
  _rodSelectorMaterialsProvider = std::move(rodSelectorMaterialsProvider);
  // A button whose target graphic is missing or is not an image keeps its normal hit area.
  if (_selectButton)
    if (auto image = std::dynamic_pointer_cast<platform::ui::Image>(_selectButton->targetGraphic))
      image->alphaHitTestMinimumThreshold = SelectHitAlpha;
  Clear();
}

void RodSelectorItemView::Clear() {
  if (_lockIcon) _lockIcon->SetActive(true);
  if (_favoriteToggle) _favoriteToggle->gameObject().SetActive(false);
  if (_equippedIcon) _equippedIcon->SetActive(false);
  // The picture stays disabled until SetRodAsync has a sprite for it.
  if (_rodImage) _rodImage->SetEnabled(false);
}

platform::async::Task<> RodSelectorItemView::SetRodAsync(player_state::RodCardPtr rod, platform::async::CancellationToken) {
  const auto self = platform::engine::SharedOf(*this);
  const bool locked = rod->ItemLocked;
  if (_lockIcon) _lockIcon->SetActive(locked);
  if (_favoriteToggle) {
    _favoriteToggle->gameObject().SetActive(!locked);
    _favoriteToggle->SetIsOn(rod->Favorite);
  }
  if (_equippedIcon) _equippedIcon->SetActive(rod->Equipped);
  co_await SetMaterialAsync(_sectorBackground, locked ? RodSelectorMaterialVariant::LockedSector : RodSelectorMaterialVariant::Sector,
                            rod->RarityEnum);
  auto sprite = co_await RodSprites().GetAssetAsync({ItemType::Rod, rod->ItemId});
  // Nothing is left to draw without the picture widget, so the locked material is not requested.
  if (!_rodImage) co_return;
  _rodImage->SetSprite(std::move(sprite));
  _rodImage->SetEnabled(true);
  if (locked) {
    auto material = co_await RodSelectorMaterials().GetAssetAsync(da::RarityVariant(RodSelectorMaterialVariant::LockedRod, rod->RarityEnum));
    _rodImage->material = std::move(material);
  } else {
    // Undoes the locked material an earlier rod may have left.
    _rodImage->material = platform::ui::Graphic::defaultGraphicMaterial();
  }
}

// The providers are not remapped: the copy constructor leaves them empty and the copy's own
// injection fills them.
void RodSelectorItemView::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_rodImage);
  map.Remap(_sectorBackground);
  map.Remap(_selectButton);
  map.Remap(_equippedIcon);
  map.Remap(_lockIcon);
  map.Remap(_favoriteToggle);
}

}  // namespace game::features::rod_selector
