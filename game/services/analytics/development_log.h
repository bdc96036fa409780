#pragma once
// The development log: any code sends a short text as the analytics event
// "Log" through the static operations, which use the service and factory
// of the current application container's logger.
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "game/services/analytics/analytics_sdk_model.h"
#include "game/services/analytics/analytics_service.h"
#include "libs/game_utils/reload_counter.h"
#include "platform/di/dependencies.h"
#include "platform/di/factory.h"

namespace game::services::analytics {

class DevelopmentLogAnalyticModel final : public IAnalyticsSdkModel {
 public:
  DevelopmentLogAnalyticModel(std::string message, int32_t reloadCount)
      : Message(std::move(message)), ReloadCount(reloadCount) {}
  std::string GetName() const override { return "Log"; }
  std::string GetEventName() const { return "Log"; }
  SdkParameters GetParameters() const override { return {TextParam("Msg", Message), IntParam("Reload", ReloadCount)}; }

  const std::string Message;
  const int32_t ReloadCount;

  // The reload count is read when the model is made.
  class Factory final : public platform::di::IFactory<std::string, DevelopmentLogAnalyticModel> {
   public:
    using Dependencies = platform::di::Deps<startup::ReloadCounter>;
    using Interfaces = platform::di::Contracts<platform::di::IFactory<std::string, DevelopmentLogAnalyticModel>>;
    explicit Factory(std::shared_ptr<startup::ReloadCounter> reloadCounter) : reloadCounter_(std::move(reloadCounter)) {}
    std::shared_ptr<DevelopmentLogAnalyticModel> Create(std::string message) override {
      return std::make_shared<DevelopmentLogAnalyticModel>(std::move(message), reloadCounter_->ReloadCount());
    }

   private:
    std::shared_ptr<startup::ReloadCounter> reloadCounter_;
  };
};

using DevelopmentLogFactory = platform::di::IFactory<std::string, DevelopmentLogAnalyticModel>;

class DTDLogger final {
 public:
  using Dependencies = platform::di::Deps<AnalyticsService, DevelopmentLogFactory>;
  // Replaces the references an earlier logger set.
  DTDLogger(std::shared_ptr<AnalyticsService> analyticsService, std::shared_ptr<DevelopmentLogFactory> factory);
  // Leaves the references alone when a later logger has replaced them.
  ~DTDLogger();
  DTDLogger(const DTDLogger&) = delete;
  DTDLogger& operator=(const DTDLogger&) = delete;

  // Before any logger exists (or after the last is gone) the text is dropped
  // with one warning.
  static void Log(const std::string& text);
  // Sends nothing.
  static void LogException(const std::string& name, const std::exception& exception);
  static void LogException(const std::string& name, const std::exception_ptr& exception);

 private:
  const AnalyticsService* owner_ = nullptr;
};

}  // namespace game::services::analytics
