#pragma once
// What a radar model keeps while it waits for its view to report: the
// completion source of the wait and its time-out, which after ten seconds of
// real time on the frame loop completes that same source as if the view had
// reported, so a hidden or missing view never holds a round. A time-out
// touches only the source it was started for, and every new wait, report or
// drop ends the one running, so an older time-out never completes a later
// wait. Main thread.
#include <cstdint>
#include <optional>

#include "platform/async/cancellation.h"
#include "platform/async/task.h"

namespace game::fishing::radar {

class ViewReportWait {
 public:
  static constexpr int64_t TimeoutMilliseconds = 10000;

  ViewReportWait() = default;
  ViewReportWait(const ViewReportWait&) = delete;
  ViewReportWait& operator=(const ViewReportWait&) = delete;
  ~ViewReportWait() { StopTimeout(); }

  // Keeps a new pending source and starts its time-out, in place of any
  // source kept before.
  void Begin();
  // Stops the time-out and completes the kept source unless it is
  // completed already; false when no source is kept.
  bool Complete();
  // Stops the time-out and drops the source; complete it first, or its
  // waiters are abandoned.
  void Forget();
  void StopTimeout();

  bool IsKept() const { return _source.has_value(); }
  bool IsCompleted() const { return _source && _source->Task().IsCompleted(); }
  // The kept source's task; a completed one when none is kept.
  platform::async::Task<> Task() const;

 private:
  std::optional<platform::async::TaskCompletionSource<void>> _source;
  std::optional<platform::async::CancellationTokenSource> _timeout;
};

}  // namespace game::fishing::radar
