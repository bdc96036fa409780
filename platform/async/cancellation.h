#pragma once
// Cooperative cancellation. A source hands out tokens; cancelling the source
// runs every callback registered on its tokens, on the cancelling thread,
// before Cancel returns (latest registration first). The empty token has no
// source: it can never be cancelled, which callers tell apart from "not
// cancelled yet" through CanBeCanceled.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace platform::async {

namespace detail {
class CancellationState;
}

class CancellationToken;

// Removes one registered callback. Disposing after the callback ran, or twice,
// does nothing.
class CancellationTokenRegistration {
 public:
  CancellationTokenRegistration() = default;
  CancellationTokenRegistration(std::weak_ptr<detail::CancellationState> state, uint64_t id)
      : state_(std::move(state)), id_(id) {}

  // True when this removed the callback before it ran.
  bool Unregister();
  void Dispose() { Unregister(); }

 private:
  std::weak_ptr<detail::CancellationState> state_;
  uint64_t id_ = 0;
};

class CancellationToken {
 public:
  // The empty token.
  CancellationToken() = default;
  static CancellationToken None() { return {}; }

  // Whether a source stands behind the token, cancelled or not.
  bool CanBeCanceled() const { return state_ != nullptr; }
  bool IsCancellationRequested() const;
  // OperationCanceledException when cancellation was requested.
  void ThrowIfCancellationRequested() const;
  // Runs `callback` on cancellation; at once, on this thread, when the token
  // is cancelled already. Nothing is registered on the empty token or on one
  // whose source was disposed uncancelled.
  CancellationTokenRegistration Register(std::function<void()> callback) const;

  friend bool operator==(const CancellationToken& a, const CancellationToken& b) { return a.state_ == b.state_; }

 private:
  friend class CancellationTokenSource;
  explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : state_(std::move(state)) {}
  std::shared_ptr<detail::CancellationState> state_;
};

class CancellationTokenSource {
 public:
  CancellationTokenSource();
  // Cancels itself after `millisecondsDelay` of real time (see CancelAfter).
  explicit CancellationTokenSource(int64_t millisecondsDelay);
  CancellationTokenSource(CancellationTokenSource&&) noexcept = default;
  CancellationTokenSource& operator=(CancellationTokenSource&&) noexcept = default;
  CancellationTokenSource(const CancellationTokenSource&) = delete;
  CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;
  // Does not cancel: tokens handed out, and links to parent tokens, stay live.
  ~CancellationTokenSource() = default;

  // A source that is cancelled when any of `tokens` is.
  static CancellationTokenSource CreateLinkedTokenSource(std::initializer_list<CancellationToken> tokens);
  static CancellationTokenSource CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens);

  // ObjectDisposedException after Dispose.
  CancellationToken Token() const;
  bool IsCancellationRequested() const;
  // Runs the callbacks; when some throw, the rest still run and an
  // AggregateException of their errors follows. ObjectDisposedException after
  // Dispose; a second Cancel does nothing.
  void Cancel();
  // Cancels once `millisecondsDelay` of real time (the frame loop's clock,
  // checked once per frame) has passed; a later call replaces the delay, -1
  // turns it off, 0 cancels at once. ObjectDisposedException after Dispose.
  void CancelAfter(int64_t millisecondsDelay);
  // Unlinks from parent tokens and drops the callbacks; the token keeps the
  // cancellation state it had.
  void Dispose();
  bool IsDisposed() const;

 private:
  std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace platform::async
