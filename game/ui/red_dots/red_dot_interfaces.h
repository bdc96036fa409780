#pragma once
// The red-dot badge vocabulary: what a dot shows, the controller of one dot,
// the service that hands dots out, the categories the priority shaker ranks
// and the designer timings of both.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/networking/activatable.h"
#include "game/ui/model_view_controllers.h"
#include "game/ui/view_controllers.h"
#include "platform/engine/value_types.h"
#include "platform/ui/tween.h"

namespace platform::engine {
class RectTransform;
}

namespace game::ui {

enum class RedDotAnimatingShakeType : int32_t { Manual = 0, Loop = 1 };

// What a dot shows: an Amount below 2 (-1 by default) is a plain dot without a number.
class RedDotModel {
 public:
  RedDotModel(RedDotAnimatingShakeType shakeType, int32_t amount) : Amount(amount), ShakeType(shakeType) {}
  explicit RedDotModel(RedDotAnimatingShakeType shakeType) : RedDotModel(shakeType, -1) {}
  int32_t Amount = -1;
  RedDotAnimatingShakeType ShakeType;
};

// Timings of one dot's fades and of the shake of the element it sits on.
struct RedDotControllerSettings {
  static constexpr const char* AssetName = "RedDotControllerSettings";

  float AppearDuration = 0.25f;
  float DisappearDuration = 0.25f;
  float ShakeDuration = 0.5f;
  float ShakePause = 2.0f;
  float PositionShakeStrength = 0;
  // Degrees about the screen axis.
  float RotateShakeStrength = 15;
  int32_t RotateVibrato = 10;
  platform::ui::EaseFunction RotateEase;
  bool ShakeLoop = true;

  // Absent fields keep their defaults; a value of the wrong kind is refused
  // with a FormatException naming `source` and the field. `RotateEase` is an
  // easing name's number.
  static std::shared_ptr<RedDotControllerSettings> FromJson(const nlohmann::json& values,
                                                            const std::string& source = AssetName);
};

class IRedDotAnimationController {
 public:
  virtual ~IRedDotAnimationController() = default;
  virtual bool IsAnimating() const = 0;
  // The element that shakes.
  virtual void SetParent(platform::engine::RectTransform* parent) = 0;
  virtual void Appear(std::function<void()> onComplete) = 0;
  virtual void Hide(std::function<void()> onComplete) = 0;
  virtual void Shake() = 0;
  virtual void Stop() = 0;
  virtual void AssignData(std::shared_ptr<RedDotModel> model) = 0;
  virtual void ClearData() = 0;
};

class IRedDotController : public networking::IActivatable,
                          public IShowHideAnimatable,
                          public IModelUpdater<std::shared_ptr<RedDotModel>> {
 public:
  // Whether the dot counts as shown; false from the start of a hide.
  virtual bool Shown() const = 0;
  virtual void Parent(platform::engine::RectTransform* target, platform::engine::Vector2 offset) = 0;
  virtual void TriggerShake() = 0;
};

class IRedDotService {
 public:
  virtual ~IRedDotService() = default;
  // A tracked dot under `container` at `delta`, showing `model`.
  virtual std::shared_ptr<IRedDotController> MarkObject(std::shared_ptr<RedDotModel> model,
                                                        platform::engine::RectTransform* container,
                                                        platform::engine::Vector2 delta) = 0;
  virtual std::shared_ptr<IRedDotController> DotSpawnAndTrack() = 0;
  virtual void DotDespawn(const std::shared_ptr<IRedDotController>& dot) = 0;
};

struct IRedDotServiceUtils {
  // Marks `rect` at its top-right corner in its own space, mirrored through
  // its pivot by `origin` (component-wise corner × (2 × origin − 1): (1, 1)
  // keeps the corner, (0.5, 0.5) is the pivot), then moved by `delta`. No
  // model gives a plain dot that shakes by itself.
  static std::shared_ptr<IRedDotController> MarkRectTransform(IRedDotService& redDotService,
                                                              platform::engine::RectTransform* rect,
                                                              std::optional<platform::engine::Vector2> delta = std::nullopt,
                                                              std::optional<platform::engine::Vector2> origin = std::nullopt,
                                                              std::shared_ptr<RedDotModel> model = nullptr);
};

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

struct RedDotPrioritySettings {
  static constexpr const char* AssetName = "RedDotPrioritySettings";

  // Most important first.
  std::vector<RedDotCategory> CategoryPriorityList;
  float MinimumWaitTimeWithoutAnyDots = 1;

  // `CategoryPriorityList` an array of category numbers (0 to 8); refused
  // with a FormatException naming `source` and the field otherwise.
  static std::shared_ptr<RedDotPrioritySettings> FromJson(const nlohmann::json& values,
                                                          const std::string& source = AssetName);
};

// The main screen's one shaker: the red-dot strategies register their dots
// by category and start and stop the loop.
class IRedDotPriorityService {
 public:
  virtual ~IRedDotPriorityService() = default;
  virtual void RegisterDot(RedDotCategory category, std::shared_ptr<IRedDotController> dot) = 0;
  virtual void UnregisterDot(RedDotCategory category) = 0;
  virtual void RunPriorityShakeLoop() = 0;
  virtual void StopPriorityShakeLoop() = 0;
};

}  // namespace game::ui
