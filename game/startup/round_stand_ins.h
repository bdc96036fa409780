#pragma once
// The headless round's stand-ins that need the game's bases, until their
// subsystems land, and the round's controls the headless player presses,
// published to the project container.
#include <memory>
#include <optional>

#include "game/fishing/states/result_screens.h"
#include "game/state_machine/base_game_state.h"
#include "game/state_machine/state_callbacks.h"
#include "game/ui/view_controllers.h"
#include "platform/async/task.h"
#include "platform/di/di_container.h"
#include "platform/engine/routine.h"
#include "platform/system/disposable.h"
#include "platform/ui/widgets.h"

namespace Quellbay::Utils {
class CoroutineManager;
}
namespace game::player_state {
class FishingStateModel;
}
namespace game::state_machine {
class FishingGameStateMachine;
class IFishingModelProvider;
}  // namespace game::state_machine
namespace game::features::reward_screens {
class SuccessfulFishingController;
class UnsuccessfulFishingController;
}  // namespace game::features::reward_screens
namespace game::ui {
class UpperComboCounterController;
}
namespace game::fishing {
class ReelButtonController;
class ReelButtonTextController;
class UnsuccessfulFishingSettings;
namespace pulling {
class ICoreMechanicsModel;
class ReelInputController;
}  // namespace pulling
}  // namespace game::fishing

namespace game::startup {

// What the headless player presses in a round, published by the location
// scene: the two result screens, the reel button and its input.
class RoundControls {
 public:
  std::weak_ptr<features::reward_screens::SuccessfulFishingController> SuccessScreen;
  std::weak_ptr<features::reward_screens::UnsuccessfulFishingController> FailureScreen;
  // Above the scene while a caught fish comes up, with the round's combo.
  std::weak_ptr<ui::UpperComboCounterController> ComboCounter;
  std::weak_ptr<fishing::ReelButtonController> ReelButton;
  std::weak_ptr<fishing::pulling::ReelInputController> ReelInput;
  // The fight as the screen shows it: the caption under the button and the
  // fight's own outcome.
  std::weak_ptr<fishing::ReelButtonTextController> ReelButtonText;
  std::weak_ptr<fishing::pulling::ICoreMechanicsModel> Fight;
};

// The project container's part: the controls the watch reads.
void BindRoundControls(platform::di::DiContainer& container);
// The location scene's part: the fight, the screens, the popups.
void BindRoundStandInsScene(platform::di::DiContainer& container);

}  // namespace game::startup
