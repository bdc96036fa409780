/*
 * Builds the object trees of the system popups in code and fills the fields their controllers and
 * views read. The helpers in the unnamed namespace make the objects with their components, so a
 * builder names the pieces and chooses their parents. RegisterSystemPopupTemplates hands the
 * feedback and survey builders to Addressables as callbacks, so it has to run before either
 * address is asked for. The rate-us popup is not registered there: its caller builds it directly
 * under a parent.
 */
#include "game/features/system_popups/system_popups_layouts.h"

#include <string>

#include <nlohmann/json.hpp>

#include "game/features/system_popups/feedback/user_feedback_popup_controller.h"
#include "game/features/system_popups/rate_us/rate_us_view.h"
#include "game/features/system_popups/survey/survey_popup_controller.h"
#include "game/ui/popup_service.h"
#include "platform/assets/addressables.h"
#include "platform/assets/designer_values.h"
#include "platform/engine/asset_types.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/animator.h"
#include "platform/ui/input_field.h"
#include "platform/ui/widgets.h"

namespace game::features::system_popups {

namespace {

namespace engine = platform::engine;
namespace widgets = platform::ui;

// The active flag is set before the object is returned, so a caller that passes false adds its
// components to an object that is already inactive.
std::shared_ptr<engine::GameObject> PopupObject(const std::string& name, engine::Transform* parent, bool active = true) {
  auto object = engine::GameObject::Create(name, parent);
  object->AddComponent<engine::RectTransform>();
  object->SetActive(active);
  return object;
}

template <class T>
std::shared_ptr<T> PopupPart(const std::string& name, engine::Transform* parent, bool active = true) {
  return PopupObject(name, parent, active)->template AddComponent<T>();
}

// The label is always made as a child, but its text component is handed out only when `caption` is
// given; the feedback and rate-us buttons pass nothing and their labels stay untouched here.
std::shared_ptr<widgets::Button> CaptionedButton(const std::string& name, engine::Transform* parent,
                                                 std::shared_ptr<widgets::Text>* caption = nullptr) {
  auto button = PopupPart<widgets::Button>(name, parent);
  auto text = PopupPart<widgets::Text>("Label", &button->transform());
  // The image sits on the button's own object, not on the label, and is the graphic the button
  // drives.
  button->targetGraphic = button->gameObject().AddComponent<widgets::Image>();
  if (caption) *caption = std::move(text);
  return button;
}

std::shared_ptr<widgets::InputField> TextEntry(const std::string& name, engine::Transform* parent) {
  return PopupPart<widgets::InputField>(name, parent);
}

std::shared_ptr<engine::GameObject> PopupTemplate(const std::string& name) {
  auto popup = engine::GameObject::CreateTemplate(name);
  popup->AddComponent<engine::RectTransform>();
  popup->SetActive(false);
  return popup;
}

}  // namespace

std::shared_ptr<engine::GameObject> MakeUserFeedbackPopupTemplate(const nlohmann::json& values) {
  auto popup = PopupTemplate("UserFeedbackPopup");
  auto view = popup->AddComponent<UserFeedbackPopupController>();
  auto* root = &popup->transform();
  auto form = PopupObject("Form", root);
  auto* at = &form->transform();
  view->_name = TextEntry("Name", at);
  view->_email = TextEntry("Email", at);
  view->_message = TextEntry("Message", at);
  view->_confirmButton = CaptionedButton("SendButton", at);
  // Over the form, under the close button: a send in flight never keeps the player in.
  view->_inputBlocker = PopupObject("InputBlocker", at, false);
  // The layering comes from the order of creation: the blocker is the form's last child, after the
  // fields and the send button, and the close button is added to the root after the form.
  view->_inputBlocker->AddComponent<widgets::Image>();
  view->_closeButton = CaptionedButton("CloseButton", root);
  // Each key is looked up on its own, so designer values that set one of them leave the other at
  // the controller's own value, and values that are not an object change nothing.
  if (values.is_object()) {
    if (values.contains("_emailRegex")) view->_emailRegex = platform::assets::DesignerValue<std::string>(values, "_emailRegex");
    if (values.contains("_postConfirmationMessage"))
      view->_postConfirmationMessage = platform::assets::DesignerValue<std::string>(values, "_postConfirmationMessage");
  }
  return popup;
}

std::shared_ptr<engine::GameObject> MakeUserFeedbackPopupTemplate() { return MakeUserFeedbackPopupTemplate(nlohmann::json::object()); }

std::shared_ptr<engine::GameObject> MakeSurveyPopupTemplate() {
  auto popup = PopupTemplate("SurveyPopup");
  auto view = popup->AddComponent<SurveyPopupController>();
  auto* root = &popup->transform();
  view->_messageText = PopupPart<widgets::Text>("Message", root);
  // The address of the view's field goes in as `caption`, so the helper writes the label straight
  // into the view.
  view->_duelsButton = CaptionedButton("DuelsButton", root, &view->_duelsButtonText);
  view->_fishingButton = CaptionedButton("FishingButton", root, &view->_fishingButtonText);
  return popup;
}

std::shared_ptr<RateUsView> BuildRateUsView(engine::Transform* parent) {
  auto popup = PopupObject("RateUsPopup", parent, false);
  auto view = popup->AddComponent<RateUsView>();
  view->_animator = popup->AddComponent<widgets::Animator>();
  auto* root = &popup->transform();
  auto stars = PopupObject("Stars", root);
  // All the stars share this one pair of sprites, so a star is lit exactly when its image holds
  // the `rated` pointer; the view's tests read the stars that way.
  const auto rated = std::make_shared<engine::Sprite>("star_rated", engine::Vector2{64, 64});
  const auto unrated = std::make_shared<engine::Sprite>("star_unrated", engine::Vector2{64, 64});
  // Star numbers start at 1 while _starViews starts at 0, so _starViews[2] is the star that rates
  // 3.
  for (int starId = 1; starId <= RateUsStarsCount; ++starId) {
    auto star = PopupPart<RateUsStarView>("Star" + std::to_string(starId), &stars->transform());
    star->_starId = starId;
    star->_button = star->gameObject().AddComponent<widgets::Button>();
    star->_image = star->gameObject().AddComponent<widgets::Image>();
    star->_button->targetGraphic = star->_image;
    star->_rateSprite = rated;
    star->_unrateSprite = unrated;
    view->_starViews.push_back(std::move(star));
  }
  view->_rateButton = CaptionedButton("RateButton", root);
  view->_closeButton = CaptionedButton("CloseButton", root);
  return view;
}

void RegisterSystemPopupTemplates() {
  platform::assets::Addressables::RegisterTemplate(ui::PopupTemplateAddress("UserFeedbackPopup"),
                                                   [](const nlohmann::json& values) { return MakeUserFeedbackPopupTemplate(values); });
  // The survey builder takes no designer values, so the callback ignores them.
  platform::assets::Addressables::RegisterTemplate(ui::PopupTemplateAddress("SurveyPopup"),
                                                   [](const nlohmann::json&) { return MakeSurveyPopupTemplate(); });
}

}  // namespace game::features::system_popups
