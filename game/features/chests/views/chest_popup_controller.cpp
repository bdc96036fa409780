/*
 * Fills the chest details popup from one chest's data and turns its clicks into events; at the end
 * sits the smaller popup that only places a picture. UpdateModel leads to UpdateData, which resets
 * the shared widgets, runs the timer and price step, and lets the chest's state have the last word
 * on button and texts. The open button is written from several places, so the latest call wins and
 * the order inside UpdateData matters. Layout parts and injected services are checked before use
 * here, so a layout without some of them still works. Hiding goes through the close clip when
 * there is one.
 */
#include "game/features/chests/views/chest_popup_controller.h"

#include <cmath>
#include <utility>

#include "game/services/balancing/game_balancing_provider.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/chest_contents/chest_content_model.h"
#include "game/ui/chest_contents/chest_contents_views.h"
#include "platform/engine/container_contexts.h"
#include "platform/system/exceptions.h"
#include "shared_model/storage/shop_tables_1.h"

namespace game::features::chests {

namespace engine = platform::engine;
using player_state::ChestState;
using ItemTypeItemId = ::Common::Base::Types::Structs::ItemTypeItemId;

namespace {
void SetObjectActive(const std::shared_ptr<engine::GameObject>& object, bool value) {
  if (object) object->SetActive(value);
}
// Switches the component's whole object, children included, not just the component.
void SetComponentObjectActive(const std::shared_ptr<engine::Component>& component, bool value) {
  if (component) component->gameObject().SetActive(value);
}
}  // namespace

void ChestOpenButtonController::Awake() {
  // A button assigned after Awake gets no handler, since the pointer is checked only once here.
  if (_button) _button->onClick += [this] { OnPress(); };
}

// The pointers copied from a template still name the template's parts until they are remapped. A
// part left out here would make the copy drive the original's widget.
void ChestOpenButtonController::OnCloned(const engine::CloneMap& map) {
  map.Remap(_button);
  map.Remap(_disabledState);
  map.Remap(_text);
  map.Remap(_animator);
}

void ChestOpenButtonController::SetText(const std::string& text) {
  if (_text) _text->SetText(text);
}

void ChestOpenButtonController::SetInteractable(bool value) {
  if (_animator) _animator->SetEnabled(value);
  if (_button) _button->SetInteractable(value);
  SetObjectActive(_disabledState, !value);
}

void ChestPopupController::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &ChestPopupController::Construct, container, arguments);
}

void ChestPopupController::Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                                     std::shared_ptr<ui::ChestContentModelFactory> contentsFactory) {
  _localisation = std::move(localisation);
  _contentsFactory = std::move(contentsFactory);
}

void ChestPopupController::Awake() {
  if (_closeButton) _closeButton->onClick += [this] { _onCloseButtonPressed(); };
  if (_backgroundCloseButton) _backgroundCloseButton->onClick += [this] { _onCloseButtonPressed(); };
  if (_openButton) _openButton->OnPress.Add([this] { OnOpenButtonPressed(); });
  if (_adAccelerateButton) _adAccelerateButton->OnPress.Add([this] { OnAdsAccelerateButtonPressed(); });
  if (_plusButton) _plusButton->onClick += [this] { OnPlusButtonPressed(); };
}

// Covers each pointer set in the layout; a new one in the header needs its line here too.
void ChestPopupController::OnCloned(const engine::CloneMap& map) {
  map.Remap(_headerText);
  map.Remap(_descriptionText);
  map.Remap(_chestSpriteController);
  map.Remap(_glowContainer);
  map.Remap(_openButton);
  map.Remap(_plusButton);
  map.Remap(_timerText);
  map.Remap(_timerLabel);
  map.Remap(_chestContents);
  map.Remap(_backgroundCloseButton);
  map.Remap(_closeButton);
  map.Remap(_inputBlocker);
  map.Remap(_overflowChestHint);
  map.Remap(_animator);
  map.Remap(_adAccelerateButton);
}

// Without localisation the key itself is shown, which is why the keys are readable English.
std::string ChestPopupController::Key(const std::string& key) const {
  return _localisation ? _localisation->GetLocalisedKey(key) : key;
}

void ChestPopupController::UpdateModel(player_state::ChestDataPtr model) {
  // Thrown before anything changes, so the popup keeps showing the previous chest.
  if (!model) throw platform::InvalidCastException();
  UpdateData(*model);
}

void ChestPopupController::SetOpenButtonShown(bool value) { SetComponentObjectActive(_openButton, value); }

void ChestPopupController::UpdateData(const ChestData& chest) {
  // A copy, so LastChestData() stays valid after the caller's model is gone.
  _lastChestData = chest;
  // Undoes the hiding done by the default and AccumulativeAvailable cases for an earlier chest.
  SetOpenButtonShown(true);
  if (_chestSpriteController) _chestSpriteController->SetSprite(chest.SpriteId, ChestVariation::WithReflection);
  if (_headerText) _headerText->SetText(chest.Name.value_or(std::string()));
  // Must come before the switch: it may write the accelerate price on the open button, which the
  // Available and ReadyToOpen cases then replace with the plain open text.
  UpdateTimer(chest);
  if (_timerLabel) _timerLabel->SetText(Key("Time to open"));
  if (_descriptionText) _descriptionText->SetText(std::string());
  if (_chestContents && _contentsFactory)
    ui::ModelUpdaterUtils::ShowAndUpdate(*_chestContents, _contentsFactory->Create(chest.StorageId));
  SetObjectActive(_overflowChestHint, chest.isNonlisted);

  switch (chest.State) {
    case ChestState::Available:
      if (chest.CanAcceleratedOnly)
        UpdateAcceleratedPrice(chest);
      else
        SetOpenText(chest);
      break;
    case ChestState::Waiting:
      // Repeats the price step on purpose of the state: UpdateTimer skips it when
      // IgnoreAcceleratePrice is set, but a waiting chest needs the price on its button
      // regardless.
      UpdateAcceleratedPrice(chest);
      if (_timerLabel) _timerLabel->SetText(Key("Time left before opening"));
      break;
    case ChestState::ReadyToOpen:
      SetOpenText(chest);
      // Nothing to pay: the chest opens without a press.
      if (chest.AcceleratePrice == 0) OnOpenButtonPressed();
      break;
    case ChestState::AccumulativeAvailable:
      if (_headerText) _headerText->SetText(Key("Chest"));
      if (_descriptionText) _descriptionText->SetText(Key("Unlock by winning duels!"));
      SetOpenButtonShown(false);
      break;
    default:
      SetOpenButtonShown(false);
      break;
  }
}

void ChestPopupController::SetOpenText(const ChestData& chest) {
  // Passing true keeps the button enabled and the plus button hidden whatever the price.
  SetUpOpenButton(chest.AcceleratePrice, true, Key("Open"), Key("Open Free"));
}

void ChestPopupController::UpdateTimer(const ChestData& chest) {
  // Overflow chests and those that can only be accelerated count as 0 seconds, which hides the
  // timer.
  const int32_t seconds = chest.isNonlisted || chest.CanAcceleratedOnly ? 0 : chest.SecondsLeft();
  SetTimer(seconds);
  // A timer refresh therefore also rewrites the open button's text and state, replacing anything
  // set by CustomiseOpenButton.
  if (!chest.IgnoreAcceleratePrice) UpdateAcceleratedPrice(chest);
}

void ChestPopupController::UpdateAcceleratedPrice(const ChestData& chest) {
  const std::string textWithPrice = _localisation
                                        ? _localisation->GetLocalisedKeyAndPrice("Open Now", 0, chest.AcceleratePrice,
                                                                                 "<size=60%>{0}</size>\n",
                                                                                 "<size=75%>{0}</size> {1}")
                                        : std::string("Open Now");
  SetUpOpenButton(chest.AcceleratePrice, chest.CanBeAccelerated, textWithPrice, Key("Open Free"));
}

void ChestPopupController::CustomiseOpenButton(const std::string& text, bool isInteractable) {
  SetOpenButtonText(text);
  SetOpenButtonInteractable(isInteractable);
  SetComponentObjectActive(_plusButton, false);
}

void ChestPopupController::SetUpOpenButton(int32_t price, bool canBeAccelerated, const std::string& textWithPrice,
                                           const std::string& textWithoutPrice) {
  // With price 0 the free text shows and the plus button stays hidden, even if the button is
  // disabled. With price 50 and canBeAccelerated false, the priced text shows on a disabled button
  // beside the plus button.
  SetOpenButtonText(price < 1 ? textWithoutPrice : textWithPrice);
  SetOpenButtonInteractable(canBeAccelerated);
  // The player lacks the hard currency: offer to buy it.
  SetComponentObjectActive(_plusButton, price > 0 && !canBeAccelerated);
}

// Unlike SetUpOpenButton this ignores the price: the plus button is simply the opposite of the
// value. The text stays as it was.
void ChestPopupController::SetCanBeAccelerated(bool value) {
  SetOpenButtonInteractable(value);
  SetComponentObjectActive(_plusButton, !value);
}

void ChestPopupController::SetTimer(int32_t seconds) {
  // Zero or negative seconds hide both time and label; the label's text can still be set while
  // hidden.
  const bool shown = seconds > 0;
  SetComponentObjectActive(_timerText, shown);
  SetComponentObjectActive(_timerLabel, shown);
  if (_timerText && _localisation) _timerText->SetText(_localisation->GetLocalisedTimeTwoValuesFormat(seconds));
}

void ChestPopupController::UpdateAdsAcceleration(bool isAvailable, bool isFinalAcceleration, float hours) {
  if (!_adAccelerateButton) return;
  if (!isAvailable) {
    _adAccelerateButton->SetInteractable(false);
    _adAccelerateButton->gameObject().SetActive(false);
    return;
  }
  _adAccelerateButton->gameObject().SetActive(true);
  _adAccelerateButton->SetInteractable(true);
  if (isFinalAcceleration) {
    _adAccelerateButton->SetText(Key("Open Now"));
    return;
  }
  std::string text = Key("Speed Up<br>{0} Hours");
  const auto at = text.find("{0}");
  // Rounds to the nearest whole hour, halves away from zero: 1.4 gives "1", 2.5 gives "3". The 3
  // is the length of "{0}"; a translation without the placeholder is shown unchanged.
  if (at != std::string::npos) text.replace(at, 3, std::to_string(std::lround(hours)));
  _adAccelerateButton->SetText(text);
}

void ChestPopupController::SetOpenButtonText(const std::string& text) {
  if (_openButton) _openButton->SetText(text);
}

void ChestPopupController::SetOpenButtonInteractable(bool value) {
  if (_openButton) _openButton->SetInteractable(value);
}

void ChestPopupController::LockPopupInput() { SetObjectActive(_inputBlocker, true); }
void ChestPopupController::UnlockPopupInput() { SetObjectActive(_inputBlocker, false); }

void ChestPopupController::HideChestIcon() {
  if (_chestSpriteController) _chestSpriteController->SetActiveness(false);
}

void ChestPopupController::SetActiveness(bool value) { gameObject().SetActive(value); }

void ChestPopupController::Show() {
  // The unlock follows so that a popup locked during an earlier showing doesn't reopen with its
  // input blocked.
  SimpleModelViewController::Show();
  UnlockPopupInput();
}

void ChestPopupController::SetCloseLock(bool value) {
  // Only the close button is disabled. A background click still raises OnCloseButtonPressed, and
  // CloseLock() tells the listener about the lock.
  _closeLock = value;
  if (_closeButton) _closeButton->SetInteractable(!value);
}

std::shared_ptr<platform::ui::Image> ChestPopupController::GetChestImage() const {
  return _chestSpriteController ? _chestSpriteController->GetChestImage() : nullptr;
}

void ChestPopupController::StartHideAnimation(bool skipAnimation) {
  if (!skipAnimation && _animator) {
    _animator->SetTrigger(CloseTrigger);
    // The clip's length sets the wait: a 0.3 second clip delays the base hide by 0.3 seconds. With
    // no such clip the base hide below runs at once.
    if (const auto* clip = _animator->FindClip(CloseClipName)) {
      StartRoutine(HideAfter(clip->length));
      return;
    }
  }
  SimpleModelViewController::StartHideAnimation(skipAnimation);
}

engine::Routine ChestPopupController::HideAfter(float seconds) {
  co_yield engine::WaitForSeconds{seconds};
  // Calls the base directly; this class's own override would set the trigger and start another
  // wait, without end.
  SimpleModelViewController::StartHideAnimation(false);
}

ChestPopupModel::ChestPopupModel(int32_t chestId, ui::PopupPositionModel positionModel,
                                 const services::balancing::GameBalancingProvider& balancing)
    : PositionModel(positionModel) {
  const auto row = balancing.GetChest(ItemTypeItemId(::Common::Base::Types::Enums::ItemType::Chests, chestId));
  // An unknown chest id leaves ChestSpriteId empty.
  if (row) ChestSpriteId = row->SpriteId();
}

void ChestPositionedPopupController::OnCloned(const engine::CloneMap& map) {
  // The base remaps its own parts first; this override adds only the two pointers declared here.
  BasePopupController::OnCloned(map);
  map.Remap(_chestSpriteController);
  map.Remap(_positionController);
}

void ChestPositionedPopupController::UpdateModel(ChestPopupModel model) {
  if (_chestSpriteController) _chestSpriteController->SetSprite(model.ChestSpriteId, ChestVariation::Default);
  if (_positionController) _positionController->UpdateModel(model.PositionModel);
}

}  // namespace game::features::chests
