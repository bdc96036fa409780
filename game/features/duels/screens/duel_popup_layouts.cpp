/*
 * Builds the two duel invitation layouts in code as template object trees and registers them with
 * the asset system under their addresses. Each builder makes an inactive root, adds the popup
 * component to it, hangs the parts below it and stores them in the popup's public fields. The
 * parts shared by both layouts come from one helper, so the popup base finds the same fields
 * filled either way. Only the banner reads the designer's values.
 */
#include "game/features/duels/screens/duel_popup_layouts.h"

#include <nlohmann/json.hpp>

#include "game/features/duels/screens/duel_popup.h"
#include "game/features/duels/screens/layout_parts.h"
#include "game/features/shop/views/offer_tracking_timer.h"
#include "platform/assets/addressables.h"
#include "platform/assets/designer_values.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace game::features::duels::screens {

namespace {

using parts::UiObject;
using parts::PartOn;
using parts::Tuned;

namespace engine = platform::engine;
namespace widgets = platform::ui;
using engine::GameObject;
using engine::Transform;

// Takes a pair only when it holds exactly two numbers. [0.5, 1.0] becomes x 0.5 and y 1.0, while
// [0.5], a missing key or values that are no JSON object give the fallback.
engine::Vector2 TunedPoint(const nlohmann::json& values, const char* key, engine::Vector2 fallback) {
  if (!values.is_object() || !values.contains(key)) return fallback;
  const auto point = platform::assets::DesignerValue<std::vector<float>>(values, key);
  return point.size() == 2 ? engine::Vector2{point[0], point[1]} : fallback;
}

std::shared_ptr<GameObject> TemplateRoot(const std::string& name) {
  auto root = GameObject::CreateTemplate(name);
  root->AddComponent<engine::RectTransform>();
  return root;
}

// The opponent's avatar, flag, name and rank, and the accept button.
void LayOutOpponent(DuelPopup& popup, Transform* at) {
  // The popup's fields point at the template's own parts, so a new part field also needs remapping
  // in the popup's OnCloned, or a copy would go on driving the template.
  popup._avatar = PartOn<widgets::Image>("Avatar", at);
  auto flag = UiObject("Flag", at);
  popup._flag = flag->AddComponent<FlagController>();
  popup._flag->_flagMesh = flag->AddComponent<widgets::MeshRenderer>();
  popup._nickname = PartOn<widgets::Text>("Nickname", at);
  popup._rank = PartOn<widgets::Text>("Rank", at);
  popup._okButton = PartOn<widgets::Button>("OkButton", at);
  popup._okButton->gameObject().AddComponent<widgets::Image>();
}

}  // namespace

std::shared_ptr<GameObject> MakeDuelPopupSmallTemplate(const nlohmann::json& values) {
  auto root = TemplateRoot("DuelPopupSmall");
  auto popup = root->AddComponent<DuelPopupVariant1>();
  auto banner = UiObject("Banner", &root->transform());
  // `_root` is the banner, not the object that carries the popup component. The canvas group sits
  // on the same banner, so its alpha covers the parts laid out below.
  popup->_root = banner->GetComponent<engine::RectTransform>();
  popup->_canvasGroup = banner->AddComponent<widgets::CanvasGroup>();
  LayOutOpponent(*popup, &banner->transform());
  popup->_message = PartOn<widgets::Text>("Message", &banner->transform());
  // Over the banner, off until the popup shows.
  auto swipe = UiObject("SwipeArea", &banner->transform());
  swipe->AddComponent<widgets::Image>();
  popup->_swipeClickableArea = swipe->AddComponent<widgets::EventTrigger>();
  swipe->SetActive(false);
  // Each field's current value goes in as the fallback, which keeps the defaults in the popup
  // class alone: without "_showDuration" the banner keeps its 0.3.
  popup->_showDuration = Tuned(values, "_showDuration", popup->_showDuration);
  popup->_swipeThreshold = Tuned(values, "_swipeThreshold", popup->_swipeThreshold);
  popup->_shownAlpha = Tuned(values, "_shownAlpha", popup->_shownAlpha);
  popup->_hiddenAlpha = Tuned(values, "_hiddenAlpha", popup->_hiddenAlpha);
  popup->_shownPivot = TunedPoint(values, "_shownPivot", popup->_shownPivot);
  popup->_hiddenPivot = TunedPoint(values, "_hiddenPivot", popup->_hiddenPivot);
  root->SetActive(false);
  return root;
}

// The designer's values are unnamed here because the panel reads none; the parameter is kept so
// that both builders fit the same registration call.
std::shared_ptr<GameObject> MakeDuelPopupBigTemplate(const nlohmann::json&) {
  auto root = TemplateRoot("DuelPopupBig");
  auto popup = root->AddComponent<DuelPopupVariant2>();
  auto* panel = &UiObject("Panel", &root->transform())->transform();
  LayOutOpponent(*popup, panel);
  popup->_title = PartOn<widgets::Text>("Title", panel);
  popup->_message = PartOn<widgets::Text>("Message", panel);
  auto timer = UiObject("Timer", panel);
  popup->_timer = timer->AddComponent<shop::OfferTrackingTimer>();
  popup->_timer->_timerText = PartOn<widgets::Text>("Time", &timer->transform());
  popup->_cancelButton = PartOn<widgets::Button>("CancelButton", panel);
  popup->_cancelButton->gameObject().AddComponent<widgets::Image>();
  root->SetActive(false);
  return root;
}

void RegisterDuelPopupTemplates() {
  platform::assets::Addressables::RegisterTemplate(DuelPopupSmallLayoutAddress, MakeDuelPopupSmallTemplate);
  platform::assets::Addressables::RegisterTemplate(DuelPopupBigLayoutAddress, MakeDuelPopupBigTemplate);
}

}  // namespace game::features::duels::screens
