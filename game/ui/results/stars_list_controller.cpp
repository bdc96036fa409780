/*
 * Shows a fish's stars as a row of slots or as a text, and lets a button fold the stars away. The
 * row derives a state for each slot from the fish's stars and from the level of its lure, then
 * hands it to the slot, which switches its art. The button keeps the player's choice in the
 * preferences, reads it when first needed and applies it each time it is enabled.
 */
#include "game/ui/results/stars_list_controller.h"

#include <array>
#include <utility>

#include "game/player_state/user_inventory.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/results/resizable_text.h"
#include "libs/foundation/log.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/transform.h"
#include "platform/storage/preferences_holder.h"
#include "platform/ui/tween.h"
#include "platform/ui/widgets.h"

namespace game::ui {

namespace engine = platform::engine;
using Orvendal::Logger::Log;

void StarController::SetState(StarState state) {
  State = state;
  const std::array<std::pair<StarState, engine::GameObject*>, 4> presentation{{{StarState::Reached, _active.get()},
                                                                               {StarState::NewRecord, _activeNew.get()},
                                                                               {StarState::Available, _inactive.get()},
                                                                               {StarState::Locked, _locked.get()}}};
  // Each object is switched on or off, so exactly one state's art can be on after the call. Art
  // missing from the layout is skipped.
  for (const auto& [shown, object] : presentation)
    if (object) object->SetActive(shown == state);
}

// A plain on/off view that touches only two of the four objects and leaves State as it was.
void StarController::Toggle(bool value) {
  if (_active) _active->SetActive(value);
  if (_inactive) _inactive->SetActive(!value);
}

void StarController::OnCloned(const engine::CloneMap& map) {
  map.Remap(_active);
  map.Remap(_activeNew);
  map.Remap(_inactive);
  map.Remap(_locked);
}

void StarsListController::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &StarsListController::Construct, container, arguments);
}

void StarsListController::Construct(std::shared_ptr<player_state::UserInventory> userInventory,
                                    std::shared_ptr<services::balancing::IStarBalancingProvider> starBalancingProvider) {
  _userInventory = std::move(userInventory);
  _starBalancingProvider = std::move(starBalancingProvider);
}

void StarsListController::UpdateModel(player_state::FishData fishData) {
  const int32_t lureLevel = _userInventory->GetLureLevel(fishData.ItemId);
  // The lure level sets how many slots are open: slots numbered above `blocked` are locked unless
  // a star already fills them.
  const int32_t blocked = _starBalancingProvider->GeBlockedStarsStartIndex(static_cast<int16_t>(lureLevel));
  int32_t stars = fishData.CurrentItemLevel;
  const int32_t newStars = fishData.BestStars;
  if (stars > MaxStars()) {
    Log::Warn("[StarsListController] {0} stars of fish {1} for {2} star slots; clamped to the slots", stars,
              fishData.ItemId, MaxStars());
    stars = MaxStars();
  }
  // Slots are numbered from 1 here to compare with counts. With 6 slots, 4 stars of which 1 is
  // new, and `blocked` at 5, slots 1 to 3 are Reached, 4 is NewRecord, 5 Available and 6 Locked.
  // Earned stars are tested before the lock, so they show even above `blocked`.
  for (int32_t n = 1; n <= MaxStars(); ++n) {
    StarController::StarState state = StarController::StarState::Available;
    if (n <= stars - newStars)
      state = StarController::StarState::Reached;
    else if (n <= stars)
      state = StarController::StarState::NewRecord;
    else if (n > blocked)
      state = StarController::StarState::Locked;
    _stars[static_cast<size_t>(n - 1)]->SetState(state);
  }
}

void StarsListController::OnCloned(const engine::CloneMap& map) {
  for (auto& star : _stars) map.Remap(star);
}

void StarsTextController::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &StarsTextController::Construct, container, arguments);
}

void StarsTextController::UpdateModel(StarsTextModel model) {
  _text->UpdateModel(_localisationDataProvider->GetLocalisedStarsAmount(model.CurrentStars, model.MaxStars, _textFormat));
}

bool StarHiderButton::StarsHidden() {
  // The preference is read once and then cached. A player who never chose has no key, gets 0 and
  // sees the stars.
  if (!_starsHidden) _starsHidden = platform::storage::PreferencesHolder::Current().GetInt(HideStarsKey, 0) == 1;
  return *_starsHidden;
}

void StarHiderButton::SetStarsHidden(bool hidden) {
  // An empty cache equals neither true nor false, so a first call before any read still saves and
  // animates. Repeating the known value does nothing.
  if (_starsHidden == hidden) return;
  _starsHidden = hidden;
  auto& preferences = platform::storage::PreferencesHolder::Current();
  preferences.SetInt(HideStarsKey, hidden ? 1 : 0);
  preferences.Save();
  SetVisuals(hidden, AnimationTime);
}

void StarHiderButton::SetVisuals(bool hidden, float time) {
  const engine::Vector3 buttonScale = hidden ? engine::Vector3{1, 1, 1} : arrowFlippedScale;
  // Hidden stars are scaled to zero height, not deactivated, so the fold can be animated both
  // ways.
  const engine::Vector3 targetScale = hidden ? engine::Vector3{1, 0, 0} : engine::Vector3{1, 1, 1};
  // Without a duration the scales are set directly, which OnEnable uses to show the saved choice
  // with no motion.
  if (time <= 0) {
    transform().SetLocalScale(buttonScale);
    if (_targetObjectToHide) _targetObjectToHide->SetLocalScale(targetScale);
    return;
  }
  platform::ui::Tweens::Scale(transform(), buttonScale, time);
  if (_targetObjectToHide) platform::ui::Tweens::Scale(*_targetObjectToHide, targetScale, time);
}

void StarHiderButton::Awake() {
  if (_button) _button->onClick += platform::Action(this, &StarHiderButton::ToggleCurrentState);
}

void StarHiderButton::OnEnable() { SetVisuals(StarsHidden(), 0); }

void StarHiderButton::OnCloned(const engine::CloneMap& map) {
  map.Remap(_button);
  map.Remap(_targetObjectToHide);
}

}  // namespace game::ui
