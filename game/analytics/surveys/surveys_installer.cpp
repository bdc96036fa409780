/*
 * Wires the survey classes around one shared SurveyData, through which the model's changes reach
 * the presenter.
 */
#include "game/analytics/surveys/surveys_installer.h"

#include "game/analytics/surveys/survey_data.h"
#include "game/analytics/surveys/survey_model.h"
#include "game/analytics/surveys/survey_presenter.h"
#include "game/networking/localisation_data_provider.h"
#include "game/ui/popup_service.h"

namespace game::analytics::surveys {

void SurveysInstaller::InstallBindings() {
  auto& container = Container();
  container.BindInterfacesTo<SurveyModel>().AsSingle();
  // Bound as itself too, because SurveyModel depends on the concrete class.
  container.BindInterfacesAndSelfTo<SurveyData>().AsSingle();
  // The presenter skips the value current when it subscribes, so it must exist before an
  // invitation is shown.
  container.Bind<SurveyPresenter, platform::IDisposable>().To<SurveyPresenter>().AsSingle().NonLazy();
}

}  // namespace game::analytics::surveys
