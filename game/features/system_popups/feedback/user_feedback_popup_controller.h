#pragma once
// The feedback popup: a name, an e-mail address and a message, a send button
// that works only while all three are acceptable, and an input blocker over
// the form while a send runs. Every edit goes to the model at once, so what
// is sent is the model. After a send the server accepted, the fields empty
// and a thank-you popup follows; closing it closes this popup too. After a
// failed send the blocker goes down and the text stays, so the player can
// send again or close the popup (the close button lies outside the blocker).
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "game/ui/view_controllers.h"
#include "platform/system/disposable.h"

namespace platform::ui {
class Button;
class InputField;
}  // namespace platform::ui
namespace game::networking {
class ILocalisationDataProvider;
}
namespace game::ui {
class IQbPopupNavigator;
}

namespace game::features::system_popups {

class UserFeedbackModel;

class UserFeedbackPopupController : public ui::BaseViewController {
 public:
  // One "@", a dot inside the domain, no blanks anywhere; the whole text.
  static constexpr const char* DefaultEmailRegex = R"(^[^\s@]+@[^\s@.]+(\.[^\s@.]+)+$)";
  static constexpr const char* DefaultPostConfirmationMessage = "Thank you for your feedback!";

  UserFeedbackPopupController() = default;
  UserFeedbackPopupController(const UserFeedbackPopupController& other);
  ~UserFeedbackPopupController() override;

  // Set in the layout.
  std::shared_ptr<platform::ui::InputField> _name;
  std::shared_ptr<platform::ui::InputField> _email;
  std::shared_ptr<platform::ui::InputField> _message;
  std::shared_ptr<platform::ui::Button> _confirmButton;
  std::shared_ptr<platform::ui::Button> _closeButton;
  std::shared_ptr<platform::engine::GameObject> _inputBlocker;
  // A match anywhere in the text is enough: the expression decides whether it is anchored.
  std::string _emailRegex = DefaultEmailRegex;
  std::string _postConfirmationMessage = DefaultPostConfirmationMessage;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<UserFeedbackModel> model,
                 std::shared_ptr<networking::ILocalisationDataProvider> localisationDataProvider,
                 std::shared_ptr<ui::IQbPopupNavigator> popupNavigator);

  void Show() override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  void UpdateSendButton();
  void Confirm();
  void OnConfirmationReceived();
  void OnConfirmationFailed();
  void OnThankYouClosed();
  void Unsubscribe();
  const std::regex& EmailExpression();

  std::shared_ptr<UserFeedbackModel> _model;
  std::shared_ptr<networking::ILocalisationDataProvider> _localisationDataProvider;
  // Weak: the navigator's popup providers hold this view.
  std::weak_ptr<ui::IQbPopupNavigator> _popupNavigator;
  std::vector<platform::DisposablePtr> _modelSubscriptions;
  // Compiled on first use from `_emailRegex`; an expression that does not
  // compile matches nothing.
  std::optional<std::regex> _compiledEmailRegex;
  std::string _compiledFrom;
};

}  // namespace game::features::system_popups
