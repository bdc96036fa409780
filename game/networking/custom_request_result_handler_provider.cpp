/*
 * Hands out the collaborators a request pipeline is built from, together with a token and a
 * callback that invalidates the game session. The tokens come from one source held here, so a
 * single reset cancels the handlers that carry them.
 */
#include "game/networking/custom_request_result_handler_provider.h"

#include "libs/foundation/log.h"
#include "platform/system/exceptions.h"

namespace game::networking {

CustomRequestResultHandlerProvider::CustomRequestResultHandlerProvider(std::shared_ptr<CustomNetwork> customNetwork,
                                                                       std::shared_ptr<NetworkingErrorHandlingService> errorHandlingService,
                                                                       std::shared_ptr<IGameSessionSystem> gameSessionSystem)
    : _customNetwork(std::move(customNetwork)),
      _errorHandlingService(std::move(errorHandlingService)),
      _gameSessionSystem(std::move(gameSessionSystem)) {}

void CustomRequestResultHandlerProvider::ResetToWhiteState() {
  // A repeated reset does nothing. Cancelling doesn't cut short a send already being awaited: the
  // handler throws at its next token check, once the answer is in.
  if (!_cts.IsCancellationRequested()) _cts.Cancel();
}

RequestPipelineParts CustomRequestResultHandlerProvider::PipelineParts() const {
  // The request holds the session system itself, not the provider: a chain
  // in flight outlives a reload that drops the provider.
  return {_customNetwork, _errorHandlingService, _cts.Token(),
          [sessions = _gameSessionSystem](std::exception_ptr exception) { RequestWhiteState(*sessions, std::move(exception)); }};
}

void CustomRequestResultHandlerProvider::RequestWhiteState(IGameSessionSystem& gameSessionSystem, std::exception_ptr exception) {
  // A null exception is a valid request and only changes the log text.
  if (exception)
    Orvendal::Logger::Log::Error("White-State requested upon reaching an exception: {0}", platform::ExceptionToString(exception));
  else
    Orvendal::Logger::Log::Error("White-State requested without reaching an exception");
  // Moved last, since the log line above still reads the exception.
  gameSessionSystem.InvalidateSession(std::move(exception));
}

}  // namespace game::networking
