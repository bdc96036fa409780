/*
 * Puts the tutorial's overlays and the hub's buttons back into a usable state through the services
 * it is given. It changes what is shown and what can be pressed; no call here goes to the
 * tutorial's progress.
 */
#include "game/dev_tools/scene_cheats/tutorial_service_reset.h"

#include <limits>

#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/ui/toolkit/highlight_arrows.h"
#include "game/ui/toolkit/hints.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/toolkit/shadow_highlight.h"
#include "platform/ui/widgets.h"

namespace game::dev_tools {

namespace {

// Does nothing when the element is null, has no object, or its object carries no `Button`, so a
// hub with a button missing can still be reset.
void MakeInteractable(ui::IActivatableUiElement* element) {
  auto* object = element ? element->MonoObject() : nullptr;
  if (auto button = object ? object->GetComponent<platform::ui::Button>() : nullptr) button->SetInteractable(true);
}

}  // namespace

TutorialServiceReset::TutorialServiceReset(std::shared_ptr<ui::ArrowsUiHighlightController> arrows,
                                           std::shared_ptr<ui::ShadowsUiHighlightController> shadows,
                                           std::shared_ptr<ui::IHintService> hintService,
                                           std::shared_ptr<ui::InputLockController> inputLock,
                                           std::shared_ptr<fishing::FishingGameInterfaceController> interfaceController)
    : _arrows(std::move(arrows)),
      _shadows(std::move(shadows)),
      _hintService(std::move(hintService)),
      _inputLock(std::move(inputLock)),
      _interfaceController(std::move(interfaceController)) {}

void TutorialServiceReset::Reset() {
  _arrows->Hide();
  _shadows->Hide();
  _hintService->HideAllHints(std::numeric_limits<int>::max());
  _inputLock->RemoveHolesAndDeactivate();
  auto& hub = *_interfaceController;
  MakeInteractable(hub.DuelsButton.get());
  MakeInteractable(hub.StartFishingButton.get());
  // Comes after the duel button was made interactable, so the state this call sets for it is the
  // one that stays.
  hub.ResetDuelButtonState();
  // Activating the element is a separate step from making its `Button` interactable above.
  if (hub.StartFishingButton) hub.StartFishingButton->Activate();
}

}  // namespace game::dev_tools
