#pragma once
// The arbiter of priority strategies: of the strategies registered with it,
// at most one has its override added, the one of highest priority. Every
// decision waits for the end of the frame, so that all registrations and
// unregistrations of one frame are weighed together. One per location
// scene, reached through its interface only. Main thread.
#include <cstddef>
#include <memory>
#include <vector>

#include "game/fishing/machine/override_strategies.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/di/dependencies.h"
#include "platform/engine/routine.h"

namespace game::fishing {

class ActivationStrategiesPriorityManager final
    : public IActivationStrategiesPriorityManager,
      public std::enable_shared_from_this<ActivationStrategiesPriorityManager> {
 public:
  using Dependencies = platform::di::Deps<Quellbay::Utils::CoroutineManager>;
  using Interfaces = platform::di::Contracts<IActivationStrategiesPriorityManager>;

  explicit ActivationStrategiesPriorityManager(std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager);

  void Register(const std::shared_ptr<IPriorityConfigurationInitStrategy>& strategy) override;
  void UnRegister(const std::shared_ptr<IPriorityConfigurationInitStrategy>& strategy) override;

 private:
  using Slot = std::weak_ptr<IPriorityConfigurationInitStrategy>;

  void StartSelectionIfIdle();
  void StartSelection();
  platform::engine::Routine SelectionRoutine();
  void Select();
  std::shared_ptr<IPriorityConfigurationInitStrategy> Choose() const;
  std::ptrdiff_t Find(const std::shared_ptr<IPriorityConfigurationInitStrategy>& strategy) const;
  bool HasWaitingItems() const;

  // In registration order; a freed slot stays in place and the next
  // registration takes the most recently freed one. The scene's container
  // owns the strategies, so the slots do not keep them alive.
  std::vector<Slot> _waitingItems;
  std::vector<std::size_t> _freeSlots;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;
  platform::engine::RoutineHandle _activeRoutine;
  std::weak_ptr<IPriorityConfigurationInitStrategy> _activeStrategy;
};

}  // namespace game::fishing
