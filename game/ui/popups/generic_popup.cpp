/*
 * Fills a message box from a model and builds the template it is cloned from. UpdateModel writes
 * the texts, then hands each button model to the slot with the same index and hides the slots left
 * over. A slot shows its caption and colour and listens to its button; a press runs the callback
 * stored in the model, which UpdateModel may have wrapped so that it also hides the popup. Hiding
 * the popup clears the slots again.
 */
#include "game/ui/popups/generic_popup.h"

#include <string>

#include "game/ui/popup_service.h"
#include "libs/game_utils/string_extensions.h"
#include "platform/assets/addressables.h"
#include "platform/assets/designer_values.h"
#include "platform/engine/transform.h"

namespace game::ui {

namespace engine = platform::engine;
namespace pui = platform::ui;
using Quellbay::Utils::StringExtensions;

GenericButtonController::GenericButtonController(const GenericButtonController& other)
    : ModelViewController(other),
      _text(other._text),
      _button(other._button),
      _greenImage(other._greenImage),
      _blueImage(other._blueImage) {}

// The copy constructor takes over the source's pointers, which still name the source's own
// widgets; remapping turns them to the clone's. A widget field added to the class needs a line in
// both places, or the clone would go on driving the source's widget.
void GenericButtonController::OnCloned(const engine::CloneMap& map) {
  map.Remap(_text);
  map.Remap(_button);
  map.Remap(_greenImage);
  map.Remap(_blueImage);
}

void GenericButtonController::OnButtonPressed() {
  const auto& model = Model();
  if (model && model->Callback) model->Callback();
}

void GenericButtonController::OnDataAssigned() {
  const auto& model = Model();
  if (!model) return;
  if (_text) _text->SetText(model->Text);
  if (!_button) return;
  _button->SetInteractable(model->Interactable);
  // Added at each assignment and taken off by OnDataCleared, so a slot that is cleared between
  // models runs one callback per press.
  _button->onClick += platform::Action(this, &GenericButtonController::OnButtonPressed);
  switch (model->ButtonType) {
    case GenericButtonType::Blue:
      if (_greenImage) _greenImage->gameObject().SetActive(false);
      if (_blueImage) _blueImage->gameObject().SetActive(true);
      // The button's target graphic follows the image just made active, so its state changes
      // appear on the visible colour and not on the hidden one.
      _button->targetGraphic = _blueImage;
      break;
    case GenericButtonType::Green:
      if (_blueImage) _blueImage->gameObject().SetActive(false);
      if (_greenImage) _greenImage->gameObject().SetActive(true);
      _button->targetGraphic = _greenImage;
      break;
  }
}

void GenericButtonController::OnDataCleared() {
  // This empties the whole click list, so a listener added to the button from elsewhere goes too.
  if (_button) _button->onClick.Clear();
}

GenericPopupController::GenericPopupController(const GenericPopupController& other)
    : BasePopupController(other),
      _headerText(other._headerText),
      _bodyText(other._bodyText),
      _closeButton(other._closeButton),
      _buttons(other._buttons) {}

void GenericPopupController::OnCloned(const engine::CloneMap& map) {
  BasePopupController::OnCloned(map);
  map.Remap(_headerText);
  map.Remap(_bodyText);
  map.Remap(_closeButton);
  for (auto& slot : _buttons) map.Remap(slot);
}

void GenericPopupController::Awake() {
  BasePopupController::Awake();
  if (_closeButton) _closeButton->onClick += platform::Action(this, &GenericPopupController::OnCloseButton);
}

void GenericPopupController::UpdateModel(std::shared_ptr<GenericPopupModel> model) {
  // The model is stored before the null check: after a null update Model() returns null, while
  // texts and slots stay as they were.
  _model = model;
  if (!model) return;
  if (_headerText) _headerText->SetText(model->Header);
  if (_bodyText) _bodyText->SetText(StringExtensions::FixSpecialCharacters(model->Text));
  if (_closeButton) _closeButton->gameObject().SetActive(model->HaveCloseButton);
  // The background takes presses only when the model has a close button, so both are switched by
  // the same flag.
  if (_backgroundButton) _backgroundButton->SetInteractable(model->HaveCloseButton);
  // The wrapped callbacks live in the model and the popup holds the model, so a shared pointer
  // here would form a cycle and keep the popup alive.
  std::weak_ptr<GenericPopupController> self = engine::SharedOf(*this);
  for (size_t i = 0; i < _buttons.size(); ++i) {
    const auto& slot = _buttons[i];
    if (!slot) continue;
    // Slots and models pair by index. With three slots and two models, slots 0 and 1 are filled
    // and slot 2 is hidden; with four models the last is not shown. A null model hides its slot
    // and leaves the later ones in place.
    if (i >= model->ButtonModels.size() || !model->ButtonModels[i]) {
      slot->Hide(true);
      continue;
    }
    const auto& button = model->ButtonModels[i];
    // The model keeps what it is given: a model shown twice closes twice.
    if (model->CloseByAnyCallback) {
      // The button's own action runs first, then the popup hides; if the action throws, the popup
      // stays open. A button without an action still closes the popup.
      button->Callback = [previous = std::move(button->Callback), self] {
        if (previous) previous();
        if (auto popup = self.lock()) popup->Hide();
      };
    }
    slot->AssignData(button);
    slot->Show();
  }
}

void GenericPopupController::Hide(bool skipAnimation) {
  BasePopupController::Hide(skipAnimation);
  for (const auto& slot : _buttons)
    if (slot) slot->ClearData();
}

namespace {

std::shared_ptr<pui::Text> AddText(engine::GameObject& parent, std::string name) {
  auto object = engine::GameObject::Create(std::move(name), &parent.transform());
  object->AddComponent<engine::RectTransform>();
  return object->AddComponent<pui::Text>();
}

std::shared_ptr<pui::Button> AddButton(engine::GameObject& parent, std::string name) {
  auto object = engine::GameObject::Create(std::move(name), &parent.transform());
  object->AddComponent<engine::RectTransform>();
  return object->AddComponent<pui::Button>();
}

std::shared_ptr<pui::Image> AddImage(engine::GameObject& parent, std::string name) {
  auto object = engine::GameObject::Create(std::move(name), &parent.transform());
  object->AddComponent<engine::RectTransform>();
  return object->AddComponent<pui::Image>();
}

}  // namespace

// The widgets are wired straight into the view's fields, and OnCloned later points those of a copy
// at its own children. Slots are added in row order because UpdateModel matches them to the models
// by index.
std::shared_ptr<engine::GameObject> MakeGenericPopupTemplate(int slots) {
    auto popup = engine::GameObject::CreateTemplate("GenericPopup");
    popup->AddComponent<engine::RectTransform>();
    auto view = popup->AddComponent<GenericPopupController>();
    view->_backgroundButton = AddButton(*popup, "Background");
    view->_headerText = AddText(*popup, "Header");
    view->_bodyText = AddText(*popup, "Text");
    view->_closeButton = AddButton(*popup, "CloseButton");
    auto row = engine::GameObject::Create("Buttons", &popup->transform());
    row->AddComponent<engine::RectTransform>();
    for (int i = 0; i < slots; ++i) {
      auto slotObject = engine::GameObject::Create("Button" + std::to_string(i), &row->transform());
      slotObject->AddComponent<engine::RectTransform>();
      auto slot = slotObject->AddComponent<GenericButtonController>();
      // The button sits on the slot object itself, while the caption and the two colour images are
      // its children, so one colour can be switched off without disabling the button.
      slot->_button = slotObject->AddComponent<pui::Button>();
      slot->_text = AddText(*slotObject, "Text");
      slot->_greenImage = AddImage(*slotObject, "Green");
      slot->_blueImage = AddImage(*slotObject, "Blue");
      slot->_button->targetGraphic = slot->_greenImage;
      slotObject->SetActive(false);
      view->_buttons.push_back(std::move(slot));
    }
    popup->SetActive(false);
    return popup;
}

void RegisterGenericPopupTemplate() {
  platform::assets::Addressables::RegisterTemplate(PopupTemplateAddress("GenericPopup"),
                                                   [](const nlohmann::json& values) {
                                                     // Designer values, when the entry has a file, must name the slots.
                                                     if (values.empty()) return MakeGenericPopupTemplate();
                                                     return MakeGenericPopupTemplate(platform::assets::DesignerValue<int>(values, "_slots"));
                                                   });
}

}  // namespace game::ui
