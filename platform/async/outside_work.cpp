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
  std::map<uint64_t, std::function<void()>> holders;
  std::atomic<bool> lockstep{false};
  std::atomic<bool> settling{false};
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

DisposablePtr OutsideWork::AddHolder(std::function<void()> release) {
  Registry& r = State();
  std::lock_guard lock(r.settlersMutex);
  const uint64_t id = r.nextSettler++;
  r.holders.emplace(id, std::move(release));
  return Disposable::Create([id] {
    Registry& state = State();
    std::lock_guard lock(state.settlersMutex);
    state.holders.erase(id);
  });
}

bool OutsideWork::HoldsBack() {
  const Registry& r = State();
  return r.lockstep.load() && !r.settling.load();
}

namespace {

// Called without the registry's lock: a release may ask for more work.
void ReleaseHolders(Registry& r) {
  std::map<uint64_t, std::function<void()>> holders;
  {
    std::lock_guard lock(r.settlersMutex);
    holders = r.holders;
  }
  for (const auto& [id, release] : holders) release();
}

}  // namespace

void OutsideWork::Settle() {
  Registry& r = State();
  // From here on nothing is held back: what the released work asks for
  // starts at once, and the wait below sees it.
  r.settling.store(true);
  ReleaseHolders(r);
  std::map<uint64_t, std::function<void()>> settlers;
  {
    std::lock_guard lock(r.settlersMutex);
    settlers = r.settlers;
  }
  // A settled exchange reports at its source's next poll, in a frame; what a
  // worker finishes is posted before its token ends.
  for (const auto& [id, settle] : settlers) settle();
  {
    std::unique_lock lock(r.mutex);
    r.idle.wait(lock, [&r] { return r.underWay == 0; });
  }
  r.settling.store(false);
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

void OutsideWork::SetLockstep(bool on) {
  Registry& r = State();
  r.lockstep.store(on);
  // Held work would otherwise wait for a settle that may never come, or
  // start in the next lockstep run's first settle.
  if (!on) ReleaseHolders(r);
}

}  // namespace platform::async
