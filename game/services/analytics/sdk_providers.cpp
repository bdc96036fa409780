/*
 * Routes signals from the bus to the analytics and social SDKs, and to the engine log. Each
 * constructor wires up its provider completely, after which the bus calls the stored lambdas. One
 * signal can reach several providers: a level-up goes to the analytics SDK, to the social SDK and
 * to an attribution log line. SDK calls run inside a guard that logs exceptions, while the values
 * sent are mostly read from the signal before or within that guard, which decides whether a failed
 * read reaches the firing code.
 */
#include "game/services/analytics/sdk_providers.h"

#include <exception>
#include <functional>

#include "game/services/analytics/app_loading_event_models.h"
#include "game/services/analytics/app_update_event_model.h"
#include "game/services/analytics/collection_event_models.h"
#include "game/services/analytics/deep_link_event_model.h"
#include "game/services/analytics/development_log.h"
#include "game/services/analytics/duel_event_models.h"
#include "game/services/analytics/economy_event_models.h"
#include "game/services/analytics/fishing_event_models.h"
#include "game/services/analytics/item_event_models.h"
#include "game/services/analytics/location_event_models.h"
#include "game/services/analytics/quest_event_models.h"
#include "libs/foundation/log.h"
#include "platform/engine/log_console.h"
#include "platform/sdk/analytics_sdk.h"
#include "platform/system/exceptions.h"

namespace game::services::analytics {

namespace {

// Runs one SDK call; a failure becomes one error line naming the event.
void CallSdkGuarded(const char* provider, const std::string& eventName, const std::function<void()>& call) {
  // The call runs synchronously, so only what is thrown before it returns is caught here. Work
  // that an SDK finishes later through a callback needs a guard of its own.
  try {
    call();
  } catch (...) {
    Orvendal::Logger::Log::Error("[{0}] Sending '{1}' failed: {2}", provider, eventName,
                                 platform::ExceptionToString(std::current_exception()));
  }
}

// For "SocialSdkProvider" and level 7 this gives
// "SocialSdkProvider.OnLevelUpgrade(levelUpgradeEvent.level=7)".
std::string LevelLine(const char* provider, int32_t level) {
  return std::string(provider) + ".OnLevelUpgrade(levelUpgradeEvent.level=" + std::to_string(level) + ")";
}

}  // namespace

AnalyticsSdkProvider::AnalyticsSdkProvider(std::shared_ptr<platform::di::SignalBus> signalBus)
    : signalBus_(std::move(signalBus)) {
  // This list decides what the analytics SDK receives: a new model type needs its own line here,
  // and a type listed twice would be subscribed twice.
  Forward<LevelUpgradeAnalyticsModel>();
  Forward<CurrencyAccrualAnalyticsModel>();
  Forward<VirtualCurrencyPaymentAnalyticsModel>();
  Forward<PlayButtonTapAnalyticModel>();
  Forward<FirstUserFlowEventAnalyticModel>();
  Forward<StorageSyncedAnalyticModel>();
  Forward<BaseDataGotAnalyticModel>();
  Forward<AssetCatalogInitedAnalyticModel>();
  Forward<AdditionalDataGotAnalyticModel>();
  Forward<GameEnteredAnalyticModel>();
  Forward<DevelopmentLogAnalyticModel>();
  Forward<RodFavoriteAnalyticsModel>();
  Forward<RodHideUiAnalyticsModel>();
  Forward<UIGameEnteredAnalyticModel>();
  Forward<LoadingStartedAnalyticModel>();
  Forward<LoadingCompletedAnalyticModel>();
  Forward<FishingStartAnalyticModel>();
  Forward<FinishFishingAnalyticModel>();
  Forward<RodThrowedAnalyticModel>();
  Forward<DuelResultAnalyticsModel>();
  Forward<DuelStartAnalyticsModel>();
  Forward<ItemUpgradeAnalyticModel>();
  Forward<LocationUnlockedAnalyticModel>();
  Forward<LocationChangedAnalyticModel>();
  Forward<CollectionRewardAnalyticModel>();
  Forward<CollectionFishRewardClaimAnalyticModel>();
  Forward<ChestOpenEndAnalyticModel>();
  Forward<ChestRewardReceivedAnalyticModel>();
  Forward<QuestEventsStartAnalyticsModel>();
  Forward<QuestEventsRewardEventAnalyticsModel>();
  Forward<QuestEventsQuestProgressAnalyticsModel>();
  Forward<AppUpdateAnalyticModel>();
  Forward<DeepLinkReceivedModel>();
}

// The template can be defined in this source file because it is private and only the constructor
// above instantiates it.
template <class T>
void AnalyticsSdkProvider::Forward() {
  // T must derive publicly from IAnalyticsSdkModel, since the lambda passes it on as that
  // interface. The lambda captures nothing, because LogEvent is static and needs no provider
  // state.
  subscriptions_.push_back(signalBus_->Subscribe<T>([](const T& model) { LogEvent(model); }));
}

void AnalyticsSdkProvider::LogEvent(const IAnalyticsSdkModel& model) {
  // A model that cannot give its name or parameters fails the firing call.
  auto name = model.GetName();
  auto parameters = model.GetParameters();
  // The name is read first because the guard needs it for the error line. The lambda can capture
  // by reference because the guard runs it before this function returns.
  CallSdkGuarded("AnalyticsSdkProvider", name,
                 [&] { platform::sdk::AnalyticsSdk::Current().LogEvent(name, parameters); });
}

SocialSdkProvider::SocialSdkProvider(std::shared_ptr<platform::di::SignalBus> signalBus)
    : signalBus_(std::move(signalBus)) {
  // Activation happens once, while the provider is being built. The guard keeps an exception from
  // the SDK from failing the constructor and with it the subscriptions below.
  CallSdkGuarded("SocialSdkProvider", "activate_app", [] {
    auto& sdk = platform::sdk::SocialSdk::Current();
    if (sdk.IsInitialized()) {
      sdk.ActivateApp();
    } else {
      // An uninitialised SDK is activated from the callback given to Init. That callback may run
      // after the outer guard has returned, so it has its own guard, and it captures nothing that
      // could have gone out of scope.
      sdk.Init([] {
        CallSdkGuarded("SocialSdkProvider", "activate_app", [] { platform::sdk::SocialSdk::Current().ActivateApp(); });
      });
    }
  });

  using platform::engine::EngineLog;
  using platform::sdk::SocialSdk;
  subscriptions_.push_back(signalBus_->Subscribe<LevelUpgradeAnalyticsModel>([](const LevelUpgradeAnalyticsModel& e) {
    // The log line is written before the guarded call, so it shows that the signal arrived, not
    // that the SDK accepted the event.
    EngineLog::Log(LevelLine("SocialSdkProvider", e.level));
    CallSdkGuarded("SocialSdkProvider", "fb_mobile_level_achieved", [&] {
      // The level is widened to int64_t for the parameter value. No value to sum is given, as a
      // level-up has no amount.
      SocialSdk::Current().LogAppEvent("fb_mobile_level_achieved", std::nullopt, {{"fb_level", int64_t{e.level}}});
    });
  }));
  subscriptions_.push_back(signalBus_->Subscribe<CompleteRegistrationEvent>([](const CompleteRegistrationEvent& e) {
    EngineLog::Log("SocialSdkProvider.OnCompleteRegistration");
    CallSdkGuarded("SocialSdkProvider", "fb_mobile_complete_registration", [&] {
      SocialSdk::Current().LogAppEvent("fb_mobile_complete_registration", std::nullopt,
                                       {{"af_registration_method", e.registrationMethod}});
    });
  }));
  subscriptions_.push_back(
      signalBus_->Subscribe<TutorialCompletionAnalyticsModel>([](const TutorialCompletionAnalyticsModel& e) {
        EngineLog::Log("SocialSdkProvider.OnTutorialCompletion");
        CallSdkGuarded("SocialSdkProvider", "fb_mobile_tutorial_completion", [&] {
          // The tutorial id is sent as text, so id 2 becomes "2", while the success flag keeps its
          // boolean type.
          SocialSdk::Current().LogAppEvent("fb_mobile_tutorial_completion", std::nullopt,
                                           {{"fb_success", e.Success},
                                            {"fb_tutorial_id", std::to_string(e.TutorialId)},
                                            {"fb_tutorial_content", e.Content}});
        });
      }));
  subscriptions_.push_back(
      signalBus_->Subscribe<VirtualCurrencyPaymentAnalyticsModel>([](const VirtualCurrencyPaymentAnalyticsModel& e) {
        EngineLog::Log("SocialSdkProvider.OnVirtualCurrencyPayment");
        // Both values are computed before the guard: an exception from these getters leaves the
        // handler, while one from the SDK call ends as an error line.
        auto valueToSum = e.GetValueToSum();
        auto parameters = e.GetSocialParameters();
        CallSdkGuarded("SocialSdkProvider", "fb_mobile_spent_credits", [&] {
          SocialSdk::Current().LogAppEvent("fb_mobile_spent_credits", valueToSum, parameters);
        });
      }));
}

// The handlers need no guard because they call no SDK. Those that take no argument record only
// that the signal fired; the level-up line alone includes a value from its event.
AttributionSdkProvider::AttributionSdkProvider(std::shared_ptr<platform::di::SignalBus> signalBus)
    : signalBus_(std::move(signalBus)) {
  using platform::engine::EngineLog;
  subscriptions_.push_back(signalBus_->Subscribe<CompleteRegistrationEvent>(
      [] { EngineLog::Log("AttributionSdkProvider.OnCompleteRegistration"); }));
  subscriptions_.push_back(signalBus_->Subscribe<LoginEvent>([] { EngineLog::Log("AttributionSdkProvider.OnLogin"); }));
  subscriptions_.push_back(signalBus_->Subscribe<LevelUpgradeAnalyticsModel>(
      [](const LevelUpgradeAnalyticsModel& e) { EngineLog::Log(LevelLine("AttributionSdkProvider", e.level)); }));
  subscriptions_.push_back(signalBus_->Subscribe<TutorialCompletionAnalyticsModel>(
      [] { EngineLog::Log("AttributionSdkProvider.OnTutorialCompletion"); }));
}

}  // namespace game::services::analytics
