#pragma once
// The message box: a header, a body, an optional close button and a row of
// button slots, each green or blue with its own caption and action.
#include <memory>
#include <vector>

#include "game/networking/generic_popup_model.h"
#include "game/ui/model_view_controllers.h"
#include "platform/ui/widgets.h"

namespace game::ui {

using networking::GenericButtonModel;
using networking::GenericButtonType;
using networking::GenericPopupModel;

class GenericButtonController final : public ModelViewController<std::shared_ptr<GenericButtonModel>> {
 public:
  GenericButtonController() = default;
  GenericButtonController(const GenericButtonController& other);

  // Set in the template.
  std::shared_ptr<platform::ui::Text> _text;
  std::shared_ptr<platform::ui::Button> _button;
  std::shared_ptr<platform::ui::Image> _greenImage;
  std::shared_ptr<platform::ui::Image> _blueImage;

  // Runs the model's callback when there is one.
  void OnButtonPressed();

 protected:
  void OnDataAssigned() override;
  void OnDataCleared() override;
  void OnCloned(const platform::engine::CloneMap& map) override;
};

class GenericPopupController final : public BasePopupController<std::shared_ptr<GenericPopupModel>> {
 public:
  using BaseViewController::Hide;
  using SimpleModelViewController::UpdateModel;

  GenericPopupController() = default;
  GenericPopupController(const GenericPopupController& other);

  // Set in the template; the slots in row order.
  std::shared_ptr<platform::ui::Text> _headerText;
  std::shared_ptr<platform::ui::Text> _bodyText;
  std::shared_ptr<platform::ui::Button> _closeButton;
  std::vector<std::shared_ptr<GenericButtonController>> _buttons;

  void UpdateModel(std::shared_ptr<GenericPopupModel> model) override;
  // The base hides, then every slot lets go of its model and listeners.
  void Hide(bool skipAnimation) override;

  // The model last shown; none before the first.
  const std::shared_ptr<GenericPopupModel>& Model() const { return _model; }

 protected:
  void Awake() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  void OnCloseButton() { CloseButtonHandler(); }
  std::shared_ptr<GenericPopupModel> _model;
};

// The template of the generic popup, registered under its popup address:
// its slots ("_slots" of the designer values, three without a file), all
// inactive until a model fills them.
void RegisterGenericPopupTemplate();
std::shared_ptr<platform::engine::GameObject> MakeGenericPopupTemplate(int slots = 3);

}  // namespace game::ui
