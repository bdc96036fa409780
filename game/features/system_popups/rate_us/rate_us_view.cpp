/*
 * Ties a row of tappable stars to one chosen rate and reports it or a skip through events. A
 * star's button raises its StarClicked with the star's number; the popup stores that number and
 * relights the row, and the rate button later sends the stored value. The popup attaches its
 * listeners when it is enabled and drops them when it is disabled, while a star hooks its own
 * button once, in Awake. Copies take over the layout pointers first and have them redirected in
 * OnCloned.
 */
#include "game/features/system_popups/rate_us/rate_us_view.h"

#include "platform/engine/asset_types.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::system_popups {

RateUsStarView::RateUsStarView(const RateUsStarView& other)
    : Component(other),
      _starId(other._starId),
      _button(other._button),
      _image(other._image),
      _unrateSprite(other._unrateSprite),
      _rateSprite(other._rateSprite) {}

// The copy constructor leaves the button and image pointing at the source's widgets; the remap
// moves them to the clone's own. The two sprites are shared pictures and stay as copied.
void RateUsStarView::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_button);
  map.Remap(_image);
}

void RateUsStarView::Awake() {
  if (_button) _button->onClick += [this] { StarClicked(_starId); };
}

void RateUsStarView::SetAsSelectedStar() {
  if (_image) _image->SetSprite(_rateSprite);
}

void RateUsStarView::SetAsUnselectedStar() {
  if (_image) _image->SetSprite(_unrateSprite);
}

RateUsView::RateUsView(const RateUsView& other)
    : SimpleModelViewController<RateUsViewData>(other),
      _starViews(other._starViews),
      _rateButton(other._rateButton),
      _closeButton(other._closeButton),
      _animator(other._animator) {}

void RateUsView::OnCloned(const platform::engine::CloneMap& map) {
  for (auto& star : _starViews) map.Remap(star);
  map.Remap(_rateButton);
  map.Remap(_closeButton);
  map.Remap(_animator);
}

void RateUsView::OnEnable() {
  // Opens at the top rate: with five stars, pressing the rate button without tapping a star sends
  // 5. Empty slots in the list count too.
  _rate = static_cast<int32_t>(_starViews.size());
  LightStars(_rate);
  if (_rateButton) _rateButton->onClick += platform::Action(this, &RateUsView::OnRateClicked);
  if (_closeButton) _closeButton->onClick += platform::Action(this, &RateUsView::OnCloseClicked);
  for (const auto& star : _starViews)
    if (star) star->StarClicked += platform::Delegate<void(int32_t)>(this, &RateUsView::OnStarClicked);
}

void RateUsView::OnDisable() {
  if (_rateButton) _rateButton->onClick.Clear();
  if (_closeButton) _closeButton->onClick.Clear();
  // Takes off this popup's handler alone, as StarClicked is public and may have other listeners.
  // The two buttons above lose all of theirs.
  for (const auto& star : _starViews)
    if (star) star->StarClicked -= platform::Delegate<void(int32_t)>(this, &RateUsView::OnStarClicked);
  _clicked = false;
}

void RateUsView::OnStarClicked(int32_t starId) {
  _rate = starId;
  LightStars(starId);
}

// Star numbers start at 1 and indexes at 0, hence the strict comparison: rate 3 lights indexes 0,
// 1 and 2 and darkens 3 and 4.
void RateUsView::LightStars(int32_t rate) {
  for (size_t i = 0; i < _starViews.size(); ++i) {
    if (!_starViews[i]) continue;
    if (static_cast<int32_t>(i) < rate)
      _starViews[i]->SetAsSelectedStar();
    else
      _starViews[i]->SetAsUnselectedStar();
  }
}

void RateUsView::OnRateClicked() {
  if (!_clicked) {
    // Once per showing: a second tap sends nothing.
    if (_rateButton) _rateButton->onClick.Clear();
    RateClicked(_rate);
  }
  _clicked = true;
}

void RateUsView::OnCloseClicked() {
  // Listeners hear of the skip before the popup is told to hide.
  SkipClicked();
  Hide();
}

}  // namespace game::features::system_popups
