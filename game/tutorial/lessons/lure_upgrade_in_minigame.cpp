/*
 * Runs the radar's lure upgrade lesson inside the bait-throwing mini-game. The activation strategy
 * decides from the catch count and the shown flag when the lesson is due, and the configurator
 * puts the strategy's Entry and Exit on the mini-game state. Entry opens the input lock over the
 * upgrade button alone and starts a wait on the active lure's level; once it rises, OnUpgraded
 * moves the opening to the cast button. The cast sets the shown flag, which makes the activation
 * condition false. Exit undoes whatever stage was reached, so it serves as the one cleanup path.
 */
#include "game/tutorial/lessons/lure_upgrade_in_minigame.h"

#include "game/fishing/pulling/rod/reel_input_controller.h"
#include "game/fishing/radar/radar_unlocks.h"
#include "game/fishing/rod/reel_button_view.h"
#include "game/networking/localisation_data_provider.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/cards/lure_card_data.h"
#include "game/player_state/tutorial_state_model.h"
#include "game/services/balancing/radar/radar_configs.h"
#include "game/ui/toolkit/highlight_arrows.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/toolkit/tutorial_guide.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/transform.h"

namespace game::tutorial {

namespace {
using S = state_machine::FishingGameStates;
}  // namespace

// The rectangles are read from _round and not from the round parameter, which has been moved from
// by then. This relies on _round being declared before them in the class. Both buttons must be
// non-null, as they are dereferenced here.
LureUpgradeInMinigameStatesStrategy::LureUpgradeInMinigameStatesStrategy(
    std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel, Round round, GuideOverlays overlays,
    std::shared_ptr<networking::ILocalisationDataProvider> localisation,
    std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager)
    : _tutorialStateModel(std::move(tutorialStateModel)),
      _round(std::move(round)),
      _overlays(std::move(overlays)),
      _localisation(std::move(localisation)),
      _coroutineManager(std::move(coroutineManager)),
      _castButtonRect(ui::HighlightRectHolderUtils::GetHighlightRect(*_round.reelButton)),
      _upgradeButtonRect(ui::HighlightRectHolderUtils::GetHighlightRect(*_round.upgradeButton)) {}

LureUpgradeInMinigameStatesStrategy::~LureUpgradeInMinigameStatesStrategy() {
  // The waiting routine runs on this object's members, so it must not outlive it.
  _coroutineManager->TerminateCoroutine(_levelWait);
}

void LureUpgradeInMinigameStatesStrategy::ShowGuide(bool onTheRight, const char* key) {
  _overlays.guide->Show(GuideSaying(onTheRight ? ui::TutorialNpcPosition::Right : ui::TutorialNpcPosition::Left,
                                    _localisation->GetTutorialText(key), {0.03f, -0.17f}));
}

int32_t LureUpgradeInMinigameStatesStrategy::ActiveLureLevel() const {
  // No active lure counts as level 0, so losing the lure during the wait does not read as an
  // upgrade.
  const auto lure = _round.radarLures->ActiveLure().Value();
  return lure ? lure->IntLevel : 0;
}

void LureUpgradeInMinigameStatesStrategy::Entry() {
  const auto lure = _round.radarLures->ActiveLure().Value();
  // Without an upgrade the player can buy, the level would never rise and the lock would hold
  // them, so the lesson does not start. Exit also clears anything left from an earlier entry.
  if (!lure || !_round.cardsUpgradeSystem->CanPurchaseUpgrade(*lure)) {
    Exit();
    return;
  }
  ShowGuide(true, "UpgradeInMinigameInit");
  _overlays.inputLock->Activate();
  _tapBeforeUpgrade = _overlays.inputLock->OnOuterAreaClick.Add(
      platform::Action(this, &LureUpgradeInMinigameStatesStrategy::OnOuterTapBeforeUpgrade));
  _overlays.inputLock->MakeHole(_upgradeButtonRect);
  // The level is taken at entry as the baseline: from level 3, the wait goes on while the active
  // lure is at 3 or below and ends at 4.
  _levelWait = _coroutineManager->RunCoroutine(WaitForUpgrade(lure->IntLevel));
}

platform::engine::Routine LureUpgradeInMinigameStatesStrategy::WaitForUpgrade(int32_t level) {
  // A failed upgrade leaves the level as it was: the hole stays open for
  // another try.
  while (ActiveLureLevel() <= level) co_yield nullptr;
  OnUpgraded();
}

// Swaps the lock's opening from the upgrade button to the cast button. The first tap listener is
// dropped as well, since a player who upgraded without tapping elsewhere still has it and would be
// sent back to the upgrade hint.
void LureUpgradeInMinigameStatesStrategy::OnUpgraded() {
  _overlays.inputLock->RemoveHole(*_upgradeButtonRect);
  _overlays.arrows->Hide(false);
  _tapBeforeUpgrade.Reset();
  _overlays.inputLock->MakeHole(_castButtonRect);
  _overlays.guide->Hide();
  _tapAfterUpgrade = _overlays.inputLock->OnOuterAreaClick.Add(
      platform::Action(this, &LureUpgradeInMinigameStatesStrategy::OnOuterTapAfterUpgrade));
  _reelClick = _round.reelInput->OnClick.Add(platform::Action(this, &LureUpgradeInMinigameStatesStrategy::OnCast));
  // Either a click or a press counts as the cast. OnCast drops both listeners, so the one that
  // comes second does not run it again.
  _reelPointerDown = _round.reelInput->PointerDown.Add(platform::Action(this, &LureUpgradeInMinigameStatesStrategy::OnCast));
}

// Answers one tap only: the opening message gives way to the arrow and the upgrade hint.
void LureUpgradeInMinigameStatesStrategy::OnOuterTapBeforeUpgrade() {
  _tapBeforeUpgrade.Reset();
  _overlays.guide->Hide();
  _overlays.arrows->HighlightUiElement(_upgradeButtonRect, ui::ArrowPosition::Right, true);
  ShowGuide(true, "UpgradeInMinigameUpgrade");
}

// The listener stays until the cast or Exit, so each further tap outside shows the cast hint
// again.
void LureUpgradeInMinigameStatesStrategy::OnOuterTapAfterUpgrade() {
  _overlays.arrows->HighlightUiElement(_castButtonRect, ui::ArrowPosition::Up, true);
  ShowGuide(false, "UpgradeInMinigameCast");
}

void LureUpgradeInMinigameStatesStrategy::OnCast() {
  _reelClick.Reset();
  _reelPointerDown.Reset();
  _tapAfterUpgrade.Reset();
  // Removes the override, which cleans this lesson up; the press itself
  // goes on to cast.
  _tutorialStateModel->FishingNumberUpgradeTutorialShow.SetValue(true);
}

void LureUpgradeInMinigameStatesStrategy::Exit() {
  _coroutineManager->TerminateCoroutine(_levelWait);
  _levelWait = {};
  _overlays.arrows->Hide(false);
  _overlays.guide->Hide();
  _overlays.inputLock->RemoveHolesAndDeactivate();
  _tapBeforeUpgrade.Reset();
  _tapAfterUpgrade.Reset();
  _reelClick.Reset();
  _reelPointerDown.Reset();
}

// The strategy is copied, not moved, into _strategy because the group's state actions need it too.
LureUpgradeInMinigameStatesConfigurator::LureUpgradeInMinigameStatesConfigurator(
    std::shared_ptr<state_machine::FishingGameStateMachine> machine, std::shared_ptr<LureUpgradeInMinigameStatesStrategy> strategy)
    : _strategy(strategy),
      _group(machine, S::BaitThrowingMiniGame,
             {StateActions::Of<state_machine::FishingGameStateMachine, S, state_machine::BaitThrowingGameCallbacks>(
                 machine, S::BaitThrowingMiniGame, strategy)}) {}

void LureUpgradeInMinigameStatesConfigurator::RemoveOverride() {
  _group.Remove();
  // Runs Exit even if the state is still active, so the lock, arrows and guide do not stay behind
  // once the group is removed.
  _strategy->Dispose();
}

LureUpgradeInMinigameStatesActivationStrategy::LureUpgradeInMinigameStatesActivationStrategy(
    std::shared_ptr<ConfiguratorFactory> configuratorFactory, std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
    const services::balancing::IRadarTutorialConfig& radarTutorialConfig)
    : AbstractConfiguratorInitStrategy(std::move(configuratorFactory)),
      _tutorialStateModel(std::move(tutorialStateModel)),
      _fishingNeeded(radarTutorialConfig.UpgradeTutorialSuccessfulFishingNumber()) {}

bool LureUpgradeInMinigameStatesActivationStrategy::AddCondition() {
  // The count must match exactly: with 5 configured, the lesson is due at 5 catches but not at 4
  // or 6.
  return _fishingNeeded >= 0 && _tutorialStateModel->FishingSuccess().Value() == _fishingNeeded &&
         !_tutorialStateModel->FishingNumberUpgradeTutorialShow.Value();
}

// Tracks both values that AddCondition reads and that can change; the configured count is fixed at
// construction.
void LureUpgradeInMinigameStatesActivationStrategy::Subscribe() {
  TrackProperty(_tutorialStateModel->FishingSuccess());
  TrackProperty(_tutorialStateModel->FishingNumberUpgradeTutorialShow);
}

}  // namespace game::tutorial
