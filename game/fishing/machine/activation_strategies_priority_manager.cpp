/*
 * Chooses which registered strategy is active, with the choice itself put off to the end of the
 * frame so that strategies registered during one frame compete together. Strategies are held
 * weakly, so one destroyed elsewhere drops out of the choice by itself. The active strategy keeps
 * its slot in the waiting list and competes again at the next selection.
 */
#include "game/fishing/machine/activation_strategies_priority_manager.h"

#include <algorithm>

#include "libs/game_utils/end_of_frame_action.h"

namespace game::fishing {

namespace {

bool Same(const std::weak_ptr<IPriorityConfigurationInitStrategy>& slot,
          const std::shared_ptr<IPriorityConfigurationInitStrategy>& strategy) {
  // Compares ownership without locking; an emptied slot counts as expired and so matches nothing.
  return !slot.expired() && !slot.owner_before(strategy) && !strategy.owner_before(slot);
}

}  // namespace

ActivationStrategiesPriorityManager::ActivationStrategiesPriorityManager(
    std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager)
    : _coroutineManager(std::move(coroutineManager)) {}

void ActivationStrategiesPriorityManager::Register(const std::shared_ptr<IPriorityConfigurationInitStrategy>& strategy) {
  if (!strategy) return;
  // A repeated registration keeps its one slot but still goes through the selection checks below.
  if (Find(strategy) < 0) {
    if (_freeSlots.empty()) {
      _waitingItems.push_back(strategy);
    } else {
      _waitingItems[_freeSlots.back()] = strategy;
      _freeSlots.pop_back();
    }
  }
  auto active = _activeStrategy.lock();
  // Equal priority does not pre-empt: an active 5 yields to a 6, not to another 5.
  if (active && active->AllowDeactivateByHigherPriority() && active->Priority() < strategy->Priority()) {
    // Pre-emption does not wait for a selection already pending.
    StartSelection();
    return;
  }
  StartSelectionIfIdle();
}

void ActivationStrategiesPriorityManager::UnRegister(const std::shared_ptr<IPriorityConfigurationInitStrategy>& strategy) {
  if (!strategy) return;
  // The strategy has already removed its override itself.
  if (Same(_activeStrategy, strategy)) _activeStrategy.reset();
  if (auto index = Find(strategy); index >= 0) {
    // The slot is emptied, not erased, so the indexes stored in _freeSlots stay valid.
    _waitingItems[static_cast<std::size_t>(index)].reset();
    _freeSlots.push_back(static_cast<std::size_t>(index));
  }
  StartSelectionIfIdle();
}

void ActivationStrategiesPriorityManager::StartSelectionIfIdle() {
  if (_activeRoutine.IsRunning() || !_activeStrategy.expired() || !HasWaitingItems()) return;
  StartSelection();
}

void ActivationStrategiesPriorityManager::StartSelection() {
  _activeRoutine = _coroutineManager->RunCoroutine(SelectionRoutine());
}

// Needs the manager to be owned by a shared_ptr; otherwise the weak reference is empty and Select
// is never reached.
platform::engine::Routine ActivationStrategiesPriorityManager::SelectionRoutine() {
  // The manager may go with the scene before the frame ends.
  std::weak_ptr<ActivationStrategiesPriorityManager> self = weak_from_this();
  auto atEnd = Quellbay::Utils::AtEndOfFrame([self] {
    if (auto manager = self.lock()) manager->Select();
  });
  co_yield std::move(atEnd.wait);
}

void ActivationStrategiesPriorityManager::Select() {
  // Cleared before the strategies are called, so a Register or UnRegister made from inside them is
  // not held back by this finished routine.
  _activeRoutine = {};
  if (auto active = _activeStrategy.lock(); active && active->AllowDeactivateByHigherPriority()) active->Deactivate();
  if (auto chosen = Choose()) {
    _activeStrategy = chosen;
    chosen->Activate();
  }
}

std::shared_ptr<IPriorityConfigurationInitStrategy> ActivationStrategiesPriorityManager::Choose() const {
  std::shared_ptr<IPriorityConfigurationInitStrategy> choice;
  int32_t best = 0;
  for (const auto& slot : _waitingItems) {
    auto strategy = slot.lock();
    if (!strategy) continue;
    if (!choice) {
      choice = strategy;
      best = std::max(best, strategy->Priority());
      continue;
    }
    // The strict comparison leaves ties to the earlier slot: with 2, 5, 5 the first 5 wins. Slot
    // order can differ from registration order, since freed slots are reused.
    if (strategy->Priority() > best) {
      choice = strategy;
      best = strategy->Priority();
    }
  }
  return choice;
}

std::ptrdiff_t ActivationStrategiesPriorityManager::Find(
    const std::shared_ptr<IPriorityConfigurationInitStrategy>& strategy) const {
  for (std::size_t i = 0; i < _waitingItems.size(); ++i)
    if (Same(_waitingItems[i], strategy)) return static_cast<std::ptrdiff_t>(i);
  return -1;
}

bool ActivationStrategiesPriorityManager::HasWaitingItems() const {
  for (const auto& slot : _waitingItems)
    if (!slot.expired()) return true;
  return false;
}

}  // namespace game::fishing
