/*
 * Stores two process-wide paths behind one mutex; the public getters and setters go through Read
 * and Write, which take the lock.
 */
#include "platform/engine/application_paths.h"

#include <mutex>

namespace platform::engine {
namespace {

struct Paths {
  std::mutex mutex;
  std::filesystem::path persistent;
  std::filesystem::path resources;
};

// Never deleted, so the paths and their mutex outlast static destruction.
Paths& State() {
  static Paths* paths = new Paths();
  return *paths;
}

// The member pointer selects the field. The result is a copy made under the lock, so a later Write
// cannot change it.
std::filesystem::path Read(std::filesystem::path Paths::*which) {
  Paths& paths = State();
  std::lock_guard lock(paths.mutex);
  return paths.*which;
}

void Write(std::filesystem::path Paths::*which, std::filesystem::path value) {
  Paths& paths = State();
  std::lock_guard lock(paths.mutex);
  paths.*which = std::move(value);
}

}  // namespace

std::filesystem::path ApplicationPaths::persistentDataPath() { return Read(&Paths::persistent); }
void ApplicationPaths::SetPersistentDataPath(std::filesystem::path path) { Write(&Paths::persistent, std::move(path)); }
std::filesystem::path ApplicationPaths::resourcesPath() { return Read(&Paths::resources); }
void ApplicationPaths::SetResourcesPath(std::filesystem::path path) { Write(&Paths::resources, std::move(path)); }

}  // namespace platform::engine
