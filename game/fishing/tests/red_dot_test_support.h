#pragma once
// The red-dot service and priority service of the red-dot tests: the service
// keeps every dot it made (with where it was placed) so a test reads their
// state; the priorities log each registration.
#include <memory>
#include <string>
#include <vector>

#include "game/ui/testing/red_dot_doubles.h"

namespace game::fishing::testing {

using ui::testing::Fake;
using ui::testing::FakeRedDot;
using ui::testing::Visible;

class KeepingRedDots final : public ui::testing::KeepingRedDotService {
 public:
  std::shared_ptr<ui::IRedDotController> MarkObject(std::shared_ptr<ui::RedDotModel> model,
                                                    platform::engine::RectTransform* rect,
                                                    platform::engine::Vector2 delta) override {
    targets.push_back(rect);
    return KeepingRedDotService::MarkObject(std::move(model), rect, delta);
  }
  void DotDespawn(const std::shared_ptr<ui::IRedDotController>&) override { ++despawned; }
  std::vector<platform::engine::RectTransform*> targets;
  int despawned = 0;
};

class LoggingPriorities final : public ui::IRedDotPriorityService {
 public:
  void RegisterDot(ui::RedDotCategory category, std::shared_ptr<ui::IRedDotController> dot) override {
    log.push_back("Register " + std::to_string(static_cast<int>(category)));
    registered.push_back(std::move(dot));
  }
  void UnregisterDot(ui::RedDotCategory category) override {
    log.push_back("Unregister " + std::to_string(static_cast<int>(category)));
  }
  void RunPriorityShakeLoop() override { log.push_back("Run"); }
  void StopPriorityShakeLoop() override { log.push_back("Stop"); }
  std::vector<std::string> log;
  std::vector<std::shared_ptr<ui::IRedDotController>> registered;
};

}  // namespace game::fishing::testing
