#pragma once
// Keeps an interface element over a scene object (the rod's centre), and a
// debugging component that reports its object being switched on or off.
#include <memory>

#include "platform/engine/game_object.h"
#include "platform/engine/value_types.h"

namespace platform::engine {
class Camera;
class RectTransform;
class Transform;
}  // namespace platform::engine
namespace platform::ui {
class Canvas;
}

namespace game::features::rod_selector {

// Once per frame, after the frame's updates, the element's anchored position
// is `Offset` plus the target's viewport point around the canvas centre,
// scaled to the canvas; nothing moves without a target, canvas or camera.
// The element is expected to be anchored at the canvas centre.
class FollowObjectOverlay final : public platform::engine::Component {
 public:
  static constexpr int CanvasSearchDepth = 64;

  FollowObjectOverlay() = default;
  FollowObjectOverlay(const FollowObjectOverlay& other) : Component(other), Offset(other.Offset) {}

  // Set in the layout.
  platform::engine::Vector2 Offset{};

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<platform::engine::Camera> gameCamera) { _camera = std::move(gameCamera); }
  // None stops following.
  void SetTarget(platform::engine::Transform* target);
  platform::engine::Transform* Target() const;

#ifndef NDEBUG
  void DebugTarget(platform::engine::Transform* target) const;
  void DebugDependencies() const;
#endif

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  std::shared_ptr<platform::ui::Canvas> _canvas;
  std::shared_ptr<platform::engine::Camera> _camera;
  std::shared_ptr<platform::engine::RectTransform> _rectTransform;
  std::weak_ptr<platform::engine::Transform> _currentTarget;
};

class ActiveStateTracker final : public platform::engine::Component {
 protected:
  void Awake() override;
  void Update() override;

 private:
  bool _wasActive = false;
};

}  // namespace game::features::rod_selector
