/*
 * Keeps the tasks under way and publishes whether there are some. Add and Remove both end in
 * Publish, which speaks up when the answer changes: two Adds give true once, the first Remove
 * nothing, the second false. TrackOperation pairs the two calls around one operation.
 */
#include "game/ui/widgets/task_in_progress_tracker.h"

#include <algorithm>

#include "platform/engine/log_console.h"

namespace game::ui {

uint64_t TaskInProgressTracker::Add(const platform::async::Task<>& task) {
  const uint64_t ticket = _nextTicket++;
  _tasks.emplace_back(ticket, task);
  Publish();
  return ticket;
}

void TaskInProgressTracker::Remove(uint64_t ticket) {
  auto found = std::find_if(_tasks.begin(), _tasks.end(), [&](const auto& held) { return held.first == ticket; });
  if (found != _tasks.end()) _tasks.erase(found);
  Publish();
}

void TaskInProgressTracker::Publish() {
  const bool active = !_tasks.empty();
  // An empty _value equals neither true nor false, so the first call gets through even with no
  // task held.
  if (_value == active) return;
  _value = active;
  _changes.OnNext(active);
}

platform::DisposablePtr TaskInProgressTracker::Subscribe(platform::reactive::ObserverPtr<bool> observer) const {
  if (_value) observer->OnNext(*_value);
  return _changes.Subscribe(std::move(observer));
}

// Holds the tracker by plain pointer, so it must still exist when someone subscribes.
platform::reactive::Observable<bool> TaskInProgressTracker::AsObservable() const {
  return platform::reactive::Observable<bool>(
      [this](platform::reactive::ObserverPtr<bool> observer) { return Subscribe(std::move(observer)); });
}

platform::async::Task<> TaskInProgressTrackerExtensions::TrackOperation(std::shared_ptr<TaskInProgressTracker> tracker,
                                                                        std::function<platform::async::Task<>()> func,
                                                                        std::string operationName) {
  // Stays empty when func itself throws, as nothing was added then.
  std::optional<uint64_t> ticket;
  try {
    auto handler = func();
    ticket = tracker->Add(handler);
    co_await handler;
  } catch (...) {
    platform::engine::EngineLog::Log("[" + operationName + "] failed");
  }
  if (ticket) tracker->Remove(*ticket);
}

}  // namespace game::ui
