/*
 * Keeps the current cancellation source behind a mutex; callers take a shared pointer to it and
 * then work without the lock.
 */
#include "platform/engine/application_quit.h"

#include <memory>
#include <mutex>

namespace platform::engine {
namespace {
struct QuitState {
  std::mutex mutex;
  std::shared_ptr<async::CancellationTokenSource> source = std::make_shared<async::CancellationTokenSource>();
};
QuitState& State() {
  static QuitState state;
  return state;
}
// The returned pointer keeps the source alive even if Reset replaces it meanwhile.
std::shared_ptr<async::CancellationTokenSource> Source() {
  std::lock_guard lock(State().mutex);
  return State().source;
}
}  // namespace

async::CancellationToken ApplicationQuit::Token() { return Source()->Token(); }
bool ApplicationQuit::IsRequested() { return Source()->IsCancellationRequested(); }
// Outside the lock: the callbacks run now and may read the token.
void ApplicationQuit::Cancel() { Source()->Cancel(); }
// Swaps the pointer without cancelling, so tokens taken earlier do not move to the new source.
void ApplicationQuit::Reset() {
  auto fresh = std::make_shared<async::CancellationTokenSource>();
  std::lock_guard lock(State().mutex);
  State().source = std::move(fresh);
}

}  // namespace platform::engine
