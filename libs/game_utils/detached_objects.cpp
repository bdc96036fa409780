/*
 * Keeps a process-wide list of shared pointers to engine objects behind one mutex, so a listed
 * object stays referenced until it is unregistered or the list is emptied. Destroying the list
 * asks the engine to destroy each object first, while a reload only reports the names and drops
 * the references.
 */
#include "libs/game_utils/detached_objects.h"

#include <algorithm>

#include "platform/engine/log_console.h"

namespace Quellbay::Utils {

namespace {
using platform::engine::EngineLog;
using platform::engine::Object;

struct Registry {
  std::mutex mutex;
  std::vector<std::shared_ptr<Object>> objects;
};

// Allocated once and never freed, so the registry outlives static destruction. Its mutex is not
// recursive: code that runs under the lock must not call back into this class.
Registry& State() {
  static Registry* registry = new Registry();
  return *registry;
}
}  // namespace

std::string DetachedObjects::ObjectName(const Object* object) {
  if (Object::IsNull(object)) return "null";
  return object->name() + "[id:" + std::to_string(object->GetInstanceID()) + "]";
}

void DetachedObjects::Register(const std::shared_ptr<Object>& detached) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  EngineLog::Log("Detached Object added " + ObjectName(detached.get()));
  // A null or already listed object is not added, though the log line above is written either way.
  if (detached && std::find(state.objects.begin(), state.objects.end(), detached) == state.objects.end())
    state.objects.push_back(detached);
}

void DetachedObjects::Unregister(const std::shared_ptr<Object>& detached) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  EngineLog::Log("Detached Object removed " + ObjectName(detached.get()));
  std::erase(state.objects, detached);
}

void DetachedObjects::DestroyDetachedObjects() {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  for (const auto& object : state.objects) {
    // Caught for each object, so one failure is logged and the rest are still destroyed before the
    // list is cleared.
    try {
      EngineLog::Log("Detached Object being destroyed " + ObjectName(object.get()));
      Object::Destroy(object);
    } catch (...) {
      EngineLog::LogException(std::current_exception());
    }
  }
  state.objects.clear();
}

void DetachedObjects::Reload() {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  if (!state.objects.empty()) {
    std::string names;
    for (const auto& object : state.objects) {
      if (!names.empty()) names += ", ";
      names += ObjectName(object.get());
    }
    EngineLog::LogError("Detached Objects present while Domain is reloaded: " + names);
  }
  state.objects = {};
}

size_t DetachedObjects::Count() {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  return state.objects.size();
}

}  // namespace Quellbay::Utils
