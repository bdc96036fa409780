#pragma once
// A development tool: measures each fish model by the world box of its
// skinned mesh and logs the name with the depth of the box.
#if ORV_DEVELOPER_TOOLS
#include <memory>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/value_types.h"

namespace game::ui {

class FishesSizeCheckController final : public platform::engine::Component {
 public:
  platform::engine::Vector3 size;
  std::vector<std::shared_ptr<platform::engine::GameObject>> fishes;

  // Logs "<name> - <z size, three decimals>" per fish, in order; `size`
  // keeps the last one measured.
  void ReturnFishesSize();
};

}  // namespace game::ui
#endif
