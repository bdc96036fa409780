#pragma once
// The red-dot service and priority service of the red-dot tests: the service
// keeps every dot it made (with where it was placed) so a test reads their
// state; the priorities log each registration.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/stand_ins/ui_toolkit_scene_services.h"

namespace game::fishing::testing {

class KeepingRedDots final : public stand_ins::IRedDotService {
 public:
  std::shared_ptr<stand_ins::IRedDotController> MarkRectTransform(platform::engine::RectTransform* rect,
                                                                  platform::engine::Vector2,
                                                                  std::optional<platform::engine::Vector2> origin,
                                                                  std::shared_ptr<stand_ins::RedDotModel>) override {
    dots.push_back(std::make_shared<stand_ins::IRedDotController>());
    targets.push_back(rect);
    origins.push_back(origin);
    return dots.back();
  }
  void DotDespawn(const std::shared_ptr<stand_ins::IRedDotController>&) override { ++despawned; }
  std::vector<std::shared_ptr<stand_ins::IRedDotController>> dots;
  std::vector<platform::engine::RectTransform*> targets;
  std::vector<std::optional<platform::engine::Vector2>> origins;
  int despawned = 0;
};

class LoggingPriorities final : public stand_ins::RedDotPriorityService {
 public:
  void RegisterDot(stand_ins::RedDotCategory category, std::shared_ptr<stand_ins::IRedDotController> dot) override {
    log.push_back("Register " + std::to_string(static_cast<int>(category)));
    registered.push_back(std::move(dot));
  }
  void UnregisterDot(stand_ins::RedDotCategory category) override {
    log.push_back("Unregister " + std::to_string(static_cast<int>(category)));
  }
  std::vector<std::string> log;
  std::vector<std::shared_ptr<stand_ins::IRedDotController>> registered;
};

// A dot the player sees.
inline bool Visible(const stand_ins::IRedDotController& dot) { return dot.Active && dot.Shown; }

}  // namespace game::fishing::testing
