#pragma once
// The level-up rewards popup's explanation: a second after the popup shows,
// the guide explains the new level over a dimmed screen, and the first tap
// anywhere gives the popup back. Nothing attaches it to the popup yet.
#include <memory>

#include "game/player_state/tutorial_state_model.h"
#include "game/state_machine/base_game_state.h"
#include "game/state_machine/state_callbacks.h"
#include "game/features/reward_screens/rewards_popup/level_up_rewards_popup.h"
#include "game/tutorial/framework/subscription.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/di/dependencies.h"

namespace game::networking {
class ILocalisationDataProvider;
}
namespace game::ui {
class InputLockController;
class ResourcesModelViewController;
class ShadowsUiHighlightController;
class TutorialNpcController;
}  // namespace game::ui

namespace game::tutorial {

class LevelUpRewardPopupStateTutorialStrategy final
    : public state_machine::BasePopupState<state_machine::BasicStateCallbacks, features::reward_screens::LevelUpRewardsPopup> {
 public:
  // Seconds of game time before the guide appears; the popup is locked
  // meanwhile.
  static constexpr float DelayBeforeHintAppear = 1;

  using Dependencies =
      platform::di::Deps<networking::ILocalisationDataProvider, ui::InputLockController, ui::TutorialNpcController,
                         ui::ShadowsUiHighlightController, ui::ResourcesModelViewController, player_state::TutorialStateModel,
                         Quellbay::Utils::CoroutineManager>;
  LevelUpRewardPopupStateTutorialStrategy(std::shared_ptr<networking::ILocalisationDataProvider> localisation,
                                          std::shared_ptr<ui::InputLockController> inputLock,
                                          std::shared_ptr<ui::TutorialNpcController> guide,
                                          std::shared_ptr<ui::ShadowsUiHighlightController> shadows,
                                          std::shared_ptr<ui::ResourcesModelViewController> resourcesBar,
                                          std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
                                          std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager);
  ~LevelUpRewardPopupStateTutorialStrategy() override;

  void PopupShown(std::shared_ptr<features::reward_screens::LevelUpRewardsPopup> popup) override;

 private:
  void ShowExplanation();
  void OnGuideStartHide();
  void OnOuterTap();

  std::shared_ptr<networking::ILocalisationDataProvider> _localisation;
  std::shared_ptr<ui::InputLockController> _inputLock;
  std::shared_ptr<ui::TutorialNpcController> _guide;
  std::shared_ptr<ui::ShadowsUiHighlightController> _shadows;
  std::shared_ptr<ui::ResourcesModelViewController> _resourcesBar;
  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
  platform::engine::RoutineHandle _delay;
  Subscription _popupClosed;
  Subscription _guideStartHide;
  Subscription _outerTap;
};

}  // namespace game::tutorial
