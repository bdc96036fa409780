/*
 * Shows one slot of the chest slots screen, adding action buttons, glows, a reflection, a hint
 * bubble and animation triggers to the base slot item. Construct must come before the first
 * update, because it supplies the services and fills the button list that ShowButton works on.
 * UpdateData then runs the base update, clears what the base or the previous state left on, and
 * switches on the parts of the current state. Taps go the other way, from the buttons through
 * ExecuteChestOpenPressed to OnPressed.
 */
#include "game/features/chests/views/chest_slot_view.h"

#include "game/services/dynamic_assets/asset_factories.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/duel_faces.h"
#include "platform/assets/asset_types.h"
#include "platform/engine/log_console.h"
#include "platform/sdk/crash_reporter.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"

namespace game::features::chests {

namespace engine = platform::engine;
namespace ui_widgets = platform::ui;

ChestSlotView::ChestSlotView(const ChestSlotView& other)
    : ChestSlotViewController(other),
      _chestReflectionSpriteController(other._chestReflectionSpriteController),
      _chestGlowColorSharedGraphics(other._chestGlowColorSharedGraphics),
      _chestSimpleGlowColorSharedGraphics(other._chestSimpleGlowColorSharedGraphics),
      _chestAnimator(other._chestAnimator),
      _duelButton(other._duelButton),
      _claimButton(other._claimButton),
      _tapToOpenButton(other._tapToOpenButton),
      _claimPriceButton(other._claimPriceButton),
      _claimPriceText(other._claimPriceText),
      _readyToOpenGlowObject(other._readyToOpenGlowObject),
      _availableGlowObject(other._availableGlowObject),
      _redDotObject(other._redDotObject),
      _timerInactiveObject(other._timerInactiveObject),
      _timerInactiveText(other._timerInactiveText),
      _shakeAnimDelay(other._shakeAnimDelay),
      _hintMessage(other._hintMessage),
      _hintAnimator(other._hintAnimator),
      _hintShowDuration(other._hintShowDuration) {}

// The copied pointers still name the source's parts until they are remapped here, so a new layout
// pointer needs a line both here and in the copy constructor. The two float delays are plain
// values and need no remapping.
void ChestSlotView::OnCloned(const engine::CloneMap& map) {
  ChestSlotViewController::OnCloned(map);
  map.Remap(_chestReflectionSpriteController);
  map.Remap(_chestGlowColorSharedGraphics);
  map.Remap(_chestSimpleGlowColorSharedGraphics);
  map.Remap(_chestAnimator);
  map.Remap(_duelButton);
  map.Remap(_claimButton);
  map.Remap(_tapToOpenButton);
  map.Remap(_claimPriceButton);
  map.Remap(_claimPriceText);
  map.Remap(_readyToOpenGlowObject);
  map.Remap(_availableGlowObject);
  map.Remap(_redDotObject);
  map.Remap(_timerInactiveObject);
  map.Remap(_timerInactiveText);
  map.Remap(_hintMessage);
  map.Remap(_hintAnimator);
}

void ChestSlotView::Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                              std::shared_ptr<ui::IDuelUnlockStateTracker> mainDuelsUnlockState,
                              std::shared_ptr<services::dynamic_assets::AddressableColorPaletteFactory> colorPaletteFactory) {
  ChestSlotViewController::Construct(std::move(localisation));
  _mainDuelsUnlockState = std::move(mainDuelsUnlockState);
  _colorPaletteFactory = std::move(colorPaletteFactory);
  _constructHappen = true;
  // Entries may be null when a layout lacks a button; ShowButton skips them.
  _buttons = {_duelButton, _claimButton, _claimPriceButton, _tapToOpenButton};
}

void ChestSlotView::Awake() {
  ChestSlotViewController::Awake();
  // The screen shows the large pictures.
  ChestVariation = services::dynamic_assets::ChestVariation::Default;
  // These buttons raise the same event as _button, with the slot id alone, so a listener must look
  // at the chest's state to learn what the tap means.
  for (const auto& button : {_tapToOpenButton, _claimPriceButton, _claimButton})
    if (button) button->onClick += [this] { ExecuteChestOpenPressed(); };
}

// A hint still marked as shown from before would make ShowHint return early, so the flag is
// cleared on enabling.
void ChestSlotView::OnEnable() { HideHint(); }

void ChestSlotView::UpdateForPresentation(const ChestData& chest) {
  ChestSlotViewController::UpdateForPresentation(chest);
  ColourAndReflect(chest);
}

void ChestSlotView::UpdateData(const ChestData& chest) {
  // Hidden first because the base leaves the timer alone for an Available chest; the base call
  // turns it on again for Waiting.
  SetTimerActiveness(false);
  ChestSlotViewController::UpdateData(chest);
  SetObjectActive(_shiningChest, false);
  ColourAndReflect(chest);

  // The shared parts are switched off before the cases below turn on what their state needs. This
  // also undoes the icon animator that the base enables for ReadyToOpen.
  if (_button) _button->SetInteractable(false);
  SetObjectActive(_timerInactiveObject, false);
  SetObjectActive(_readyToOpenGlowObject, false);
  SetObjectActive(_availableGlowObject, false);
  SetObjectActive(_redDotObject, false);
  SetIconAnimatorEnabled(false);

  switch (chest.State) {
    case ChestState::Empty:
      ShowButton(nullptr);
      if (_button) _button->SetInteractable(true);
      SetObjectActive(_redDotObject, true);
      break;
    case ChestState::Available:
      ShowButton(_tapToOpenButton);
      if (_button) _button->SetInteractable(true);
      SetObjectActive(_timerInactiveObject, true);
      if (_timerInactiveText && _localisation)
        _timerInactiveText->SetText(_localisation->GetLocalisedTimeMinimal(static_cast<float>(chest.CurrentTotalUnlockTime), false));
      SetObjectActive(_availableGlowObject, true);
      if (HasOwner() && gameObject().activeInHierarchy()) StartRoutine(ReflectionRoutine());
      break;
    case ChestState::Waiting:
      ShowButton(_claimPriceButton);
      // The countdown itself was already shown and filled by the base call, through this class's
      // SetTimerText.
      SetPriceText(chest);
      break;
    case ChestState::ReadyToOpen:
      ShowButton(_claimButton);
      SetObjectActive(_readyToOpenGlowObject, true);
      FireChestTrigger(AnimTriggerChestOpenReady);
      if (HasOwner() && gameObject().activeInHierarchy()) _isShakeAnimActive = true;
      // The base shows the timer for a ReadyToOpen chest; here the claim button does that job, so
      // the timer is hidden again.
      SetTimerActiveness(false);
      break;
    case ChestState::Opened:
      ShowButton(nullptr);
      break;
    case ChestState::AccumulativeAvailable:
      SetObjectActive(_availableGlowObject, true);
      if (_button) _button->SetInteractable(true);
      ShowButton(nullptr);
      break;
    case ChestState::AccumulativeReadyToOpen:
      ShowButton(_claimButton);
      FireChestTrigger(AnimTriggerChestOpenReady);
      if (HasOwner() && gameObject().activeInHierarchy()) _isShakeAnimActive = true;
      break;
    default:
      engine::EngineLog::LogWarning(platform::FormatText("{0} Unknown chest state {1}", LogPrefix, static_cast<int>(chest.State)));
      break;
  }
}

// The failure is recorded, not thrown, so the update that called this goes on. In the message,
// true after _timerText or _localisation means that it is null, and constructHappen tells whether
// Construct has run.
void ChestSlotView::SetTimerText(int32_t secondsLeft) {
  if (!_timerText || !_localisation) {
    const auto message = platform::FormatText("constructHappen:{0} _timerText: {1}, _localisation: {2}.", _constructHappen,
                                              _timerText == nullptr, _localisation == nullptr);
    platform::sdk::CrashReporter::Current().RecordException(std::make_exception_ptr(platform::NullReferenceException(message)));
    return;
  }
  _timerText->SetText(_localisation->GetLocalisedTimeMinimal(static_cast<float>(secondsLeft), true));
}

void ChestSlotView::Reset() {
  ChestSlotViewController::Reset();
  if (_chestReflectionSpriteController) _chestReflectionSpriteController->SetActiveness(false);
}

std::shared_ptr<engine::RectTransform> ChestSlotView::OpenButtonRect() const {
  return _claimButton ? _claimButton->gameObject().GetComponent<engine::RectTransform>() : nullptr;
}

std::shared_ptr<engine::RectTransform> ChestSlotView::ClaimPriceTextRect() const {
  return _tapToOpenButton ? _tapToOpenButton->gameObject().GetComponent<engine::RectTransform>() : nullptr;
}

// A hint already showing keeps its text and its time, and the new message is dropped. Stopping the
// stored routine first keeps a leftover one from closing the new hint early.
void ChestSlotView::ShowHint(const std::string& message) {
  if (_hintActive) return;
  if (_hintMessage) _hintMessage->SetText(message);
  StopRoutine(_hintRoutine);
  _hintRoutine = StartRoutine(HintRoutine());
}

void ChestSlotView::HideHint() {
  if (!_hintActive) return;
  StopRoutine(_hintRoutine);
  if (_hintAnimator) _hintAnimator->SetBool(AnimHintShown, false);
  _hintActive = false;
}

engine::Routine ChestSlotView::HintRoutine() {
  if (_hintAnimator) _hintAnimator->SetBool(AnimHintShown, true);
  _hintActive = true;
  co_yield engine::WaitForSecondsRealtime{_hintShowDuration};
  if (_hintAnimator) _hintAnimator->SetBool(AnimHintShown, false);
  _hintActive = false;
}

void ChestSlotView::ShowRedDot(bool show) { SetObjectActive(_redDotObject, show); }

void ChestSlotView::SetVisible(bool isVisible) {
  if (IconTransform) IconTransform->gameObject().SetActive(isVisible);
}

// ChestSlotsView::ShakeLoop calls this on each item every round; slots that UpdateData has not
// flagged ignore it. The jump follows after this item's own _shakeAnimDelay, which is separate
// from the screen's.
void ChestSlotView::PlayChestShakeAnim() {
  if (_isShakeAnimActive) StartRoutine(JumpRoutine());
}

engine::Routine ChestSlotView::JumpRoutine() {
  co_yield engine::WaitForSeconds{_shakeAnimDelay};
  if (_chestAnimator) _chestAnimator->SetTrigger(AnimTriggerJump);
}

engine::Routine ChestSlotView::ReflectionRoutine() {
  FireChestTrigger(AnimTriggerChestTapToOpen);
  co_yield nullptr;
  // FireChestTrigger drops a trigger while the animator is inactive, so this second call, after
  // the yield, reaches an animator that came up in between.
  FireChestTrigger(AnimTriggerChestTapToOpen);
}

void ChestSlotView::FireChestTrigger(const char* trigger) {
  if (_chestAnimator && _chestAnimator->isActiveAndEnabled()) _chestAnimator->SetTrigger(trigger);
}

// A price of 0 or less gives ClaimFreeText; a price of 25 gives the ClaimPriceText prefix followed
// by 25.
void ChestSlotView::SetPriceText(const ChestData& chest) {
  if (!_claimPriceText) return;
  if (chest.AcceleratePrice < 1) {
    _claimPriceText->SetText(ClaimFreeText);
    return;
  }
  _claimPriceText->SetText(std::string(ClaimPriceText) + std::to_string(chest.AcceleratePrice));
}

std::string ChestSlotView::GetObjectPath(const engine::GameObject& obj) {
  std::string path = "/" + obj.name();
  // Each step up puts the parent's name in front: C under B under A grows from /C to /B/C to
  // /A/B/C.
  for (auto* parent = obj.transform().parent(); parent; parent = parent->parent()) path = "/" + parent->gameObject().name() + path;
  return path;
}

// Null hides every button in the list, as null entries are skipped before the comparison.
// _duelButton is in the list but no state passes it, so each call hides it.
void ChestSlotView::ShowButton(const std::shared_ptr<ui_widgets::Button>& shown) {
  for (const auto& button : _buttons) {
    if (!button) continue;
    const bool isShown = button == shown;
    button->gameObject().SetActive(isShown);
    if (isShown) button->SetInteractable(true);
  }
}

void ChestSlotView::ColourAndReflect(const ChestData& chest) {
  if (_chestReflectionSpriteController)
    _chestReflectionSpriteController->SetSprite(chest.SpriteId, services::dynamic_assets::ChestVariation::Reflection);
  const auto colour = ChestColour(chest.SpriteId);
  if (_chestGlowColorSharedGraphics) _chestGlowColorSharedGraphics->SetColor(colour);
  if (_chestSimpleGlowColorSharedGraphics) _chestSimpleGlowColorSharedGraphics->SetColor(colour);
}

// The palette is created on first use and kept. A failed creation is not remembered, so the next
// call tries again. A chest without a sprite id, or with one the palette has no colour for, gets
// white.
engine::Color ChestSlotView::ChestColour(const std::optional<std::string>& spriteId) {
  // The placeholder palette: white, with no entries.
  const engine::Color placeholder{1, 1, 1, 1};
  if (!_colorPalette) {
    if (!_colorPaletteFactory) {
      engine::EngineLog::LogError("ColorPaletteFactory is null, returning placeholder palette");
      return placeholder;
    }
    _colorPalette = _colorPaletteFactory->Create(PaletteAddress);
    if (!_colorPalette) return placeholder;
  }
  if (!spriteId) return placeholder;
  return _colorPalette->GetColor(*spriteId).value_or(placeholder);
}

}  // namespace game::features::chests
