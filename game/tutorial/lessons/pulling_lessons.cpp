/*
 * Looks up a fixed rod override once at construction, pushes it onto the fishing state in a
 * delayed call after Entry, and takes it off again at Exit. When the lookup finds nothing, Entry
 * and Exit only log a warning and leave the model alone.
 */
#include "game/tutorial/lessons/pulling_lessons.h"

#include "platform/engine/log_console.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"

namespace game::tutorial {

using Log = platform::engine::EngineLog;

ModifyRodBalancingPullingStateStrategy::ModifyRodBalancingPullingStateStrategy(
    std::shared_ptr<player_state::FishingStateModel> fishingStateModel,
    std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
    const std::shared_ptr<services::balancing::GameBalancingProvider>& balancing)
    : _fishingStateModel(std::move(fishingStateModel)), _coroutineManager(std::move(coroutineManager)) {
  // A missing key is logged and leaves the config null, so construction still succeeds; other
  // exception types pass through.
  try {
    _overridingConfig = balancing->GetRodUpgradeModificationBalancing(RodModifyId, RodModifyLevel);
  } catch (const platform::KeyNotFoundException& e) {
    Log::LogWarning(e.what());
  }
}

ModifyRodBalancingPullingStateStrategy::~ModifyRodBalancingPullingStateStrategy() {
  // The delayed call captures this, so it must not outlive the object.
  if (_pendingPush) _coroutineManager->TerminateCoroutine(_pendingPush);
}

void ModifyRodBalancingPullingStateStrategy::WarnSkipped(const char* method) const {
  Log::LogWarning(platform::FormatText("{0} {1} skipped for there is no override for rod id {2} at level {3}",
                                       "ModifyRodBalancingPullingStateStrategy", method, RodModifyId, RodModifyLevel));
}

void ModifyRodBalancingPullingStateStrategy::Entry() {
  if (!_overridingConfig) {
    WarnSkipped("Entry");
    return;
  }
  _pendingPush = _coroutineManager->DelayedCall([this] {
    // Cleared first, so that Exit and the destructor do not try to terminate a call that has
    // already run.
    _pendingPush = {};
    _fishingStateModel->PushRodBalancingOverride(_overridingConfig);
  });
}

void ModifyRodBalancingPullingStateStrategy::Exit() {
  if (!_overridingConfig) {
    WarnSkipped("Exit");
    return;
  }
  // A fight left within its first frame: the push must not land after the
  // removal, or it would outlast the round.
  if (_pendingPush) {
    _coroutineManager->TerminateCoroutine(_pendingPush);
    _pendingPush = {};
  }
  _fishingStateModel->RemoveRodBalancingOverride(_overridingConfig);
}

}  // namespace game::tutorial
