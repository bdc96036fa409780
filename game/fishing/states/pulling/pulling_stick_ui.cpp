/*
 * Turns touches into a stick direction and draws the state of the fight back onto the screen.
 * Pointer events write the direction into the shared stick model, and the handle moves only when
 * that model is read again, on Show or in UpdateUI. UpdateUI also passes the combo and hint models
 * to the bar and the arrow, and opens or closes the hint. InitUI has to come after injection,
 * which supplies the canvas, and ResetUI drops the joystick's data and the hint. The layout
 * builder assembles the object tree and fills the fields these controllers rely on.
 */
#include "game/fishing/states/pulling/pulling_stick_ui.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "game/fishing/hud/progress_bars.h"
#include "game/networking/localisation_data_provider.h"
#include "game/services/balancing/designer_values_reader.h"
#include "game/ui/widgets/canvas_extensions.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/assets/addressables.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"

namespace game::fishing {

using platform::engine::Quaternion;
using platform::engine::Screen;
using platform::engine::Vector3;
using ui::CanvasExtensions;

namespace {

// Points the arrow's forward at the direction in the screen's plane, its up
// out of the screen, then lays it into the plane.
Quaternion ArrowRotation(Vector2 direction) {
  // The right factor acts first, in the arrow's own axes: the quarter turn about x brings local y
  // onto local z, which LookRotation then aims along the direction. An arrow drawn along its local
  // y thus ends up pointing that way.
  return Quaternion::LookRotation({direction.x, direction.y, 0}, {0, 0, 1}) * Quaternion::Euler(90, 0, 0);
}

// Covers a fixed share of the remaining turn per call, with no time step, so the speed depends on
// how often it is called. At a rate of 0.8 about a fifth of the difference is left after one call
// and about a twenty-fifth after two.
void TurnArrow(platform::engine::Transform& arrow, Vector2 direction, float followRate) {
  arrow.SetRotation(Quaternion::Lerp(arrow.rotation(), ArrowRotation(direction), followRate));
}

}  // namespace

void JoystickHandleController::UpdateModel(std::shared_ptr<JoystickModel> model) {
  if (!model || !model->Canvas) return;
  const Vector2 d = model->StickModel->StickDirection();
  // The radius is a share of the height, so x is divided by the aspect ratio to keep the travel
  // circular. With aspect 2, radius 0.1 and centre (0.5, 0.5), full right gives (0.55, 0.5): on a
  // 2000 by 1000 screen that is 100 pixels, the same as full up.
  const Vector2 viewport{d.x * model->NormalizedRadius / model->AspectRatio + model->CenterPosition.x,
                         model->CenterPosition.y + d.y * model->NormalizedRadius};
  transform().SetPosition(CanvasExtensions::ViewportToCanvasWorldPoint(*model->Canvas, viewport));
}

// Measures the geometry once per assignment. If the screen size or the joystick's place changes
// later, data must be assigned again before Steer and the handle follow it.
void JoystickController::OnDataAssigned() {
  const auto& model = Model();
  if (!model || !model->Canvas) return;
  const Vector3 center = _stickCenter ? _stickCenter->position() : transform().position();
  model->CenterPosition = CanvasExtensions::WorldToViewportPoint(*model->Canvas, center);
  model->AspectRatio = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
  // A radius of 100 on a canvas 1000 units high becomes 0.1.
  model->NormalizedRadius = _radius / CanvasExtensions::GetSize(*model->Canvas).y;
}

// Inverse of the handle's mapping, from screen pixels to a direction of length at most 1. On a
// 2000 by 1000 screen with centre (0.5, 0.5) and radius 0.1, a touch at (1300, 900) gives (3, 4),
// whose length 5 scales it to (0.6, 0.8); one at (1050, 500) stays (0.5, 0).
void JoystickController::Steer(Vector2 s) {
  const auto& model = Model();
  if (!model) return;
  float x = (s.x / static_cast<float>(Screen::width()) - model->CenterPosition.x) / model->NormalizedRadius * model->AspectRatio;
  float y = (s.y / static_cast<float>(Screen::height()) - model->CenterPosition.y) / model->NormalizedRadius;
  if (x * x + y * y > 1) {
    const float length = std::sqrt(x * x + y * y);
    x /= length;
    y /= length;
  }
  model->StickModel->SetStickDirection({x, y});
}

// Letting go writes a zero direction, which puts the handle back on the centre at its next update.
void JoystickController::OnPointerUp(platform::ui::PointerEventData&) {
  if (Model()) Model()->StickModel->SetStickDirection({});
}

void JoystickController::Show() {
  ui::ModelViewController<std::shared_ptr<JoystickModel>>::Show();
  if (!_handle) return;
  _handle->Show();
  // Places the handle at once, so it does not sit at an old position until the next UpdateUI.
  _handle->UpdateModel(Model());
}

void JoystickDirectionController::UpdateModel(std::shared_ptr<pulling::IHintModel> model) {
  if (model) TurnArrow(transform(), model->DesiredDirection(), _followRate);
}

// A bonus of 3 with a largest combo of 4 fills the bar to 0.75 and reads "x3"; the text drops any
// fraction.
void ComboBarController::UpdateModel(std::shared_ptr<pulling::IComboModel> model) {
  if (!model) return;
  // Empty while the bar has no largest combo to fill.
  if (_progressBar)
    _progressBar->SetProgress(_maxAllowedCombo > 0 ? model->ComboBonus() / static_cast<float>(_maxAllowedCombo) : 0.0f);
  if (_text) _text->SetText("x" + std::to_string(static_cast<int32_t>(model->ComboBonus())));
}

void PullingStickHint::Construct(std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                                 std::shared_ptr<networking::ILocalisationDataProvider> localisation) {
  _coroutineManager = std::move(coroutineManager);
  _localisation = std::move(localisation);
}

void PullingStickHint::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  ui::ModelViewController<std::shared_ptr<pulling::IHintModel>>::Inject(container, arguments);
  platform::engine::InjectMethod(*this, &PullingStickHint::Construct, container, arguments);
}

void PullingStickHint::Show() {
  ui::ModelViewController<std::shared_ptr<pulling::IHintModel>>::Show();
  // The key is itself a readable English sentence, so it serves as the text when there is no
  // localisation provider.
  if (_hintText) _hintText->SetText(_localisation ? _localisation->GetLocalisedKey(HintKey) : std::string(HintKey));
  // Showing twice without hiding would otherwise overwrite the handle of the first routine, which
  // could then no longer be terminated.
  StopTracking();
  if (_coroutineManager) _routine = _coroutineManager->RunCoroutine(Track());
}

void PullingStickHint::Hide(bool skipAnimation) {
  ui::ModelViewController<std::shared_ptr<pulling::IHintModel>>::Hide(skipAnimation);
  StopTracking();
}

// Can be called repeatedly: the handle is emptied each time, which also makes Tracking false.
void PullingStickHint::StopTracking() {
  if (_routine && _coroutineManager) _coroutineManager->TerminateCoroutine(_routine);
  _routine = {};
}

// Has no end of its own and runs until StopTracking terminates it. The model is fetched anew on
// each pass, so cleared data merely leaves the arrow still.
platform::engine::Routine PullingStickHint::Track() {
  while (true) {
    if (_arrow && Model()) TurnArrow(*_arrow, Model()->DesiredDirection(), _arrowFollowRate);
    co_yield nullptr;
  }
}

void PullingStickUIController::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  ui::BaseViewController::Inject(container, arguments);
  platform::engine::InjectMethod(*this, &PullingStickUIController::Construct, container, arguments);
}

void PullingStickUIController::InitUI(std::shared_ptr<pulling::IStickModel> stickModel) {
  _joystick->AssignData(std::make_shared<JoystickModel>(std::move(stickModel), _canvas));
  // Forced because the shown flag starts out false, and an unforced call would return without
  // hiding the hint object.
  HideHint(true);
}

// Meant to be called repeatedly during the fight. The hint model must not be null: the arrow
// tolerates that, but HintNeeded is called on it directly.
void PullingStickUIController::UpdateUI(const std::shared_ptr<pulling::IComboModel>& comboModel,
                                        const std::shared_ptr<pulling::IHintModel>& hintModel) {
  if (_joystick->_handle) _joystick->_handle->UpdateModel(_joystick->Model());
  _directionArrow->UpdateModel(hintModel);
  _comboBar->UpdateModel(comboModel);
  if (hintModel->HintNeeded())
    ShowHint(hintModel);
  else
    HideHint(false);
}

void PullingStickUIController::ShowHint(const std::shared_ptr<pulling::IHintModel>& model) {
  if (_hintShown) return;
  _hintShown = true;
  // The data goes in before Show, which starts the routine that reads it.
  _hint->AssignData(model);
  _hint->Show();
}

void PullingStickUIController::HideHint(bool force) {
  if (!_hintShown && !force) return;
  _hintShown = false;
  // Hiding comes first so that tracking has stopped before the model is taken away.
  _hint->Hide(false);
  _hint->ClearData();
}

void PullingStickUIController::ResetUI() {
  _joystick->ClearData();
  HideHint(true);
}

std::shared_ptr<platform::engine::GameObject> MakePullingStickLayout(const nlohmann::json& designerValues) {
  using platform::engine::GameObject;
  const services::balancing::AssetReader reader("PullingStickUI");
  const std::string at = "the layout";
  if (!designerValues.is_object()) reader.Refuse(at, "an object");
  // Gives every child a RectTransform up front; the bar's fill below is fetched with GetComponent
  // and relies on it.
  const auto child = [](GameObject& parent, const char* name) {
    auto object = GameObject::Create(name, &parent.transform());
    object->AddComponent<platform::engine::RectTransform>();
    return object;
  };
  auto root = GameObject::CreateTemplate("PullingStickUI");
  root->AddComponent<platform::engine::RectTransform>();
  auto controller = root->AddComponent<PullingStickUIController>();

  auto joystickObject = child(*root, "Joystick");
  controller->_joystick = joystickObject->AddComponent<JoystickController>();
  // This pointer and the other links set here name the template's own objects. A copy gets its own
  // through the OnCloned remapping, so a new link field needs a line there too.
  controller->_joystick->_stickCenter = &child(*joystickObject, "Center")->transform();
  controller->_joystick->_handle = child(*joystickObject, "Handle")->AddComponent<JoystickHandleController>();
  reader.Float(designerValues, "_radius", at, controller->_joystick->_radius);

  controller->_directionArrow = child(*root, "DirectionArrow")->AddComponent<JoystickDirectionController>();
  reader.Float(designerValues, "_followRate", at, controller->_directionArrow->_followRate);

  auto comboObject = child(*root, "ComboBar");
  controller->_comboBar = comboObject->AddComponent<ComboBarController>();
  auto bar = child(*comboObject, "Bar");
  controller->_comboBar->_progressBar = bar->AddComponent<SimpleUiProgressbarController>();
  controller->_comboBar->_progressBar->_fill = child(*bar, "Fill")->GetComponent<platform::engine::RectTransform>();
  controller->_comboBar->_text = child(*comboObject, "Text")->AddComponent<platform::ui::Text>();
  reader.Integer(designerValues, "_maxAllowedCombo", at, controller->_comboBar->_maxAllowedCombo);

  auto hintObject = child(*root, "Hint");
  controller->_hint = hintObject->AddComponent<PullingStickHint>();
  controller->_hint->_hintText = child(*hintObject, "Text")->AddComponent<platform::ui::Text>();
  controller->_hint->_arrow = &child(*hintObject, "Arrow")->transform();
  reader.Float(designerValues, "_arrowFollowRate", at, controller->_hint->_arrowFollowRate);
  return root;
}

// Has to run before anything asks for the layout by its address.
void RegisterPullingStickLayout() {
  platform::assets::Addressables::RegisterTemplate(PullingStickLayoutAddress, MakePullingStickLayout);
}

}  // namespace game::fishing
