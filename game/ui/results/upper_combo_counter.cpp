#include "game/ui/results/upper_combo_counter.h"

#include "game/ui/results/upper_combo_counter_installer.h"
#include "game/ui/widgets/visual_item_mover.h"
#include "platform/engine/transform.h"
#include "platform/system/format.h"
#include "platform/ui/widgets.h"

namespace game::ui {

namespace engine = platform::engine;

void UpperComboCounterController::SetComboTextValue(int32_t value) {
  _comboText->SetText(platform::FormatText("x{0}", value));
}

void UpperComboCounterController::SetComboPercentTextValue(int32_t value) {
  _comboPercentText->SetText(platform::FormatText("{0}%", value));
}

void UpperComboCounterController::StartHideAnimation(bool skipAnimation) {
  if (skipAnimation) {
    BaseViewController::StartHideAnimation(true);
    return;
  }
  _animator->SetTrigger(HideTrigger);
  _inProgress = true;
  StartRoutine(WaitForHideAnimationEnd());
}

engine::Routine UpperComboCounterController::WaitForHideAnimationEnd() {
  while (_inProgress) co_yield nullptr;
  BaseViewController::StartHideAnimation(false);
}

void UpperComboCounterController::OnCloned(const engine::CloneMap& map) {
  map.Remap(_comboPercentText);
  map.Remap(_comboText);
  map.Remap(_visualItemMover);
  map.Remap(_animator);
}

void UpperComboCounterControllerInstaller::InstallBindings() {
  Container().Bind<UpperComboCounterController>().FromInstance(_counter);
}

namespace {

std::shared_ptr<platform::ui::Text> TextChild(const char* name, engine::Transform* parent) {
  auto object = engine::GameObject::Create(name, parent);
  object->AddComponent<engine::RectTransform>();
  return object->AddComponent<platform::ui::Text>();
}

}  // namespace

std::shared_ptr<UpperComboCounterController> BuildUpperComboCounter(engine::Transform* parent, float hideSeconds) {
  auto root = engine::GameObject::Create("UpperComboCounter", parent);
  root->AddComponent<engine::RectTransform>();
  root->SetActive(false);
  auto counter = root->AddComponent<UpperComboCounterController>();
  counter->_comboText = TextChild("ComboText", &root->transform());
  counter->_comboPercentText = TextChild("ComboPercentText", &root->transform());
  auto animator = root->AddComponent<platform::ui::Animator>();
  animator->AddState("Idle");
  platform::ui::Animator::Clip hide;
  hide.length = hideSeconds;
  hide.events.push_back({hideSeconds, UpperComboCounterController::HideAnimationEndEvent});
  hide.next = "Idle";
  animator->SetClip("Hide", hide);
  animator->AddTransition("Idle", "Hide", UpperComboCounterController::HideTrigger);
  counter->_animator = animator;
  return counter;
}

}  // namespace game::ui
