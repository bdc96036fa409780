#pragma once
// Where the client's requests go: the server's scheme, host and port put in
// front of the path of the configured server URL, and the host and port the
// connect-ping knocks on.
#include <optional>
#include <string>
#include <string_view>

namespace client {

struct ServerAddress {
  std::string Scheme;
  std::string Host;  // without brackets for an IPv6 literal
  int Port = 0;
  // "scheme://host:port", brackets kept.
  std::string Origin;

  // An "http" or "https" address with a host; the port defaults by scheme.
  static std::optional<ServerAddress> Parse(std::string_view url);
  // `configuredUrl` with its scheme, host and port replaced by this address's.
  std::string Rebase(std::string_view configuredUrl) const;
};

}  // namespace client
