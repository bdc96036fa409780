#pragma once
// The signal of a payment in real money. The game sells nothing for real
// money, so nothing fires it and it carries no parameters; it is declared
// and its factory bound so that a store can report through it.
#include <memory>

#include "platform/di/dependencies.h"
#include "platform/di/factory.h"

namespace game::services::analytics {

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

}  // namespace game::services::analytics
