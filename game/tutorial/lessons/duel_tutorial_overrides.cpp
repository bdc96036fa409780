/*
 * Decides when the early duel overrides are in force and what they attach to. The activation
 * strategies answer from player progress and balancing, and Subscribe names the progress values
 * they depend on, so a new value read in a condition needs tracking there too. The configurators
 * bind a companion to the Duel state, or to ReadyToFishing for the booster lock. Most pass an
 * ExitOnRemoval mode, which settles whether taking the override away also runs the companion's
 * exit.
 */
#include "game/tutorial/lessons/duel_tutorial_overrides.h"

#include <algorithm>
#include <vector>

#include "game/features/duels/duel_state_tutorial_bot_duels_strategy.h"
#include "game/features/duels/duel_tutorial_screen_state_strategy.h"
#include "game/features/duels/hide_surrender_duel_state_strategy.h"
#include "game/fishing/states/booster_panel_faces.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/tutorial_state_model.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "libs/foundation/log.h"

namespace game::tutorial {

namespace {

using D = state_machine::DuelGameStates;

void LogDisposed(const std::string& name) { Orvendal::Logger::Log::Debug("[{0}] disposed", name); }

}  // namespace

// With Always, the companion's exit runs on removal even when the machine is not in Duel.
TutorialBotDuelsStatesConfigurator::TutorialBotDuelsStatesConfigurator(
    const std::shared_ptr<state_machine::DuelStateMachine>& duelMachine,
    std::shared_ptr<features::duels::DuelStateTutorialBotDuelsStrategy> companion)
    : DuelStateConfigurator(duelMachine, std::move(companion), ExitOnRemoval::Always) {}

TutorialBotDuelsStatesActivationStrategy::TutorialBotDuelsStatesActivationStrategy(
    std::shared_ptr<ConfiguratorFactory> configuratorFactory, std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
    std::shared_ptr<services::balancing::GameBalancingProvider> balancing)
    : AbstractConfiguratorInitStrategy(std::move(configuratorFactory)),
      _tutorialStateModel(std::move(tutorialStateModel)),
      _balancing(std::move(balancing)) {}

// Keyed to DuelsWon alone: until that count moves, balancing is asked about the same number.
bool TutorialBotDuelsStatesActivationStrategy::NextDuelIsTutorialDuel() const {
  return _balancing->IsTutorialDuel(_tutorialStateModel->DuelsWon().Value());
}

// Steps are compared by enumerator value, so reordering TutorialStepsEnum would shift the point
// where this opens.
bool TutorialBotDuelsStatesActivationStrategy::AddCondition() {
  return _tutorialStateModel->CurrentStep().Value() >= TutorialStepsEnum::EndFishing4 && NextDuelIsTutorialDuel();
}

// Not the plain opposite of AddCondition: the step is left out, so a change of step alone does not
// call for removal.
bool TutorialBotDuelsStatesActivationStrategy::RemoveCondition() { return !NextDuelIsTutorialDuel(); }

void TutorialBotDuelsStatesActivationStrategy::Subscribe() {
  TrackProperty(_tutorialStateModel->CurrentStep());
  TrackProperty(_tutorialStateModel->DuelsWon());
}

// WhenInState, unlike the bot's Always: a removal outside Duel does not run the companion's exit.
DuelTutorialScreenConfigurator::DuelTutorialScreenConfigurator(
    const std::shared_ptr<state_machine::DuelStateMachine>& duelMachine,
    std::shared_ptr<features::duels::DuelTutorialScreenStateStrategy> companion)
    : DuelStateConfigurator(duelMachine, std::move(companion), ExitOnRemoval::WhenInState) {}

void DuelTutorialScreenConfigurator::Dispose() {
  DuelStateConfigurator::Dispose();
  LogDisposed("DuelTutorialScreenConfigurator");
}

DuelTutorialScreenActivationStrategy::DuelTutorialScreenActivationStrategy(
    std::shared_ptr<ConfiguratorFactory> configuratorFactory, std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
    std::shared_ptr<services::balancing::GameBalancingProvider> balancing)
    : AbstractConfiguratorInitStrategy(std::move(configuratorFactory)),
      _tutorialStateModel(std::move(tutorialStateModel)),
      _balancing(std::move(balancing)) {}

bool DuelTutorialScreenActivationStrategy::AddCondition() {
  const std::vector<uint8_t> numbers = _balancing->TutorialDuelsNumbers();
  // Duels are numbered from 1: with 2 played the next is 3, so a list of 1 and 3 matches, while an
  // empty list gives false. The comparison is made in 64 bits, so duel 257 is not cut down to a
  // byte and taken for duel 1.
  const int64_t next = static_cast<int64_t>(_tutorialStateModel->DuelsPlayed().Value()) + 1;
  return std::any_of(numbers.begin(), numbers.end(), [next](uint8_t number) { return number == next; });
}

void DuelTutorialScreenActivationStrategy::Subscribe() { TrackProperty(_tutorialStateModel->DuelsPlayed()); }

HideSurrenderButtonStatesConfigurator::HideSurrenderButtonStatesConfigurator(
    const std::shared_ptr<state_machine::DuelStateMachine>& duelMachine,
    std::shared_ptr<features::duels::HideSurrenderDuelStateStrategy> companion)
    : DuelStateConfigurator(duelMachine, std::move(companion), ExitOnRemoval::Always) {}

// Balancing is read once here and not kept, so this object does not see a later change to the
// unlock count.
HideSurrenderButtonActivationStrategy::HideSurrenderButtonActivationStrategy(
    std::shared_ptr<ConfiguratorFactory> configuratorFactory, std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
    std::shared_ptr<player_state::DuelStateModel> duelStateModel, const std::shared_ptr<services::balancing::GameBalancingProvider>& balancing)
    : AbstractConfiguratorInitStrategy(std::move(configuratorFactory)),
      _tutorialStateModel(std::move(tutorialStateModel)),
      _duelStateModel(std::move(duelStateModel)),
      _duelsCountToUnlockSurrender(balancing->DuelsCountToUnlockSurrender()) {}

// Strictly below: with an unlock count of 3, two wins still hide the button and three do not.
bool HideSurrenderButtonActivationStrategy::AddCondition() {
  return _duelStateModel->IsInDuel().Value() && _tutorialStateModel->DuelsWon().Value() < _duelsCountToUnlockSurrender;
}

void HideSurrenderButtonActivationStrategy::Subscribe() {
  TrackProperty(_tutorialStateModel->DuelsWon());
  TrackProperty(_duelStateModel->IsInDuel());
}

EndDuelStatesConfigurator::EndDuelStatesConfigurator(
    const std::shared_ptr<state_machine::DuelStateMachine>& duelMachine,
    std::shared_ptr<features::duels::BaseDuelStateTutorialEndDuelStrategy> companion, std::string name)
    : _name(std::move(name)) {
  // Taken before the move below, because function arguments have no fixed evaluation order and
  // companion could already be empty when its pointer is read. The raw pointer owns nothing;
  // ownership travels in the shared pointer passed last.
  auto* target = companion.get();
  // The entry action is empty, so the companion is reached just when Duel is left.
  AddDirect(StateActions(duelMachine, D::Duel, platform::Action{},
                         platform::Action(target, &features::duels::BaseDuelStateTutorialEndDuelStrategy::Exit),
                         std::move(companion)));
}

void EndDuelStatesConfigurator::Dispose() {
  TutorialStatesConfigurator::Dispose();
  LogDisposed(_name);
}

void ReadyToFishingStateTutorialDuelLockStrategy::Entry() { _boostersSlots->LockInput(); }
void ReadyToFishingStateTutorialDuelLockStrategy::Exit() { _boostersSlots->UnLockInput(); }

DuelLockStatesConfigurator::DuelLockStatesConfigurator(const std::shared_ptr<state_machine::FishingGameStateMachine>& machine,
                                                       std::shared_ptr<ReadyToFishingStateTutorialDuelLockStrategy> companion) {
  using Companion = state_machine::BaseGameState<state_machine::ReadyToFishingStateCallbacks>;
  // The conversion to the base pointer comes first because template deduction does not convert
  // between shared_ptr types. Always makes a removal run Exit, and so the unlock, whatever state
  // the machine is in.
  AddImmediate(StateActions::Of(machine, state_machine::FishingGameStates::ReadyToFishing,
                                std::shared_ptr<Companion>(std::move(companion))),
               ExitOnRemoval::Always);
}

}  // namespace game::tutorial
