/*
 * Draws one rod card in the selector's details window. RodDetailsView hands the card to its
 * statistics, part and information panels, which draw side by side, and finishes when the last one
 * does. The information panel writes texts and marks first, then loads two background materials
 * and the picture one after another, so Construct must have given it its providers before a rod is
 * set. A press of its favourite toggle travels up through its event to the window's own.
 */
#include "game/features/rod_selector/views/rod_details_views.h"

#include <utility>
#include <vector>

#include "game/services/dynamic_assets/material_providers.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/ui/result_widget_faces.h"
#include "platform/async/frame_awaitables.h"
#include "platform/async/when_all.h"
#include "platform/engine/container_contexts.h"
#include "platform/ui/widgets.h"

namespace game::features::rod_selector {

namespace async = platform::async;
namespace da = services::dynamic_assets;
using V = RodSelectorMaterialVariant;
using ItemType = ::Common::Base::Types::Enums::ItemType;

void RodInformationView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &RodInformationView::Construct, container, arguments);
}

void RodInformationView::Construct(std::shared_ptr<da::RodSpriteProvider> rodSpriteProvider,
                                   std::shared_ptr<da::RodSelectorMaterialsProvider> rodSelectorMaterialsProvider) {
  _rodSpriteProvider = std::move(rodSpriteProvider);
  _rodSelectorMaterialsProvider = std::move(rodSelectorMaterialsProvider);
  // Drops the listener of an earlier Construct, so a second injection does not report each press
  // twice.
  platform::DisposeOf(_toggleListener);
  if (_favoriteToggle) _toggleListener = _favoriteToggle->onValueChanged.Add([this](bool isOn) { FavoriteToggleChangedEvent(isOn); });
  Clear();
}

// The rarity tag, rarity name and backgrounds keep what they show. The toggle is reset without
// notifying, or clearing would be reported as a press.
void RodInformationView::Clear() {
  if (_rodName) _rodName->SetText("");
  if (_equippedIcon) _equippedIcon->SetActive(false);
  if (_lockedIcon) _lockedIcon->SetActive(false);
  if (_favoriteToggle) _favoriteToggle->SetIsOnWithoutNotify(false);
  if (_rodPicture) _rodPicture->SetEnabled(false);
}

async::Task<> RodInformationView::SetRodAsync(player_state::RodCardPtr rod, async::CancellationToken token) {
  // Holds the view across the awaits below, so its fields stay valid if the other owners let go of
  // it while an asset loads.
  const auto self = platform::engine::SharedOf(*this);
  const bool locked = rod->ItemLocked;
  if (_rodName) _rodName->SetText(rod->ItemName);
  if (_rarityTag) _rarityTag->UpdateModel(rod->RarityEnum);
  if (_rodRarityName) _rodRarityName->SetText(rod->Rarity);
  if (_equippedIcon) _equippedIcon->SetActive(rod->Equipped);
  if (_lockedIcon) _lockedIcon->SetActive(locked);
  if (_favoriteToggle) {
    _favoriteToggle->gameObject().SetActive(!locked);
    _favoriteToggle->SetIsOnWithoutNotify(rod->Favorite);
  }
  co_await SetMaterialAsync(_rarityBackground, locked ? V::LockedDetails : V::Details, rod->RarityEnum);
  // Cancelling throws out of the coroutine, so a cancelled draw stops before it asks for the next
  // asset.
  token.ThrowIfCancellationRequested();
  co_await SetMaterialAsync(_rarityBackgroundAux, locked ? V::LockedDetailsAux : V::DetailsAux, rod->RarityEnum);
  token.ThrowIfCancellationRequested();
  auto sprite = co_await RodSprites().GetAssetAsync({ItemType::Rod, rod->ItemId});
  token.ThrowIfCancellationRequested();
  if (_rodPicture) {
    _rodPicture->SetSprite(std::move(sprite));
    _rodPicture->SetEnabled(true);
  }
  if (locked) {
    co_await SetMaterialAsync(_rodPicture, V::LockedRod, rod->RarityEnum);
    token.ThrowIfCancellationRequested();
  } else if (_rodPicture) {
    // The widget may still carry the locked material of the rod shown before.
    _rodPicture->material = platform::ui::Graphic::defaultGraphicMaterial();
  }
}

// The copy starts with the source's widget pointers. A field added to RodInformationViewParts
// needs a line here too, or the copy would draw into the source's widgets.
void RodInformationView::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_rodName);
  map.Remap(_rodRarityName);
  map.RemapFace(_rarityTag);
  map.Remap(_equippedIcon);
  map.Remap(_lockedIcon);
  map.Remap(_favoriteToggle);
  map.Remap(_rodPicture);
  map.Remap(_rarityBackground);
  map.Remap(_rarityBackgroundAux);
}

void RodDetailsBackgroundView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &RodDetailsBackgroundView::Construct, container, arguments);
}

void RodDetailsBackgroundView::Construct(std::shared_ptr<da::RodSpriteProvider> rodSpriteProvider,
                                         std::shared_ptr<da::RodSelectorMaterialsProvider> rodSelectorMaterialsProvider) {
  _rodSpriteProvider = std::move(rodSpriteProvider);
  _rodSelectorMaterialsProvider = std::move(rodSelectorMaterialsProvider);
}

// RodDetailsView does not hold this view, so its SetRodAsync leaves these backgrounds alone and
// they need a call of their own.
async::Task<> RodDetailsBackgroundView::SetRodAsync(player_state::RodCardPtr rod, async::CancellationToken) {
  const auto self = platform::engine::SharedOf(*this);
  const bool locked = rod->ItemLocked;
  co_await SetMaterialAsync(_rarityBackground, locked ? V::LockedDetails : V::Details, rod->RarityEnum);
  co_await SetMaterialAsync(_rarityBackgroundAux, locked ? V::LockedDetailsAux : V::DetailsAux, rod->RarityEnum);
}

async::Task<> RodStatsView::SetRodAsync(player_state::RodCardPtr, async::CancellationToken token) {
  // The token is checked after the delay, so a cancel at 100 ms still ends the task at 250 ms.
  co_await async::Delay(DrawMilliseconds);
  token.ThrowIfCancellationRequested();
}

void RodDetailsView::Awake() {
  // The listener captures this, so OnDestroy has to dispose of it.
  if (_infoView) _favoriteListener = _infoView->FavoriteToggleChangedEvent.Add([this](bool) { OnFavoriteToggleClickedEvent(); });
}

async::Task<> RodDetailsView::SetRodAsync(player_state::RodCardPtr rod, async::CancellationToken token) {
  const auto self = platform::engine::SharedOf(*this);
  std::vector<async::Task<>> panels;
  // The tasks are gathered before any is awaited, so their times overlap: with 400 ms of loading
  // beside the 250 ms delay the window takes about 400 ms, not 650. The rod may not be null while
  // there is an information panel, which reads the card without a check.
  if (_statsView) panels.push_back(_statsView->SetRodAsync(rod, token));
  if (_partsView) panels.push_back(_partsView->SetRodAsync(rod, token));
  if (_infoView) panels.push_back(_infoView->SetRodAsync(rod, token));
  co_await async::WhenAll(std::move(panels));
  token.ThrowIfCancellationRequested();
}

async::Task<> RodDetailsView::SetEquippedRodAsync(player_state::RodCardPtr rod, async::CancellationToken token) {
  const auto self = platform::engine::SharedOf(*this);
  if (_partsView) co_await _partsView->SetBaselineRodAsync(std::move(rod), token);
  token.ThrowIfCancellationRequested();
}

void RodDetailsView::Clear() {
  if (_statsView) _statsView->Clear();
  if (_infoView) _infoView->Clear();
}

void RodDetailsView::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_statsView);
  map.Remap(_partsView);
  map.Remap(_infoView);
}

}  // namespace game::features::rod_selector
