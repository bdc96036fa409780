/*
 * Keeps at most one dot per category and runs a coroutine that shakes the highest-ranked shown
 * one, waits, and looks again. Registering only edits the map, which the loop reads afresh on each
 * pass, so dots may come and go while it runs. The loop uses this object's members, so the
 * destructor stops it first.
 */
#include "game/ui/red_dots/red_dot_priority_service.h"

#include <string>
#include <vector>

#include "platform/system/exceptions.h"

namespace game::ui {

RedDotPriorityService::RedDotPriorityService(std::shared_ptr<const RedDotPrioritySettings> settings,
                                             std::shared_ptr<const RedDotControllerSettings> redDotSettings,
                                             std::shared_ptr<CoroutineManager> coroutineManager)
    : _settings(std::move(settings)),
      _redDotSettings(std::move(redDotSettings)),
      _coroutineManager(std::move(coroutineManager)) {}

RedDotPriorityService::~RedDotPriorityService() { StopPriorityShakeLoop(); }

void RedDotPriorityService::RegisterDot(RedDotCategory category, std::shared_ptr<IRedDotController> dot) {
  if (_dots.contains(category))
    throw platform::ArgumentException("An item with the same key has already been added. Key: " +
                                      std::to_string(static_cast<int32_t>(category)));
  _dots.emplace(category, std::move(dot));
}

void RedDotPriorityService::UnregisterDot(RedDotCategory category) { _dots.erase(category); }

void RedDotPriorityService::RunPriorityShakeLoop() {
  // A second call restarts the loop instead of running two side by side.
  StopPriorityShakeLoop();
  _loopCoroutine = _coroutineManager->RunCoroutine(ShakeLoop(), [this] { _loopCoroutine = {}; });
}

void RedDotPriorityService::StopPriorityShakeLoop() {
  if (!_loopCoroutine) return;
  if (_coroutineManager && !_coroutineManager->IsDestroyed()) _coroutineManager->TerminateCoroutine(_loopCoroutine);
  _loopCoroutine = {};
}

platform::engine::Routine RedDotPriorityService::ShakeLoop() {
  while (true) {
    // Picked anew on each pass and not used after a wait, since the dot may be unregistered
    // meanwhile.
    IRedDotController* first = nullptr;
    // List order decides: with Duel before Chest and both shown, Chest waits until Duel is hidden;
    // a category missing from the list is never picked.
    for (const auto category : _settings->CategoryPriorityList) {
      const auto found = _dots.find(category);
      if (found != _dots.end() && found->second && found->second->Shown()) {
        first = found->second.get();
        break;
      }
    }
    if (first) {
      first->TriggerShake();
      // The wait covers the shake itself: with the defaults, 0.5 + 2.0 gives 2.5 seconds between
      // picks.
      co_yield platform::engine::WaitForSeconds{_redDotSettings->ShakeDuration + _redDotSettings->ShakePause};
    } else {
      co_yield platform::engine::WaitForSeconds{_settings->MinimumWaitTimeWithoutAnyDots};
    }
  }
}

}  // namespace game::ui
