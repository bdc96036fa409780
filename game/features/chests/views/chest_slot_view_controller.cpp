/*
 * Turns a chest's data into what a slot item shows, and a tap into an event carrying the slot id.
 * UpdateData sets the picture and switches timer, shine and icon animator by chest state, while
 * UpdateForPresentation sets the picture and hides the timer. Layout parts are optional, so
 * missing ones are skipped. Timer text goes through the virtual SetTimerText, so a derived item
 * can word it differently.
 */
#include "game/features/chests/views/chest_slot_view_controller.h"

#include "game/services/localisation/localisation_data_provider.h"
#include "libs/game_utils/time_formatter.h"
#include "platform/engine/container_contexts.h"

namespace game::features::chests {

namespace engine = platform::engine;

// _slotId is copied as a value, so a clone answers with the source's id until it is given its own.
ChestSlotViewController::ChestSlotViewController(const ChestSlotViewController& other)
    : BaseViewController(other),
      _slotId(other._slotId),
      _timerText(other._timerText),
      _timerObject(other._timerObject),
      _button(other._button),
      _chestSpriteController(other._chestSpriteController),
      _shiningChest(other._shiningChest),
      _shiningChestAnimation(other._shiningChestAnimation),
      _uiShiny(other._uiShiny),
      _iconAnimator(other._iconAnimator),
      IconTransform(other.IconTransform),
      _emptyChest(other._emptyChest),
      ChestVariation(other.ChestVariation) {}

void ChestSlotViewController::OnCloned(const engine::CloneMap& map) {
  BaseViewController::OnCloned(map);
  map.Remap(_timerText);
  map.Remap(_timerObject);
  map.Remap(_button);
  map.Remap(_chestSpriteController);
  map.Remap(_shiningChest);
  map.Remap(_shiningChestAnimation);
  map.Remap(_uiShiny);
  map.Remap(_iconAnimator);
  map.Remap(IconTransform);
  map.Remap(_emptyChest);
}

// Construct is not virtual, so a derived item that declares its own gets just this base version
// here.
void ChestSlotViewController::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &ChestSlotViewController::Construct, container, arguments);
}

void ChestSlotViewController::Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation) {
  _localisation = std::move(localisation);
}

void ChestSlotViewController::Awake() {
  // On a clone, _button must be remapped by now, or the tap would be wired to the source's button.
  if (_button) _button->onClick += [this] { ExecuteChestOpenPressed(); };
}

void ChestSlotViewController::ExecuteChestOpenPressed() { OnPressed(_slotId); }

void ChestSlotViewController::SetObjectActive(const std::shared_ptr<engine::GameObject>& object, bool value) {
  if (object) object->SetActive(value);
}

void ChestSlotViewController::SetIconAnimatorEnabled(bool value) {
  if (_iconAnimator) _iconAnimator->SetEnabled(value);
}

void ChestSlotViewController::SetShineSweep(bool play) {
  if (!_uiShiny) return;
  play ? _uiShiny->Play() : _uiShiny->Stop();
}

void ChestSlotViewController::UpdateForPresentation(const ChestData& chest) {
  if (_chestSpriteController) _chestSpriteController->SetSprite(chest.SpriteId, ChestVariation);
  SetTimerActiveness(false);
}

// The cases set only some of the parts: Available leaves the timer as it was and Empty leaves the
// sweep. A caller that needs a known timer sets it beforehand, as ChestSlotView does. An unlisted
// state changes nothing beyond the picture and the placeholder.
void ChestSlotViewController::UpdateData(const ChestData& chest) {
  SetObjectActive(_emptyChest, false);
  if (_chestSpriteController) _chestSpriteController->SetSprite(chest.SpriteId, ChestVariation);
  switch (chest.State) {
    case ChestState::Empty:
      SetTimerActiveness(false);
      SetShiningActiveness(false);
      SetIconAnimatorEnabled(false);
      SetObjectActive(_emptyChest, true);
      break;
    case ChestState::Available:
      SetShineSweep(true);
      SetShiningActiveness(false);
      SetIconAnimatorEnabled(false);
      break;
    case ChestState::Waiting:
      SetTimerActiveness(true);
      SetTimerText(chest.SecondsLeft());
      SetShineSweep(true);
      SetShiningActiveness(false);
      SetIconAnimatorEnabled(false);
      break;
    case ChestState::ReadyToOpen:
      SetTimerActiveness(true);
      // Zero makes this class's SetTimerText write the Open text, so the timer serves as a label
      // here.
      SetTimerText(0);
      SetShineSweep(false);
      SetShiningActiveness(true);
      SetIconAnimatorEnabled(true);
      break;
    case ChestState::Opened:
      SetTimerActiveness(false);
      SetShineSweep(false);
      SetShiningActiveness(false);
      SetIconAnimatorEnabled(false);
      SetObjectActive(_emptyChest, true);
      break;
    case ChestState::AccumulativeAvailable:
      SetTimerActiveness(false);
      SetShineSweep(false);
      SetShiningActiveness(false);
      SetIconAnimatorEnabled(false);
      break;
    case ChestState::AccumulativeReadyToOpen:
      SetTimerActiveness(false);
      SetShineSweep(false);
      SetShiningActiveness(true);
      SetIconAnimatorEnabled(false);
      break;
  }
}

void ChestSlotViewController::SetTimerText(int32_t secondsLeft) {
  if (!_timerText) return;
  // 0 and negative values read as Open, and 1 is the first value formatted as a time. Without
  // localisation the plain key is shown.
  if (secondsLeft < 1) {
    _timerText->SetText(_localisation ? _localisation->GetLocalisedKey("Open") : std::string("Open"));
    return;
  }
  _timerText->SetText(Quellbay::Utils::TimeFormatter::FormatSeconds(secondsLeft));
}

void ChestSlotViewController::Reset() {
  if (_chestSpriteController) _chestSpriteController->SetActiveness(false);
  SetTimerActiveness(false);
}

void ChestSlotViewController::Toggle(bool value) { value ? Show() : Hide(); }

void ChestSlotViewController::SetTimerActiveness(bool value) {
  // Compares with the object's own flag, so repeated updates with the same value do not call
  // SetActive again.
  if (_timerObject && _timerObject->activeSelf() != value) _timerObject->SetActive(value);
}

void ChestSlotViewController::SetShiningActiveness(bool value) {
  SetObjectActive(_shiningChest, value);
  SetObjectActive(_shiningChestAnimation, value);
}

// Read from the animator, not from chest data: a missing, disabled or inactive animator gives
// true, so a Waiting chest also counts as empty here.
bool ChestSlotViewController::IsEmpty() const { return !(_iconAnimator && _iconAnimator->isActiveAndEnabled()); }

std::shared_ptr<platform::ui::Image> ChestSlotViewController::GetChestImage() const {
  return _chestSpriteController ? _chestSpriteController->GetChestImage() : nullptr;
}

}  // namespace game::features::chests
