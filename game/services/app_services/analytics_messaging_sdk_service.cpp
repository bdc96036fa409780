/*
 * Initialise waits for the dependency check, then calls PostDependenciesResolve and Subscribe in
 * that order, so an exception from the first leaves the in-app messages without a listener. The
 * user id stream and the receiver's two events are each held through a disposable. Work posted
 * from the plug-in's thread carries a weak copy of _alive and is dropped once Dispose or the
 * destructor has released it.
 */
#include "game/services/app_services/analytics_messaging_sdk_service.h"

#include <utility>

#include "game/services/analytics/development_log.h"
#include "libs/foundation/log.h"
#include "platform/async/thread_pool.h"
#include "platform/async/when_all.h"
#include "platform/sdk/crash_reporter.h"
#include "platform/sdk/installations.h"

namespace game::services::app_services {

using analytics::DTDLogger;
using Orvendal::Logger::Log;
using platform::async::Task;
using platform::sdk::DependencyStatus;

AnalyticsMessagingSdkService::AnalyticsMessagingSdkService(std::shared_ptr<networking::IUserData> userData,
                                                           std::shared_ptr<IInAppMessageEvents> inAppMessageReceiver,
                                                           std::shared_ptr<platform::engine::IMainThreadRunner> mainThread)
    : _userData(std::move(userData)), _inAppMessageReceiver(std::move(inAppMessageReceiver)), _mainThread(std::move(mainThread)) {}

// _alive goes with the members after this body, so a message still queued for the main thread
// finds it expired.
AnalyticsMessagingSdkService::~AnalyticsMessagingSdkService() {
  Unsubscribe();
  platform::DisposeOf(_userIdDisposable);
}

Task<> AnalyticsMessagingSdkService::Initialise() {
  DTDLogger::Log("analytics_sdk_check_and_fix_dependencies");
  Task<DependencyStatus> check =
      platform::async::ThreadPool::Default().Run([] { return platform::sdk::AnalyticsSdk::Current().CheckAndFixDependencies(); });
  // WhenCompleted only waits; a failed check surfaces later, from Result() in
  // PostDependenciesResolve.
  co_await check.WhenCompleted();
  PostDependenciesResolve(check);
  Subscribe();
}

void AnalyticsMessagingSdkService::PostDependenciesResolve(const Task<DependencyStatus>& check) {
  // Skip(1) drops the first id the stream delivers: for 5 and then 7, only "7" is passed on.
  // SetUserId is static, so the callback holds nothing of the service.
  _userIdDisposable = _userData->UserId().Skip(1).Subscribe([](const int64_t& userId) { SetUserId(std::to_string(userId)); });
  // A check that failed fails the start here, after the subscription, as
  // reading its status would.
  const DependencyStatus status = check.Result();
  if (status == DependencyStatus::Available) {
    DTDLogger::Log("analytics_sdk_app_create");
    _instance = platform::sdk::AnalyticsSdk::Current().CreateDefaultInstance();
    platform::sdk::CrashReporter::Current().SetReportUncaughtExceptionsAsFatal(true);
    DTDLogger::Log("analytics_sdk_app_created");
    // Not awaited, so a slow read of the id or the token does not hold up Initialise.
    GetInstallationId().Forget();
    return;
  }
  // Any other status is logged and the method returns normally, so Initialise still goes on to
  // Subscribe and push messages are raised without an SDK instance.
  const std::string name(platform::sdk::ToString(status));
  DTDLogger::Log("analytics_sdk_app_create_error_" + name);
  Log::Error("Could not resolve all analytics SDK dependencies: {0}", name);
}

void AnalyticsMessagingSdkService::SetUserId(const std::string& text) {
  DTDLogger::Log("analytics_sdk_set_user_id");
  platform::sdk::CrashReporter::Current().SetUserId(text);
  platform::sdk::AnalyticsSdk::Current().SetUserId(text);
  DTDLogger::Log("analytics_sdk_set_user_id_completed");
}

Task<> AnalyticsMessagingSdkService::GetInstallationId() {
  auto& installations = platform::sdk::InstallationsSdk::Current();
  // Both requests are started before the first wait, so they can run side by side.
  Task<std::string> id = installations.GetIdAsync();
  Task<std::string> token = installations.GetTokenAsync(false);
  co_await id.WhenCompleted();
  co_await token.WhenCompleted();
  // Read both, so neither failure goes unobserved; nothing depends on them.
  const bool idRead = id.IsCompletedSuccessfully();
  const bool read = idRead && token.IsCompletedSuccessfully();
  static_cast<void>(id.Exception());
  static_cast<void>(token.Exception());
  if (!read) co_return;
  // The id is the device's: the line says it was read, not what it is.
  Log::Info("[Installations] Id: ***");
}

void AnalyticsMessagingSdkService::Subscribe() {
  // A second call must not add the handlers again, or each message would be raised twice.
  if (_receivedSubscription) return;
  // Runs on the plug-in's thread: it reads only what it holds itself, and
  // the service only on the main thread, while it lives.
  auto post = [mainThread = _mainThread, alive = std::weak_ptr<char>(_alive), this](const std::string& key,
                                                                                       const std::string& value) {
    // The key and value are references from the plug-in's call, so they are copied into the
    // message before the work is queued.
    mainThread->RunInMainThread([alive, this, message = PushDataMessage{{key, value}}] {
      // Tested when the queued work runs, not when it is posted. The lock does not keep the
      // service itself alive, so teardown has to happen on the main thread too.
      if (alive.lock()) OnDataMessageReceived.Invoke(message);
    });
  };
  _receivedSubscription = _inAppMessageReceiver->OnDataMessageReceived.Add(post);
  _dismissedSubscription = _inAppMessageReceiver->OnDataMessageDismissed.Add(post);
}

void AnalyticsMessagingSdkService::Unsubscribe() {
  platform::DisposeOf(_receivedSubscription);
  platform::DisposeOf(_dismissedSubscription);
}

void AnalyticsMessagingSdkService::Dispose() {
  Log::Warn("DISPOSING AnalyticsMessagingSdkService");
  platform::DisposeOf(_instance);
  platform::DisposeOf(_userIdDisposable);
  Unsubscribe();
  // _alive is never made again: after this, handlers added by another Subscribe would have all
  // their messages dropped.
  _alive.reset();
}

}  // namespace game::services::app_services
