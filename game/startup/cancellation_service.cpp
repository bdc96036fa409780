/*
 * The source sits in a heap slot that is never deleted, so it outlasts static destructors.
 */
#include "game/startup/cancellation_service.h"

namespace game::startup {

std::shared_ptr<platform::async::CancellationTokenSource>& CancellationService::Source() {
  static auto* source =
      new std::shared_ptr<platform::async::CancellationTokenSource>(std::make_shared<platform::async::CancellationTokenSource>());
  return *source;
}

void CancellationService::CancelAtQuit() { Source()->Cancel(); }

// Replaces the slot's content only; services made earlier keep the source they copied.
void CancellationService::RenewForTests() { Source() = std::make_shared<platform::async::CancellationTokenSource>(); }

}  // namespace game::startup
