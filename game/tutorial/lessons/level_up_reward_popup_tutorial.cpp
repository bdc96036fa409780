/*
 * Explains the level-up reward popup through the guide. Showing the popup turns the input lock on
 * and starts a delay, after which the guide speaks and the close button is taken away. A tap on
 * the lock dismisses the guide and gives the button back. What the player has seen is written to
 * the tutorial state in stages: window shown, explanation shown, window confirmed.
 */
#include "game/tutorial/lessons/level_up_reward_popup_tutorial.h"

#include "game/networking/localisation_data_provider.h"
#include "game/tutorial/lessons/guide_overlays.h"
#include "game/ui/resources_bar.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/toolkit/shadow_highlight.h"
#include "game/ui/toolkit/tutorial_guide.h"
#include "libs/game_utils/scene_components.h"

namespace game::tutorial {

LevelUpRewardPopupStateTutorialStrategy::LevelUpRewardPopupStateTutorialStrategy(
    std::shared_ptr<networking::ILocalisationDataProvider> localisation, std::shared_ptr<ui::InputLockController> inputLock,
    std::shared_ptr<ui::TutorialNpcController> guide, std::shared_ptr<ui::ShadowsUiHighlightController> shadows,
    std::shared_ptr<ui::ResourcesModelViewController> resourcesBar,
    std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
    std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager)
    : _localisation(std::move(localisation)),
      _inputLock(std::move(inputLock)),
      _guide(std::move(guide)),
      _shadows(std::move(shadows)),
      _resourcesBar(std::move(resourcesBar)),
      _tutorialStateModel(std::move(tutorialStateModel)) {
  // Hands over the coroutine manager that PopupShown and the destructor use, so it has to happen
  // before a popup is shown.
  Construct(std::move(coroutineManager));
}

LevelUpRewardPopupStateTutorialStrategy::~LevelUpRewardPopupStateTutorialStrategy() {
  // The delayed call captures this object and must not fire after it is gone.
  _coroutineManager->TerminateCoroutine(_delay);
}

// The argument is moved into the base, so the code below reaches the popup through Popup. The lock
// goes on at once to cover the delay as well, and an earlier delay is stopped so that one
// explanation comes up, not two.
void LevelUpRewardPopupStateTutorialStrategy::PopupShown(std::shared_ptr<features::reward_screens::LevelUpRewardsPopup> popup) {
  BasePopupState::PopupShown(std::move(popup));
  _tutorialStateModel->LevelUpWindowShown.SetValue(true);
  _inputLock->Activate();
  _coroutineManager->TerminateCoroutine(_delay);
  _delay = _coroutineManager->DelayedCall(DelayBeforeHintAppear, [this] { ShowExplanation(); });
  _popupClosed = Popup->OnClose().Add([this] {
    _popupClosed.Reset();
    _tutorialStateModel->LevelUpWindowConfirmed.SetValue(true);
  });
}

void LevelUpRewardPopupStateTutorialStrategy::ShowExplanation() {
  // The call has fired, so its handle is dropped and nothing later tries to stop it.
  _delay = {};
  // The popup cannot be closed until the guide has been dismissed.
  Popup->CloseButton()->gameObject().SetActive(false);
  _inputLock->Activate();
  _outerTap = _inputLock->OnOuterAreaClick.Add(platform::Action(this, &LevelUpRewardPopupStateTutorialStrategy::OnOuterTap));
  _shadows->ShowWithTapToContinue();
  _guide->Show(GuideSaying(ui::TutorialNpcPosition::Right, _localisation->GetTutorialText("TutorialReachLevel"), {0, -0.2f}));
  _guideStartHide =
      _guide->OnStartHide().Add(platform::Action(this, &LevelUpRewardPopupStateTutorialStrategy::OnGuideStartHide));
}

// The explanation is recorded when the guide starts to hide, not in the tap handler; the tap gets
// here through Hide.
void LevelUpRewardPopupStateTutorialStrategy::OnGuideStartHide() {
  _tutorialStateModel->LevelUpTutorShown.SetValue(true);
  _guideStartHide.Reset();
  _outerTap.Reset();
}

// Undoes ShowExplanation. The close button returns last but for the blur update, after the lock is
// off and the bar's order restored.
void LevelUpRewardPopupStateTutorialStrategy::OnOuterTap() {
  _outerTap.Reset();
  _inputLock->Deactivate();
  _guide->Hide();
  _shadows->Hide();
  // The level-up raised the bar over the popup; it gets its own order back.
  if (const auto overrider = _resourcesBar->GetComponent<Quellbay::Utils::SortingOrderOverrider>())
    overrider->RemoveSortingOrderOverride();
  Popup->CloseButton()->gameObject().SetActive(true);
  Popup->UpdateBlur();
}

}  // namespace game::tutorial
