/*
 * Shows the selected rod in the info section and slides the section when hidden mode changes. The
 * presenter subscribes to the view data and pushes each rod through the view's setters, while a
 * press of the star goes the other way, from the toggle through OnFavoritePress to the system.
 * Hidden mode plays one of the two slides that the animation manager registers under the same
 * names. Elements left unset in the editor are skipped by the setters.
 */
#include "game/features/cards_menu/rods/rod_info_section.h"

#include <utility>

#include "game/features/cards_menu/data/cards_menu_data.h"
#include "game/features/cards_menu/models/rods_menu_v_system.h"
#include "game/ui/result_widget_faces.h"
#include "platform/engine/transform.h"

namespace game::features::cards_menu {

namespace async = platform::async;
namespace engine = platform::engine;
namespace ps = game::player_state;

void RodInfoSectionAnimationManager::AddAnimations() {
  GenericMonoAnimationManager::AddAnimations();
  auto slide = [](ui::FadeSettings to) {
    auto settings = std::make_shared<ui::UiFadeTweenSettings>();
    settings->Duration = SlideDuration;
    // Starting from the current Y lets a slide that replaces a half-finished one go on from there
    // without a jump.
    settings->LocalYFrom = {.Enabled = true, .UseCurrent = true};
    settings->LocalYTo = to;
    return std::shared_ptr<const ui::UiFadeTweenSettings>(std::move(settings));
  };
  // Read once, at registration, so a marker moved later is not followed. Both are local positions,
  // so the marker has to share the section's parent for them to agree. Without a marker the target
  // is the section's own Y.
  const float hiddenY = _hiddenPosition ? _hiddenPosition->localPosition().y : transform().localPosition().y;
  Manager().AddFadeTween(ui::Animations::Hidden, slide({.Enabled = true, .Value = hiddenY}), SlideCancelSeconds);
  Manager().AddFadeTween(ui::Animations::Shown, slide({.Enabled = true, .UseOriginal = true}), SlideCancelSeconds);
}

RodInfoSectionView::RodInfoSectionView(const RodInfoSectionView& other)
    : BaseAsyncView(other),
      _favoriteToggle(other._favoriteToggle),
      _lockedImage(other._lockedImage),
      _rodName(other._rodName),
      _rarityTag(other._rarityTag),
      _animationManager(other._animationManager) {}

// The copied pointers still name the source's elements; without the remap a clone would write into
// the original section.
void RodInfoSectionView::OnCloned(const engine::CloneMap& map) {
  BaseAsyncView::OnCloned(map);
  map.Remap(_favoriteToggle);
  map.Remap(_lockedImage);
  map.Remap(_rodName);
  map.Remap(_animationManager);
  map.RemapFace(_rarityTag);
}

void RodInfoSectionView::Awake() {
  BaseAsyncView::Awake();
  if (_favoriteToggle) _favoriteToggle->onValueChanged += platform::Delegate<void(bool)>(this, &RodInfoSectionView::FavoriteChanged);
}

void RodInfoSectionView::SetRodName(const std::string& name) {
  if (!_rodName) return;
  _rodName->SetText(name);
  const auto preferred = _rodName->GetPreferredValues(name);
  if (auto rect = _rodName->GetComponent<engine::RectTransform>()) rect->SetSizeDelta({preferred.x + 1, preferred.y + 1});
}

void RodInfoSectionView::SetItemRarity(ps::ItemRarity rarity) {
  if (_rarityTag) _rarityTag->UpdateModel(rarity);
}

void RodInfoSectionView::SetLocked(bool locked) {
  if (_lockedImage) _lockedImage->SetActive(locked);
}

void RodInfoSectionView::SetFavorite(bool favorite) {
  // Without the silent setter, showing another rod would come back through FavoriteChanged as a
  // press and be sent on as a favourite request.
  if (_favoriteToggle) _favoriteToggle->SetIsOnWithoutNotify(favorite);
}

void RodInfoSectionView::SetFavoriteInteractable(bool interactable) {
  if (_favoriteToggle) _favoriteToggle->gameObject().SetActive(interactable);
}

void RodInfoSectionView::ToggleHiddenState(bool hidden) {
  if (!_animationManager) return;
  std::weak_ptr<RodInfoSectionAnimationManager> manager = _animationManager;
  const char* name = hidden ? ui::Animations::Hidden : ui::Animations::Shown;
  PlayAsyncAnimation(
      [this, manager, name]() -> async::Task<> {
        const auto alive = manager.lock();
        if (!alive) return async::Task<>::CompletedTask();
        return alive->PlayAnimationAsync(name, AnimationsToken ? AnimationsToken->Token() : async::CancellationToken());
      },
      nullptr);
}

// Also releases the subscriptions when the popup never closed.
RodsInfoSectionPresenter::~RodsInfoSectionPresenter() { CloseHandler(); }

void RodsInfoSectionPresenter::SetView(const std::shared_ptr<RodInfoSectionView>& view) {
  Disposables.push_back(_vData->SelectedItemData().Subscribe([view](const ps::RodCardPtr& rod) {
    // An empty selection leaves the last rod's values on show.
    if (rod) Refresh(*view, *rod);
  }));
  Disposables.push_back(_vData->FavoriteButtonLocked().Subscribe([view](bool shown) { view->SetFavoriteInteractable(shown); }));
  // The first value is dropped, so binding does not itself play a slide.
  Disposables.push_back(_vData->HiddenModeActive().Skip(1).Subscribe([view](bool hidden) { view->ToggleHiddenState(hidden); }));
  // Frees the press subscription of an earlier view, since it is kept outside Disposables.
  if (_favoritePress) _favoritePress->Dispose();
  _favoritePress = view->OnFavoritePress.Add([vSystem = _vSystem](bool value) { vSystem->FavoriteCurrentRod(value); });
}

void RodsInfoSectionPresenter::ViewUnsubscribe(const std::shared_ptr<RodInfoSectionView>&) {
  // The field is emptied before the disposal, so a second call finds nothing to release.
  if (auto subscription = std::exchange(_favoritePress, nullptr)) subscription->Dispose();
}

void RodsInfoSectionPresenter::Refresh(RodInfoSectionView& view, const ps::RodCardData& rod) {
  view.SetRodName(rod.ItemName);
  view.SetFavorite(rod.Favorite);
  view.SetLocked(rod.ItemLocked);
  view.SetItemRarity(rod.RarityEnum);
}

}  // namespace game::features::cards_menu
