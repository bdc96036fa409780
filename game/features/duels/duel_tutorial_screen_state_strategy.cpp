/*
 * Keeps the duel countdown paused while the how-to-win page is up. Entry subscribes, shows the
 * page and pauses; OnScreenStartHide unsubscribes, releases the countdown and updates the tutorial
 * state. In between, going to the background saves the pause flag and coming back restores it.
 */
#include "game/features/duels/duel_tutorial_screen_state_strategy.h"

#include <algorithm>
#include <vector>

#include "game/player_state/duel_state_model.h"
#include "game/player_state/tutorial_state_model.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/ui/main_screen/tutorial_screens.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/system/delegate.h"

namespace game::features::duels {

DuelTutorialScreenStateStrategy::DuelTutorialScreenStateStrategy(
    std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
    std::shared_ptr<player_state::DuelStateModel> duelStateModel,
    std::shared_ptr<services::balancing::GameBalancingProvider> balancing, std::shared_ptr<ui::DuelTutorialScreenController> screen,
    std::shared_ptr<startup::AppEventsData> appEvents)
    : _tutorialStateModel(std::move(tutorialStateModel)),
      _duelStateModel(std::move(duelStateModel)),
      _balancing(std::move(balancing)),
      _screen(std::move(screen)),
      _appEvents(std::move(appEvents)) {}

DuelTutorialScreenStateStrategy::~DuelTutorialScreenStateStrategy() { DropSubscriptions(); }

void DuelTutorialScreenStateStrategy::Entry() {
  _tutorialStateModel->HowToWinDuelHintShown.SetValue(true);
  DropSubscriptions();
  // Subscribed before Show, so a hide that follows at once is not missed.
  _startHide = _screen->OnStartHide().Add(platform::Action(this, &DuelTutorialScreenStateStrategy::OnScreenStartHide));
  _appDisabled = _appEvents->OnAppDisabled.Add(platform::Action(this, &DuelTutorialScreenStateStrategy::OnAppDisabled));
  _appEnabled = _appEvents->OnAppEnabled.Add(platform::Action(this, &DuelTutorialScreenStateStrategy::OnAppEnabled));
  _screen->Show();
  _duelStateModel->SetDuelCountdownPause(true);
}

void DuelTutorialScreenStateStrategy::OnScreenStartHide() {
  // Dropped first, so later application events no longer touch the countdown through this state.
  DropSubscriptions();
  _duelStateModel->SetDuelCountdownPause(false);
  _tutorialStateModel->HowToWinDuelHintConfirmed.SetValue(true);
  const std::vector<uint8_t> numbers = _balancing->TutorialDuelsNumbers();
  // For an empty list max_element returns the end iterator, which must not be dereferenced.
  if (numbers.empty()) return;
  const int32_t last = *std::max_element(numbers.begin(), numbers.end());
  // With duels 1, 2 and 3 listed, this holds once two have been played: 3 == 2 + 1.
  if (last == _tutorialStateModel->DuelsPlayed().Value() + 1) _tutorialStateModel->DuelHintShown();
}

void DuelTutorialScreenStateStrategy::OnAppDisabled() {
  // Read before the next line overwrites it; a countdown the page had already paused stays paused
  // on return.
  _pausedBeforeDisable = _duelStateModel->DuelCountdownPause();
  _duelStateModel->SetDuelCountdownPause(true);
}

void DuelTutorialScreenStateStrategy::OnAppEnabled() { _duelStateModel->SetDuelCountdownPause(_pausedBeforeDisable); }

// Covers leaving the state before the page has started to hide.
void DuelTutorialScreenStateStrategy::Exit() { DropSubscriptions(); }

void DuelTutorialScreenStateStrategy::DropSubscriptions() {
  for (auto* subscription : {&_startHide, &_appDisabled, &_appEnabled}) {
    if (*subscription) (*subscription)->Dispose();
    *subscription = nullptr;
  }
}

}  // namespace game::features::duels
