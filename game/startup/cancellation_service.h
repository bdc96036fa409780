#pragma once
// The application-lifetime cancellation source: one per process, shared by
// every instance and untouched by hard reloads. The headless main job
// cancels it once, at quit, while the frame loop still runs, so that waits
// bound to it end through their cancellation paths before the project
// container goes.
#include <memory>

#include "platform/async/cancellation.h"
#include "platform/di/dependencies.h"

namespace game::startup {

class CancellationService {
 public:
  using Dependencies = platform::di::Deps<>;

  CancellationService() : source_(Source()) {}

  // The source itself; the container binds the cancellation-source type to it.
  const std::shared_ptr<platform::async::CancellationTokenSource>& AppLifetimeToken() const { return source_; }
  // Cancels the source; later calls do nothing.
  static void CancelAtQuit();
  // Tests only: a fresh source for the services made from now on.
  static void RenewForTests();

 private:
  static std::shared_ptr<platform::async::CancellationTokenSource>& Source();

  std::shared_ptr<platform::async::CancellationTokenSource> source_;
};

}  // namespace game::startup
