/*
 * Splits a server URL into scheme, host, port and origin, then puts that origin in front of
 * another URL's path. Parse and Rebase both cut at PathStart, so the origin of one and the path of
 * the other join without overlap. Parse gives nullopt for input it refuses, and Rebase relies on
 * an Origin that Parse has filled.
 */
#include "apps/client/server_address.h"

#include <charconv>

namespace client {

namespace {

// The part after "scheme://host[:port]": empty or starting with "/", "?" or "#".
size_t PathStart(std::string_view url) {
  const size_t authority = url.find("://");
  if (authority == std::string_view::npos) return 0;
  const size_t end = url.find_first_of("/?#", authority + 3);
  return end == std::string_view::npos ? url.size() : end;
}

}  // namespace

std::optional<ServerAddress> ServerAddress::Parse(std::string_view url) {
  ServerAddress address;
  const size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos) return std::nullopt;
  address.Scheme = std::string(url.substr(0, schemeEnd));
  if (address.Scheme != "http" && address.Scheme != "https") return std::nullopt;
  const std::string_view authority = url.substr(schemeEnd + 3, PathStart(url) - schemeEnd - 3);
  if (authority.find('@') != std::string_view::npos) return std::nullopt;
  std::string_view host = authority;
  std::string_view port;
  // Brackets are handled first because the colons inside an IPv6 literal would mislead the rfind
  // below: [::1]:8080 gives host ::1 and port 8080.
  if (authority.starts_with('[')) {
    const size_t close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    host = authority.substr(1, close - 1);
    const std::string_view rest = authority.substr(close + 1);
    if (!rest.empty() && !rest.starts_with(':')) return std::nullopt;
    if (!rest.empty()) port = rest.substr(1);
  } else if (const size_t colon = authority.rfind(':'); colon != std::string_view::npos) {
    host = authority.substr(0, colon);
    port = authority.substr(colon + 1);
  }
  if (host.empty()) return std::nullopt;
  address.Host = std::string(host);
  address.Port = address.Scheme == "https" ? 443 : 80;
  // from_chars stops at the first non-digit, so 8080x fails the end check. An empty port, as in
  // "host:", keeps the scheme's default.
  if (!port.empty()) {
    int value = 0;
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
    if (error != std::errc() || end != port.data() + port.size() || value < 1 || value > 65535) return std::nullopt;
    address.Port = value;
  }
  address.Origin = std::string(url.substr(0, PathStart(url)));
  return address;
}

std::string ServerAddress::Rebase(std::string_view configuredUrl) const {
  std::string_view path = configuredUrl.substr(PathStart(configuredUrl));
  std::string url = Origin;
  // Origin ends without a slash, so an empty path or one starting with "?" gets it here.
  if (!path.starts_with('/')) url += '/';
  url += path;
  return url;
}

}  // namespace client
