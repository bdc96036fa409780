#pragma once
// Initialises the social SDK unless it already is.
#include "game/services/app_services/integrated_service.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::services::app_services {

class SocialSdkService final : public IIntegratedService, public platform::IDisposable {
 public:
  using Interfaces = platform::di::Contracts<IIntegratedService, platform::IDisposable>;

  // Already completed; an SDK that fails to initialise fails it.
  platform::async::Task<> Initialise() override;
  void Dispose() override {}
};

}  // namespace game::services::app_services
