#pragma once
// Routines: frame-stepped procedures written as coroutines that `co_yield`
// their waits. A routine does nothing until started; started, it runs at once
// up to its first wait, and the frame loop resumes it, after Update, once the
// wait is over. Waits hold from the next frame on:
//   co_yield nullptr;                         // the next frame
//   co_yield WaitForSeconds{0.5f};            // scaled game time
//   co_yield WaitForSecondsRealtime{0.5f};    // real time
//   co_yield WaitUntil{[&] { return done; }}; // checked once per frame
//   co_yield Nested();                        // a nested routine, run at once
//   co_yield handle;                          // a routine started elsewhere
// Stopping a routine stops the nested routine it waits for; stopping one that
// has finished does nothing. A routine that throws is logged and ended with
// the routines that wait on it as nested ones.
//
// g++ 12 builds an aggregate written inside a co_yield or co_await operand
// (a lambda's closure included) from a bitwise copy of its members and
// destroys both, at the resume or when the routine is stopped there. The
// waits below therefore have constructors (implicit, so that braces still
// make them), which g++ builds in place. A closure written inline may capture
// references and plain pointers; one that owns something (a shared_ptr, a
// string) must be built in a named local or a helper before the co_yield.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform::engine {

class RoutineRunner;
class RoutineHandle;

struct WaitForNextFrame {};
struct WaitForSeconds {
  float seconds;
};
struct WaitForSecondsRealtime {
  float seconds;
};
struct WaitUntil {
  WaitUntil() = default;
  template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, WaitUntil>)
  WaitUntil(F&& predicate) : predicate(std::forward<F>(predicate)) {}
  std::function<bool()> predicate;
};
struct WaitWhile {
  WaitWhile() = default;
  template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, WaitWhile>)
  WaitWhile(F&& predicate) : predicate(std::forward<F>(predicate)) {}
  std::function<bool()> predicate;
};

namespace detail {

struct RoutineRecord;

struct RoutineWait {
  enum class Kind { NextFrame, Seconds, Realtime, Until, While, Nested, Handle };
  Kind kind = Kind::NextFrame;
  double seconds = 0;
  std::function<bool()> predicate;
  std::coroutine_handle<> nested;
  std::shared_ptr<RoutineRecord> awaited;
};

}  // namespace detail

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    detail::RoutineWait wait;
    std::exception_ptr error;

    promise_type() = default;
    promise_type(const promise_type&) = delete;
    ~promise_type() {
      if (wait.nested) wait.nested.destroy();
    }

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always yield_value(std::nullptr_t) { return Set(detail::RoutineWait::Kind::NextFrame); }
    std::suspend_always yield_value(WaitForNextFrame) { return Set(detail::RoutineWait::Kind::NextFrame); }
    std::suspend_always yield_value(WaitForSeconds w) {
      wait.seconds = w.seconds;
      return Set(detail::RoutineWait::Kind::Seconds);
    }
    std::suspend_always yield_value(WaitForSecondsRealtime w) {
      wait.seconds = w.seconds;
      return Set(detail::RoutineWait::Kind::Realtime);
    }
    std::suspend_always yield_value(WaitUntil w) {
      wait.predicate = std::move(w.predicate);
      return Set(detail::RoutineWait::Kind::Until);
    }
    std::suspend_always yield_value(WaitWhile w) {
      wait.predicate = std::move(w.predicate);
      return Set(detail::RoutineWait::Kind::While);
    }
    // An empty routine waits one frame.
    std::suspend_always yield_value(Routine&& nested) {
      wait.nested = nested.Release();
      return Set(wait.nested ? detail::RoutineWait::Kind::Nested : detail::RoutineWait::Kind::NextFrame);
    }
    std::suspend_always yield_value(const RoutineHandle& started);

    // Routines wait by yielding; awaiting a task inside one would resume it
    // behind the frame loop's back.
    template <class A>
    void await_transform(A&&) = delete;

   private:
    std::suspend_always Set(detail::RoutineWait::Kind kind) {
      wait.kind = kind;
      return {};
    }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(other.Release()) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = other.Release();
    }
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  explicit operator bool() const { return static_cast<bool>(handle_); }

 private:
  friend class RoutineRunner;
  explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
  std::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }

  std::coroutine_handle<promise_type> handle_;
};

// The opaque handle of a started routine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  // Started and not yet ended (finished, stopped or failed).
  bool IsRunning() const;
  explicit operator bool() const { return record_ != nullptr; }
  friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

 private:
  friend class RoutineRunner;
  friend struct Routine::promise_type;
  explicit RoutineHandle(std::shared_ptr<detail::RoutineRecord> record) : record_(std::move(record)) {}
  std::shared_ptr<detail::RoutineRecord> record_;
};

inline std::suspend_always Routine::promise_type::yield_value(const RoutineHandle& started) {
  wait.awaited = started.record_;
  return Set(detail::RoutineWait::Kind::Handle);
}

class RoutineRunner {
 public:
  RoutineRunner() = default;
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;
  // Ends every routine still alive.
  ~RoutineRunner();

  // The runner of the current frame loop, or null.
  static RoutineRunner* Current();
  static RoutineRunner* Install(RoutineRunner* runner);

  // Runs `routine` up to its first wait; an empty routine gives an empty handle.
  RoutineHandle Start(Routine routine);
  // Ends the routine and the nested routine it waits for; harmless when it
  // has ended or the handle is empty. A routine stopped while it runs ends at
  // its next wait.
  void Stop(const RoutineHandle& handle);
  // Resumes the routines whose waits are over; once per frame.
  void Tick();
  // Routines waiting on time, frames or conditions.
  size_t WaitingCount() const;

 private:
  using Record = detail::RoutineRecord;
  void Advance(std::shared_ptr<Record> record);
  void EndChain(Record& top);

  std::vector<std::shared_ptr<Record>> waiting_;
};

// Whatever owns routines: all of them end when it is destroyed. Scene
// components derive from it.
class RoutineOwner {
 public:
  RoutineOwner();
  RoutineOwner(const RoutineOwner&) = delete;
  RoutineOwner& operator=(const RoutineOwner&) = delete;
  // Compiled once with the virtual table: most components derive from this.
  virtual ~RoutineOwner();

  // Starts on the current frame loop; InvalidOperationException without one.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

 private:
  std::vector<RoutineHandle> routines_;
};

}  // namespace platform::engine
