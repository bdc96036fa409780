#pragma once
// A lock-free pool of reusable objects: one fast slot and capacity - 1 more
// slots, each taken and filled by a single compare-and-swap, so any number of
// threads may get and put at once and two never take the same object. An
// empty pool makes a new object; a full pool drops what comes back.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

#include "libs/foundation/runtime_helpers.h"
#include "platform/system/exceptions.h"

namespace Orvendal::ByteParser::Pools {

// How many idle objects a pool keeps, by the platform the process runs as
// (RuntimeHelpers): a web build inside the engine 8, any other engine build
// (the game client) 4 x processors, no engine (the server) 16 x processors,
// anything else 16. Read when a pool is first made.
int32_t PoolSizeFor(RuntimePlatform platform, uint32_t processors);
inline int32_t DefaultPoolSizeForCurrentRuntime() {
  return PoolSizeFor(RuntimeHelpers::Platform(), std::thread::hardware_concurrency());
}

template <class T>
class ObjectPool {
 public:
  using Generator = std::function<std::unique_ptr<T>()>;
  using BeforePush = std::function<void(T&)>;

  ObjectPool(Generator objectGenerator, BeforePush objectBeforePush, int32_t capacity = DefaultPoolSizeForCurrentRuntime())
      : _objectGenerator(std::move(objectGenerator)), _objectBeforePush(std::move(objectBeforePush)) {
    if (!_objectGenerator) throw platform::ArgumentNullException("objectGenerator");
    if (!_objectBeforePush) throw platform::ArgumentNullException("objectBeforePush");
    _count = capacity > 1 ? static_cast<size_t>(capacity - 1) : 0;
    _firstObject.store(_objectGenerator().release());
    _objects = std::make_unique<std::atomic<T*>[]>(_count);
    for (size_t i = 0; i < _count; ++i) _objects[i].store(_objectGenerator().release());
  }
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;
  ~ObjectPool() { Dispose(); }

  std::unique_ptr<T> GetObject() {
    if (T* item = Take(_firstObject)) return std::unique_ptr<T>(item);
    for (size_t i = 0; i < _count; ++i)
      if (T* item = Take(_objects[i])) return std::unique_ptr<T>(item);
    return _objectGenerator();
  }

  void PutObject(std::unique_ptr<T> item) {
    _objectBeforePush(*item);
    T* raw = item.get();
    if (Store(_firstObject, raw)) return (void)item.release();
    for (size_t i = 0; i < _count; ++i)
      if (Store(_objects[i], raw)) return (void)item.release();
  }

  // Releases the idle objects.
  void Dispose() {
    delete _firstObject.exchange(nullptr);
    for (size_t i = 0; i < _count; ++i) delete _objects[i].exchange(nullptr);
  }

  size_t Capacity() const { return _count + 1; }

 private:
  static T* Take(std::atomic<T*>& slot) {
    T* item = slot.load();
    return item && slot.compare_exchange_strong(item, nullptr) ? item : nullptr;
  }
  static bool Store(std::atomic<T*>& slot, T* item) {
    T* expected = nullptr;
    return slot.load() == nullptr && slot.compare_exchange_strong(expected, item);
  }

  std::atomic<T*> _firstObject{nullptr};
  std::unique_ptr<std::atomic<T*>[]> _objects;
  size_t _count = 0;
  Generator _objectGenerator;
  BeforePush _objectBeforePush;
};

}  // namespace Orvendal::ByteParser::Pools
