// The survey invitation on screen: one generic popup per invitation shown,
// over the generic popup already on screen when there is one, and the two
// buttons, which record the answer, end the invitation and close the popup.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/analytics/surveys/survey_data.h"
#include "game/analytics/surveys/survey_model.h"
#include "game/analytics/surveys/survey_presenter.h"
#include "game/analytics/surveys/surveys_installer.h"
#include "game/networking/generic_popup_model.h"
#include "game/networking/testing/pipeline_fakes.h"
#include "game/ui/popups/generic_popup.h"
#include "game/ui/testing/popup_test_support.h"
#include "game/ui/testing/screens_test_rig.h"

namespace game::analytics::surveys {
namespace {

namespace engine = platform::engine;
using ui::QuellbayPopups;

// The presenter, the model and the tests share one data object. Showing the invitation in the data
// makes the presenter open the popup, and pressing a button sends the answer back into the same
// data through the model.
class SurveyPresenterTest : public ui::testing::UiTest {
 protected:
  // The popup instance is handed to the rig before the presenter exists, so the first invitation
  // already finds a generic popup to show.
  SurveyPresenterTest() {
    genericTemplate = ui::MakeGenericPopupTemplate();
    generic = engine::Instantiate(*genericTemplate)->GetComponent<ui::GenericPopupController>();
    rig.popups.Provide(QuellbayPopups::Generic, generic);
    presenter = std::make_shared<SurveyPresenter>(model, data, rig.service,
                                                  std::make_shared<networking::testing::FixedLocalisation>());
  }
  ~SurveyPresenterTest() override { presenter->Dispose(); }

  bool PopupOnScreen() const { return generic->gameObject().activeSelf(); }
  size_t Shows() const { return rig.recording->Shown.size(); }
  // Button 0 declines and button 1 accepts. A click that is not taken fails the test, but the
  // assertion leaves only this helper and the test body runs on.
  void Press(size_t button) { ASSERT_TRUE(generic->_buttons[button]->_button->Click()); }

  ui::testing::ScreensRig rig{log};
  std::shared_ptr<engine::GameObject> genericTemplate;
  std::shared_ptr<ui::GenericPopupController> generic;
  std::shared_ptr<SurveyData> data = std::make_shared<SurveyData>();
  std::shared_ptr<SurveyModel> model = std::make_shared<SurveyModel>(data);
  std::shared_ptr<SurveyPresenter> presenter;
};

TEST_F(SurveyPresenterTest, AShownInvitationOpensTheGenericPopupOnTheUpperLayerWithItsTwoAnswers) {
  EXPECT_EQ(Shows(), 0u);
  data->SetShown();
  // The second call changes nothing, as the invitation is already shown, so one popup is expected.
  data->SetShown();

  ASSERT_EQ(Shows(), 1u);
  const auto& shown = rig.recording->Shown[0];
  EXPECT_EQ(shown.Id, QuellbayPopups::Generic);
  EXPECT_EQ(shown.Navigation.Layer, 1);
  EXPECT_TRUE(shown.Navigation.SkipStateSwitching);
  EXPECT_FALSE(shown.Navigation.ReturnBackStates.has_value());
  EXPECT_FALSE(shown.Navigation.ClearPopupStackOnShow);
  EXPECT_FALSE(shown.Navigation.ClearPopupStackOnClose);
  ASSERT_TRUE(PopupOnScreen());
  const auto& popup = *generic->Model();
  EXPECT_EQ(popup.Header, "Survey");
  EXPECT_EQ(popup.Text, "<align=\"center\">A New Survey Is Available For You!\nWould you like to take it?");
  EXPECT_FALSE(popup.HaveCloseButton);
  ASSERT_EQ(popup.ButtonModels.size(), 2u);
  EXPECT_EQ(popup.ButtonModels[0]->Text, "Decline Invite");
  EXPECT_EQ(popup.ButtonModels[1]->Text, "Enter Survey");

  // Back to not shown, then shown again: a second invitation.
  Press(0);
  // The reset takes the invitation back to not shown. Only then is the next SetShown a change that
  // opens a popup again.
  data->Reset();
  data->SetShown();
  EXPECT_EQ(Shows(), 2u);
  EXPECT_TRUE(PopupOnScreen());
}

TEST_F(SurveyPresenterTest, EachAnswerIsRecordedThenTheInvitationEndsAndThePopupCloses) {
  struct Case {
    size_t button;
    bool accepted;
  };
  for (const Case c : {Case{0, false}, Case{1, true}}) {
    // Clears the answer and the ended state left by the previous round, so that both subscriptions
    // below see real changes.
    data->Reset();
    std::vector<std::string> order;
    // Subscribing delivers the current value at once. Skipping one value leaves only the changes
    // made by the button.
    auto response = data->Response().Skip(1).Subscribe([&](const std::optional<bool>& value) {
      order.push_back(value ? (*value ? "accepted" : "declined") : "none");
    });
    // Looks at the popup from within the notification. The entry "hidden on screen" proves that
    // the invitation ends while the popup is still up, so closing it is the last step.
    auto hidden = data->Hidden().Skip(1).Subscribe([&](bool value) {
      if (value) order.push_back(std::string("hidden") + (PopupOnScreen() ? " on screen" : ""));
    });
    data->SetShown();
    ASSERT_TRUE(PopupOnScreen());
    Press(c.button);

    EXPECT_EQ(data->Response().Value(), std::optional<bool>(c.accepted));
    EXPECT_TRUE(data->Hidden().Value());
    EXPECT_FALSE(PopupOnScreen());
    EXPECT_EQ(order, (std::vector<std::string>{c.accepted ? "accepted" : "declined", "hidden on screen"}));
    response->Dispose();
    hidden->Dispose();
  }
}

// The number of popups shown stays at 1 while the content changes from the error to the survey.
// The button pressed afterwards is the survey's, and its answer is recorded.
TEST_F(SurveyPresenterTest, AGenericPopupAlreadyOnScreenTakesTheInvitationInsteadOfASecondPopup) {
  auto other = std::make_shared<networking::GenericPopupModel>("Error", "Lost", true);
  ui::IQbPopupNavigatorUtils::SetupAndShowIPopup(*rig.service, QuellbayPopups::Generic, std::nullopt, other);
  ASSERT_EQ(Shows(), 1u);

  data->SetShown();
  EXPECT_EQ(Shows(), 1u);
  EXPECT_EQ(generic->Model()->Header, "Survey");
  Press(1);
  EXPECT_EQ(data->Response().Value(), std::optional<bool>(true));
  EXPECT_FALSE(PopupOnScreen());
}

// The popup outlives the presenter and its button can still be clicked, but the click no longer
// reaches the model.
TEST_F(SurveyPresenterTest, AfterDisposalAnInvitationShowsNothingAndAnOldButtonRecordsNothing) {
  data->SetShown();
  presenter->Dispose();
  Press(0);
  EXPECT_FALSE(data->Response().Value().has_value());
  data->Reset();
  data->SetShown();
  EXPECT_EQ(Shows(), 1u);
}

// The fixture's own presenter listens to other data than the container's, so the popup counted
// here was opened by the installed presenter.
TEST_F(SurveyPresenterTest, TheInstallerMakesOnePresenterWithTheContainerAndItsDisposalEndsIt) {
  platform::di::DiContainer container("app");
  container.Bind<ui::IQbPopupService>().FromInstance(rig.service);
  container.Bind<networking::ILocalisationDataProvider>().FromInstance(std::make_shared<networking::testing::FixedLocalisation>());
  container.Install<SurveysInstaller>();
  container.ResolveRoots();
  auto installed = container.Resolve<SurveyData>();
  EXPECT_EQ(container.Resolve<ISurveyData>(), installed);
  EXPECT_EQ(container.Resolve<SurveyPresenter>(), container.Resolve<SurveyPresenter>());

  installed->SetShown();
  EXPECT_EQ(Shows(), 1u);
  // Answers through the model without a button, which shows that the container's model and data
  // belong together.
  container.Resolve<ISurveyModel>()->OnResponded(false);
  EXPECT_EQ(installed->Response().Value(), std::optional<bool>(false));
  // Takes the popup off the screen before the last check. If it were still up, a new invitation
  // would reuse it and the count would stay at 1 even with a living presenter.
  Press(0);
  container.Disposables().Dispose();
  installed->Reset();
  installed->SetShown();
  EXPECT_EQ(Shows(), 1u);
}

}  // namespace
}  // namespace game::analytics::surveys
