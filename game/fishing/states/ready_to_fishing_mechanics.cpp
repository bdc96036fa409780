/*
 * Brings the hook, the rod and the interface into their resting state before a round. The hook
 * setup looks up the current rod on each call, while the rod setup subscribes to it and caches its
 * parts for SetupRod. The interface mechanics show the panels on Activate and undo that on
 * Deactivate, which also closes a leftover chest popup.
 */
#include "game/fishing/states/ready_to_fishing_mechanics.h"

#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/pulling/core_mechanics_model.h"

#include "game/ui/chest_slots_faces.h"
#include "game/fishing/scene/scene_cameras.h"
#include "game/ui/popup_convenience.h"
#include "game/ui/popup_service.h"
#include "game/ui/resources_bar.h"
#include "platform/di/di_container.h"
#include "game/fishing/rod/game_rod_interfaces.h"
#include "game/fishing/rod/pulling_rod_moving_strategy.h"

// In these definitions the types after the class follow the order of its constructor's parameters;
// change both together.
ORV_DI_DEFINE_CONSTRUCTION(::game::fishing::ReadyToFishingHookSetup, ::game::fishing::IGameRodProvider);
ORV_DI_DEFINE_CONSTRUCTION(::game::fishing::ReadyToFishingRodSetup, ::game::fishing::CameraAnimatorController,
                           ::game::fishing::pulling::ICoreMechanicsModel, ::game::fishing::IRodMoveStrategy,
                           ::game::fishing::IGameRodProvider);
ORV_DI_DEFINE_CONSTRUCTION(::game::fishing::ReadyToFishingInterfaceShowMechanics,
                           ::game::ui::ResourcesModelViewController, ::game::fishing::FishingGameInterfaceController,
                           ::game::ui::IChestsSlotsPanel,
                           ::game::ui::IPopupToIdBinder<::game::ui::QuellbayPopups>);

namespace game::fishing {

ReadyToFishingHookSetup::ReadyToFishingHookSetup(std::shared_ptr<IGameRodProvider> rodProvider)
    : _rodProvider(std::move(rodProvider)) {}

void ReadyToFishingHookSetup::SetupHook() {
  // Read at call time, so a rod swapped since the last call is picked up without a subscription.
  // With no rod, or a rod without a hook, nothing happens.
  const auto rod = _rodProvider->CurrentRod().Value();
  const auto hook = rod ? rod->GameHook() : nullptr;
  if (!hook) return;
  hook->SetFollowLastRing(true);
  hook->SetLureVisibility(true);
  hook->ResetLureRotation();
  // Null drops whatever transform the hook was given to track, leaving it to follow the last ring
  // as set above.
  hook->SetTrackTransform(nullptr);
}

ReadyToFishingRodSetup::ReadyToFishingRodSetup(std::shared_ptr<CameraAnimatorController> cameraAnimatorController,
                                               std::shared_ptr<pulling::ICoreMechanicsModel> coreMechanicsModel,
                                               std::shared_ptr<fishing::IRodMoveStrategy> rodMoveStrategy,
                                               std::shared_ptr<IGameRodProvider> rodProvider)
    : _cameraAnimatorController(std::move(cameraAnimatorController)),
      _coreMechanicsModel(std::move(coreMechanicsModel)),
      _rodMoveStrategy(std::move(rodMoveStrategy)) {
  // The provider itself is not stored, only the subscription. The callback captures this, so the
  // subscription must be disposed before the object goes away, which the destructor sees to.
  _disposables.push_back(rodProvider->CurrentRod().Subscribe([this](const std::shared_ptr<IGameRod>& rod) {
    // A null rod is skipped and the parts of the previous rod stay cached.
    if (!rod) return;
    _rodLine = rod->RodLine();
    _rodAnimatorController = rod->RodAnimator();
    _hookController = rod->GameHook();
    _rodRotateController = rod->RodRotator();
    _rodDeformer = rod->RodDeformer();
  }));
}

ReadyToFishingRodSetup::~ReadyToFishingRodSetup() { Dispose(); }

void ReadyToFishingRodSetup::Dispose() {
  // The list is swapped for an empty one before the loop, so a second Dispose, such as the
  // destructor's after an explicit call, finds nothing to do.
  for (const auto& disposable : std::exchange(_disposables, {})) disposable->Dispose();
}

void ReadyToFishingRodSetup::SetupRod() {
  // The hook stands for the whole set, since the callback fills all five parts together; before
  // the first rod arrives the method does nothing. The camera, the pulling model and the move
  // strategy are then left untouched as well.
  if (!_hookController) return;
  _rodLine->Initialize();
  // Ties the line's end to the hook and, with the null below, clears the point a previous fish may
  // have set.
  _rodLine->SetEndpoint(_hookController->HookTransform());
  _rodLine->SetStomachPoint(nullptr);
  _rodAnimatorController->IdleRod(false);
  _rodRotateController->RotateToIdentityPosition();
  _rodRotateController->MoveToZeroLocation();
  // Enabled until the hub's exit unlocks it.
  _rodAnimatorController->SetActiveness(true);
  // Locked only after being enabled, so that the enabled state is the one held.
  _rodAnimatorController->LockActiveness(true);
  _cameraAnimatorController->IdleTrigger();
  _rodDeformer->SetVerticalDeform(0);
  _coreMechanicsModel->ResetAdditionalData();
  // Resets the shared pulling data and rod movement, so values from the last round do not carry
  // over into the next.
  _rodMoveStrategy->Reset();
}

ReadyToFishingInterfaceShowMechanics::ReadyToFishingInterfaceShowMechanics(
    std::shared_ptr<ui::ResourcesModelViewController> resourcesModelViewController,
    std::shared_ptr<fishing::FishingGameInterfaceController> gameInterfaceController,
    std::shared_ptr<ui::IChestsSlotsPanel> chestSlotsViewController,
    std::shared_ptr<ui::IPopupToIdBinder<ui::QuellbayPopups>> popupStackManager)
    : _resourcesModelViewController(std::move(resourcesModelViewController)),
      _gameInterfaceController(std::move(gameInterfaceController)),
      _chestSlotsViewController(std::move(chestSlotsViewController)),
      _popupStackManager(std::move(popupStackManager)) {}

void ReadyToFishingInterfaceShowMechanics::Activate() {
  _resourcesModelViewController->SetAvatarType(ui::AvatarTypes::Default);
  _resourcesModelViewController->Show();
  _resourcesModelViewController->TogglePlusButtons(true);
  // Paired with RestoreUpdateMode in Deactivate: a new way out of this state must call that too,
  // or the bar stays in automatic mode.
  _resourcesModelViewController->multiplyPlayerInfo().GetProgressBar()->SwitchToAutomaticUpdate();
  _gameInterfaceController->Show();
  _gameInterfaceController->ExtendedPart->Activate();
  _gameInterfaceController->StartFishingButton->Activate();
  _chestSlotsViewController->Show();
}

// Each panel shown or activated by Activate has its counterpart here, so additions there need one
// as well. The avatar type and the plus buttons are not set back.
void ReadyToFishingInterfaceShowMechanics::Deactivate() {
  _resourcesModelViewController->Hide(true);
  _resourcesModelViewController->multiplyPlayerInfo().GetProgressBar()->RestoreUpdateMode();
  _gameInterfaceController->ExtendedPart->Deactivate();
  _chestSlotsViewController->Hide();
  _gameInterfaceController->Hide();
  _gameInterfaceController->StartFishingButton->Deactivate();
  // The popup is not opened by Activate, so it is looked up through the binder and closed
  // separately.
  HideChestPositionedPopup(*_popupStackManager);
}

// Closes the first popup registered under this id, if there is one; with none open the call has no
// effect.
void HideChestPositionedPopup(const ui::IPopupToIdBinder<ui::QuellbayPopups>& popups) {
  if (auto popup = ui::IPopupToIdBinderExtensions::GetFirstOrDefault(popups, ui::QuellbayPopups::ChestPositioned))
    popup->Hide(false);
}

}  // namespace game::fishing
