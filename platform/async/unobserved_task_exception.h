#pragma once
// Raised when a task that failed is released without anyone having awaited
// it or read its failure, before the failure goes to the error sink. A
// handler that marks the event observed keeps it from the sink. Raised on
// whichever thread releases the task.
#include <exception>
#include <string>

#include "platform/system/event.h"
#include "platform/system/exceptions.h"

namespace platform::async {

class UnobservedTaskExceptionEventArgs {
 public:
  explicit UnobservedTaskExceptionEventArgs(AggregateException exception) : exception_(std::move(exception)) {}

  const AggregateException& Exception() const { return exception_; }
  bool Observed() const { return observed_; }
  void SetObserved() { observed_ = true; }
  std::string ToString() const { return "UnobservedTaskExceptionEventArgs"; }

 private:
  AggregateException exception_;
  bool observed_ = false;
};

// The sender names what released the task.
using UnobservedTaskExceptionEvent = Event<const std::string&, UnobservedTaskExceptionEventArgs&>;
UnobservedTaskExceptionEvent& UnobservedTaskException();

// Raises the event for `error`; true when a handler marked it observed.
bool RaiseUnobservedTaskException(const std::exception_ptr& error);

}  // namespace platform::async
