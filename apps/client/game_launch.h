#pragma once
// The steps that bring the game up in a process of its own, shared by the
// client and by programs that run the real game in-process (the benchmarks):
// the environment's configurations read, the networking aimed at a server and
// the boot scene made.
#include <memory>

#include "apps/client/server_address.h"

namespace Orvendal::Protocol::Http::Client::RequestRunner::Config {
class NetworkingConfig;
}
namespace game::startup {
class Boot;
}

namespace client {

// Reads the environment's networking and advertisement configurations, so a
// file that is missing or does not parse stops the run before anything is
// written. The networking lookup keeps what it loaded, so the container finds
// it so.
std::shared_ptr<Orvendal::Protocol::Http::Client::RequestRunner::Config::NetworkingConfig> LoadConfigurations();

// Points the networking configuration and the ping at the server: its
// scheme, host and port in front of the configured path.
void AimAt(const ServerAddress& server, Orvendal::Protocol::Http::Client::RequestRunner::Config::NetworkingConfig& config);

// The first scene: the project composition registered and the boot object
// with its two splash layers.
std::shared_ptr<game::startup::Boot> BootGame();

}  // namespace client
