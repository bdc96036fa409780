#pragma once
// The one factory of request pipelines, and the owner of the cancellation
// source every pipeline it builds carries. A failure no chain handles
// requests the white state: the game session fails and the application
// reloads, and the reload cancels this source so the discarded instance's
// handlers stop at their next check. The source is never renewed; the
// reloaded application builds a new provider.
#include <exception>
#include <memory>

#include "game/networking/custom_request_handler_provider.h"
#include "game/networking/game_session_system.h"
#include "platform/di/dependencies.h"

namespace game::networking {

class CustomRequestResultHandlerProvider final : public ICustomRequestResultHandlerProvider,
                                                 public ICustomRequestHandlerProvider,
                                                 public ICustomResultHandlerProvider {
 public:
  using Dependencies = platform::di::Deps<CustomNetwork, NetworkingErrorHandlingService, IGameSessionSystem>;
  using Interfaces =
      platform::di::Contracts<ICustomRequestResultHandlerProvider, ICustomRequestHandlerProvider, ICustomResultHandlerProvider>;

  static constexpr int RetryCount = RequestPipelineSettings::RetryCount;
  static constexpr std::chrono::milliseconds RetryDelay = RequestPipelineSettings::RetryDelay;

  CustomRequestResultHandlerProvider(std::shared_ptr<CustomNetwork> customNetwork,
                                     std::shared_ptr<NetworkingErrorHandlingService> errorHandlingService,
                                     std::shared_ptr<IGameSessionSystem> gameSessionSystem);

  void ResetToWhiteState() override;
  RequestPipelineParts PipelineParts() const override;

  // Logs the error and invalidates the game session with it.
  static void RequestWhiteState(IGameSessionSystem& gameSessionSystem, std::exception_ptr exception);

 private:
  const std::shared_ptr<CustomNetwork> _customNetwork;
  const std::shared_ptr<NetworkingErrorHandlingService> _errorHandlingService;
  const std::shared_ptr<IGameSessionSystem> _gameSessionSystem;
  platform::async::CancellationTokenSource _cts;
};

}  // namespace game::networking
