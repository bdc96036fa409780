#pragma once
// The in-location interface as a plain tree, the carcase: each node a name,
// its typed data in order, its children in drawing order, and the object
// built or adopted for it. Providers describe it; the UI builder fills in
// the objects.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace game::services::location_loading {

// A datum of a node; the builder hands it to the processor of its exact class.
class IUiCarcaseNodeData {
 public:
  virtual ~IUiCarcaseNodeData() = default;
};

class UiCarcaseNodeModel {
 public:
  explicit UiCarcaseNodeModel(std::string name = {}) : Name(std::move(name)) {}
  UiCarcaseNodeModel(const UiCarcaseNodeModel&) = delete;
  UiCarcaseNodeModel& operator=(const UiCarcaseNodeModel&) = delete;

  std::string Name;
  std::vector<std::shared_ptr<IUiCarcaseNodeData>> Data;
  std::vector<std::shared_ptr<UiCarcaseNodeModel>> Children;
  // Owned by the parent, so it outlives its children; none for the root.
  UiCarcaseNodeModel* Parent = nullptr;
  // "/"-separated names from the parent's object down to this node's parent
  // object (or, for a copy node, its own object); empty for none.
  std::string JumpToChild;

  const std::shared_ptr<platform::engine::GameObject>& GameObject() const { return _gameObject; }
  void SetGameObject(std::shared_ptr<platform::engine::GameObject> object) {
    _gameObject = std::move(object);
    _transform = _gameObject ? &_gameObject->transform() : nullptr;
  }
  // The cached transform of GameObject(); none before one is set.
  platform::engine::Transform* Transform() const { return _transform; }

 private:
  std::shared_ptr<platform::engine::GameObject> _gameObject;
  platform::engine::Transform* _transform = nullptr;
};

using UiCarcaseNodeModelPtr = std::shared_ptr<UiCarcaseNodeModel>;

}  // namespace game::services::location_loading
