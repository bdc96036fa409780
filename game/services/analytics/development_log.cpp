/*
 * Keeps one process-wide service and factory pair that the static Log reads and the DTDLogger
 * instances set. A constructor installs its pair, and the destructor clears it when the installed
 * service is still its own. Log turns the text into a model through the factory, then fires it
 * through the service.
 */
#include "game/services/analytics/development_log.h"

#include "libs/foundation/log.h"

namespace game::services::analytics {

namespace {
struct DevelopmentLogTarget {
  std::shared_ptr<AnalyticsService> service;
  std::shared_ptr<DevelopmentLogFactory> factory;
};
DevelopmentLogTarget& CurrentDevelopmentLogTarget() {
  static DevelopmentLogTarget target;
  return target;
}
}  // namespace

DTDLogger::DTDLogger(std::shared_ptr<AnalyticsService> analyticsService, std::shared_ptr<DevelopmentLogFactory> factory) {
  CurrentDevelopmentLogTarget() = {std::move(analyticsService), std::move(factory)};
  // Kept as a bare address for comparison in the destructor; the target holds the owning pointer.
  owner_ = CurrentDevelopmentLogTarget().service.get();
}

DTDLogger::~DTDLogger() {
  auto& target = CurrentDevelopmentLogTarget();
  if (target.service.get() == owner_) target = {};
}

void DTDLogger::Log(const std::string& text) {
  // Copies: a subscriber may rebuild the container while the model is delivered.
  auto target = CurrentDevelopmentLogTarget();
  if (!target.service || !target.factory) {
    Orvendal::Logger::Log::Warn("[DTDLogger] No logger yet; dropped: {0}", text);
    return;
  }
  auto model = target.factory->Create(text);
  target.service->FireEvent(*model);
}

void DTDLogger::LogException(const std::string& /*name*/, const std::exception& /*exception*/) {}
void DTDLogger::LogException(const std::string& /*name*/, const std::exception_ptr& /*exception*/) {}

}  // namespace game::services::analytics
