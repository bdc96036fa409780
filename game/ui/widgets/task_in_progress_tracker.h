#pragma once
// Whether any of a screen's server operations still runs: a yes/no value
// that is true while the tracker holds at least one task. It has no value
// until the first addition or removal, and publishes only changes.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/task.h"
#include "platform/reactive/subject.h"

namespace game::ui {

class TaskInProgressTracker final : public platform::reactive::IObservable<bool> {
 public:
  // A task may be added more than once: each addition has its own ticket,
  // and Remove takes back that one.
  uint64_t Add(const platform::async::Task<>& task);
  void Remove(uint64_t ticket);
  size_t Count() const { return _tasks.size(); }

  bool Value() const { return _value.value_or(false); }
  bool HasValue() const { return _value.has_value(); }

  using platform::reactive::IObservable<bool>::Subscribe;
  // A late subscriber receives the current value first, when there is one.
  platform::DisposablePtr Subscribe(platform::reactive::ObserverPtr<bool> observer) const override;
  platform::reactive::Observable<bool> AsObservable() const override;

 private:
  void Publish();

  std::vector<std::pair<uint64_t, platform::async::Task<>>> _tasks;
  uint64_t _nextTicket = 1;
  std::optional<bool> _value;
  platform::reactive::Subject<bool> _changes;
};

struct TaskInProgressTrackerExtensions {
  // Runs `func` under the tracker. A failure of `func`, of its task or a
  // cancellation is written as "[name] failed" and goes no further.
  static platform::async::Task<> TrackOperation(std::shared_ptr<TaskInProgressTracker> tracker, std::function<platform::async::Task<>()> func,
                                                std::string operationName);
};

}  // namespace game::ui
