#pragma once
// Mirrors two input properties into two outputs and applies every input
// change of a frame together, once, at a chosen phase of the frame loop,
// with the latest value of each input; First is always written before
// Second. Destroying it drops the input subscriptions and the pending phase
// wait, so nothing resumes into a freed object. Main thread only.
#include <array>
#include <memory>

#include "platform/async/cancellation.h"
#include "platform/async/frame_awaitables.h"
#include "platform/async/task.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/disposable.h"

namespace Quellbay::Utils {

template <class T1, class T2>
class DoubleBufferedReactiveProperty {
 public:
  DoubleBufferedReactiveProperty(const platform::reactive::IReadOnlyReactiveProperty<T1>& firstInput,
                                 const platform::reactive::IReadOnlyReactiveProperty<T2>& secondInput,
                                 platform::async::FramePhase bufferingInterval)
      : core_(std::make_shared<Core>(firstInput.Value(), secondInput.Value(), bufferingInterval)) {
    std::weak_ptr<Core> weak = core_;
    subscriptions_[0] = firstInput.Subscribe([weak](const T1& value) {
      if (auto core = weak.lock()) {
        core->_firstCached = value;
        Core::TryUpdate(core);
      }
    });
    subscriptions_[1] = secondInput.Subscribe([weak](const T2& value) {
      if (auto core = weak.lock()) {
        core->_secondCached = value;
        Core::TryUpdate(core);
      }
    });
  }
  DoubleBufferedReactiveProperty(const DoubleBufferedReactiveProperty&) = delete;
  DoubleBufferedReactiveProperty& operator=(const DoubleBufferedReactiveProperty&) = delete;

  ~DoubleBufferedReactiveProperty() {
    for (auto& subscription : subscriptions_)
      if (subscription) subscription->Dispose();
    // The core goes first, so the cancelled wait finds nothing to update.
    auto cancel = std::move(core_->cancel);
    core_.reset();
    cancel.Cancel();
  }

  platform::reactive::ReactiveProperty<T1>& First() { return core_->First; }
  platform::reactive::ReactiveProperty<T2>& Second() { return core_->Second; }

 private:
  struct Core {
    Core(T1 first, T2 second, platform::async::FramePhase interval)
        : _bufferingInterval(interval), _firstCached(first), _secondCached(second), First(first), Second(second) {}

    static void TryUpdate(const std::shared_ptr<Core>& core) {
      if (core->_waitTask.IsValid() && !core->_waitTask.IsCompleted()) return;
      core->_waitTask = platform::async::Yield(core->_bufferingInterval, core->cancel.Token());
      core->_waitTask.OnCompleted([weak = std::weak_ptr<Core>(core)] {
        auto self = weak.lock();
        if (self && self->_waitTask.IsCompletedSuccessfully()) self->UpdateWithCached();
      });
    }

    void UpdateWithCached() {
      First.SetValue(_firstCached);
      Second.SetValue(_secondCached);
    }

    platform::async::FramePhase _bufferingInterval;
    platform::async::Task<void> _waitTask;
    T1 _firstCached;
    T2 _secondCached;
    platform::reactive::ReactiveProperty<T1> First;
    platform::reactive::ReactiveProperty<T2> Second;
    platform::async::CancellationTokenSource cancel;
  };

  std::shared_ptr<Core> core_;
  std::array<platform::DisposablePtr, 2> subscriptions_;
};

}  // namespace Quellbay::Utils
