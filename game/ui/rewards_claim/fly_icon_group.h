#pragma once
// A set of flying icons taken from one pool, held under the group's object
// and returned to that pool one by one or all together (a group whose icons
// are groups returns their icons first). Each icon goes back once: a second
// return is refused by the pool.
#include <memory>
#include <vector>

#include "game/ui/rewards_claim/flying_icon_pools.h"
#include "platform/engine/game_object.h"

namespace game::ui {

class FlyIconGroup final : public platform::engine::Component {
 public:
  FlyIconGroup() = default;
  // A copy starts with no icons.
  FlyIconGroup(const FlyIconGroup& other) : Component(other) {}

  // Replaces the icons with `count` new ones from `iconPool`, each a child of
  // the group at its origin; the list is the one Icons gives.
  std::vector<UiObject>& CreateIcons(int count, std::shared_ptr<FlyingIconPool> iconPool);
  // Back to the pool; the icon stays in the list.
  void DespawnIcon(const UiObject& icon);
  // Every icon back, in order, inner groups emptied first; the list stays.
  void DespawnAllIcons();

  std::vector<UiObject>& Icons() { return _icons; }
  std::vector<UiObject>& GetIcons() { return _icons; }

 private:
  std::vector<UiObject> _icons;
  std::shared_ptr<FlyingIconPool> _iconPool;
};

}  // namespace game::ui
