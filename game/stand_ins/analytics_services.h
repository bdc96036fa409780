#pragma once
// Stand-ins for the analytics, SDK bridges and app services subsystem, which replaces them with
// its SDK services, app update and analytics. They only exist to be bound, unless start-up calls them.
#include <map>
#include <string>
#include <vector>

#include "game/stand_ins/recording_bindings.h"
#include "game/stand_ins/recording_startup_services.h"
#include "platform/di/di_container.h"
#include "platform/di/factory.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"

namespace game::stand_ins {

class DeepLinkInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {}
};
// The three outside SDKs start-up starts.
enum class OutsideSdk { AnalyticsMessaging, Attribution, Social };
template <OutsideSdk Sdk>
class OutsideSdkService final : public IIntegratedService {
 public:
  using Dependencies = platform::di::Deps<CallLog>;
  using Interfaces = platform::di::Contracts<IIntegratedService>;
  explicit OutsideSdkService(std::shared_ptr<CallLog> log) : recording_(std::move(log), Name()) {}
  Task<> Initialise() override { return recording_.Initialise(); }

 private:
  static std::string Name() {
    switch (Sdk) {
      case OutsideSdk::AnalyticsMessaging:
        return "AnalyticsMessagingSdkService";
      case OutsideSdk::Attribution:
        return "AttributionSdkService";
      case OutsideSdk::Social:
        break;
    }
    return "SocialSdkService";
  }
  RecordingIntegratedService recording_;
};
class InAppMessageReceiver final {};

// Push data messages: one key and its value a message, raised on the thread
// the push SDK delivers on; a handler that must touch game state posts it.
using PushDataMessage = std::map<std::string, std::string>;
class IPushMessaging {
 public:
  virtual ~IPushMessaging() = default;
  platform::Event<const PushDataMessage&> OnDataMessageReceived;
};
// Headless no message arrives; tests raise them, from any thread.
class PushMessagingStandIn final : public IPushMessaging {
 public:
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<IPushMessaging>;
  void RaiseDataMessage(const PushDataMessage& message) const { OnDataMessageReceived.Invoke(message); }
};

// Analytics.
class AnalyticsServiceConfigurator final {};
class AppLoadingAnalyticsConfigurator final {};
class PlayerScreenFlowManager final {};
class FirstUserFlowEventsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {}
};
class DailyChallengeEventsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {}
};
class CollectionEventsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {}
};
class LureMenuEventsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {}
};
class SurveysInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {}
};
class LocationEventsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {}
};
class CurrencyEventsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {}
};
class QuestEventsAnalyticsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {}
};
class ChampionshipAnalyticsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {}
};
class AdvertisementAnalyticsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {}
};

// The analytics event models of families still to come: each is a signal of
// its own; nothing gives the real-money payment parameters yet, so its
// factory makes an empty model.
class TutorialFishingAnalyticModel final {};
class RealCurrencyPaymentAnalyticModel final {
 public:
  class Factory final : public platform::di::IFactory<RealCurrencyPaymentAnalyticModel> {
   public:
    using Interfaces = platform::di::Contracts<platform::di::IFactory<RealCurrencyPaymentAnalyticModel>>;
    std::shared_ptr<RealCurrencyPaymentAnalyticModel> Create() override {
      return std::make_shared<RealCurrencyPaymentAnalyticModel>();
    }
  };
};
}  // namespace game::stand_ins
