/*
 * Implements the turning of the presented fish and the state around it. Start launches two
 * independent routines: one waits for the round's result and opens the screen, the other waits for
 * the preloaded fish and then unblocks the claim button. Either may finish first, so a claim can
 * arrive while the screen routine still waits. The claim drops its subscription, stops that
 * routine, makes the rotator let go of the fish, and hands over to a last routine that unloads the
 * fish and leaves the state.
 */
#include "game/fishing/states/successful_fishing_state_strategy.h"

#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/hud/fishing_result.h"
#include "game/fishing/states/result_screens.h"
#include "game/fishing/states/round_end_settings.h"
#include "game/player_state/fishing_state_model.h"
#include "game/fishing/audio/fishing_audio_systems.h"
#include "game/fishing/scene/scene_cameras.h"
#include "game/fishing/scene/fish_prefab_manager.h"
#include "game/fishing/radar/radar_targets.h"
#include "game/ui/resources_bar.h"
#include "libs/game_utils/coroutine_manager.h"
#include "libs/game_utils/scene_components.h"
#include "platform/di/di_container.h"
#include "platform/engine/log_console.h"
#include "platform/engine/screen.h"
#include "platform/engine/time.h"

// The types are listed in the order of the fields of Collaborators, because the templated
// constructor fills that struct by position from its 14 arguments. A new collaborator has to be
// added at the same place in both, and the count in the constructor's constraint raised.
ORV_DI_DEFINE_CONSTRUCTION(::game::fishing::SuccessfulFishingStateStrategy,
                           ::game::fishing::FishingGameInterfaceController,
                           ::game::fishing::SuccessfulFishingController, ::game::fishing::CameraAnimatorController,
                           ::game::fishing::FishPrefabManager, ::game::fishing::BlurAnimatorController,
                           ::game::fishing::TintAnimatorController, ::game::player_state::FishingStateModel,
                           ::game::fishing::FishPresentationRotator, ::game::fishing::PullUpStateSettings,
                           ::game::fishing::FishingGameAudioSystem, ::game::ui::ResourcesModelViewController,
                           ::Quellbay::Utils::CoroutineManager, ::game::fishing::IFishResultMechanics,
                           ::game::fishing::radar::ITargetsCollectionModel);

namespace game::fishing {

namespace engine = platform::engine;
using engine::Routine;
using Log = engine::EngineLog;

FishPresentationRotator::FishPresentationRotator(std::shared_ptr<Quellbay::Utils::UiPointerArea> dragArea, float sensitivity)
    : _dragArea(std::move(dragArea)), _sensitivity(sensitivity) {}

// The drag handlers capture this, so they must be disposed before the rotator goes.
FishPresentationRotator::~FishPresentationRotator() { SetFish(nullptr); }

// Drops everything tied to the previous fish before taking the new one, so repeated calls never
// leave two sets of drag handlers, which would turn the fish twice for one drag.
void FishPresentationRotator::SetFish(std::shared_ptr<FishController> fish) {
  for (const auto& s : _dragSubscriptions) s->Dispose();
  _dragSubscriptions.clear();
  _pivot = nullptr;
  _previousMousePosition = {0, 0};
  _fish = std::move(fish);
  if (!_fish) return;
  if (_dragArea) {
    _dragSubscriptions.push_back(_dragArea->OnDragBegin.Add([this](platform::ui::PointerEventData& d) { BeginDrag(d); }));
    _dragSubscriptions.push_back(_dragArea->OnDragHappen.Add([this](platform::ui::PointerEventData& d) { Drag(d); }));
  }
  auto& transform = _fish->transform();
  // The first child is turned, not the fish's root. A fish without children gets no pivot, and
  // dragging then only records positions. The pointer does not own the transform, which is why it
  // is cleared whenever the fish changes.
  _pivot = transform.childCount() > 0 ? &transform.GetChild(0) : nullptr;
}

void FishPresentationRotator::BeginDrag(const platform::ui::PointerEventData& data) { _previousMousePosition = data.position; }

void FishPresentationRotator::Drag(const platform::ui::PointerEventData& data) {
  const float dx = data.position.x - _previousMousePosition.x;
  const float width = static_cast<float>(engine::Screen::width());
  // The width test keeps the division below from dividing by zero.
  if (_pivot && width > 0) {
    // Dragging right gives a negative angle. With a width of 1000, dx of 100, a frame time of 0.02
    // and sensitivity 5, it is 0.02 * 5 * -0.1 * 10000 = -100.
    const float angle = engine::Time::deltaTime() * _sensitivity * (-dx / width) * SensitivityScaleFactor;
    _pivot->SetRotation(_pivot->rotation() * engine::Quaternion::AngleAxis(angle, {0, 1, 0}));
  }
  // Updated even when nothing was turned, so each event measures only the movement since the one
  // before it.
  _previousMousePosition = data.position;
}

SuccessfulFishingStateStrategy::SuccessfulFishingStateStrategy(Collaborators collaborators) : _c(std::move(collaborators)) {}

SuccessfulFishingStateStrategy::~SuccessfulFishingStateStrategy() {
  if (_claimSubscription) _claimSubscription->Dispose();
  if (_wobbleSubscription) _wobbleSubscription->Dispose();
}

void SuccessfulFishingStateStrategy::Start(std::shared_ptr<state_machine::BasicStateCallbacks> callbacks) {
  BaseGameState::Start(std::move(callbacks));
  _c.targetsCollectionModel->GenerateNewPositions();
  // Start can run again on the same object; without this an old subscription would stay beside the
  // new one and one click would claim twice.
  if (_claimSubscription) _claimSubscription->Dispose();
  _claimSubscription = _c.successfulFishingController->ClaimClicked.Add([this] { OnClaimClicked(); });
  // Must precede PlaceFish, which ends by unblocking the button.
  _c.successfulFishingController->BlockClaimButton();
  if (_screenRoutine) _c.coroutineManager->TerminateCoroutine(_screenRoutine);
  _screenRoutine = _c.coroutineManager->RunCoroutine(ShowScreenWhenDataArrived());
  _c.coroutineManager->RunCoroutine(PlaceFish());
}

Routine SuccessfulFishingStateStrategy::ShowScreenWhenDataArrived() {
  auto state = _c.fishingStateModel;
  auto mechanics = _c.fishResultMechanics;
  // The raw pointers stay valid because the shared pointers above live in the coroutine's frame
  // while it is suspended.
  co_yield engine::WaitUntil{[s = state.get(), m = mechanics.get()] { return s->FishDataGot && m->IsComplete; }};
  // Cleared once the wait is over, so a later claim or Start does not try to terminate this
  // routine.
  _screenRoutine = {};
  _c.successfulFishingController->ShowAndUpdate(*state);
}

Routine SuccessfulFishingStateStrategy::PlaceFish() {
  auto fishTask = _c.fishPrefabManager->GetPreloadedFishInstance();
  co_yield engine::WaitUntil{[t = &fishTask] { return t->IsCompleted(); }};
  // A failed task and an empty result both become null. Result is read only after success.
  const auto fish = fishTask.IsCompletedSuccessfully() ? fishTask.Result() : nullptr;
  if (fish) {
    _c.fishPresentationRotator->SetFish(fish);
    fish->WobbleRandomly(_c.pullUpStateSettings->WobbleTimeRanges());
    fish->MoveToCorrectLayerForBlur();
    _c.cameraAnimatorController->SetFishPresentationCameraFollowTarget(fish->BodyMiddle);
    _c.cameraAnimatorController->FishPresentationTrigger();
    if (_wobbleSubscription) _wobbleSubscription->Dispose();
    _wobbleSubscription = fish->OnWobblingStarted.Add([this] { WobbleFishStarted(); });
  } else {
    Log::LogError("Could not find fish controller in the scene");
  }
  // Runs for a missing fish as well; otherwise the player could not claim and would be stuck in
  // this state.
  _c.successfulFishingController->UnblockClaimButton();
  _c.gameInterfaceController->ExtendedPart->Deactivate();
}

void SuccessfulFishingStateStrategy::WobbleFishStarted() {
  _c.audioSystem->PlayFishWobbling();
  // The sound is started at the first wobble only.
  if (_wobbleSubscription) _wobbleSubscription->Dispose();
  _wobbleSubscription.reset();
}

void SuccessfulFishingStateStrategy::OnClaimClicked() {
  // Disposed first, so a second click cannot start a second Claim, which would fly the coins and
  // exit twice.
  if (_claimSubscription) _claimSubscription->Dispose();
  _claimSubscription.reset();
  // Left before the data came: the screen is not to open after the state.
  if (_screenRoutine) _c.coroutineManager->TerminateCoroutine(_screenRoutine);
  _screenRoutine = {};
  _c.successfulFishingController->Hide();
  _c.fishingStateModel->RetryIsActive = false;
  _c.tintAnimatorController->StarHideTintAnim();
  // The rotator must release the fish and its pivot before Claim unloads them.
  _c.fishPresentationRotator->SetFish(nullptr);
  _c.coroutineManager->RunCoroutine(Claim(_callbacks));
}

// Takes the callbacks by value, so the routine keeps its own share across the wait even if
// _callbacks is replaced.
Routine SuccessfulFishingStateStrategy::Claim(std::shared_ptr<state_machine::BasicStateCallbacks> callbacks) {
  auto fishTask = _c.fishPrefabManager->GetPreloadedFishInstance();
  co_yield engine::WaitUntil{[t = &fishTask] { return t->IsCompleted(); }};
  if (fishTask.IsCompletedSuccessfully() && fishTask.Result()) fishTask.Result()->StopWobbling();
  else if (fishTask.IsFaulted()) (void)fishTask.Exception();
  // Still set if the fish never wobbled. It is dropped before the fish whose event it listens to
  // is unloaded.
  if (_wobbleSubscription) _wobbleSubscription->Dispose();
  _wobbleSubscription.reset();
  _c.fishPrefabManager->UnloadCurrentFish();
  _c.blurAnimatorController->StopBlur();
  _c.audioSystem->StopFishWobbling();
  _c.successfulFishingController->MoveCoins(
      _c.resourcesModelViewController->GetCurrencyIcon(::Common::Base::Types::Enums::CurrencyItemType::Soft),
      _c.fishingStateModel->FishData.GoldReward);
  // Comes last, so the clean-up above is done before the callback can move on to another state.
  callbacks->ExitState();
}

}  // namespace game::fishing
