// The feedback popup against a loopback server: which texts can be sent, that
// the model is what goes out, and what the player sees after the server
// accepted or refused it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/features/system_popups/feedback/user_feedback_installer.h"
#include "game/features/system_popups/feedback/user_feedback_model.h"
#include "game/features/system_popups/feedback/user_feedback_popup_controller.h"
#include "game/features/system_popups/feedback/user_feedback_service.h"
#include "game/features/system_popups/system_popups_layouts.h"
#include "game/networking/feature_network_handlers.h"
#include "game/networking/testing/game_network.h"
#include "game/networking/testing/pipeline_fakes.h"
#include "game/ui/popups/generic_popup.h"
#include "game/ui/testing/screens_test_rig.h"
#include "libs/foundation/capturing_log_writer.h"
#include "platform/di/di_container.h"
#include "platform/ui/input_field.h"
#include "platform/ui/widgets.h"
#include "shared_model/protocol/custom_error_code.h"
#include "shared_model/protocol/request_and_response/account_records.h"

namespace game::features::system_popups {
namespace {

namespace engine = platform::engine;
namespace RAR = ::Common::Protocol::RequestAndResponse;
using ::Common::Protocol::CustomErrorCode;
using Code = ::Common::Protocol::CustomOperationCode;
using Orvendal::Logger::CapturingLogWriter;
using P = ui::QuellbayPopups;

// Wires the real popup, model and service to a loopback network by hand. Text typed into the view
// lands in the model, the service sends the model when the player confirms, and the view reacts to
// the outcome.
class UserFeedbackPopup : public ::testing::Test {
 protected:
  UserFeedbackPopup() {
    generic = engine::Instantiate(*ui::MakeGenericPopupTemplate())->GetComponent<ui::GenericPopupController>();
    rig.popups.Provide(P::Generic, generic);
    view = engine::Instantiate(*MakeUserFeedbackPopupTemplate())->GetComponent<UserFeedbackPopupController>();
    view->Construct(model, localisation, rig.service);
    rig.popups.Provide(P::UserFeedback, view);
  }
  ~UserFeedbackPopup() override {
    // The engine lives inside net, so both popups are destroyed and a frame is run here, while it
    // still exists.
    for (auto* object : {&view->gameObject(), &generic->gameObject()}) engine::Object::Destroy(object);
    net.engine.Step();
    // The capturing writer was installed for the whole process, so it is removed before the next
    // test logs anything.
    Orvendal::Logger::Log::SetLogger(nullptr);
  }

  // As the settings popup opens it.
  void Open() { ui::IQbPopupNavigatorUtils::SetupAndShowIPopup(*rig.service, P::UserFeedback); }
  // The three fields are set one after another, so the form passes through mixed states; only the
  // state after the last edit is meant to be checked.
  void Type(const std::string& name, const std::string& email, const std::string& message) {
    view->_name->SetText(name);
    view->_email->SetText(email);
    view->_message->SetText(message);
  }
  bool Sendable() const { return view->_confirmButton->interactable(); }
  bool Blocked() const { return view->_inputBlocker->activeSelf(); }
  bool IsOpen(const ui::BaseViewController& popup) const { return popup.gameObject().activeSelf(); }
  // Replies need frames to arrive, so the tests wait by stepping the engine until the condition
  // holds, and assert the result so that a condition never met fails the test.
  bool Until(const std::function<bool()>& done) { return TestNet::StepFramesUntil(net.engine, done); }
  // Called before the button is pressed, so that the reply is ready when the request reaches the
  // server.
  void AnswerSent() {
    net.Answer(Code::SendUserFeedback, 0, std::optional(networking::testing::WithRequired(RAR::SendUserFeedbackResponse{})));
  }

  // Members are built in this order and destroyed in reverse. The network comes first because the
  // service takes it while being built, and because the engine inside it has to outlast the
  // popups; log likewise comes before the rig that refers to it.
  networking::testing::LoopbackGameNetwork net;
  std::shared_ptr<CapturingLogWriter> logWriter = CapturingLogWriter::InstallGlobal();
  ui::testing::Log log;
  ui::testing::ScreensRig rig{log};
  std::shared_ptr<UserFeedbackModel> model = std::make_shared<UserFeedbackModel>();
  std::shared_ptr<networking::testing::FixedLocalisation> localisation = std::make_shared<networking::testing::FixedLocalisation>();
  // No test calls the service directly, but it must stay alive: it is what turns the model's
  // confirmation into a request.
  std::shared_ptr<UserFeedbackService> service = std::make_shared<UserFeedbackService>(
      model, std::make_shared<networking::UserInteractionNetworkOperations>(net.network));
  std::shared_ptr<ui::GenericPopupController> generic;
  std::shared_ptr<UserFeedbackPopupController> view;
};

TEST_F(UserFeedbackPopup, EachCheckDecidesInOrderAndTheSendButtonFollowsEveryEdit) {
  Open();
  EXPECT_FALSE(Sendable()) << "an empty form";
  struct Case {
    std::string name, email, message;
    bool sendable;
  } cases[] = {
      {"Pike", "pike@example.org", "The reel sticks", true},
      {"", "pike@example.org", "The reel sticks", false},
      {"   ", "pike@example.org", "The reel sticks", false},
      {"Pike", "", "The reel sticks", false},
      {"Pike", "pike@example", "The reel sticks", false},
      {"Pike", "pike@@example.org", "The reel sticks", false},
      {"Pike", "pi@ke@example.org", "The reel sticks", false},
      {"Pike", "pike @example.org", "The reel sticks", false},
      {"Pike", "write to pike@example.org", "The reel sticks", false},
      {"Pike", "pike@example.org.", "The reel sticks", false},
      {"Pike", "pike@.org", "The reel sticks", false},
      {"Pike", "@example.org", "The reel sticks", false},
      {"Pike", "p.i-k+e@mail.example.org", "The reel sticks", true},
      {"Pike", "pike@example.org", "", false},
      {"Pike", "pike@example.org", " \t\n", false},
      {" Pike ", "pike@example.org", " ok ", true},
  };
  // The rows share one open popup with no reset between them, so an accepted row after refused
  // ones also shows that the button comes back on.
  for (const auto& c : cases) {
    Type(c.name, c.email, c.message);
    EXPECT_EQ(Sendable(), c.sendable) << "'" << c.name << "' '" << c.email << "' '" << c.message << "'";
  }
}

TEST_F(UserFeedbackPopup, AnotherExpressionFromTheLayoutDecidesTheAddressAndOneThatDoesNotCompileAcceptsNone) {
  // The expression is a field of the view, replaced here before the popup opens and before
  // anything is typed.
  view->_emailRegex = "@";
  Open();
  Type("Pike", "anything @ at all", "m");
  EXPECT_TRUE(Sendable()) << "a match anywhere is enough";
  // An unclosed group and an unclosed bracket, which cannot compile. It is swapped in while the
  // popup is open, so the next edit has to pick it up.
  view->_emailRegex = "([";
  Type("Pike", "pike@example.org", "m2");
  EXPECT_FALSE(Sendable());
  // Type changes both the address and the message after the swap, yet a single error is expected:
  // the bad expression is reported once, not at every edit.
  EXPECT_EQ(logWriter->Texts(CapturingLogWriter::Op::Error).size(), 1u);
}

TEST_F(UserFeedbackPopup, TheModelFollowsTheFieldsAndIsWhatIsSent) {
  Open();
  Type("Pike", "pike@example.org", "The reel sticks");
  EXPECT_EQ(model->Name, "Pike");
  EXPECT_EQ(model->Email, "pike@example.org");
  EXPECT_EQ(model->Message, "The reel sticks");
  // Changes the model behind the field's back. The field still reads "The reel sticks", so the
  // text that reaches the server tells which of the two was sent.
  model->Message = "Changed after typing";
  AnswerSent();
  ASSERT_TRUE(view->_confirmButton->Click());
  // The request has to arrive before Sent and SentCode can read entry 0.
  ASSERT_TRUE(Until([&] { return net.server.Requests().size() == 1; }));
  const auto sent = net.Sent<RAR::SendUserFeedbackRequest>(0);
  EXPECT_EQ(net.SentCode(0), static_cast<int>(Code::SendUserFeedback));
  EXPECT_EQ(sent.UserName, std::optional<std::string>("Pike"));
  EXPECT_EQ(sent.Email, std::optional<std::string>("pike@example.org"));
  EXPECT_EQ(sent.Message, std::optional<std::string>("Changed after typing"));
  // The logs are present but empty, which is not the same as an absent value.
  EXPECT_EQ(sent.Logs, std::optional<std::vector<uint8_t>>(std::vector<uint8_t>{}));
}

TEST_F(UserFeedbackPopup, AnAcceptedSendEmptiesTheFormThanksThePlayerAndClosingTheThanksClosesThePopup) {
  Open();
  Type("Pike", "pike@example.org", "The reel sticks");
  AnswerSent();
  ASSERT_TRUE(view->_confirmButton->Click());
  // No frame has been stepped since the click, so the blocker must go up within the click itself,
  // leaving no gap for a second press.
  EXPECT_TRUE(Blocked()) << "the form is blocked while the send runs";
  ASSERT_TRUE(Until([&] { return IsOpen(*generic); }));
  EXPECT_FALSE(Blocked());
  for (const auto& field : {view->_name, view->_email, view->_message}) EXPECT_EQ(field->text(), "");
  // The joined text is empty only if all three parts are, so one check covers the whole model.
  EXPECT_EQ(model->Name + model->Email + model->Message, "");
  // Emptying the fields also turns the button off, so the player cannot send a blank form next.
  EXPECT_FALSE(Sendable());
  ASSERT_TRUE(generic->Model());
  EXPECT_EQ(generic->Model()->Header, "");
  EXPECT_EQ(generic->Model()->Text, UserFeedbackPopupController::DefaultPostConfirmationMessage);
  EXPECT_TRUE(generic->Model()->HaveCloseButton);
  // With no buttons in the model, the close button is the way out of the thanks, and the click
  // below uses it.
  EXPECT_TRUE(generic->Model()->ButtonModels.empty());
  EXPECT_TRUE(IsOpen(*view));

  // One click closes two popups: the thanks, and the feedback popup beneath it. The empty stack
  // shows that neither was merely hidden.
  ASSERT_TRUE(generic->_closeButton->Click());
  EXPECT_FALSE(IsOpen(*generic));
  EXPECT_FALSE(IsOpen(*view));
  EXPECT_EQ(rig.popups.stack->PopupsInStack(), 0);
}

TEST_F(UserFeedbackPopup, ARefusedSendKeepsTheTextLowersTheBlockerAndThePlayerCanSendAgainOrLeave) {
  Open();
  Type("Pike", "pike@example.org", "The reel sticks");
  // The server answers with an error code instead of a response body.
  net.AnswerCode(Code::SendUserFeedback, static_cast<int16_t>(CustomErrorCode::SendUserFeedbackFailed));
  ASSERT_TRUE(view->_confirmButton->Click());
  // A refusal opens no popup to wait for, so the lowered blocker marks the end of the send.
  ASSERT_TRUE(Until([&] { return !Blocked(); }));
  EXPECT_EQ(view->_name->text(), "Pike");
  EXPECT_EQ(view->_email->text(), "pike@example.org");
  EXPECT_EQ(view->_message->text(), "The reel sticks");
  EXPECT_TRUE(Sendable());
  EXPECT_FALSE(IsOpen(*generic)) << "no thanks for a refused send";
  // A refused send must leave a warning, but what the player wrote and their address must not end
  // up in the log.
  const auto warnings = logWriter->Texts(CapturingLogWriter::Op::Warning);
  ASSERT_FALSE(warnings.empty());
  for (const auto& line : warnings) {
    EXPECT_EQ(line.find("The reel sticks"), std::string::npos) << line;
    EXPECT_EQ(line.find("pike@example.org"), std::string::npos) << line;
  }

  // Again, accepted this time.
  AnswerSent();
  // Nothing is typed again: the text kept after the refusal is what goes out this time.
  ASSERT_TRUE(view->_confirmButton->Click());
  ASSERT_TRUE(Until([&] { return IsOpen(*generic); }));
  ASSERT_TRUE(generic->_closeButton->Click());
  EXPECT_FALSE(IsOpen(*view));

  // Refused once more, then left through the close button.
  Open();
  // The accepted send emptied the form, so it has to be filled in again before the button can be
  // pressed.
  Type("Pike", "pike@example.org", "Still sticky");
  net.AnswerCode(Code::SendUserFeedback, static_cast<int16_t>(CustomErrorCode::SendUserFeedbackFailed));
  ASSERT_TRUE(view->_confirmButton->Click());
  ASSERT_TRUE(Until([&] { return !Blocked(); }));
  // After a refusal the player can leave directly, without the thanks in between.
  ASSERT_TRUE(view->_closeButton->Click());
  EXPECT_FALSE(IsOpen(*view));
  EXPECT_EQ(rig.popups.stack->PopupsInStack(), 0);
}

TEST_F(UserFeedbackPopup, ShowingThePopupAgainKeepsWhatWasTypedAndLowersTheBlocker) {
  Open();
  Type("Pike", "pike@example.org", "Half a thought");
  view->_closeButton->Click();
  // Raises the blocker by hand while the popup is closed, as if a send had left it up; opening
  // must lower it, or the form could not be used.
  view->_inputBlocker->SetActive(true);
  Open();
  EXPECT_FALSE(Blocked());
  EXPECT_EQ(view->_message->text(), "Half a thought");
  // No field was edited since reopening, so the button has to be right from the opening alone.
  EXPECT_TRUE(Sendable());
}

// Does without the fixture: there is no popup here, only the installer's bindings, and the model
// is confirmed directly.
TEST(UserFeedbackInstallerTest, TheServiceIsMadeWithTheContainerAndSendsWhatTheModelConfirms) {
  networking::testing::LoopbackGameNetwork net;
  auto container = std::make_shared<platform::di::DiContainer>();
  container->Bind<networking::GameNetwork>().FromInstance(net.network);
  container->Install<UserFeedbackInstaller>();
  // The test never resolves the service by name, so this step must create it; otherwise nothing
  // would act on Confirm below.
  container->ResolveRoots();
  auto model = container->Resolve<UserFeedbackModel>();
  int received = 0;
  // Counts the confirmations that come back, which gives the wait below something to watch.
  model->ConfirmationReceived += [&received] { ++received; };
  model->Name = "Pike";
  model->Email = "pike@example.org";
  model->Message = "Hello";
  net.Answer(Code::SendUserFeedback, 0, std::optional(networking::testing::WithRequired(RAR::SendUserFeedbackResponse{})));
  model->Confirm();
  ASSERT_TRUE(TestNet::StepFramesUntil(net.engine, [&] { return received == 1; }));
  EXPECT_EQ(net.Sent<RAR::SendUserFeedbackRequest>(0).UserName, std::optional<std::string>("Pike"));
  // The container hands out one shared model. A new one per request would leave the service
  // sending a different model from the one filled in here.
  EXPECT_EQ(container->Resolve<UserFeedbackModel>(), model);
}

}  // namespace
}  // namespace game::features::system_popups
