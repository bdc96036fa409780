#pragma once
// Starts the analytics, crash-reporting, installations and messaging SDKs and
// is the game's one source of push data messages. The SDK's dependency check
// runs on a worker thread; what follows it runs on the main thread: from then
// on every later user id reaches the crash reporter and the analytics SDK,
// and, with the dependencies available, the SDK's instance is made and the
// installation id read. The in-app messages arrive on the plug-in's thread;
// each becomes a one-entry dictionary raised on the main thread, in arrival
// order, a dismissed message like a received one.
#include <memory>
#include <string>

#include "game/networking/local_user_data.h"
#include "game/services/app_services/in_app_message_receiver.h"
#include "game/services/app_services/integrated_service.h"
#include "game/services/app_services/push_messaging.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/engine/main_thread_queue.h"
#include "platform/sdk/analytics_sdk.h"
#include "platform/system/disposable.h"

namespace game::services::app_services {

class AnalyticsMessagingSdkService final : public IIntegratedService, public IPushMessaging, public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<networking::IUserData, IInAppMessageEvents, platform::engine::IMainThreadRunner>;
  using Interfaces = platform::di::Contracts<IIntegratedService, IPushMessaging, platform::IDisposable>;

  AnalyticsMessagingSdkService(std::shared_ptr<networking::IUserData> userData,
                               std::shared_ptr<IInAppMessageEvents> inAppMessageReceiver,
                               std::shared_ptr<platform::engine::IMainThreadRunner> mainThread);
  ~AnalyticsMessagingSdkService() override;
  AnalyticsMessagingSdkService(const AnalyticsMessagingSdkService&) = delete;
  AnalyticsMessagingSdkService& operator=(const AnalyticsMessagingSdkService&) = delete;

  // Completes once the post-check work has run and the receiver is listened
  // to; a failed check fails it.
  platform::async::Task<> Initialise() override;
  void Dispose() override;

  // The user id for the crash reporter and the analytics SDK.
  static void SetUserId(const std::string& text);
  // Logs the installation id, masked, once both it and the token are read;
  // a failed read ends it silently. Not awaited by its caller.
  static platform::async::Task<> GetInstallationId();

 private:
  void PostDependenciesResolve(const platform::async::Task<platform::sdk::DependencyStatus>& check);
  void Subscribe();
  void Unsubscribe();

  std::shared_ptr<platform::IDisposable> _instance;
  const std::shared_ptr<networking::IUserData> _userData;
  platform::DisposablePtr _userIdDisposable;
  const std::shared_ptr<IInAppMessageEvents> _inAppMessageReceiver;
  const std::shared_ptr<platform::engine::IMainThreadRunner> _mainThread;
  platform::DisposablePtr _receivedSubscription;
  platform::DisposablePtr _dismissedSubscription;
  // A message posted to the main thread is raised only while this lives.
  std::shared_ptr<char> _alive = std::make_shared<char>();
};

}  // namespace game::services::app_services
