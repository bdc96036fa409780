#include "game/features/system_popups/feedback/user_feedback_service.h"

#include <exception>
#include <string>
#include <vector>

#include "game/features/system_popups/feedback/user_feedback_model.h"
#include "game/networking/feature_network_handlers.h"
#include "libs/foundation/log.h"

namespace game::features::system_popups {

UserFeedbackService::UserFeedbackService(std::shared_ptr<UserFeedbackModel> model,
                                         std::shared_ptr<networking::UserInteractionNetworkOperations> userInteractionNetworkOperations)
    : _model(std::move(model)), _userInteractionNetworkOperations(std::move(userInteractionNetworkOperations)) {
  _confirmedSubscription = _model->Confirmed.Add([this] { OnModelConfirmed(); });
}

UserFeedbackService::~UserFeedbackService() { Dispose(); }

void UserFeedbackService::Dispose() {
  if (auto subscription = std::exchange(_confirmedSubscription, nullptr)) subscription->Dispose();
}

void UserFeedbackService::OnModelConfirmed() { SendAsync(_model, _userInteractionNetworkOperations).Forget(); }

platform::async::Task<> UserFeedbackService::SendAsync(std::shared_ptr<UserFeedbackModel> model,
                                                       std::shared_ptr<networking::UserInteractionNetworkOperations> operations) {
  std::string failure;
  try {
    co_await operations->SendUserFeedback(model->Name, model->Email, model->Message, std::vector<uint8_t>{});
  } catch (const std::exception& error) {
    failure = error.what();
  } catch (...) {
    failure = "unknown failure";
  }
  if (failure.empty()) {
    model->OnConfirmationReceived();
    co_return;
  }
  Orvendal::Logger::Log::Warn("{0} Feedback not sent: {1}", LogPrefix, failure);
  model->OnConfirmationFailed();
}

}  // namespace game::features::system_popups
