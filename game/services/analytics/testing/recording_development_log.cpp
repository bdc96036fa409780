/*
 * Wires a logger to a private signal bus and keeps the message of each development log model
 * published there. The signal is declared and subscribed to before the logger exists, so no text
 * is missed.
 */
#include "game/services/analytics/testing/recording_development_log.h"

namespace game::services::analytics::testing {

namespace {
class ZeroReloadLogFactory final : public DevelopmentLogFactory {
 public:
  std::shared_ptr<DevelopmentLogAnalyticModel> Create(std::string message) override {
    return std::make_shared<DevelopmentLogAnalyticModel>(std::move(message), 0);
  }
};
}  // namespace

RecordingDevelopmentLog::RecordingDevelopmentLog() : bus_(std::make_shared<platform::di::SignalBus>()) {
  bus_->DeclareSignal<DevelopmentLogAnalyticModel>();
  subscription_ = bus_->Subscribe<DevelopmentLogAnalyticModel>(
      [this](const DevelopmentLogAnalyticModel& model) { texts_.push_back(model.Message); });
  logger_ = std::make_shared<DTDLogger>(std::make_shared<AnalyticsService>(bus_), std::make_shared<ZeroReloadLogFactory>());
}

RecordingDevelopmentLog::~RecordingDevelopmentLog() {
  // The handler captures this and writes to texts_, so it is disposed here, while texts_ is still
  // alive.
  logger_.reset();
  if (subscription_) subscription_->Dispose();
}

}  // namespace game::services::analytics::testing
