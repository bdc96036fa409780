#pragma once
// Awaitable animator states. A signal on the animator's object announces the
// entry and exit of the state it watches under a designer-set name; the
// aggregator beside the animator keeps one awaitable state per name, made on
// first request; a wait completes at the next entry (or exit). Waits asked
// for between two entries share one source, so cancelling one cancels the
// batch. Announcements of states nobody asked for are lost.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/engine/game_object.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"

namespace platform::ui {
class Animator;
}

namespace game::ui {

class AsyncAnimationState final : public platform::IDisposable {
 public:
  AsyncAnimationState();
  ~AsyncAnimationState() override;

  platform::async::Task<bool> WaitForStateEnter(platform::async::CancellationToken token = {});
  platform::async::Task<bool> WaitForStateExit(platform::async::CancellationToken token = {});
  void OnStateEnter();
  void OnStateExit();
  // Pending waits end cancelled; later waits end cancelled at once.
  void Dispose() override;

  const std::string& Identifier() const { return _identifier; }

 private:
  struct Source {
    platform::async::TaskCompletionSource<bool> completion;
    int id = 0;
    std::vector<std::shared_ptr<platform::async::CancellationTokenSource>> links;
  };
  struct Slot {
    std::shared_ptr<Source> source;
  };
  platform::async::Task<bool> Wait(Slot& slot, const platform::async::CancellationToken& token);
  void Announce(Slot& slot, const char* what);
  std::shared_ptr<Source> NewSource();

  Slot _enter;
  Slot _exit;
  std::shared_ptr<platform::async::CancellationTokenSource> _globalCancel;
  std::string _identifier;
  int _nextId = 1;
  bool _disposed = false;
};

// Watches one animator state (`AttachedState`) of the animator on its object
// and announces it as `_stateName`.
class AsyncAnimationStateSignal final : public platform::engine::Component {
 public:
  AsyncAnimationStateSignal() = default;
  AsyncAnimationStateSignal(const AsyncAnimationStateSignal& other)
      : Component(other), AttachedState(other.AttachedState), _stateName(other._stateName) {}

  std::string AttachedState;
  std::string _stateName;
  platform::Event<const std::string&> StateEnterEvent;
  platform::Event<const std::string&> StateExitEvent;

  // Called by the animator when its attached state is entered or left.
  void OnStateEnter() { StateEnterEvent(_stateName); }
  void OnStateExit() { StateExitEvent(_stateName); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  platform::DisposablePtr _enter;
  platform::DisposablePtr _exit;
};

class AsyncAnimationStateAggregator final : public platform::engine::Component {
 public:
  AsyncAnimationStateAggregator() = default;
  AsyncAnimationStateAggregator(const AsyncAnimationStateAggregator& other) : Component(other) {}

  std::shared_ptr<AsyncAnimationState> GetAsyncAnimation(const std::string& stateName);
  size_t PendingCount() const { return _states.size(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ClearPendingAnimations();
  void Forward(const std::string& stateName, bool enter);

  std::shared_ptr<platform::ui::Animator> _animator;
  std::map<std::string, std::shared_ptr<AsyncAnimationState>> _states;
  std::vector<platform::DisposablePtr> _subscriptions;
  std::string _identifier;
};

}  // namespace game::ui
