/*
 * Builds the screen alert as a template from designer values and registers that builder under the
 * layout's address. The bool name is read first, because the animator's transitions are then keyed
 * by it; the same animator is handed to the alert controller and the state listener, and both of
 * those to the installer on the root.
 */
#include "game/fishing/hud/screen_alert_layout.h"

#include <string>

#include <nlohmann/json.hpp>

#include "game/fishing/hud/layout_parts.h"
#include "game/fishing/hud/screen_alert_service.h"
#include "game/services/balancing/designer_values_reader.h"
#include "platform/assets/addressables.h"
#include "platform/engine/transform.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::fishing::hud {

namespace {

// Anchors on the parent's two opposite corners with no size delta make the rectangle follow the
// parent's size.
std::shared_ptr<platform::engine::RectTransform> StretchedRect(platform::engine::GameObject& object) {
  auto rect = layouts::RectOf(object);
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({0, 0});
  return rect;
}

}  // namespace

std::shared_ptr<platform::engine::GameObject> MakeScreenAlertLayout(const nlohmann::json& designerValues) {
  const services::balancing::AssetReader reader("ScreenBorderAlert");
  const std::string at = "the layout";
  if (!designerValues.is_object()) reader.Refuse(at, "an object");
  auto root = platform::engine::GameObject::CreateTemplate("ScreenBorderAlert");
  root->AddComponent<platform::engine::RectTransform>();
  StretchedRect(*root);
  auto alert = layouts::Child(*root, "Alert");
  StretchedRect(*alert);
  alert->AddComponent<platform::ui::Image>();
  // Only the child is off; the root with the installer stays on, so the bindings do not depend on
  // the alert being shown.
  alert->SetActive(false);

  auto controller = alert->AddComponent<AnimatorAlertController>();
  // Default set before the read, as is the fade's 0.5 seconds below.
  controller->BoolPropertyName = "Enabled";
  reader.String(reader.Object(designerValues, "_animatorAlertController", at), "BoolPropertyName",
                at + "._animatorAlertController", controller->BoolPropertyName);
  platform::ui::Animator::Clip fade;
  fade.length = 0.5f;
  reader.Float(reader.Object(designerValues, "_fadeOut", at), "length", at + "._fadeOut", fade.length);
  fade.next = ScreenAlertService::Deactivated;

  auto animator = alert->AddComponent<platform::ui::Animator>();
  animator->AddState(ScreenAlertService::Deactivated);
  // Taken after the designer value was read, so the transitions use the same name the controller
  // will set.
  const std::string& flag = controller->BoolPropertyName;
  animator->AddBoolTransition(ScreenAlertService::Deactivated, ScreenAlertActiveState, flag, true);
  animator->AddBoolTransition(ScreenAlertActiveState, ScreenAlertFadeState, flag, false);
  // Lets an alert switched on again in mid-fade return to its active state without passing through
  // the rest state.
  animator->AddBoolTransition(ScreenAlertFadeState, ScreenAlertActiveState, flag, true);
  animator->SetClip(ScreenAlertFadeState, std::move(fade));
  controller->_animator = animator;
  auto listener = alert->AddComponent<Quellbay::Utils::AnimatorStateListener>();
  // The listener must watch the animator the controller drives, or the service would not hear of
  // the rest state.
  listener->_animator = animator;

  auto installer = root->AddComponent<ScreenAlertServiceInstaller>();
  installer->_animatorStateListener = listener;
  installer->_animatorAlertController = controller;
  return root;
}

void RegisterScreenAlertLayout() {
  platform::assets::Addressables::RegisterTemplate(ScreenAlertLayoutAddress, MakeScreenAlertLayout);
}

}  // namespace game::fishing::hud
