#include "game/startup/round_stand_ins.h"

#include "game/features/reward_screens/results/fishing_result_screens.h"
#include "game/fishing/pulling/core_mechanics_model.h"
#include "game/fishing/pulling/rod/reel_input_controller.h"
#include "game/fishing/states/round_end_settings.h"
#include "game/player_state/fishing_state_model.h"
#include "game/fishing/rod/reel_button_view.h"
#include "game/startup/popup_stand_ins.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/state_machine/fishing_model.h"
#include "game/ui/popup_ids.h"
#include "game/ui/results/upper_combo_counter.h"
#include "game/ui/popup_providers_install.h"
#include "game/ui/view_entry_systems.h"
#include "libs/game_utils/coroutine_manager.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/async/frame_awaitables.h"
#include "platform/engine/log_console.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

namespace game::startup {

namespace di = platform::di;
namespace sm = game::state_machine;
using platform::engine::GameObject;
using platform::engine::Routine;

namespace {

// A view on an inactive object of its own.
template <class TView>
std::shared_ptr<TView> MakeView(const char* name) {
  auto object = GameObject::Create(name);
  object->AddComponent<platform::engine::RectTransform>();
  auto view = object->AddComponent<TView>();
  object->SetActive(false);
  return view;
}

// Hands the scene's controls to the project container's holder.
class RoundControlsPublisher final {
 public:
  using SuccessScreen = features::reward_screens::SuccessfulFishingController;
  using FailureScreen = features::reward_screens::UnsuccessfulFishingController;
  using Dependencies = di::Deps<RoundControls, SuccessScreen, FailureScreen, ui::UpperComboCounterController,
                                fishing::ReelButtonController, fishing::pulling::ReelInputController,
                                fishing::ReelButtonTextController, fishing::pulling::ICoreMechanicsModel>;
  RoundControlsPublisher(const std::shared_ptr<RoundControls>& controls, const std::shared_ptr<SuccessScreen>& success,
                         const std::shared_ptr<FailureScreen>& failure,
                         const std::shared_ptr<ui::UpperComboCounterController>& comboCounter,
                         const std::shared_ptr<fishing::ReelButtonController>& reelButton,
                         const std::shared_ptr<fishing::pulling::ReelInputController>& reelInput,
                         const std::shared_ptr<fishing::ReelButtonTextController>& reelButtonText,
                         const std::shared_ptr<fishing::pulling::ICoreMechanicsModel>& fight) {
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

void BindRoundControls(di::DiContainer& container) { container.Bind<RoundControls>().AsSingle(); }

void BindRoundStandInsScene(di::DiContainer& container) {
  using Ext = Quellbay::Utils::ContainerQuellbayStaticExtensions;
  // The two one-button popups of the area screens.
  auto* scene = &container;
  auto selector = MakeView<AreaSelectorView>("AreaSelectorPopup");
  selector->ButtonText = "Close";
  selector->OnPressed = [scene] { scene->Resolve<ui::AreaSelectorViewEntrySystem>()->HideAreaSelector(); };
  ui::PopupProvidersInstallUtils::BindPopupSingleInstanceProvider(container, container.CreateSubContainer(), selector,
                                                                  ui::QuellbayPopups::AreaSelector);
  auto rewards = MakeView<NewAreaRewardsPopupView>("NewAreaRewardsPopup");
  rewards->ButtonText = "Claim";
  ui::PopupProvidersInstallUtils::BindPopupSingleInstanceProvider(container, container.CreateSubContainer(), rewards,
                                                                  ui::QuellbayPopups::NewAreaRewards);

  container.Bind<RoundControlsPublisher>().AsSingle();
  Ext::AutoResolveOnSceneLoad<RoundControlsPublisher>(container);
}

}  // namespace game::startup
