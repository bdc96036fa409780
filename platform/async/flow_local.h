#pragma once
// Flow-local values: a slot whose value follows the logical flow of work, not
// the thread. A task captures the values current when it starts and keeps
// them across its awaits, wherever it resumes; a pool job captures them when
// it is queued. Tasks started inside inherit them; a change made inside a task
// is seen by what that task starts, never by its caller.
#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace platform::async {

// An immutable set of slot values; null is the empty set.
class FlowContext {
 public:
  using Ptr = std::shared_ptr<const FlowContext>;

  // The calling thread's current values.
  static const Ptr& Current();
  // Installs `context` on the calling thread and returns the one it replaced.
  static Ptr Exchange(Ptr context);

  const std::shared_ptr<const void>* Find(uint64_t slot) const;
  static Ptr With(const Ptr& context, uint64_t slot, std::shared_ptr<const void> value);

 private:
  std::vector<std::pair<uint64_t, std::shared_ptr<const void>>> slots_;
};

// Installs a context for a scope and puts the previous one back after it.
class FlowContextScope {
 public:
  explicit FlowContextScope(FlowContext::Ptr context) : previous_(FlowContext::Exchange(std::move(context))) {}
  ~FlowContextScope() { FlowContext::Exchange(std::move(previous_)); }
  FlowContextScope(const FlowContextScope&) = delete;
  FlowContextScope& operator=(const FlowContextScope&) = delete;

 private:
  FlowContext::Ptr previous_;
};

namespace detail {
inline uint64_t NextFlowSlot() {
  static std::atomic<uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace detail

template <class T>
class FlowLocal {
 public:
  FlowLocal() : slot_(NextSlot()) {}
  FlowLocal(const FlowLocal&) = delete;
  FlowLocal& operator=(const FlowLocal&) = delete;

  // The value in the current flow, or a default T when none was set.
  T Value() const {
    const auto& context = FlowContext::Current();
    if (context) {
      if (const auto* value = context->Find(slot_)) return *static_cast<const T*>(value->get());
    }
    return T{};
  }
  void SetValue(T value) {
    FlowContext::Exchange(
        FlowContext::With(FlowContext::Current(), slot_, std::make_shared<const T>(std::move(value))));
  }

 private:
  // One counter for every value type: slots of different types never collide.
  static uint64_t NextSlot() { return detail::NextFlowSlot(); }
  uint64_t slot_;
};

}  // namespace platform::async
