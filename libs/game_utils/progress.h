#pragma once
// Progress reporters of long operations, and the one that hands each value
// to the main thread on a later turn of the main loop.
#include <functional>
#include <memory>
#include <utility>

#include "platform/async/scheduler.h"

namespace game::startup {

template <class T>
class IProgress {
 public:
  virtual ~IProgress() = default;
  virtual void Report(T value) = 0;
};

template <class T>
using ProgressPtr = std::shared_ptr<IProgress<T>>;

// Never calls back inside Report, also on the main thread; values reach the
// callback in reporting order. While no frame loop runs they wait for the
// next one.
template <class T>
class MainThreadProgress final : public IProgress<T> {
 public:
  explicit MainThreadProgress(std::function<void(T)> handler) : handler_(std::move(handler)) {}
  void Report(T value) override {
    platform::async::Scheduler::Post([handler = handler_, value] { handler(value); });
  }

 private:
  std::function<void(T)> handler_;
};

}  // namespace game::startup
