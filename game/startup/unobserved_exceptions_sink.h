#pragma once
// Turns task failures that nobody awaited into error log lines, so they are
// seen without bringing the game down.
#include <string>

#include "platform/async/unobserved_task_exception.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::startup {

class UnobservedExceptionsSink final : public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<platform::IDisposable>;

  UnobservedExceptionsSink();
  ~UnobservedExceptionsSink() override;
  UnobservedExceptionsSink(const UnobservedExceptionsSink&) = delete;
  UnobservedExceptionsSink& operator=(const UnobservedExceptionsSink&) = delete;
  void Dispose() override;

  // Never throws: a failure that reaches here has nowhere else to go.
  static void OnUnobservedTaskException(const std::string& sender, platform::async::UnobservedTaskExceptionEventArgs& args);

 private:
  platform::DisposablePtr subscription_;
};

}  // namespace game::startup
