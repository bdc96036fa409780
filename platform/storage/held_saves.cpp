#include "platform/storage/held_saves.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/log_console.h"

namespace platform::storage {
namespace {

struct Holds {
  int depth = 0;
  std::vector<IPreferences*> asked;
};
thread_local Holds holds;

}  // namespace

bool HoldSave(IPreferences& store) {
  if (holds.depth == 0) return false;
  if (std::find(holds.asked.begin(), holds.asked.end(), &store) == holds.asked.end()) holds.asked.push_back(&store);
  return true;
}

void SaveOnceAfter(const std::function<void()>& work) {
  ++holds.depth;
  std::exception_ptr failure;
  try {
    work();
  } catch (...) {
    failure = std::current_exception();
  }
  if (--holds.depth > 0) {
    if (failure) std::rethrow_exception(failure);
    return;
  }
  std::exception_ptr saveFailure;
  for (IPreferences* store : std::exchange(holds.asked, {})) {
    try {
      store->Save();
    } catch (const std::exception& e) {
      if (failure || saveFailure) engine::EngineLog::LogError(std::string("Held preferences could not be saved: ") + e.what());
      else saveFailure = std::current_exception();
    }
  }
  if (failure) std::rethrow_exception(failure);
  if (saveFailure) std::rethrow_exception(saveFailure);
}

}  // namespace platform::storage
