#pragma once
// Stand-ins for the location scene's part of the UI toolkit subsystem
// (highlights, flying items, badges and widgets), which replaces them with
// its red-dot service, priorities and configurators. The red dots keep their
// state so tests can read it; the configurators attach nothing yet.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/di/di_container.h"
#include "platform/engine/transform.h"
#include "game/stand_ins/ui_toolkit_services.h"
#include "platform/engine/value_types.h"

namespace game::stand_ins {

enum class RedDotAnimatingShakeType : int32_t { Manual = 0, Loop = 1 };
// What a red dot shows: -1 = no number.
class RedDotModel {
 public:
  explicit RedDotModel(RedDotAnimatingShakeType shakeType) : ShakeType(shakeType) {}
  int32_t Amount = -1;
  RedDotAnimatingShakeType ShakeType;
};

class IRedDotController {
 public:
  virtual ~IRedDotController() = default;
  virtual void Activate() { Active = true; }
  virtual void Deactivate() { Active = false; }
  virtual void Show() { Active = Shown = true; }
  virtual void Hide(bool /*skipAnimation*/) { Shown = false; }
  bool Active = true;
  bool Shown = false;
};

class IRedDotService {
 public:
  virtual ~IRedDotService() = default;
  // A dot that tracks `rect`, at `origin` of its bounds when given, moved by
  // `delta`, bound to `model` when given.
  virtual std::shared_ptr<IRedDotController> MarkRectTransform(platform::engine::RectTransform* rect,
                                                               platform::engine::Vector2 delta,
                                                               std::optional<platform::engine::Vector2> origin,
                                                               std::shared_ptr<RedDotModel> model) {
    (void)rect, (void)delta, (void)origin, (void)model;
    return std::make_shared<IRedDotController>();
  }
  virtual void DotDespawn(const std::shared_ptr<IRedDotController>& /*controller*/) {}
};
class RedDotService final : public IRedDotService {};

enum class RedDotCategory : int32_t {
  LureCard = 0,
  Chest = 1,
  CollectionsButton = 2,
  Duel = 3,
  FreeChest = 4,
  Shop = 5,
  Quests = 6,
  Location = 7,
  QuestEvents = 8,
};
class RedDotPriorityService {
 public:
  virtual ~RedDotPriorityService() = default;
  virtual void RegisterDot(RedDotCategory /*category*/, std::shared_ptr<IRedDotController> /*controller*/) {}
  virtual void UnregisterDot(RedDotCategory /*category*/) {}
  virtual void RunPriorityShakeLoop() {}
  virtual void StopPriorityShakeLoop() {}
};


}  // namespace game::stand_ins
