/*
 * Each data update chooses between the ready and the locked state, fills the texts of the chosen
 * one and triggers its animation. The countdown comes through a separate call, so time can tick
 * without restarting an animation. Localisation arrives by injection or through Init, and has to
 * be there before the first update for the hint and the timer prefix to be written.
 */
#include "game/features/daily_challenge/screens/daily_challenge_rush_view.h"

#include <string>

#include "game/networking/localisation_data_provider.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/widgets/tween_widgets.h"
#include "platform/engine/container_contexts.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::daily_challenge {

namespace engine = platform::engine;

// The localisation provider is copied too: it is a service shared by the clones, not a widget, so
// OnCloned has nothing to remap for it.
DailyChallengeRushView::DailyChallengeRushView(const DailyChallengeRushView& other)
    : Component(other),
      _readyState(other._readyState),
      _lockedState(other._lockedState),
      _readyStateAnimator(other._readyStateAnimator),
      _lockedStateAnimator(other._lockedStateAnimator),
      _duelCount(other._duelCount),
      _rushText(other._rushText),
      _lockedText(other._lockedText),
      _localisationDataProvider(other._localisationDataProvider) {}

void DailyChallengeRushView::OnCloned(const engine::CloneMap& map) {
  map.Remap(_readyState);
  map.Remap(_lockedState);
  map.Remap(_readyStateAnimator);
  map.Remap(_lockedStateAnimator);
  map.Remap(_duelCount);
  map.Remap(_rushText);
  map.Remap(_lockedText);
}

// The dependencies are listed by hand so that the timer's localisation can be optional. The null
// pointer only carries the list's type.
void DailyChallengeRushView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  using Deps = platform::di::Deps<networking::ILocalisationDataProvider,
                                  platform::di::Optional<services::localisation::LocalisationDataProvider>>;
  engine::InjectMethodWith(*this, static_cast<Deps*>(nullptr), &DailyChallengeRushView::Construct, container, arguments);
}

void DailyChallengeRushView::Construct(std::shared_ptr<networking::ILocalisationDataProvider> localisationDataProvider,
                                       std::shared_ptr<services::localisation::LocalisationDataProvider> timerLocalisation) {
  Init(std::move(localisationDataProvider));
  // The timer gets its provider passed on from here; without one it is left as it was.
  if (_lockedText && timerLocalisation) _lockedText->Construct(std::move(timerLocalisation));
}

void DailyChallengeRushView::Init(std::shared_ptr<networking::ILocalisationDataProvider> localisationDataProvider) {
  _localisationDataProvider = std::move(localisationDataProvider);
}

// The objects are switched before the trigger is set, so the trigger goes to the state that has
// just been made active. Every call sets a trigger again, even when the data has not changed.
void DailyChallengeRushView::UpdateData(const DailyChallengeRushMechanicData& data) {
  gameObject().SetActive(data.IsRushVisible);
  if (_duelCount) _duelCount->SetText(std::to_string(data.DuelsLeft));
  if (_readyState) _readyState->SetActive(data.IsReady);
  if (_lockedState) _lockedState->SetActive(!data.IsReady);
  if (data.IsReady) {
    // A count of zero or less keeps the previous hint, and keeps the subtraction below from going
    // negative before the cast to an unsigned index.
    if (_rushText && data.DuelsLeft > 0) {
      // One duel left gives index 0 and three give index 2; four give index 3, past the last key,
      // so the text is emptied. A missing provider empties it as well.
      const auto index = static_cast<size_t>(data.DuelsLeft - 1);
      _rushText->SetText(index < RushTextKeys.size() && _localisationDataProvider
                             ? _localisationDataProvider->GetTutorialText(RushTextKeys[index])
                             : std::string());
    }
    if (_readyStateAnimator) _readyStateAnimator->SetTrigger(_showTrigger);
    return;
  }
  if (_lockedText && _localisationDataProvider) _lockedText->SetPrefix(_localisationDataProvider->GetTutorialText(LockedStateTextKey));
  if (_lockedStateAnimator) _lockedStateAnimator->SetTrigger(_showTrigger);
}

// Passed on in either state, so the timer is up to date whenever the locked state is shown.
void DailyChallengeRushView::UpdateTimeLeft(platform::TimeSpan timeLeft) {
  if (_lockedText) _lockedText->UpdateTimeLeft(timeLeft);
}

}  // namespace game::features::daily_challenge
