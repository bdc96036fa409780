#pragma once
// The system popups' views as the interface designer lays them out, every
// part a view reads set. The feedback and survey popups are popup templates,
// registered under their popup addresses ("UserFeedbackPopup", whose
// designer values may set "_emailRegex" and "_postConfirmationMessage", and
// "SurveyPopup"); the rate-us popup is laid out in the location scene.
#include <memory>

#include <nlohmann/json_fwd.hpp>

namespace platform::engine {
class GameObject;
class Transform;
}  // namespace platform::engine

namespace game::features::system_popups {

class RateUsView;

inline constexpr int RateUsStarsCount = 5;

// The feedback form on an inactive template: the three fields, the send and
// close buttons, and the blocker over the fields and the send button only.
std::shared_ptr<platform::engine::GameObject> MakeUserFeedbackPopupTemplate(const nlohmann::json& values);
std::shared_ptr<platform::engine::GameObject> MakeUserFeedbackPopupTemplate();
std::shared_ptr<platform::engine::GameObject> MakeSurveyPopupTemplate();
// The popup, made inactive under `parent`, with its five stars.
std::shared_ptr<RateUsView> BuildRateUsView(platform::engine::Transform* parent);

void RegisterSystemPopupTemplates();

}  // namespace game::features::system_popups
