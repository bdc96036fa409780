#pragma once
// Sends the model's feedback to the server each time the player confirms it,
// with no logs attached, and tells the model how the send ended. A send that
// fails writes a warning that names the failure, never what the player wrote.
#include <memory>

#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::networking {
class UserInteractionNetworkOperations;
}

namespace game::features::system_popups {

class UserFeedbackModel;

class UserFeedbackService final : public platform::IDisposable {
 public:
  static constexpr const char* LogPrefix = "[UserFeedbackService]";

  using Dependencies = platform::di::Deps<UserFeedbackModel, networking::UserInteractionNetworkOperations>;
  using Interfaces = platform::di::Contracts<platform::IDisposable>;

  UserFeedbackService(std::shared_ptr<UserFeedbackModel> model,
                      std::shared_ptr<networking::UserInteractionNetworkOperations> userInteractionNetworkOperations);
  ~UserFeedbackService() override;
  UserFeedbackService(const UserFeedbackService&) = delete;
  UserFeedbackService& operator=(const UserFeedbackService&) = delete;

  void Dispose() override;

 private:
  void OnModelConfirmed();
  // Holds what it uses: a send outlives a service torn down on a reload.
  static platform::async::Task<> SendAsync(std::shared_ptr<UserFeedbackModel> model,
                                           std::shared_ptr<networking::UserInteractionNetworkOperations> operations);

  std::shared_ptr<UserFeedbackModel> _model;
  std::shared_ptr<networking::UserInteractionNetworkOperations> _userInteractionNetworkOperations;
  platform::DisposablePtr _confirmedSubscription;
};

}  // namespace game::features::system_popups
