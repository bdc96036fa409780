#pragma once
// Shows a survey invitation in the generic message popup each time the
// invitation becomes shown: over the generic popup already on screen when
// there is one, else as a new popup on the upper layer that leaves the
// fishing screen's state alone. "Decline Invite" and "Enter Survey" record
// the answer, end the invitation and close the popup. Main thread only.
#include <memory>
#include <string>

#include "game/analytics/surveys/survey_data.h"
#include "game/analytics/surveys/survey_model.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::networking {
class ILocalisationDataProvider;
}
namespace game::ui {
class IPopup;
class IQbPopupService;
}  // namespace game::ui

namespace game::analytics::surveys {

class SurveyPresenter final : public platform::IDisposable {
 public:
  using Dependencies =
      platform::di::Deps<ISurveyModel, ISurveyData, ui::IQbPopupService, networking::ILocalisationDataProvider>;
  using Interfaces = platform::di::Contracts<platform::IDisposable>;

  static constexpr const char* HeaderKey = "Survey";
  static constexpr const char* TextKey = "<align=\"center\">A New Survey Is Available For You!\nWould you like to take it?";
  static constexpr const char* DeclineKey = "Decline Invite";
  static constexpr const char* EnterKey = "Enter Survey";
  static constexpr int PopupLayer = 1;

  SurveyPresenter(std::shared_ptr<ISurveyModel> model, std::shared_ptr<ISurveyData> data,
                  std::shared_ptr<ui::IQbPopupService> popupService,
                  std::shared_ptr<networking::ILocalisationDataProvider> localisation);
  ~SurveyPresenter() override;
  SurveyPresenter(const SurveyPresenter&) = delete;
  SurveyPresenter& operator=(const SurveyPresenter&) = delete;

  void OnPermissionAccepted(bool accepted);
  void Dispose() override;

 private:
  void ShowInvitation();
  void Answer(bool accepted);

  const std::shared_ptr<ISurveyModel> _model;
  const std::shared_ptr<ISurveyData> _data;
  const std::shared_ptr<ui::IQbPopupService> _popupService;
  const std::shared_ptr<networking::ILocalisationDataProvider> _localisation;
  // The popup showing the invitation.
  std::shared_ptr<ui::IPopup> _popup;
  platform::DisposablePtr _subscription;
  // The buttons' callbacks may outlive the presenter.
  std::shared_ptr<char> _alive = std::make_shared<char>();
};

}  // namespace game::analytics::surveys
