#pragma once
// The transport that runs the mock scripts of its container against every
// request before the wrapped transport sees it: it can hold a request back,
// answer it with an error frame, throw as if the network had failed, send it
// on and keep the answer, or hand it to a custom function.
//
// Scripts and setups are read once, when the transport is built; a script
// or step added later is never seen. Script state lives on the main thread:
// a send moves there before it reads or changes any, and overlapping sends
// share the scripts' counters and effects without a lock.
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "game/dev_tools/mocks/request_mock_script_data.h"
#include "libs/protocol_client/http_transport.h"
#include "platform/async/cancellation.h"
#include "platform/di/dependencies.h"

namespace game::dev_tools {

class MockScriptTransport final : public Orvendal::Protocol::Http::Client::RequestRunner::Transport::IHttpTransportLayer,
                                  public std::enable_shared_from_this<MockScriptTransport> {
 public:
  using IHttpTransportLayer = Orvendal::Protocol::Http::Client::RequestRunner::Transport::IHttpTransportLayer;
  using TransportPtr = std::shared_ptr<IHttpTransportLayer>;
  using ResponseData = MockRequestInvokeData::ResponseData;
  using Scripts = std::vector<std::shared_ptr<RequestMockScriptData>>;
  using Dependencies = platform::di::Deps<platform::di::All<RequestMockScriptData>, platform::di::All<IInvokerSetup>,
                                          platform::async::CancellationTokenSource>;
  using Interfaces = platform::di::Contracts<IHttpTransportLayer>;

  // Every script and setup in binding order, and the mock container's
  // cancellation source, which alone can end a scripted delay.
  MockScriptTransport(Scripts scripts, std::vector<std::shared_ptr<IInvokerSetup>> invokerSetups,
                      std::shared_ptr<platform::async::CancellationTokenSource> globalToken);

  // The reserved key of the scripts that apply to every request.
  static std::type_index AllTypesWildCard();

  // Wraps `decoratee` and returns this transport, which takes its place.
  TransportPtr Decorate(TransportPtr decoratee);
  const TransportPtr& Decoratee() const { return _decoratee; }

  platform::async::Task<ResponseData> Send(const Orvendal::Protocol::Http::Operations::IBaseHttpOperation<>& operation,
                                           const Orvendal::Protocol::Http::Operations::RequestData& request,
                                           platform::async::CancellationToken cancellationToken = {}) override;

 private:
  // Processes the steps of every script under `key`, then runs their effects
  // on `current`.
  platform::async::Task<void> RunScripts(std::type_index key, MockRequestInvokeData& current);
  void ProcessSteps(const Scripts& scripts) const;

  TransportPtr _decoratee;
  std::unordered_map<std::type_index, Scripts> _scripts;
  std::unordered_map<std::type_index, std::vector<std::shared_ptr<IInvokerSetup>>> _setups;
  const std::shared_ptr<platform::async::CancellationTokenSource> _globalToken;
};

}  // namespace game::dev_tools
