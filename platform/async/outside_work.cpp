#include "platform/async/outside_work.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>

namespace platform::async {

namespace {

struct Registry {
  std::mutex mutex;
  std::condition_variable idle;
  int64_t underWay = 0;
  std::mutex settlersMutex;
  uint64_t nextSettler = 0;
  std::map<uint64_t, std::function<void()>> settlers;
  std::map<uint64_t, std::function<bool()>> sources;
  std::atomic<bool> lockstep{false};
};

// Never destroyed: pools and pumps that are statics of their own may end
// work after this unit's statics are gone.
Registry& State() {
  static auto* registry = new Registry;
  return *registry;
}

}  // namespace

OutsideWork::Token::Token() {
  Registry& r = State();
  std::lock_guard lock(r.mutex);
  ++r.underWay;
}

OutsideWork::Token::~Token() {
  Registry& r = State();
  std::lock_guard lock(r.mutex);
  if (--r.underWay == 0) r.idle.notify_all();
}

DisposablePtr OutsideWork::AddSettler(std::function<void()> settle, std::function<bool()> underWay) {
  Registry& r = State();
  std::lock_guard lock(r.settlersMutex);
  const uint64_t id = r.nextSettler++;
  r.settlers.emplace(id, std::move(settle));
  if (underWay) r.sources.emplace(id, std::move(underWay));
  return Disposable::Create([id] {
    Registry& state = State();
    std::lock_guard lock(state.settlersMutex);
    state.settlers.erase(id);
    state.sources.erase(id);
  });
}

void OutsideWork::Settle() {
  Registry& r = State();
  std::map<uint64_t, std::function<void()>> settlers;
  {
    std::lock_guard lock(r.settlersMutex);
    settlers = r.settlers;
  }
  // A settled exchange reports at its source's next poll, in a frame; what a
  // worker finishes is posted before its token ends.
  for (const auto& [id, settle] : settlers) settle();
  std::unique_lock lock(r.mutex);
  r.idle.wait(lock, [&r] { return r.underWay == 0; });
}

bool OutsideWork::UnderWay() {
  Registry& r = State();
  {
    std::lock_guard lock(r.mutex);
    if (r.underWay > 0) return true;
  }
  std::map<uint64_t, std::function<bool()>> sources;
  {
    std::lock_guard lock(r.settlersMutex);
    sources = r.sources;
  }
  for (const auto& [id, underWay] : sources)
    if (underWay()) return true;
  return false;
}

bool OutsideWork::Lockstep() { return State().lockstep.load(std::memory_order_relaxed); }

void OutsideWork::SetLockstep(bool on) { State().lockstep.store(on, std::memory_order_relaxed); }

}  // namespace platform::async
