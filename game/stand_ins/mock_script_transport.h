#pragma once
// The developer tools' scripted request mocks, until the developer tools
// subsystem exists and replaces this with its own transport: the one call
// the protocol wiring makes. Nothing binds it in the shipped client.
#include <memory>

#include "libs/protocol_client/http_transport.h"

namespace game::stand_ins {

class MockScriptTransport {
 public:
  using TransportPtr = std::shared_ptr<Orvendal::Protocol::Http::Client::RequestRunner::Transport::IHttpTransportLayer>;
  virtual ~MockScriptTransport() = default;
  // A transport that answers the scripted requests itself and passes the rest to `baseTransport`.
  virtual TransportPtr Decorate(TransportPtr baseTransport) = 0;
};

}  // namespace game::stand_ins
