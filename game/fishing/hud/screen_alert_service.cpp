/*
 * Shows and hides the alert in two halves: Activate and Deactivate drive the alert controller,
 * while the object is switched off by a callback the constructor registers for the animator's rest
 * state. Deactivate therefore returns with the object still on.
 */
#include "game/fishing/hud/screen_alert_service.h"

#include "libs/game_utils/di_container_extensions.h"
#include "platform/ui/animator.h"

namespace game::fishing {

namespace {

// Skips the call when the object's own flag already has the wanted value, so a repeated Activate
// does not switch it again.
void SetActiveIfDiffers(platform::engine::GameObject& object, bool active) {
  if (object.activeSelf() != active) object.SetActive(active);
}

}  // namespace

ScreenAlertService::ScreenAlertService(const std::shared_ptr<Quellbay::Utils::AnimatorStateListener>& animatorStateListener,
                                       std::shared_ptr<AnimatorAlertController> animatorAlertController)
    : _animatorAlertController(std::move(animatorAlertController)) {
  // Held weakly: the listener may sit on another object than the alert's
  // and outlive it.
  animatorStateListener->Subscribe(platform::ui::Animator::StringToHash(Deactivated),
                                   [alert = std::weak_ptr<AnimatorAlertController>(_animatorAlertController)] {
                                     if (const auto held = alert.lock()) SetActiveIfDiffers(held->gameObject(), false);
                                   });
}

void ScreenAlertService::Activate() {
  // The object goes on first, so the controller acts on an alert that is active.
  SetActiveIfDiffers(_animatorAlertController->gameObject(), true);
  _animatorAlertController->Activate();
}

void ScreenAlertService::Deactivate() {
  // During the fade the object is still on, so a second call in that time passes through to the
  // controller again.
  if (_animatorAlertController->gameObject().activeSelf()) _animatorAlertController->Deactivate();
}

void ScreenAlertServiceInstaller::InstallBindings() {
  auto& container = Container();
  // The two parts are bound only in this inner container; the outer one gets just the interface,
  // resolved from the inner one and cached.
  auto alert = container.CreateSubContainer("ScreenAlert");
  alert->Bind<Quellbay::Utils::AnimatorStateListener>().FromInstance(_animatorStateListener);
  alert->Bind<AnimatorAlertController>().FromInstance(_animatorAlertController);
  alert->Bind<ui::IScreenAlertService, ScreenAlertService>().To<ScreenAlertService>().AsSingle();
  auto exposed = container.Bind<ui::IScreenAlertService>();
  Quellbay::Utils::ContainerQuellbayStaticExtensions::FromSubContainerInstanceCached(exposed, std::move(alert));
}

}  // namespace game::fishing
