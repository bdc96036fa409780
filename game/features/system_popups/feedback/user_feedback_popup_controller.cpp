#include "game/features/system_popups/feedback/user_feedback_popup_controller.h"

#include <algorithm>
#include <cctype>

#include "game/features/system_popups/feedback/user_feedback_model.h"
#include "game/networking/generic_popup_model.h"
#include "game/networking/localisation_data_provider.h"
#include "game/ui/fishing_game_popups_navigator.h"
#include "game/ui/popup_convenience.h"
#include "libs/foundation/log.h"
#include "platform/engine/container_contexts.h"
#include "platform/ui/input_field.h"
#include "platform/ui/widgets.h"

namespace game::features::system_popups {

namespace {

bool HasFeedbackText(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return !std::isspace(static_cast<unsigned char>(c)); });
}

// The three checks in order, the first failure deciding.
bool IsSendableFeedback(const std::string& name, const std::string& email, const std::string& message, const std::regex& emailRegex) {
  if (!HasFeedbackText(name)) return false;
  if (!std::regex_search(email, emailRegex)) return false;
  return HasFeedbackText(message);
}

}  // namespace

UserFeedbackPopupController::UserFeedbackPopupController(const UserFeedbackPopupController& other)
    : BaseViewController(other),
      _name(other._name),
      _email(other._email),
      _message(other._message),
      _confirmButton(other._confirmButton),
      _closeButton(other._closeButton),
      _inputBlocker(other._inputBlocker),
      _emailRegex(other._emailRegex),
      _postConfirmationMessage(other._postConfirmationMessage) {}

UserFeedbackPopupController::~UserFeedbackPopupController() { Unsubscribe(); }

void UserFeedbackPopupController::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_name);
  map.Remap(_email);
  map.Remap(_message);
  map.Remap(_confirmButton);
  map.Remap(_closeButton);
  map.Remap(_inputBlocker);
}

void UserFeedbackPopupController::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &UserFeedbackPopupController::Construct, container, arguments);
}

void UserFeedbackPopupController::Construct(std::shared_ptr<UserFeedbackModel> model,
                                            std::shared_ptr<networking::ILocalisationDataProvider> localisationDataProvider,
                                            std::shared_ptr<ui::IQbPopupNavigator> popupNavigator) {
  Unsubscribe();
  _model = std::move(model);
  _localisationDataProvider = std::move(localisationDataProvider);
  _popupNavigator = std::move(popupNavigator);
  _modelSubscriptions.push_back(_model->ConfirmationReceived.Add([this] { OnConfirmationReceived(); }));
  _modelSubscriptions.push_back(_model->ConfirmationFailed.Add([this] { OnConfirmationFailed(); }));
}

void UserFeedbackPopupController::Awake() {
  const auto wire = [this](const std::shared_ptr<platform::ui::InputField>& field, std::string UserFeedbackModel::*value) {
    if (!field) return;
    field->onValueChanged += [this, value](const std::string& text) {
      if (_model) (*_model).*value = text;
      UpdateSendButton();
    };
  };
  wire(_name, &UserFeedbackModel::Name);
  wire(_email, &UserFeedbackModel::Email);
  wire(_message, &UserFeedbackModel::Message);
  if (_closeButton) _closeButton->onClick += [this] { Hide(); };
  if (_confirmButton) _confirmButton->onClick += platform::Action(this, &UserFeedbackPopupController::Confirm);
}

void UserFeedbackPopupController::OnDestroy() { Unsubscribe(); }

void UserFeedbackPopupController::Unsubscribe() {
  for (auto& subscription : std::exchange(_modelSubscriptions, {}))
    if (subscription) subscription->Dispose();
}

void UserFeedbackPopupController::Show() {
  BaseViewController::Show();
  UpdateSendButton();
}

const std::regex& UserFeedbackPopupController::EmailExpression() {
  if (_compiledEmailRegex && _compiledFrom == _emailRegex) return *_compiledEmailRegex;
  _compiledFrom = _emailRegex;
  try {
    _compiledEmailRegex.emplace(_emailRegex, std::regex::ECMAScript);
  } catch (const std::regex_error& error) {
    Orvendal::Logger::Log::Error("[UserFeedbackPopupController] The e-mail expression does not compile: {0}", error.what());
    // Matches no text at all.
    _compiledEmailRegex.emplace("$^");
  }
  return *_compiledEmailRegex;
}

void UserFeedbackPopupController::UpdateSendButton() {
  if (_inputBlocker) _inputBlocker->SetActive(false);
  if (!_confirmButton) return;
  const auto text = [](const std::shared_ptr<platform::ui::InputField>& field) { return field ? field->text() : std::string(); };
  _confirmButton->SetInteractable(IsSendableFeedback(text(_name), text(_email), text(_message), EmailExpression()));
}

void UserFeedbackPopupController::Confirm() {
  if (_model) _model->Confirm();
  if (_inputBlocker) _inputBlocker->SetActive(true);
}

void UserFeedbackPopupController::OnConfirmationReceived() {
  if (_inputBlocker) _inputBlocker->SetActive(false);
  for (const auto& field : {_name, _email, _message})
    if (field) field->SetText("");
  const auto navigator = _popupNavigator.lock();
  if (!navigator) return;
  const std::string text =
      _localisationDataProvider ? _localisationDataProvider->GetLocalisedKey(_postConfirmationMessage) : _postConfirmationMessage;
  auto model = std::make_shared<networking::GenericPopupModel>("", text, true);
  const auto thankYou =
      ui::IQbPopupNavigatorUtils::SetupAndShowIPopup(*navigator, ui::QuellbayPopups::Generic, std::nullopt, model, false, false, 0, false);
  if (thankYou) ui::IPopupExtensions::AddSelfRemoveOnClose(*thankYou, platform::Action(this, &UserFeedbackPopupController::OnThankYouClosed));
}

void UserFeedbackPopupController::OnConfirmationFailed() { UpdateSendButton(); }

void UserFeedbackPopupController::OnThankYouClosed() {
  // The player may have closed this popup while the send ran.
  if (HasOwner() && gameObject().activeSelf()) Hide();
}

}  // namespace game::features::system_popups
