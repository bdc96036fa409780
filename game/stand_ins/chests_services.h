#pragma once
// Stand-ins for the chests subsystem, which replaces them with
// its network handler. They only exist to be bound.
#include "platform/di/di_container.h"

namespace game::stand_ins {

class IChestsNetworkHandler {
 public:
  virtual ~IChestsNetworkHandler() = default;
};
class ChestsNetworkHandler final : public IChestsNetworkHandler {
 public:
  using Interfaces = platform::di::Contracts<IChestsNetworkHandler>;
};
}  // namespace game::stand_ins
