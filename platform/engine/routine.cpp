/*
 * Steps coroutines through their waits, one chain of nested routines at a time. Starting a routine
 * goes straight into Advance, which resumes the coroutine, reads the wait it yielded and then
 * descends into a nested routine, climbs back to the parent of a finished one, or parks the record
 * in waiting_. Tick tests the parked records and feeds the ready ones back into Advance. A stop or
 * a failure goes through EndChain, which destroys the coroutine frames from the inside out. Owners
 * keep handles so that their routines can be stopped with them.
 */
#include "platform/engine/routine.h"

#include <algorithm>
#include <atomic>

#include "platform/async/error_sink.h"
#include "platform/engine/time.h"
#include "platform/system/exceptions.h"

namespace platform::engine {

namespace detail {

// One running routine. A nested routine holds its parent alive and the parent
// points down to it, so the deepest routine of a chain owns the chain; that
// one is either running or on the runner's waiting list.
struct RoutineRecord : std::enable_shared_from_this<RoutineRecord> {
  enum class State { Running, Waiting, WaitingChild, Ended };

  std::coroutine_handle<Routine::promise_type> coroutine;
  RoutineRunner* runner = nullptr;
  std::shared_ptr<RoutineRecord> parent;
  // Not owning: the child holds this record through parent, so a shared pointer here would make a
  // cycle.
  RoutineRecord* child = nullptr;
  State state = State::Running;
  RoutineWait::Kind kind = RoutineWait::Kind::NextFrame;
  double due = 0;
  int64_t sinceFrame = 0;
  // True while the record sits in waiting_, so that a second wait during the same tick does not
  // add it twice.
  bool listed = false;
  bool resuming = false;
  bool stopRequested = false;

  bool Ended() const { return state == State::Ended; }
  RoutineWait& Wait() { return coroutine.promise().wait; }

  RoutineRecord* Top() {
    auto* top = this;
    while (top->parent) top = top->parent.get();
    return top;
  }

  // NextFrame falls to the default and is ready at once, because Tick has already skipped records
  // parked in the current frame.
  bool IsReady() {
    auto& wait = Wait();
    switch (kind) {
      case RoutineWait::Kind::Seconds:
        return Time::time() >= due;
      case RoutineWait::Kind::Realtime:
        return Time::realtimeSinceStartup() >= due;
      case RoutineWait::Kind::Until:
        return wait.predicate();
      case RoutineWait::Kind::While:
        return !wait.predicate();
      case RoutineWait::Kind::Handle:
        return !wait.awaited || wait.awaited->Ended();
      default:
        return true;
    }
  }
};

}  // namespace detail

namespace {

// Frame deltas are summed as floats; a wait is over within this much.
constexpr double kClockTolerance = 1e-6;

std::atomic<RoutineRunner*> currentRunner{nullptr};

}  // namespace

bool RoutineHandle::IsRunning() const { return record_ && !record_->Ended(); }

RoutineRunner::~RoutineRunner() {
  auto waiting = std::move(waiting_);
  for (auto& record : waiting)
    if (!record->Ended()) EndChain(*record->Top());
}

RoutineRunner* RoutineRunner::Current() { return currentRunner.load(std::memory_order_acquire); }

RoutineRunner* RoutineRunner::Install(RoutineRunner* runner) { return currentRunner.exchange(runner); }

RoutineHandle RoutineRunner::Start(Routine routine) {
  if (!routine) return {};
  auto record = std::make_shared<Record>();
  record->coroutine = routine.Release();
  record->runner = this;
  // Taken before the record moves into Advance, so the caller gets a handle even when the routine
  // ends in its first run.
  RoutineHandle handle(record);
  Advance(std::move(record));
  return handle;
}

void RoutineRunner::Stop(const RoutineHandle& handle) {
  auto* record = handle.record_.get();
  if (!record || record->Ended()) return;
  if (record->runner != this) {
    record->runner->Stop(handle);
    return;
  }
  // A coroutine that is executing cannot be destroyed, so a stop from inside the chain leaves a
  // flag that Advance acts on once resume() returns.
  for (auto* r = record; r; r = r->child) {
    if (r->resuming) {
      record->stopRequested = true;
      return;
    }
  }
  EndChain(*record);
}

void RoutineRunner::EndChain(Record& top) {
  std::vector<std::shared_ptr<Record>> chain;
  for (auto* r = &top; r; r = r->child) chain.push_back(r->shared_from_this());
  // Innermost first, as the nested routine's locals live inside the outer's wait.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    auto& r = **it;
    // Marked ended before its frame goes, so a local's destructor that stops this routine again
    // returns early.
    r.state = Record::State::Ended;
    r.child = nullptr;
    if (auto coroutine = std::exchange(r.coroutine, {})) coroutine.destroy();
  }
  for (auto& r : chain) r->parent.reset();
}

void RoutineRunner::Advance(std::shared_ptr<Record> record) {
  while (record) {
    record->state = Record::State::Running;
    record->resuming = true;
    record->coroutine.resume();
    record->resuming = false;

    Record* stopped = nullptr;
    // Walks to the top without breaking out, so the outermost stopped routine wins and takes
    // everything below it along.
    for (auto* r = record.get(); r; r = r->parent.get())
      if (r->stopRequested) stopped = r;
    if (stopped) {
      EndChain(*stopped);
      return;
    }

    auto& promise = record->coroutine.promise();
    if (promise.error) {
      // Copied out first: the promise lives in the coroutine frame that EndChain destroys.
      auto error = promise.error;
      EndChain(*record->Top());
      async::ReportError(error);
      return;
    }

    if (record->coroutine.done()) {
      auto parent = std::move(record->parent);
      record->state = Record::State::Ended;
      std::exchange(record->coroutine, {}).destroy();
      if (!parent) return;
      parent->child = nullptr;
      record = std::move(parent);
      continue;
    }

    auto& wait = promise.wait;
    record->kind = wait.kind;
    switch (wait.kind) {
      case detail::RoutineWait::Kind::Nested: {
        auto child = std::make_shared<Record>();
        child->coroutine = std::coroutine_handle<Routine::promise_type>::from_address(
            std::exchange(wait.nested, {}).address());
        child->runner = this;
        child->parent = record;
        record->child = child.get();
        record->state = Record::State::WaitingChild;
        record = std::move(child);
        continue;
      }
      case detail::RoutineWait::Kind::Handle:
        // Nothing to wait for, so the loop resumes the same routine in this frame.
        if (!wait.awaited || wait.awaited->Ended()) continue;
        break;
      case detail::RoutineWait::Kind::Seconds:
        // Started at time 2.0, a wait of 0.5 is due at 2.499999, so a clock that sums to slightly
        // under 2.5 still ends it on that frame.
        record->due = Time::time() + wait.seconds - kClockTolerance;
        break;
      case detail::RoutineWait::Kind::Realtime:
        record->due = Time::realtimeSinceStartup() + wait.seconds - kClockTolerance;
        break;
      default:
        break;
    }
    record->state = Record::State::Waiting;
    record->sinceFrame = Time::frameCount();
    if (!record->listed) {
      record->listed = true;
      waiting_.push_back(std::move(record));
    }
    return;
  }
}

void RoutineRunner::Tick() {
  const int64_t frame = Time::frameCount();
  // Fixed before the loop: records added by Advance wait for a later tick, and indexing survives
  // the growth of waiting_.
  const size_t count = waiting_.size();
  for (size_t i = 0; i < count; ++i) {
    auto* r = waiting_[i].get();
    if (r->state != Record::State::Waiting || r->sinceFrame >= frame) continue;
    bool ready = false;
    try {
      ready = r->IsReady();
    } catch (...) {
      EndChain(*r->Top());
      async::ReportError(std::current_exception());
      continue;
    }
    if (ready) Advance(waiting_[i]);
  }
  // Records that ended or now wait on a child leave the list; clearing listed lets Advance add
  // them again.
  std::erase_if(waiting_, [](const std::shared_ptr<Record>& r) {
    if (r->state == Record::State::Waiting) return false;
    r->listed = false;
    return true;
  });
}

size_t RoutineRunner::WaitingCount() const {
  return static_cast<size_t>(std::count_if(waiting_.begin(), waiting_.end(), [](const auto& r) {
    return r->state == Record::State::Waiting;
  }));
}

RoutineOwner::RoutineOwner() = default;

RoutineOwner::~RoutineOwner() { StopAllRoutines(); }

RoutineHandle RoutineOwner::StartRoutine(Routine routine) {
  auto* runner = RoutineRunner::Current();
  if (!runner) throw InvalidOperationException("No frame loop is running.");
  // Dropping ended handles here keeps a long-lived owner from gathering one for every routine it
  // ever started.
  std::erase_if(routines_, [](const RoutineHandle& h) { return !h.IsRunning(); });
  auto handle = runner->Start(std::move(routine));
  if (handle.IsRunning()) routines_.push_back(handle);
  return handle;
}

void RoutineOwner::StopRoutine(const RoutineHandle& handle) {
  if (auto* runner = RoutineRunner::Current()) runner->Stop(handle);
}

void RoutineOwner::StopAllRoutines() {
  auto routines = std::move(routines_);
  for (auto& handle : routines)
    if (handle.IsRunning()) {
      if (auto* runner = RoutineRunner::Current()) runner->Stop(handle);
    }
}

}  // namespace platform::engine
