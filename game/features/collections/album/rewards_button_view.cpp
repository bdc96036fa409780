/*
 * Passes clicks on the laid-out button on as OnRewardsPressed and hands the label and reward down
 * to child widgets, skipping those the layout leaves empty. The click listener lives from Awake to
 * OnDestroy.
 */
#include "game/features/collections/album/rewards_button_view.h"

#include "game/features/collections/star_progress/star_reward_view.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::features::collections::album {

RewardsButtonView::RewardsButtonView(const RewardsButtonView& other)
    : Component(other),
      _text(other._text),
      _starRewardView(other._starRewardView),
      _button(other._button),
      _redDotParent(other._redDotParent) {}

// The listener captures this, so it is also released here in case OnDestroy never ran.
RewardsButtonView::~RewardsButtonView() { platform::DisposeOf(_click); }

void RewardsButtonView::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_text);
  map.Remap(_starRewardView);
  map.Remap(_button);
  map.Remap(_redDotParent);
}

void RewardsButtonView::Awake() {
  if (_button) _click = _button->onClick.Add([this] { OnRewardsPressed(); });
}

void RewardsButtonView::OnDestroy() { platform::DisposeOf(_click); }

std::shared_ptr<platform::engine::RectTransform> RewardsButtonView::RectTransform() const {
  return GetComponent<platform::engine::RectTransform>();
}

void RewardsButtonView::SetText(const std::string& text) {
  if (_text) _text->SetText(text);
}

void RewardsButtonView::Initialize(ItemTypeItemId reward) {
  if (!_starRewardView) return;
  // The reward carries the type and id; the third argument is fixed at 0. Forget lets the call
  // return without waiting for the picture.
  _starRewardView->SetRewardAsync(star_progress::StarRewardView::ItemValue(reward.ItemType, reward.ItemId, 0), {}).Forget();
}

}  // namespace game::features::collections::album
