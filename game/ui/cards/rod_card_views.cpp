/*
 * Shows rod records on two cards, a full one and a compact one, both built on the shared base
 * card. UpdateVisuals checks the record's type, stores it in _rodCard and then runs setters that
 * read that field, so storing has to come first. A copied card takes over the source's widget
 * references, and OnCloned then points them at the clone's own objects. The record is not copied,
 * so a clone has none until it is given data.
 */
#include "game/ui/cards/rod_card_views.h"

#include "game/player_state/cards/cards_settings_accessor.h"
#include "game/services/dynamic_assets/asset_factories.h"
#include "game/services/dynamic_assets/sprite_load_data_providers.h"
#include "platform/system/format.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::ui {

RodCardView::RodCardView(const RodCardView& other)
    : BaseCardView(other),
      _upgradeShade(other._upgradeShade),
      _upgradeShadeIcon(other._upgradeShadeIcon),
      _amountText(other._amountText),
      _upgradeIndicatorAllowed(other._upgradeIndicatorAllowed) {}

// Until this runs the copied pointers still refer to the source's objects. A new widget reference
// needs a line here as well as in the copy constructor, or a clone would change the source's
// widget.
void RodCardView::OnCloned(const platform::engine::CloneMap& map) {
  BaseCardView::OnCloned(map);
  map.Remap(_upgradeShade);
  map.Remap(_upgradeShadeIcon);
  map.Remap(_amountText);
}

void RodCardView::SetData(BaseCardPtr data) {
  auto rod = CardRecordAs<player_state::RodCardData>(data, "RodCardData");
  if (!rod) {
    // UpdateVisuals returns early when there is no record and would keep the old one, so that case
    // is settled here.
    _rodCard = nullptr;
    BaseCardView::SetData(nullptr);
    return;
  }
  _rodCard = std::move(rod);
  UpdateVisuals(std::move(data));
}

void RodCardView::UpdateVisuals(BaseCardPtr data) {
  auto rod = CardRecordAs<player_state::RodCardData>(data, "RodCardData");
  if (!rod) return;
  _rodCard = std::move(rod);
  BaseCardView::UpdateVisuals(std::move(data));
  UpdateShade();
}

void RodCardView::UpdateShade() {
  // The flag and the record can change in either order, and both paths end here. The shade needs
  // both: an allowed indicator over an unlocked rod stays off.
  if (_rodCard && _upgradeShade) _upgradeShade->SetActive(_upgradeIndicatorAllowed && _rodCard->ItemLocked);
}

void RodCardView::AllowUpgradeIndicator() {
  _upgradeIndicatorAllowed = true;
  UpdateShade();
}

void RodCardView::DisallowUpgradeIndicator() {
  _upgradeIndicatorAllowed = false;
  UpdateShade();
}

void RodCardView::SetAmount(int32_t amount) {
  if (_amountText) _amountText->SetText(platform::FormatText(AmountFormat, amount));
}

void RodCardView::SetImage() {
  if (_rodCard && _rodLoadDataProvider) LoadIcon(_rodLoadDataProvider->GetData(_rodCard->IconPath));
}

void RodCardView::UpdateShadeIcon(std::shared_ptr<platform::engine::Sprite> sprite) {
  if (_upgradeShadeIcon) _upgradeShadeIcon->SetSprite(std::move(sprite));
}

RodCardCompactView::RodCardCompactView(const RodCardCompactView& other)
    : BaseCardView(other),
      _lockedIcon(other._lockedIcon),
      _lockedRodIconMaterial(other._lockedRodIconMaterial),
      _lockedBackgroundAlpha(other._lockedBackgroundAlpha),
      _unlockedBackgroundAlpha(other._unlockedBackgroundAlpha),
      _favoriteToggle(other._favoriteToggle),
      _selectedAnimator(other._selectedAnimator) {}

void RodCardCompactView::OnCloned(const platform::engine::CloneMap& map) {
  // _lockedRodIconMaterial has no line here: clones go on sharing the one material.
  BaseCardView::OnCloned(map);
  map.Remap(_lockedIcon);
  map.Remap(_favoriteToggle);
  map.Remap(_selectedAnimator);
}

void RodCardCompactView::UpdateVisuals(BaseCardPtr data) {
  auto rod = CardRecordAs<player_state::RodCardData>(data, "RodCardData");
  if (!rod) return;
  // Copied rather than moved, because rod is still read below.
  _rodCard = rod;
  Bind(std::move(data));
  SetEquipped(rod->Equipped);
  SetImage();
  SetRarity();
  // Without settings a locked rod stays at full alpha, 1.0.
  SetAlpha(rod->ItemLocked && _settings ? _settings->ItemLockedAlpha() : 1.0f);
  SetLockedState(rod->ItemLocked);
  SetFavorite();
}

void RodCardCompactView::SetLockedState(bool locked) {
  // A null material for an unlocked rod takes off the locked one that an earlier record may have
  // left on this card.
  SetIconMaterial(locked ? _lockedRodIconMaterial : nullptr);
  SetBackgroundAlpha(locked ? _lockedBackgroundAlpha : _unlockedBackgroundAlpha);
  if (_lockedIcon) _lockedIcon->SetActive(locked);
  if (_favoriteToggle) _favoriteToggle->gameObject().SetActive(!locked);
}

void RodCardCompactView::SetBackgroundAlpha(float alpha) {
  for (const auto& image : _rarityImages)
    if (image) image->SetAlpha(alpha);
}

void RodCardCompactView::SetFavorite() {
  // A locked rod's toggle stays hidden.
  if (!_rodCard || _rodCard->ItemLocked || !_favoriteToggle) return;
  _favoriteToggle->gameObject().SetActive(true);
  _favoriteToggle->SetIsOn(_rodCard->Favorite);
}

void RodCardCompactView::SetRarity() {
  if (!_rodCard || !_cardRarityMaterialFactory) return;
  const auto material = _cardRarityMaterialFactory->Create(_rodCard->RarityEnum);
  for (const auto& image : _rarityImages)
    if (image) image->material = material;
}

void RodCardCompactView::SetImage() {
  if (_rodCard && _rodLoadDataProvider) LoadIcon(_rodLoadDataProvider->GetData(_rodCard->IconPath));
}

// Deselecting only resets the trigger; it sets no other one.
void RodCardCompactView::SetSelected(bool value) {
  if (!_selectedAnimator) return;
  if (value)
    _selectedAnimator->SetTrigger(SelectedTrigger);
  else
    _selectedAnimator->ResetTrigger(SelectedTrigger);
}

void RodCardCompactView::SetHidden() {
  if (_selectedAnimator) _selectedAnimator->SetTrigger(HiddenTrigger);
}

void RodCardCompactView::SetShown() {
  if (_selectedAnimator) _selectedAnimator->SetTrigger(ShowTrigger);
}

}  // namespace game::ui
