/*
 * Three classes share the work: the model says what to point at and how, the view wraps a button
 * and its label, and the controller drives both. Construct comes before ShowButton, as it wires
 * the press to Hide and fetches the rect that following moves. ShownModel gives the model from
 * ShowButton until Hide.
 */
#pragma once
// The tutorial's "Ok" button: shown beside a target, following it every
// frame, optionally blocking every other touch, hidden when pressed; its
// showing and hiding are reported with the step's id.
#include <memory>
#include <string>

#include "game/ui/toolkit/rect_transform_struct.h"
#include "game/ui/view_controllers.h"
#include "platform/engine/routine.h"
#include "platform/engine/transform.h"
#include "platform/system/event.h"
#include "platform/ui/widgets.h"

namespace game::networking {
class ILocalisationDataProvider;
}

namespace game::ui {

class ButtonUiHighlightModel {
 public:
  std::string StepId;
  // Weak, so a waiting step doesn't keep its target alive; once it is gone, Follow leaves the
  // button where it was last put.
  std::weak_ptr<platform::engine::RectTransform> Target;
  bool UseRaycastBlocking = true;
  OffsetPosition Offset = OffsetPosition::Up;
  float Indent = 0;
};

class ButtonUiHighlightViewController final : public BaseViewController {
 public:
  ButtonUiHighlightViewController() = default;
  // Leaves out OnClick's listeners and the click handle; OnCloned subscribes the copy to its own
  // button.
  ButtonUiHighlightViewController(const ButtonUiHighlightViewController& other)
      : BaseViewController(other), _button(other._button), _text(other._text) {}

  platform::Event<> OnClick;
  // Scene content; wires the button's click.
  void Setup(std::shared_ptr<platform::ui::Button> button, std::shared_ptr<platform::ui::Text> text);
  void SetText(const std::string& text);
  bool Interactable() const { return _button && _button->interactable(); }
  void SetInteractable(bool value) {
    if (_button) _button->SetInteractable(value);
  }
  const std::shared_ptr<platform::ui::Button>& Button() const { return _button; }

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  std::shared_ptr<platform::ui::Button> _button;
  std::shared_ptr<platform::ui::Text> _text;
  platform::DisposablePtr _click;
};

class ButtonUiHighlightController final : public BaseViewController {
 public:
  using Model = std::shared_ptr<ButtonUiHighlightModel>;
  // Scene content.
  std::shared_ptr<ButtonUiHighlightViewController> _button;
  std::shared_ptr<platform::engine::GameObject> _overlay;

  ButtonUiHighlightController() = default;
  // The cached rect, model, routine and subscription stay behind, so a copy needs its own
  // Construct before it can follow a target or close on a press.
  ButtonUiHighlightController(const ButtonUiHighlightController& other)
      : BaseViewController(other), _button(other._button), _overlay(other._overlay) {}
  ~ButtonUiHighlightController() override;

  // Carries a null model when ShowButton was given null, whereas OnHide is raised only with a real
  // one.
  platform::Event<Model> OnShow;
  platform::Event<Model> OnHide;

  void Construct(std::shared_ptr<networking::ILocalisationDataProvider> localisationDataProvider);
  void ShowButton(const Model& model);
  // Takes the model by value, so the suspended routine owns its share of it.
  platform::engine::Routine ShowButtonRoutine(Model model);
  void Hide(bool skipAnimation) override;
  using BaseViewController::Hide;
  void SetRaycastBlocking(bool allow);
  void AnimateButton(const Model& model);
  void DeanimateButton();
  platform::engine::Vector2 ButtonSize() const;
  // The model of the button on screen; none once it is hidden.
  const Model& ShownModel() const { return _lastModel; }

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  platform::engine::Routine Follow(Model model);

  std::string _defaultButtonText;
  // Measured once in Construct, and 0 without a rect. ButtonSize reads the live rect, so the two
  // can differ after a resize.
  float _cachedHeight = 0;
  std::shared_ptr<platform::engine::RectTransform> _cachedRect;
  Model _lastModel;
  std::shared_ptr<networking::ILocalisationDataProvider> _localisationDataProvider;
  platform::engine::RoutineHandle _updater;
  platform::DisposablePtr _click;
};

}  // namespace game::ui
