/*
 * Fills the name, rarity and tags that both result screens share, skipping any part the layout
 * leaves unset, and starts the show, which completes either at once or through the end event of
 * the show clip.
 */
#include "game/features/reward_screens/results/fishing_result_screens.h"
#include "game/player_state/fishing_state_model.h"
#include "game/ui/results/result_tags.h"
#include "platform/ui/widgets.h"

namespace game::features::reward_screens {

void FishingResultController::UpdateModel(const player_state::FishingStateModel& model) {
  if (_name) _name->SetText(model.FishData.Name);
  if (_rarity) {
    _rarity->UpdateModel(model.FishData.Rarity);
    _rarity->Show();
  }
  if (_tagsList) {
    // A model without tags gives an empty list, so the tags of an earlier fish are replaced too.
    _tagsList->UpdateModel(model.TagStrings.value_or(std::vector<std::string>{}));
    _tagsList->Show();
  }
}

void FishingResultController::StartShowAnimation() {
  Activate();
  // Without an animation of its own the show is over at once.
  if (!_showAnimator || !_showAnimator->FindClip(ShowAnimationState)) {
    TriggerShown();
    return;
  }
  _showAnimator->Play(ShowAnimationState);
}

void FishingResultController::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_name);
  map.Remap(_rarity);
  map.Remap(_tagsList);
  map.Remap(_showAnimator);
}

}  // namespace game::features::reward_screens
