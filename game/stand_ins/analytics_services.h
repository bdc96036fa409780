#pragma once
// Stand-ins for the analytics families still to come: their installers,
// configurators and the event models nothing sends yet. They only exist to
// be bound.
#include <map>
#include <string>
#include <vector>

#include "game/stand_ins/recording_bindings.h"
#include "platform/di/di_container.h"
#include "platform/di/factory.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"

namespace game::stand_ins {

// Analytics.
class LureMenuEventsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {}
};
class LocationEventsInstaller final : public platform::di::Installer {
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
