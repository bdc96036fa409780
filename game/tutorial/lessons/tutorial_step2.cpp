/*
 * Runs two separate lessons as extra callbacks on the fishing states. In step 2 the hub strategy
 * decorates the start button, the casting strategy hides two lure groups, and the biting strategy
 * shows them again and completes EndFishing2. The aiming lesson hangs a shot check on the radar
 * for the length of the minigame and answers a weak shot with an arrow and a new text. Both draw
 * on the same kinds of guide overlays, so what an Entry puts up has to come down by its Exit. The
 * activation strategies decide from tracked properties when each lesson applies.
 */
#include "game/tutorial/lessons/tutorial_step2.h"

#include <algorithm>

#include "game/features/collections/fish_collections_tutorial_data.h"
#include "game/fishing/hud/current_lure_information.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/radar/radar_system.h"
#include "game/fishing/radar/radar_targets.h"
#include "game/fishing/rod/reel_button_view.h"
#include "game/fishing/states/booster_panel_faces.h"
#include "game/networking/localisation_data_provider.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/tutorial_state_model.h"
#include "game/services/balancing/radar/radar_configs.h"
#include "game/ui/toolkit/highlight_arrows.h"
#include "game/ui/toolkit/hints.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/toolkit/shadow_highlight.h"
#include "game/ui/toolkit/tutorial_guide.h"
#include "platform/engine/transform.h"

namespace game::tutorial {

namespace {

using S = state_machine::FishingGameStates;

}  // namespace

// The interface controller must not be null, because its button rectangle is read here. It is read
// through the member, as the parameter has already been moved from.
ReadyToFishingStateTutorialStep2Strategy::ReadyToFishingStateTutorialStep2Strategy(
    std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
    std::shared_ptr<fishing::FishingGameInterfaceController> gameInterfaceController,
    std::shared_ptr<networking::ILocalisationDataProvider> localisation,
    std::shared_ptr<fishing::IBoostersSlotsViewController> boostersSlots, GuideOverlays overlays, bool useNpcInTutorialStep2)
    : _tutorialStateModel(std::move(tutorialStateModel)),
      _gameInterfaceController(std::move(gameInterfaceController)),
      _localisation(std::move(localisation)),
      _boostersSlots(std::move(boostersSlots)),
      _overlays(std::move(overlays)),
      _useNpc(useNpcInTutorialStep2),
      _skipTutorial(!useNpcInTutorialStep2),
      _startFishingButtonRect(_gameInterfaceController->_fishingButtonRectTransform) {}

void ReadyToFishingStateTutorialStep2Strategy::Entry() {
  if (_skipTutorial) {
    // Completing removes the override at once: the cast and bite lessons never run.
    _tutorialStateModel->CompleteTutorialStep(TutorialStepsEnum::EndFishing2);
    return;
  }
  _overlays.arrows->HighlightUiElement(_startFishingButtonRect, ui::ArrowPosition::Left, true);
  _overlays.shadows->HighlightUiElement(_startFishingButtonRect);
  // Exit holds the matching unlock, so the boosters stay locked for the whole visit to the hub,
  // even after the guide has been tapped away.
  _boostersSlots->LockInput();
  _overlays.guide->Show(GuideOnTheLeft(_localisation->GetTutorialText("TutorialBiggerFish")));
  // First half of a pair: shown is recorded on the way in, confirmed on the way out.
  _tutorialStateModel->HintAfterFirstFishingShown.SetValue(true);
  _outerAreaClick =
      _overlays.inputLock->OnOuterAreaClick.Add(platform::Action(this, &ReadyToFishingStateTutorialStep2Strategy::HideNpcHint));
  // The hole leaves the start button usable through the lock, which makes it the way on from here.
  _overlays.inputLock->MakeHole(_startFishingButtonRect);
}

// Runs on an outer tap and again from Exit, so within one visit it may run twice and its calls
// must stand repeating.
void ReadyToFishingStateTutorialStep2Strategy::HideNpcHint() {
  _overlays.guide->Hide();
  _overlays.shadows->UnhighlightAll();
  _overlays.shadows->Hide();
}

void ReadyToFishingStateTutorialStep2Strategy::Exit() {
  // The skipping Entry put nothing up and locked nothing, so there is nothing to undo, and the
  // hint must not be marked as confirmed.
  if (_skipTutorial) return;
  _overlays.arrows->Hide(false);
  _boostersSlots->UnLockInput();
  _overlays.inputLock->RemoveHolesAndDeactivate();
  _outerAreaClick.Reset();
  HideNpcHint();
  // Set however the guided visit ended, whether or not the player tapped the guide away first.
  _tutorialStateModel->HintAfterFirstFishingConfirmed.SetValue(true);
}

// No Exit here undoes this. The two groups come back in the biting strategy's Entry, so the two
// strategies work as a pair across states.
void CastingTutorialStep2StateStrategy::Entry() {
  _lureInformation->ToggleResultGroup(false);
  _lureInformation->ToggleBoostersGroup(false);
}

void FishBitingTutorialStep2StateStrategy::Entry() {
  _lureInformation->ToggleResultGroup(true);
  _lureInformation->ToggleBoostersGroup(true);
  // Comes last because completing the step removes the override; the lure groups are already back
  // by then.
  _tutorialStateModel->CompleteTutorialStep(TutorialStepsEnum::EndFishing2);
}

// The machine is copied into the group and into each entry because all of them need it, while each
// strategy is moved into the one entry that uses it.
TutorialStep2StatesConfigurator::TutorialStep2StatesConfigurator(
    std::shared_ptr<state_machine::FishingGameStateMachine> machine,
    std::shared_ptr<ReadyToFishingStateTutorialStep2Strategy> readyToFishing,
    std::shared_ptr<CastingTutorialStep2StateStrategy> casting, std::shared_ptr<FishBitingTutorialStep2StateStrategy> biting)
    : _group(machine, S::ReadyToFishing,
             {StateActions::Of<state_machine::FishingGameStateMachine, S, state_machine::ReadyToFishingStateCallbacks>(
                  machine, S::ReadyToFishing, std::move(readyToFishing)),
              StateActions::Of<state_machine::FishingGameStateMachine, S, state_machine::CastingStateCallbacks>(
                  machine, S::Casting, std::move(casting), true),
              StateActions::Of<state_machine::FishingGameStateMachine, S, state_machine::BasicStateCallbacks>(
                  machine, S::Biting, std::move(biting), true)}) {}

TutorialStep2StatesActivationStrategy::TutorialStep2StatesActivationStrategy(
    std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel, std::shared_ptr<ConfiguratorFactory> configuratorFactory,
    std::shared_ptr<features::collections::FishCollectionsTutorialData> collectionsTutorialData, bool useNpcInTutorialStep2)
    : AbstractTutorialStepConfiguratorInitStrategy(std::move(tutorialStateModel), std::move(configuratorFactory)),
      _collectionsTutorialData(std::move(collectionsTutorialData)),
      _skipTutorial(!useNpcInTutorialStep2) {}

// The base condition has to hold in both modes. With useNpcInTutorialStep2 true, the first reward
// lesson must be completed as well; with false, the second test is cut short and the base
// condition alone lets the step in, after which the hub's Entry completes it at once.
bool TutorialStep2StatesActivationStrategy::AddCondition() {
  return AbstractTutorialStepConfiguratorInitStrategy::AddCondition() &&
         (_skipTutorial || _collectionsTutorialData->FirstRewardTutorialCompleted().Value());
}

// The base call keeps its own properties tracked. The extra one lets a reward lesson that is
// finished later bring the step in.
void TutorialStep2StatesActivationStrategy::Subscribe() {
  AbstractTutorialStepConfiguratorInitStrategy::Subscribe();
  TrackProperty(_collectionsTutorialData->FirstRewardTutorialCompleted());
}

// The reel button is dereferenced here, so it must not be null. Only its highlight rectangle is
// kept, not the controller.
BaitThrowingMinigameTutorialStrategy::BaitThrowingMinigameTutorialStrategy(
    std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel, std::shared_ptr<fishing::radar::IRadarSystem> radarSystem,
    std::shared_ptr<fishing::radar::ITargetsCollectionData> targets, std::shared_ptr<ui::IHintService> hints,
    std::shared_ptr<networking::ILocalisationDataProvider> localisation, GuideOverlays overlays,
    std::shared_ptr<const services::balancing::IRadarTutorialConfig> radarTutorialConfig,
    std::shared_ptr<fishing::ReelButtonController> reelButton)
    : _tutorialStateModel(std::move(tutorialStateModel)),
      _radarSystem(std::move(radarSystem)),
      _targets(std::move(targets)),
      _hints(std::move(hints)),
      _localisation(std::move(localisation)),
      _overlays(std::move(overlays)),
      _config(std::move(radarTutorialConfig)),
      _reelButtonRect(ui::HighlightRectHolderUtils::GetHighlightRect(*reelButton)) {}

void BaitThrowingMinigameTutorialStrategy::Entry() {
  _hints->HideAllHints();
  _tutorialStateModel->CastingTutorialShown.SetValue(true);
  // The check captures this strategy, so it must not outlive it; Exit takes it off the radar
  // again.
  _radarSystem->AddShootValidation([this] { return ValidateShot(); });
  // A tap outside the hole gets the same answer as a refused shot.
  _outerAreaClick =
      _overlays.inputLock->OnOuterAreaClick.Add(platform::Action(this, &BaitThrowingMinigameTutorialStrategy::OnInvalidInput));
  _overlays.inputLock->MakeHole(_reelButtonRect);
  _overlays.guide->Show(GuideOnTheLeft(_localisation->GetTutorialText("TutorialAimHint"), {0.01f, -0.1f}));
}

// Reached from a stray tap and from a refused shot, perhaps many times in one visit. The miss text
// takes the place of the aiming text shown by Entry.
void BaitThrowingMinigameTutorialStrategy::OnInvalidInput() {
  _overlays.arrows->HighlightUiElement(_reelButtonRect, ui::ArrowPosition::Up, true);
  _overlays.guide->Show(GuideOnTheLeft(_localisation->GetTutorialText("TutorialMinigameMissShot"), {0.04f, -0.21f}));
}

bool BaitThrowingMinigameTutorialStrategy::ValidateShot() {
  float best = 0;
  // Tells "no target" apart from "best is 0": without it, an empty list would pass a threshold of
  // 0.
  bool any = false;
  for (const auto& target : _targets->Targets()) {
    // Targets without data are passed over before their result is read, and they don't count as
    // found.
    if (!target.Data) continue;
    const float probability = target.Data->ProbabilityResult().Value().Probability;
    best = any ? std::max(best, probability) : probability;
    any = true;
  }
  // A best value equal to the threshold is good enough.
  if (any && best >= _config->CastingTutorialResultThreshold()) {
    HideDecorations();
    return true;
  }
  OnInvalidInput();
  return false;
}

// Runs on an accepted shot and once more from Exit, so each call here must bear repeating.
void BaitThrowingMinigameTutorialStrategy::HideDecorations() {
  _overlays.arrows->Hide(false);
  _outerAreaClick.Reset();
  _overlays.inputLock->RemoveHolesAndDeactivate();
  _overlays.shadows->Hide();
  _overlays.shadows->UnhighlightAll();
  _overlays.guide->Hide();
}

// Also covers a minigame left without an accepted shot: the check and the decorations go, and the
// hints count as confirmed either way.
void BaitThrowingMinigameTutorialStrategy::Exit() {
  _radarSystem->RemoveShootValidation();
  HideDecorations();
  _tutorialStateModel->MinigameHintsConfirmed.SetValue(true);
}

MinigameTutorialConfigurator::MinigameTutorialConfigurator(std::shared_ptr<state_machine::FishingGameStateMachine> machine,
                                                           std::shared_ptr<BaitThrowingMinigameTutorialStrategy> strategy)
    : _actions(StateActions::Of<state_machine::FishingGameStateMachine, S, state_machine::BaitThrowingGameCallbacks>(
          machine, S::BaitThrowingMiniGame, std::move(strategy))) {}

// The catch count is copied out of the config, so the reference needs to live only as long as this
// call.
MinigameTutorialActivationStrategy::MinigameTutorialActivationStrategy(
    std::shared_ptr<ConfiguratorFactory> configuratorFactory, std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
    std::shared_ptr<player_state::DuelStateModel> duelStateModel, const services::balancing::IRadarTutorialConfig& radarTutorialConfig)
    : AbstractConfiguratorInitStrategy(std::move(configuratorFactory)),
      _tutorialStateModel(std::move(tutorialStateModel)),
      _duelStateModel(std::move(duelStateModel)),
      _castingTutorialSuccessfulFishingNumber(radarTutorialConfig.CastingTutorialSuccessfulFishingNumber()) {}

// The count must match exactly. With a configured 3, the lesson applies at 3 catches but not at 2
// or 4, and a running duel or an open duel UI rules it out even then.
bool MinigameTutorialActivationStrategy::AddCondition() {
  return _tutorialStateModel->FishingSuccess().Value() == _castingTutorialSuccessfulFishingNumber &&
         !_duelStateModel->IsInDuel().Value() && !_duelStateModel->IsDuelUiActive.Value();
}

// Tracks exactly the three properties that the condition reads. A new test in AddCondition needs
// its property added here, or a change in it would go unnoticed.
void MinigameTutorialActivationStrategy::Subscribe() {
  TrackProperty(_tutorialStateModel->FishingSuccess());
  TrackProperty(_duelStateModel->IsInDuel());
  TrackProperty(_duelStateModel->IsDuelUiActive);
}

}  // namespace game::tutorial
