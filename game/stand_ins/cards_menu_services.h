#pragma once
// Stand-ins for the cards menu subsystem, which replaces them with
// its menu models. They only exist to be bound, unless start-up calls them.
#include <cstdint>

#include "game/stand_ins/recording_bindings.h"
#include "game/stand_ins/recording_startup_services.h"
#include "platform/async/task.h"
#include "platform/di/di_container.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/disposable.h"

namespace game::stand_ins {

// The cards menu's view of the change-rod lesson: whether it is passed, and
// how many of the player's rods are open.
class ICardsMenuTutorialData {
 public:
  virtual ~ICardsMenuTutorialData() = default;
  virtual const platform::reactive::IReadOnlyReactiveProperty<bool>& ChangeRodTutorialCompleted() const = 0;
  virtual const platform::reactive::IReadOnlyReactiveProperty<int32_t>& OpenRodsCount() const = 0;
};
// Not passed, no rod open.
class CardsMenuTutorialData final : public ICardsMenuTutorialData {
 public:
  using Interfaces = platform::di::Contracts<ICardsMenuTutorialData>;
  const platform::reactive::IReadOnlyReactiveProperty<bool>& ChangeRodTutorialCompleted() const override { return completed; }
  const platform::reactive::IReadOnlyReactiveProperty<int32_t>& OpenRodsCount() const override { return openRods; }
  platform::reactive::ReactiveProperty<bool> completed{false};
  platform::reactive::ReactiveProperty<int32_t> openRods{0};
};
// Records the change-rod lesson as passed, locally and on the server.
class CardsMenuTutorialSystem {
 public:
  virtual ~CardsMenuTutorialSystem() = default;
  virtual platform::async::Task<void> PassRodChangeTutorialAsync() { co_return; }
};
}  // namespace game::stand_ins
