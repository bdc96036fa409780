/*
 * Turns animator state changes into tasks that can be awaited. A signal component compares the
 * animator's state hashes with its own state name; the aggregator listens to the signals and
 * forwards each name to the state object kept for it. That object completes the waits collected
 * since its last event. Events are not remembered, so a wait must be asked for before the change
 * it is meant to catch. Disabling or destroying the aggregator cancels what is pending.
 */
#include "game/ui/animations/async_animation_state.h"

#include <random>

#include "libs/foundation/log.h"
#include "platform/ui/animator.h"

namespace game::ui {

namespace async = platform::async;
using Orvendal::Logger::Log;

namespace {
// Makes a random label for the log lines: 32 hex digits with a hyphen before digits 8, 12, 16 and
// 20 counted from zero, which gives groups of 8-4-4-4-12.
std::string NewGuid() {
  static std::mt19937_64 random{std::random_device{}()};
  static const char* kHex = "0123456789abcdef";
  std::string text;
  for (int i = 0; i < 32; ++i) {
    if (i == 8 || i == 12 || i == 16 || i == 20) text += '-';
    text += kHex[random() & 15];
  }
  return text;
}
}  // namespace

AsyncAnimationState::AsyncAnimationState()
    : _globalCancel(std::make_shared<async::CancellationTokenSource>()), _identifier(NewGuid()) {}

AsyncAnimationState::~AsyncAnimationState() { Dispose(); }

std::shared_ptr<AsyncAnimationState::Source> AsyncAnimationState::NewSource() {
  auto source = std::make_shared<Source>();
  source->id = _nextId++;
  return source;
}

async::Task<bool> AsyncAnimationState::WaitForStateEnter(async::CancellationToken token) { return Wait(_enter, token); }
async::Task<bool> AsyncAnimationState::WaitForStateExit(async::CancellationToken token) { return Wait(_exit, token); }

// Waits asked for between two events share one source, so they end together, on the event or as
// soon as one of their tokens is cancelled.
async::Task<bool> AsyncAnimationState::Wait(Slot& slot, const async::CancellationToken& token) {
  std::shared_ptr<Source> chosen;
  if (slot.source) {
    chosen = slot.source;
    Log::Debug("[{0}] Retrieved existing TCS id:{1}", _identifier, chosen->id);
  } else {
    chosen = NewSource();
    slot.source = chosen;
    Log::Debug("[{0}] Replace TCS {1} with the new TCS {2}", _identifier, std::string(), chosen->id);
  }
  // After Dispose no event will complete a wait, so the caller gets a cancelled task instead of
  // one that never ends. This also returns before the disposed global source is used.
  if (_disposed) {
    chosen->completion.TrySetCanceled();
    return chosen->completion.Task();
  }
  std::vector<async::CancellationToken> tokens{_globalCancel->Token()};
  if (token.CanBeCanceled()) tokens.push_back(token);
  // The batch's source keeps the links: a parent holds its link weakly.
  auto link = std::make_shared<async::CancellationTokenSource>(async::CancellationTokenSource::CreateLinkedTokenSource(tokens));
  chosen->links.push_back(link);
  // The source owns the link, so a strong pointer in the link's callback would form a cycle and
  // neither would be freed.
  std::weak_ptr<Source> weak = chosen;
  link->Token().Register([weak] {
    if (auto source = weak.lock()) source->completion.TrySetCanceled();
  });
  return chosen->completion.Task();
}

void AsyncAnimationState::Announce(Slot& slot, const char* what) {
  try {
    Log::Debug("[" + _identifier + "] " + what);
    // The new source goes in before the old one is completed, so a waiter that resumes at once and
    // waits again joins the next batch, not the finished one.
    auto previous = std::exchange(slot.source, NewSource());
    Log::Debug(std::string("[{0}] ") + what + " Retrieved previous TCS id:{1}, set new TCS id:{2}", _identifier,
               previous ? std::to_string(previous->id) : std::string(), slot.source->id);
    if (previous) previous->completion.TrySetResult(true);
  } catch (const std::exception& e) {
    Log::Error("{0}", e.what());
  }
}

void AsyncAnimationState::OnStateEnter() { Announce(_enter, "OnStateEnter"); }
void AsyncAnimationState::OnStateExit() { Announce(_exit, "OnStateExit"); }

void AsyncAnimationState::Dispose() {
  if (_disposed) return;
  // Set before the cancelling below, so a waiter that asks again while being cancelled gets a
  // cancelled task. It also makes the destructor's call harmless after an explicit one.
  _disposed = true;
  _globalCancel->Dispose();
  for (auto* slot : {&_enter, &_exit})
    if (slot->source) slot->source->completion.TrySetCanceled();
}

void AsyncAnimationStateSignal::Awake() {
  auto animator = GetComponent<platform::ui::Animator>();
  if (!animator) return;
  _enter = animator->OnStateEnter.Add([this](int32_t state) {
    if (state == platform::ui::Animator::StringToHash(AttachedState)) OnStateEnter();
  });
  _exit = animator->OnStateExit.Add([this](int32_t state) {
    if (state == platform::ui::Animator::StringToHash(AttachedState)) OnStateExit();
  });
}

void AsyncAnimationStateSignal::OnDestroy() {
  // The handles are empty when Awake found no animator. Disposing them matters because the
  // handlers capture `this`.
  if (_enter) _enter->Dispose();
  if (_exit) _exit->Dispose();
}

void AsyncAnimationStateAggregator::Awake() {
  _identifier = NewGuid();
  _animator = GetComponent<platform::ui::Animator>();
}

void AsyncAnimationStateAggregator::OnEnable() {
  ClearPendingAnimations();
  if (!_animator) return;
  // Signals are collected at this moment; one added later is heard only after the aggregator is
  // enabled again.
  for (const auto& signal : _animator->gameObject().GetComponents<AsyncAnimationStateSignal>()) {
    _subscriptions.push_back(signal->StateEnterEvent.Add([this](const std::string& name) { Forward(name, true); }));
    _subscriptions.push_back(signal->StateExitEvent.Add([this](const std::string& name) { Forward(name, false); }));
  }
}

void AsyncAnimationStateAggregator::OnDisable() {
  // Subscriptions end first, so no signal is forwarded while the states are being cleared.
  for (auto& subscription : _subscriptions) subscription->Dispose();
  _subscriptions.clear();
  ClearPendingAnimations();
}

void AsyncAnimationStateAggregator::OnDestroy() { ClearPendingAnimations(); }

void AsyncAnimationStateAggregator::ClearPendingAnimations() {
  // The map is emptied before any state is disposed, since a cancelled waiter may ask for a state
  // again and would otherwise change the map during the loop.
  auto states = std::move(_states);
  _states.clear();
  for (auto& [name, state] : states) state->Dispose();
}

std::shared_ptr<AsyncAnimationState> AsyncAnimationStateAggregator::GetAsyncAnimation(const std::string& stateName) {
  auto& state = _states[stateName];
  if (!state) state = std::make_shared<AsyncAnimationState>();
  return state;
}

void AsyncAnimationStateAggregator::Forward(const std::string& stateName, bool enter) {
  auto found = _states.find(stateName);
  // A state nobody has asked for has no entry, and its event is dropped.
  if (found == _states.end()) return;
  // This copy keeps the state alive if a resumed waiter causes the map to be cleared.
  auto state = found->second;
  enter ? state->OnStateEnter() : state->OnStateExit();
}

}  // namespace game::ui
