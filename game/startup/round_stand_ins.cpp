/*
 * Carries objects of the location scene out to the longer-lived project container. When the scene
 * loads, a publisher is resolved, and its constructor writes them into the shared RoundControls.
 * BindRoundControls must therefore have run on a container the scene's can resolve from. The
 * holder keeps weak pointers, so it does not prolong the scene's life, and readers must lock each
 * one and expect null.
 */
#include "game/startup/round_stand_ins.h"

#include "game/features/reward_screens/results/fishing_result_screens.h"
#include "game/fishing/pulling/core_mechanics_model.h"
#include "game/fishing/pulling/rod/reel_input_controller.h"
#include "game/fishing/rod/reel_button_view.h"
#include "game/ui/results/upper_combo_counter.h"
#include "libs/game_utils/di_container_extensions.h"

namespace game::startup {

namespace di = platform::di;

namespace {

// Hands the scene's controls to the project container's holder.
class RoundControlsPublisher final {
 public:
  using SuccessScreen = features::reward_screens::SuccessfulFishingController;
  using FailureScreen = features::reward_screens::UnsuccessfulFishingController;
  using Dependencies = di::Deps<RoundControls, SuccessScreen, FailureScreen, ui::UpperComboCounterController,
                                fishing::ReelButtonController, fishing::pulling::ReelInputController,
                                fishing::ReelButtonTextController, fishing::pulling::ICoreMechanicsModel>;
  // Dependencies above lists the same types in the same order as these parameters; keep the two in
  // step.
  RoundControlsPublisher(const std::shared_ptr<RoundControls>& controls, const std::shared_ptr<SuccessScreen>& success,
                         const std::shared_ptr<FailureScreen>& failure,
                         const std::shared_ptr<ui::UpperComboCounterController>& comboCounter,
                         const std::shared_ptr<fishing::ReelButtonController>& reelButton,
                         const std::shared_ptr<fishing::pulling::ReelInputController>& reelInput,
                         const std::shared_ptr<fishing::ReelButtonTextController>& reelButtonText,
                         const std::shared_ptr<fishing::pulling::ICoreMechanicsModel>& fight) {
    // Each new scene overwrites what an earlier one published.
    controls->SuccessScreen = success;
    controls->FailureScreen = failure;
    controls->ComboCounter = comboCounter;
    controls->ReelButton = reelButton;
    controls->ReelInput = reelInput;
    controls->ReelButtonText = reelButtonText;
    controls->Fight = fight;
  }
};

}  // namespace

// Single, so the publisher fills the same holder that readers resolve.
void BindRoundControls(di::DiContainer& container) { container.Bind<RoundControls>().AsSingle(); }

void BindRoundStandInsScene(di::DiContainer& container) {
  using Ext = Quellbay::Utils::ContainerQuellbayStaticExtensions;

  container.Bind<RoundControlsPublisher>().AsSingle();
  // Nothing else here asks for the publisher, so without this its constructor would not run and
  // the holder would stay empty.
  Ext::AutoResolveOnSceneLoad<RoundControlsPublisher>(container);
}

}  // namespace game::startup
