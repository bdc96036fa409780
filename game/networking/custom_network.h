#pragma once
// The game's network facade over the shared model's operations, result
// codes and state delta, with the request-created hook of the operations;
// its empty push-event registry; a runner that runs an action at once; and
// the two ways to set it up from an environment's configuration.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "libs/protocol_client/custom_network.h"
#include "libs/protocol_client/event_client.h"
#include "libs/protocol_client/networking_config.h"
#include "platform/engine/main_thread_queue.h"
#include "shared_model/protocol/custom_error_code.h"
#include "shared_model/protocol/custom_operation_code.h"
#include "shared_model/protocol/data/change_properties_dto_fwd.h"
#include "shared_model/protocol/operations/custom_session_persistence.h"
#include "shared_model/protocol/operations/operations.h"

namespace Orvendal::Exapmle::Networking {

// The facade expects and holds no push event.
class Events final : public Protocol::Http::Events::BaseHttpEvents {
 public:
  std::vector<uint8_t> Codes() const override { return {}; }
};

// Runs the action at once on the calling thread; no queue, no thread check.
class MainThreadRunner final : public platform::engine::IMainThreadRunner {
 public:
  void RunInMainThread(std::function<void()> action) override {
    if (action) action();
  }
};

// The first three dot-separated parts of a version joined by "-" ("1.2.3.4"
// gives "1-2-3"; empty parts are kept); IndexOutOfRangeException for fewer.
std::string VersionTag(const std::string& version);
// Puts the application version's tag in place of every "{version}" of `url`.
void PutVersion(std::string& url);

using CustomNetworkBase =
    Protocol::Http::Client::CustomNetwork::CustomNetwork<::Common::Protocol::CustomOperations::Operations, Events,
                                                         ::Common::Protocol::Data::ChangePropertiesDTO,
                                                         ::Common::Protocol::CustomOperations::ICustomSessionPersistence,
                                                         ::Common::Protocol::CustomOperationCode, ::Common::Protocol::CustomErrorCode>;
}  // namespace Orvendal::Exapmle::Networking

// The facade's send cycle is compiled once, in custom_network.cpp.
extern template class Orvendal::Protocol::Http::Client::CustomNetwork::CustomNetwork<
    ::Common::Protocol::CustomOperations::Operations, ::Orvendal::Exapmle::Networking::Events, ::Common::Protocol::Data::ChangePropertiesDTO,
    ::Common::Protocol::CustomOperations::ICustomSessionPersistence, ::Common::Protocol::CustomOperationCode,
    ::Common::Protocol::CustomErrorCode>;

namespace Orvendal::Exapmle::Networking {

class CustomNetwork final : public CustomNetworkBase {
 public:
  using CustomNetworkBase::CustomNetworkBase;

  // The loaded configuration of `environment` with the application version
  // put into its server URL, in place: a second lookup finds no "{version}".
  // InvalidOperationException when no asset names the environment,
  // IndexOutOfRangeException for a version of fewer than three parts.
  static std::shared_ptr<Protocol::Http::Client::RequestRunner::Config::NetworkingConfig> GetNetworkingConfigFromEnvironment(
      std::string_view environment);
  // A complete facade of its own, without the composition root and without
  // a send-error handler.
  static std::shared_ptr<CustomNetwork> CreateFromEnvironment(std::string_view environment);

 protected:
  // Runs once per call; an error of the hook leaves SendRequestAsync itself.
  void ProcessOperation(const HttpOperation*& operation, ByteParser::Object& request,
                        Protocol::Http::Client::BaseHttpCallbacks& callbacks) override;
};

}  // namespace Orvendal::Exapmle::Networking
