#pragma once
// Activatable wrappers: plain scene objects, and sets of activatables, seen
// as IActivatable, so that a model or a tutorial step can switch them
// without knowing what they are.
#include <memory>
#include <vector>

#include "game/networking/activatable.h"

namespace platform::engine {
class GameObject;
class Transform;
}  // namespace platform::engine

namespace game::ui {

using networking::IActivatable;

// Sets the wrapped object active or inactive; no destruction check, no events.
class ActivatableMonoWrapper final : public IActivatable {
 public:
  explicit ActivatableMonoWrapper(std::shared_ptr<platform::engine::GameObject> gameObject);
  // Wraps the transform's object.
  explicit ActivatableMonoWrapper(platform::engine::Transform& transform);

  void Activate() override;
  void Deactivate() override;

 private:
  std::shared_ptr<platform::engine::GameObject> _gameObject;
};

// Switches each element in order. Built on a shared list it reads the list
// anew at every call, so elements added later are switched too; built on an
// array it keeps a copy.
class CompositeActivatebleWrapper final : public IActivatable {
 public:
  using Items = std::vector<std::shared_ptr<IActivatable>>;

  explicit CompositeActivatebleWrapper(std::shared_ptr<const Items> activatables);
  explicit CompositeActivatebleWrapper(Items activatables);

  void Activate() override;
  void Deactivate() override;

 private:
  std::shared_ptr<const Items> _activatables;
};

}  // namespace game::ui
