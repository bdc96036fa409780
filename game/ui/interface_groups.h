#pragma once
// Interface groups: a fixed set of scene objects shown and hidden together.
// The scene's interface uses one to switch every interface controller on and
// off once when a fishing round's initial state starts.
//
// A group that fills its items from its own fields by reflection has no C++
// form; the game's groups are given their items.
#include <memory>
#include <vector>

#include "platform/di/dependencies.h"

namespace platform::engine {
class GameObject;
}  // namespace platform::engine

namespace game::ui {

class IInterfaceGroup {
 public:
  virtual ~IInterfaceGroup() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

class BaseInterfaceGroup : public IInterfaceGroup {
 public:
  using GameObjects = std::vector<std::shared_ptr<platform::engine::GameObject>>;

  void Show() override { SetItemsActiveness(Items, true); }
  void Hide() override { SetItemsActiveness(Items, false); }

  GameObjects Items;

 protected:
  // Touches only the objects whose own active flag differs from `value`.
  virtual void SetItemsActiveness(const GameObjects& items, bool value);
};

class FishingGameInterfaceGroup : public BaseInterfaceGroup {};

// The scene interface's group of all its controllers.
class UiPrefabInterfaceGroup final : public FishingGameInterfaceGroup {
 public:
  using Dependencies = platform::di::Deps<GameObjects>;

  UiPrefabInterfaceGroup() = default;
  // The container's way of calling Construct.
  explicit UiPrefabInterfaceGroup(const std::shared_ptr<GameObjects>& items) { Construct(*items); }

  void Construct(GameObjects items) { Items = std::move(items); }
};

}  // namespace game::ui
