/*
 * Drives the reel button's look from input events, line tension and the current rod. The button
 * subscribes to the reel input in Construct, swaps icon sets and moves its rect as events arrive,
 * and turns its handle after the reel model of the last loaded rod. The caption and glow views
 * work beside it, the first fed with tension or fight state, the second by the same input events.
 * The installer binds the button, caption and input instances and queues all three views for
 * injection.
 */
#include "game/fishing/rod/reel_button_view.h"

#include <algorithm>

#include "game/fishing/hud/view_injection.h"
#include "game/fishing/pulling/rod/reel_input_controller.h"
#include "game/fishing/rod/game_rod_interfaces.h"
#include "game/fishing/rod/reel_rotation_model.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/transform.h"
#include "platform/ui/animator.h"
#include "platform/ui/render_quality.h"
#include "platform/ui/widgets.h"

namespace game::fishing {

using platform::engine::Quaternion;

// The handlers capture a raw this, so they must be gone before the members are.
ReelButtonController::~ReelButtonController() { Unsubscribe(); }

// Dropping old subscriptions first keeps a second call from running each handler twice. The input
// controller must not be null, while the rod provider may be, in which case no rod is tracked.
void ReelButtonController::Construct(std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                                     std::shared_ptr<pulling::ReelInputController> reelInputController,
                                     std::shared_ptr<ReelSettings> reelSettings, std::shared_ptr<IGameRodProvider> rodProvider) {
  Unsubscribe();
  _coroutineManager = std::move(coroutineManager);
  _reelInputController = std::move(reelInputController);
  _reelSettings = std::move(reelSettings);
  _rodProvider = std::move(rodProvider);
  auto& input = *_reelInputController;
  _inputSubscriptions.push_back(input.ReelModeEnabled.Add([this] { SetReelMode(); }));
  _inputSubscriptions.push_back(input.ButtonModeEnabled.Add([this] { SetButtonMode(); }));
  _inputSubscriptions.push_back(input.PointerDown.Add([this] { OnPointerDown(); }));
  _inputSubscriptions.push_back(input.PointerUp.Add([this] { OnPointerUp(); }));
  _inputSubscriptions.push_back(input.PointerDrag.Add([this](pulling::ReelDragDelta delta) { OnPointerDrag(delta); }));
  _inputSubscriptions.push_back(input.PowerMoveToggled.Add([this](bool value) { OnPowerMoveToggled(value); }));
  if (_rodProvider)
    _disposables.push_back(RodChangedTrack(*_rodProvider, [this](const std::shared_ptr<IGameRod>& rod) { RodChanged(rod); }));
}

void ReelButtonController::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  ui::BaseViewController::Inject(container, arguments);
  platform::engine::InjectMethod(*this, &ReelButtonController::Construct, container, arguments);
}

// Clearing both lists makes a repeated call do nothing, which matters because OnDestroy and the
// destructor both come here.
void ReelButtonController::Unsubscribe() {
  for (auto& subscription : _inputSubscriptions)
    if (subscription) subscription->Dispose();
  _inputSubscriptions.clear();
  for (auto& disposable : _disposables)
    if (disposable) disposable->Dispose();
  _disposables.clear();
}

void ReelButtonController::OnDestroy() {
  Unsubscribe();
  ui::BaseViewController::OnDestroy();
}

void ReelButtonController::OnEnable() {
  ui::BaseViewController::OnEnable();
  // A button disabled in mid-press would otherwise come back with its pressed state still set.
  if (!_animator) return;
  _animator->SetBool(kPressed, false);
  _animator->ResetTrigger(kPressTriggered);
}

// Takes the data and the model from the same rod, so that the angle shown belongs to the reel
// being updated. The rod must not be null.
void ReelButtonController::RodChanged(const std::shared_ptr<IGameRod>& rod) {
  _reelData = rod->ReelData();
  _reelModel = rod->ReelModel();
}

void ReelButtonController::Apply(const CastButtonModeSprites& sprites) {
  if (_innerIcon) _innerIcon->SetSprite(sprites.InnerIcon);
  if (_outerIcon) _outerIcon->SetSprite(sprites.OuterIcon);
  if (_handle) _handle->SetSprite(sprites.Handle);
}

bool ReelButtonController::PowerMoveMode() const { return _reelInputController && _reelInputController->PowerMoveModeActive(); }

// The idle and rolling sets give way to an active power move, so a press or release during it
// leaves the power move's icons in place.
void ReelButtonController::SetNormalSprites() {
  if (!PowerMoveMode()) Apply(_idleModeSprites);
}
void ReelButtonController::SetRollingSprites() {
  if (!PowerMoveMode()) Apply(_rollingModeSprites);
}
void ReelButtonController::SetLowTensionSprites() { Apply(_lowTensionModeSprites); }
void ReelButtonController::SetPowerMoveSprites() { Apply(_powerMoveModeSprites); }

// The height is taken from the rect on demand, so the first call has to come while the button is
// at rest. OnPointerDrag asks for it before moving anything, since a value read in mid-swipe would
// shift the whole clamping range.
float ReelButtonController::RestingY() {
  // A cached 0 counts as not read yet.
  if (_startRectY == 0) _startRectY = _rect->anchoredPosition().y;
  return _startRectY;
}

void ReelButtonController::MoveToRest() {
  const float rest = RestingY();
  _rect->SetAnchoredPosition({_rect->anchoredPosition().x, rest});
}

void ReelButtonController::SetReelMode() {
  // Switching the rotation on also resets the reel, so each entry into reel mode starts from angle
  // zero.
  if (_reelModel) _reelModel->ToggleRotating(true);
  SetNormalSprites();
  // The block goes up before the routine that lifts it is started.
  _lowTensionModeBlocked = true;
  if (_coroutineManager) _coroutineManager->RunCoroutine(BlockLowTension());
}

// Keeps low-tension icons away for the lock time after reel mode begins. The routine is run by the
// coroutine manager and can outlast this object, so it holds a weak pointer to the life flag and
// checks it after the wait, before touching any member. Without settings the wait is 0 seconds.
platform::engine::Routine ReelButtonController::BlockLowTension() {
  std::weak_ptr<bool> alive = _alive;
  co_yield platform::engine::WaitForSeconds{_reelSettings ? _reelSettings->LowTensionLockTime : 0};
  if (alive.expired()) co_return;
  _lowTensionModeBlocked = false;
}

void ReelButtonController::SetButtonMode() {
  SetNormalSprites();
  if (_reelModel) _reelModel->ToggleRotating(false);
}

void ReelButtonController::OnPowerMoveToggled(bool value) {
  // Switching off hides this image and brings the button down, but leaves the icons to the next
  // idle or rolling swap.
  if (_powerUp) _powerUp->gameObject().SetActive(value);
  MoveToRest();
  if (value) SetPowerMoveSprites();
}

void ReelButtonController::CheckForLowTensionMode(float tension) {
  // The comparison is strict: with a threshold of 0.2, a tension of 0.1 shows the low-tension
  // icons, while 0.2 goes on to the rolling or idle set. A blocked mode takes that second path at
  // any tension.
  if (!_lowTensionModeBlocked && tension < _reelSettings->LowTensionThreshold)
    SetLowTensionSprites();
  else
    ToggleLowTensionMode(false);
}

void ReelButtonController::ToggleLowTensionMode(bool value) {
  if (value) {
    SetLowTensionSprites();
    return;
  }
  // The pressed state is asked of the input rather than remembered here, so the icons match the
  // finger when low tension ends.
  if (_reelInputController && _reelInputController->ButtonPressed())
    SetRollingSprites();
  else
    SetNormalSprites();
}

void ReelButtonController::OnPointerDown() {
  // Icons change before the animator check, so a button without an animator still reacts.
  SetRollingSprites();
  if (!_animator) return;
  _animator->SetBool(kPressed, true);
  _animator->SetTrigger(kPressTriggered);
}

void ReelButtonController::OnPointerUp() {
  SetNormalSprites();
  MoveToRest();
  if (!_animator) return;
  _animator->SetBool(kPressed, false);
  // Clears a press trigger the animator has not used yet, so that a quick tap does not play the
  // press after the release.
  _animator->ResetTrigger(kPressTriggered);
}

// Moves the button up with the finger, between its rest and _maxDeltaPosY above it. With rest 100,
// a maximum of 300 and a multiplier of 1, a drag of 250 puts it at 350, and a further 80 is cut to
// 400 and ends the drag. Downward drags stop at rest. The maximum must not be negative, as
// std::clamp needs ordered bounds.
void ReelButtonController::OnPointerDrag(const pulling::ReelDragDelta& delta) {
  const float rest = RestingY();
  const auto position = _rect->anchoredPosition();
  const float y = std::clamp(position.y + _swipeGestureLengthMultiplier * delta.Y, rest, rest + _maxDeltaPosY);
  _rect->SetAnchoredPosition({position.x, y});
  // The margin of 0.01 lets float rounding just below the top still count as reaching it.
  if (y >= rest + _maxDeltaPosY - 0.01f) _reelInputController->EndDrag();
}

void ReelButtonController::UpdateRotation() {
  if (!_reelModel) return;
  // The model steps first, so the handle follows this frame's angle and not the last one.
  _reelModel->Update();
  ApplyRotation();
}

// Covers a fraction of the remaining turn per call: at a rate of 0.5, a handle at 0 with a target
// of 40 degrees goes to 20, 30, then 35. The clamp keeps a rate above 1 from overshooting.
void ReelButtonController::ApplyRotation() {
  if (!_reelData || !_reelHandle) return;
  const Quaternion target = Quaternion::AngleAxis(_reelData->Angle().Value(), {0, 0, -1});
  _reelHandle->SetLocalRotation(
      Quaternion::Lerp(_reelHandle->localRotation(), target, std::clamp(_handleFollowingRate, 0.0f, 1.0f)));
}

// Turns the handle at once and leaves the reel's angle alone, so a later ApplyRotation draws it
// back towards the model.
void ReelButtonController::RotateHandle(float angleDelta) {
  if (!_reelHandle) return;
  _reelHandle->SetLocalRotation(_reelHandle->localRotation() * Quaternion::AngleAxis(angleDelta, {0, 0, 1}));
}

void ReelButtonController::PlayUiEffectsOnPowerMove() {
  if (!_powerMoveUiEffects) return;
  // Stopping first restarts an effect that is still playing.
  _powerMoveUiEffects->Stop(true);
  _powerMoveUiEffects->Play(true);
}

void ReelButtonTextController::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  ui::SimpleModelViewController<ReelButtonTextType>::Inject(container, arguments);
  platform::engine::InjectMethod(*this, &ReelButtonTextController::Construct, container, arguments);
}

void ReelButtonTextController::Awake() {
  ui::SimpleModelViewController<ReelButtonTextType>::Awake();
  // Copies the text objects into the map, so they must be assigned before Awake; later changes to
  // the fields are not seen.
  _texts = {{ReelButtonTextType::Throw, _throwText},
            {ReelButtonTextType::Hold, _holdText},
            {ReelButtonTextType::Tap, _tapText},
            {ReelButtonTextType::Pull, _pullText},
            {ReelButtonTextType::LetGo, _letGoText}};
}

void ReelButtonTextController::UpdateModel(ReelButtonTextType type) {
  if (type == _currentMode) return;
  _currentMode = type;
  // Hides every text before showing one, so two captions never stand together. A type without an
  // entry, or with a null object, leaves them all hidden.
  for (const auto& [kind, text] : _texts)
    if (text) text->SetActive(false);
  const auto found = _texts.find(type);
  if (found != _texts.end() && found->second) found->second->SetActive(true);
}

void ReelButtonTextController::CheckForTension(float tension, float tapThreshold) {
  UpdateModel(pulling::CaptionForTension(tension, tapThreshold, _reelSettings->HighTensionThreshold));
}

void ReelButtonTextController::ShowFightCaption(const player_state::FishingStateModel& state) {
  UpdateModel(pulling::FightCaption(state, _reelSettings->HighTensionThreshold));
}

CastButtonGlowController::~CastButtonGlowController() {
  for (auto& subscription : _subscriptions)
    if (subscription) subscription->Dispose();
}

// The last event decides: a power move that starts in reel mode lights the glow, and its end puts
// it out.
void CastButtonGlowController::Construct(std::shared_ptr<pulling::ReelInputController> reelInputController) {
  auto& input = *reelInputController;
  _subscriptions.push_back(input.ReelModeEnabled.Add([this] { gameObject().SetActive(false); }));
  _subscriptions.push_back(input.ButtonModeEnabled.Add([this] { gameObject().SetActive(true); }));
  _subscriptions.push_back(input.PowerMoveToggled.Add([this](bool value) { gameObject().SetActive(value); }));
}

void CastButtonGlowController::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &CastButtonGlowController::Construct, container, arguments);
}

void CastButtonInstaller::InstallBindings() {
  auto& container = Container();
  container.Bind<ReelButtonController>().FromInstance(_reelButtonController);
  // One instance serves all four contracts, so the object the container ticks is the one whose
  // events the views receive.
  container.Bind<pulling::ReelInputController, pulling::IReelInput, platform::di::ITickable, platform::di::ILateTickable>()
      .FromInstance(_reelInputController);
  container.Bind<ReelButtonTextController>().FromInstance(_reelButtonTextController);
  // The glow controller has no binding of its own and gets its input through this list.
  InjectComponentsOnResolve(container, "CastButton", {_reelButtonController, _reelButtonTextController, _castButtonGlowController});
}

}  // namespace game::fishing
