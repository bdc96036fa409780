/*
 * Drives the combo counter's texts and its hide, and builds its layout in code. A hide sets the
 * animator trigger and starts a routine that polls _inProgress; the end event of the clip clears
 * that flag through OnAnimationEvent, and only then is the base class asked to hide. The builders
 * create the object tree, the hide clip and the icon mover that the controller's fields point at.
 * The installer hands the mover its services while the container resolves the counter.
 */
#include "game/ui/results/upper_combo_counter.h"

#include <nlohmann/json.hpp>

#include "game/services/audio/audio_system.h"
#include "game/ui/results/upper_combo_counter_installer.h"
#include "game/ui/widgets/visual_item_mover.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/assets/addressables.h"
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

// With skipAnimation the base hide runs at once, and neither the animator nor _inProgress is
// touched.
void UpperComboCounterController::StartHideAnimation(bool skipAnimation) {
  if (skipAnimation) {
    BaseViewController::StartHideAnimation(true);
    return;
  }
  _animator->SetTrigger(HideTrigger);
  // Raised before the routine starts: a routine that found the flag down would skip its wait and
  // hide the counter before the clip had played.
  _inProgress = true;
  StartRoutine(WaitForHideAnimationEnd());
}

// The clip behind HideTrigger must carry HideAnimationEndEvent, since that event is what ends this
// wait.
engine::Routine UpperComboCounterController::WaitForHideAnimationEnd() {
  while (_inProgress) co_yield nullptr;
  // Names the base class explicitly, because a plain call would come back to the override above
  // and set the trigger again.
  BaseViewController::StartHideAnimation(false);
}

void UpperComboCounterController::OnCloned(const engine::CloneMap& map) {
  map.Remap(_comboPercentText);
  map.Remap(_comboText);
  map.Remap(_visualItemMover);
  map.Remap(_animator);
}

// The lambda holds its own shared pointer to the counter, so the binding does not depend on this
// installer staying alive.
void UpperComboCounterControllerInstaller::InstallBindings() {
  // The mover has no injection of its own: it takes the services of the
  // container that first serves the counter.
  Container()
      .Bind<UpperComboCounterController>()
      .FromMethod([counter = _counter](platform::di::InjectContext& context) {
        // A counter from BuildUpperComboCounter alone has no mover and is returned as it is.
        if (const auto& mover = counter->_visualItemMover) {
          auto& from = *context.Container;
          // The coroutine manager decides whether the mover is constructed; the audio player and
          // the vibration system are passed on as resolved, with no check here.
          if (const auto routines = from.TryResolve<Quellbay::Utils::CoroutineManager>())
            mover->Construct(routines, from.TryResolve<services::audio::IAudioPlayer>(),
                             from.TryResolve<services::app_services::IVibrationSystem>());
        }
        return counter;
      })
      .AsSingle();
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
  // Switched off before the counter component is added, so the counter starts out hidden.
  root->SetActive(false);
  auto counter = root->AddComponent<UpperComboCounterController>();
  counter->_comboText = TextChild("ComboText", &root->transform());
  counter->_comboPercentText = TextChild("ComboPercentText", &root->transform());
  auto animator = root->AddComponent<platform::ui::Animator>();
  animator->AddState("Idle");
  platform::ui::Animator::Clip hide;
  hide.length = hideSeconds;
  // Placed at the clip's full length: with 0.25 seconds the event is due at 0.25, when the
  // animation has run out.
  hide.events.push_back({hideSeconds, UpperComboCounterController::HideAnimationEndEvent});
  // The one transition leaves from Idle, so the clip has to lead back there for a later hide to
  // play again.
  hide.next = "Idle";
  animator->SetClip("Hide", hide);
  animator->AddTransition("Idle", "Hide", UpperComboCounterController::HideTrigger);
  counter->_animator = animator;
  return counter;
}

std::shared_ptr<VisualItemMover> BuildIconMover(const std::string& name, engine::Transform* parent) {
  auto root = engine::GameObject::Create(name, parent);
  auto origin = root->AddComponent<engine::RectTransform>();
  auto mover = root->AddComponent<VisualItemMover>();
  mover->_origin = origin;
  auto icon = engine::GameObject::Create(name + "Icon", &root->transform());
  icon->AddComponent<engine::RectTransform>();
  // The icon is the mover's template, not a picture to draw in place, so it stays off.
  icon->SetActive(false);
  icon->AddComponent<platform::ui::Image>();
  mover->_animatedCoinTemplate = icon;
  return mover;
}

// Null, a value that is not an object, a missing key or a value that is not a number all leave
// 0.25 seconds. With {"hideAnimationSeconds": 0.4} both the clip length and its end event become
// 0.4.
std::shared_ptr<engine::GameObject> MakeUpperComboCounterLayout(const nlohmann::json& designerValues) {
  float hideSeconds = 0.25f;
  if (designerValues.is_object())
    if (const auto found = designerValues.find("hideAnimationSeconds"); found != designerValues.end() && found->is_number())
      hideSeconds = found->get<float>();
  auto layout = engine::GameObject::CreateTemplate("SuccessFailScreen");
  layout->AddComponent<engine::RectTransform>();
  auto counter = BuildUpperComboCounter(&layout->transform(), hideSeconds);
  counter->_visualItemMover = BuildIconMover("ComboItemMover", &counter->transform());
  return layout;
}

void RegisterUpperComboCounterLayout() {
  platform::assets::Addressables::RegisterTemplate(UpperComboCounterLayoutAddress, &MakeUpperComboCounterLayout);
}

}  // namespace game::ui
