// The feedback popup in the real project and location scene against the
// local server: what the player sends reaches the server once, and a send
// the server refuses leaves the typed text in place, lowers the blocker and
// lets the player leave, with no popup of the error pipeline.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/features/system_popups/feedback/user_feedback_popup_controller.h"
#include "game/networking/bad_connection_view_entry.h"
#include "game/ui/fishing_game_popups_navigator.h"
#include "game/ui/popup_convenience.h"
#include "game/ui/popup_manager.h"
#include "game/ui/popup_service.h"
#include "game/ui/popups/generic_popup.h"
#include "platform/ui/input_field.h"
#include "platform/ui/widgets.h"
#include "shared_model/protocol/custom_error_code.h"
#include "shared_model/protocol/custom_operation_code.h"
#include "tests/scene_end_to_end_fixture.h"

namespace EndToEnd {
namespace {

namespace sp = game::features::system_popups;
using Code = Common::Protocol::CustomOperationCode;
using P = game::ui::QuellbayPopups;

class FeedbackEndToEnd : public SceneEndToEnd {
 protected:
  // As the settings popup's feedback button opens it.
  std::shared_ptr<sp::UserFeedbackPopupController> Open() {
    const auto view = game::ui::IQbPopupNavigatorUtils::SetupAndShowPopup<sp::UserFeedbackPopupController>(
        *Scene()->Resolve<game::ui::IQbPopupService>(), P::UserFeedback);
    EXPECT_NE(view, nullptr);
    if (view) {
      EXPECT_TRUE(Play([&] { return view->gameObject().activeInHierarchy(); }));
    }
    return view;
  }
  static void Type(sp::UserFeedbackPopupController& view, const std::string& message) {
    view._name->SetText("Pike");
    view._email->SetText("pike@example.org");
    view._message->SetText(message);
  }
  std::shared_ptr<game::ui::GenericPopupController> ShownGeneric() const {
    const auto stack = Scene()->Resolve<game::ui::IPopupStackManager>();
    return game::ui::IPopupStackExtensions::GetFirstOrDefault<game::ui::GenericPopupController>(*stack);
  }
  int Popups() const { return Scene()->Resolve<game::ui::IPopupStackManager>()->PopupsInStack(); }
  int Sent() { return std::stoi(Count(static_cast<int>(Code::SendUserFeedback))); }
};

TEST_F(FeedbackEndToEnd, ASentMessageReachesTheServerOnceAndTheThanksCloseThePopup) {
  const auto view = Open();
  ASSERT_NE(view, nullptr);
  Type(*view, "The reel sticks");
  ASSERT_TRUE(view->_confirmButton->Click());
  EXPECT_TRUE(view->_inputBlocker->activeSelf()) << "the form is blocked while the send runs";
  ASSERT_TRUE(Play([&] { return ShownGeneric() != nullptr; }));
  EXPECT_EQ(Sent(), 1);
  EXPECT_FALSE(view->_inputBlocker->activeSelf());
  EXPECT_EQ(view->_message->text(), "");
  const auto thanks = ShownGeneric();
  ASSERT_TRUE(thanks->Model());
  EXPECT_EQ(thanks->Model()->Text, sp::UserFeedbackPopupController::DefaultPostConfirmationMessage);
  ASSERT_TRUE(thanks->_closeButton->Click());
  ASSERT_TRUE(Play([&] { return !view->gameObject().activeInHierarchy() && Popups() == 0; }));
  EXPECT_EQ(Sent(), 1);
}

TEST_F(FeedbackEndToEnd, ARefusedSendKeepsTheTextLowersTheBlockerAndThePopupStillCloses) {
  const auto view = Open();
  ASSERT_NE(view, nullptr);
  Type(*view, "The reel sticks");
  ASSERT_EQ(api_->Command("result " + std::to_string(static_cast<int>(Code::SendUserFeedback)) + " " +
                          std::to_string(static_cast<int>(Common::Protocol::CustomErrorCode::SendUserFeedbackFailed))),
            "ok");
  ASSERT_TRUE(view->_confirmButton->Click());
  ASSERT_TRUE(view->_inputBlocker->activeSelf());
  ASSERT_TRUE(Play([&] { return !view->_inputBlocker->activeSelf(); }));
  EXPECT_EQ(Sent(), 1);
  EXPECT_EQ(view->_name->text(), "Pike");
  EXPECT_EQ(view->_email->text(), "pike@example.org");
  EXPECT_EQ(view->_message->text(), "The reel sticks");
  EXPECT_TRUE(view->_confirmButton->interactable()) << "the player may send again";
  EXPECT_EQ(ShownGeneric(), nullptr) << "no thanks for a refused send";
  const auto connection = Project()->Resolve<game::networking::BadConnectionViewEntryData>()->State().Value();
  EXPECT_FALSE(connection.GenericPopupModel) << "a refusal is no network error";
  ASSERT_TRUE(view->_closeButton->Click());
  ASSERT_TRUE(Play([&] { return !view->gameObject().activeInHierarchy() && Popups() == 0; }));
}

}  // namespace
}  // namespace EndToEnd
